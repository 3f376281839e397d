"""zelkor on Dask: many waters, one partition at a time, on a cluster.

    import dask.dataframe as dd
    from distributed import Client, LocalCluster
    import zelkor.dask

    with LocalCluster(n_workers=8, threads_per_worker=1) as cluster, Client(cluster):
        waters = dd.read_csv("survey-*.csv", blocksize="2MB")
        results = zelkor.dask.speciate_frame(waters, units="mg/L")
        results.to_parquet("survey-results/")
        reached = zelkor.dask.equilibrate_frame(waters, minerals={"CALCITE": 0}, units="mg/L")

Each partition is computed by zelkor.speciate_frame in the worker that holds
it, so the values are the in-process frame's. Everything sent to a worker
pickles; a database goes once to each worker (the bundled one not at all:
every worker has it built in). A task costs some milliseconds of Dask's own
work, so partitions of at least 10,000 rows pay (see docs/python.md).
"""
try:
    import dask
    import dask.dataframe  # noqa: F401
    import pandas
except ImportError as e:
    raise ImportError("zelkor.dask needs pandas and dask (Debian: python3-pandas, python3-dask, and "
                      "python3-distributed for a cluster): %s" % e) from e

import zelkor


def _speciate_partition(part, database, options, partition_info=None):
    try:
        return zelkor.speciate_frame(part, database=database, **options)
    except ValueError as e:
        number = partition_info["number"] if partition_info else "?"
        raise ValueError("partition %s, %s" % (number, e)) from None


def _columns(part):
    return list(part.columns)


def _shared_database(database):
    """The database read here, and a task holding it: each worker fetches it once for all its partitions."""
    if isinstance(database, str):
        database = zelkor.Database(database)
    elif database is not None and not isinstance(database, zelkor.Database):
        raise ValueError("database: expected a zelkor.Database, a path or None")
    return database, (dask.delayed(database) if database is not None else None)


def _conform(part, dtypes):
    return part.reindex(columns=list(dtypes)).astype(dtypes)


def speciate_frame(ddf, database=None, **options):
    """speciate_frame(ddf, database=None, **options) -> dask.dataframe.DataFrame

    zelkor.speciate_frame for a dask DataFrame: one water per row, each
    partition computed by the in-process function where it lies; the result
    has the columns, dtypes, values and index of the in-process frame of the
    same rows. database is a zelkor.Database, a path (read here, once, and
    sent to the workers by its text) or None for the bundled one; options are
    speciate_frame's defaults for every row (units="mg/L", pe_source=...).

    The sheet's columns that are not analyses come first, as in-process.
    Which 'SI <mineral>' columns there are depends on the rows (a mineral is
    listed where the water's activities let the model compute it), so the
    rows are computed when this is called: the result is persisted in the
    cluster's memory (about 1 KB a row), then given the union of the
    partitions' columns in the in-process order. Bad input raises ValueError
    here, naming the partition, the row within it and the field.
    """
    database, shared = _shared_database(database)
    # An empty frame of the sheet's columns: the fixed columns, after those passed through.
    fixed = zelkor.speciate_frame(ddf._meta, database=database, **options)
    computed = ddf.map_partitions(_speciate_partition, shared, options, meta=fixed, enforce_metadata=False,
                                  transform_divisions=False, align_dataframes=False).persist()
    lists = dask.compute(*[dask.delayed(_columns)(p) for p in computed.to_delayed()])
    minerals = {c for columns in lists for c in columns if c not in fixed.columns}
    # The in-process order of the saturation-index columns: by reaction keynumber.
    db = database if database is not None else zelkor.Database()
    order = sorted(minerals, key=lambda c: db.reaction_keynumber(c[len("SI "):]))
    dtypes = dict(fixed.dtypes.to_dict(), **{c: "float64" for c in order})
    meta = fixed.reindex(columns=list(dtypes)).astype(dtypes)
    return computed.map_partitions(_conform, dtypes, meta=meta, enforce_metadata=False,
                                   transform_divisions=False, align_dataframes=False)


def _equilibrate_partition(part, database, minerals, gases, temperature, options, partition_info=None):
    try:
        return zelkor.equilibrate_frame(part, minerals=minerals, gases=gases, temperature=temperature,
                                        database=database, **options)
    except ValueError as e:
        number = partition_info["number"] if partition_info else "?"
        raise ValueError("partition %s, %s" % (number, e)) from None


def _dtypes(part):
    return list(part.dtypes.items())


def equilibrate_frame(ddf, minerals=None, gases=None, temperature=None, database=None, **options):
    """equilibrate_frame(ddf, minerals=None, gases=None, temperature=None, database=None, **options)
        -> dask.dataframe.DataFrame

    zelkor.equilibrate_frame for a dask DataFrame of waters (a lab sheet):
    each partition equilibrated by the in-process function where it lies; the
    result has the columns, dtypes, values and index of the in-process frame
    of the same rows. minerals, gases and temperature are equilibrate's;
    database and options as for speciate_frame.

    The columns ('SI <mineral>', 'moles <phase>') depend on the rows, so the
    rows are computed when this is called and persisted in the cluster's
    memory, then given the partitions' columns in order of first appearance,
    as pandas makes them of the rows in-process. Bad input raises ValueError
    here, naming the partition, the row within it and the field.
    """
    database, shared = _shared_database(database)
    # Headers and keywords are checked here, before any partition is computed.
    zelkor.speciate_frame(ddf._meta, database=database, **options)
    computed = ddf.map_partitions(_equilibrate_partition, shared, minerals, gases, temperature, options,
                                  meta=pandas.DataFrame(), enforce_metadata=False, transform_divisions=False,
                                  align_dataframes=False).persist()
    lists = dask.compute(*[dask.delayed(_dtypes)(p) for p in computed.to_delayed()])
    dtypes = {}
    for part in lists:
        for column, dtype in part:
            dtypes.setdefault(column, dtype)
    meta = pandas.DataFrame({c: pandas.Series(dtype=t) for c, t in dtypes.items()})
    return computed.map_partitions(_conform, dtypes, meta=meta, enforce_metadata=False,
                                   transform_divisions=False, align_dataframes=False)
