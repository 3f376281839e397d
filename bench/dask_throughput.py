"""Waters per second of zelkor.dask.speciate_frame on a local cluster of worker
processes, on one and on all of them, and what a Dask task costs.

    PYTHONPATH=build/python /usr/bin/python3 bench/dask_throughput.py [WATERS [ROWS_PER_PARTITION]]

The waters are varied river and ground waters (defaults: 400,000 waters,
partitions of 10,000 rows), made on the workers, and the results are summed
there: what is timed is the cluster's work, not moving tables to and from
this process. In-process is zelkor.speciate_frame in this process, for
scale. A task's cost is measured on the same cluster as the time per
partition of a function that does nothing, over many partitions.
"""
import logging
import os
import sys
import tempfile
import time
import warnings

import dask
import dask.dataframe as dd
import distributed
import numpy as np
import pandas as pd

import zelkor
import zelkor.dask


def waters(n, seed=1):
    rng = np.random.default_rng(seed)
    return pd.DataFrame(dict(
        title=["W%d" % i for i in range(n)], temperature=rng.uniform(5, 30, n), pH=rng.uniform(6.5, 8.5, n),
        Ca=rng.uniform(5, 120, n), Mg=rng.uniform(1, 40, n), Na=rng.uniform(2, 80, n), K=rng.uniform(0.5, 8, n),
        Cl=rng.uniform(2, 90, n), SO4=rng.uniform(2, 120, n), HCO3=rng.uniform(40, 400, n),
        SiO2=rng.uniform(2, 30, n), Fe=rng.uniform(0, 0.5, n)))


def nothing(part):
    return part.iloc[:0]


def task_cost(client, partitions=2000):
    """Seconds per task of a map_partitions that does no work."""
    ddf = dd.from_pandas(pd.DataFrame({"x": np.arange(partitions)}), npartitions=partitions)
    start = time.perf_counter()
    ddf.map_partitions(nothing, meta=ddf._meta).compute()
    return (time.perf_counter() - start) / partitions


def cluster_rate(n, rows, workers, folder):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                      local_directory=folder, dashboard_address=None,
                                      silence_logs=logging.ERROR) as cluster, distributed.Client(cluster) as client:
            parts = [dask.delayed(waters)(rows, seed) for seed in range(n // rows)]
            ddf = dd.from_delayed(parts, meta=waters(1).iloc[:0], verify_meta=False)
            zelkor.dask.speciate_frame(ddf.partitions[:workers])  # workers warmed up
            start = time.perf_counter()
            out = zelkor.dask.speciate_frame(ddf)
            converged = (out["status"] == "converged").sum().compute()
            seconds = time.perf_counter() - start
            assert converged > 0.99 * n, converged
            return n / seconds, task_cost(client)


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 400_000
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000
    cores = len(os.sched_getaffinity(0))
    df = waters(rows)
    start = time.perf_counter()
    zelkor.speciate_frame(df)
    print("in-process speciate_frame: %8.0f waters/s" % (rows / (time.perf_counter() - start)))
    with tempfile.TemporaryDirectory() as folder:
        for workers in (1, cores):
            rate, cost = cluster_rate(n, rows, workers, folder)
            print("%2d worker processes:       %8.0f waters/s  (%d waters, %d a partition; a task %.2f ms)"
                  % (workers, rate, n, rows, cost * 1e3))


if __name__ == "__main__":
    main()
