"""zelkor.dask on a cluster of two worker processes: the frames are the
in-process ones, the database goes to the workers by its text, and bad input
is a ValueError naming the partition."""
import logging
import os
import shutil
import tempfile
import unittest
import warnings

import zelkor
from test_zelkor import GENERATED, SEAWATER

try:
    import dask.dataframe as dd
    import distributed
    import pandas as pd
    import zelkor.dask
except ImportError as e:
    dd = None
    MISSING = "zelkor.dask needs dask and distributed (python3-dask, python3-distributed): %s" % e

# Rows of a lab sheet: columns as zelkor-import names them, some cells empty.
SHEET = [dict(title="SEA %d" % i, pH=8.0 + 0.05 * i, temperature=5 + 3 * i, Ca=412.3 - 10 * i, Mg=1291.8,
              Na=10768, K=399.1, Cl=19353, SO4=2712, HCO3=141.68 + i, SiO2=4.28 if i % 2 else None,
              Fe=0.002, Mn=0.0002)
         for i in range(10)]


@unittest.skipIf(dd is None, MISSING if dd is None else "")
class DaskFrames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        # The workers are spawned processes: they import zelkor from PYTHONPATH, as this one did.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)  # tornado's, under distributed 2022.12
            cls.cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                                   local_directory=cls.folder, dashboard_address=None,
                                                   silence_logs=logging.ERROR)
            cls.client = distributed.Client(cls.cluster)

    @classmethod
    def tearDownClass(cls):
        cls.client.close()
        cls.cluster.close()
        shutil.rmtree(cls.folder)

    def compare(self, df, npartitions, **options):
        expected = zelkor.speciate_frame(df, **options)
        out = zelkor.dask.speciate_frame(dd.from_pandas(df, npartitions=npartitions), **options)
        self.assertEqual(list(out.columns), list(expected.columns))
        self.assertEqual(out.dtypes.to_dict(), expected.dtypes.to_dict())
        got = out.compute()
        self.assertEqual(got.attrs, {})
        pd.testing.assert_frame_equal(got, expected)
        return got

    def test_workers_are_processes_with_this_zelkor(self):
        files = self.client.run(lambda: (os.getpid(), zelkor.__file__))
        self.assertEqual(len(files), 2)
        self.assertEqual({f for _, f in files.values()}, {zelkor.__file__})
        self.assertNotIn(os.getpid(), {p for p, _ in files.values()})

    def test_same_frame_as_in_process(self):
        sheet = pd.DataFrame(SHEET, index=range(100, 110))
        got = self.compare(sheet, 3, units="ppm", density=1.023)
        self.assertTrue((got["status"] == "converged").all())
        self.assertIn("SI CALCITE", got.columns)
        # Options of every kind, rejected and non-converging rows, a partition left empty.
        varied = pd.DataFrame([dict(w, title="W%d" % i) for i, w in enumerate(GENERATED)] +
                              [dict(SEAWATER, ph=2.0, check_input=True), dict(SEAWATER, F=1.3, Eh=None)])
        varied = varied.drop(columns=["species", "minerals"])
        self.compare(varied, 2, activity="davies")
        rows = pd.DataFrame(SHEET)
        out = zelkor.dask.speciate_frame(dd.from_pandas(rows, npartitions=2).query("pH > 8.3"), units="ppm")
        pd.testing.assert_frame_equal(out.compute(), zelkor.speciate_frame(rows.query("pH > 8.3"), units="ppm"))
        self.assertEqual(len(out.partitions[0].compute()), 0)

    def test_columns_are_the_union_of_the_partitions(self):
        # Aluminium and barium minerals in different partitions, one listing only the minerals asked for.
        df = pd.DataFrame([dict(SHEET[0], Al=0.05), dict(SHEET[1], Ba=0.01), dict(SHEET[2], SiO2=None)])
        got = self.compare(df, 3, units="ppm")
        self.assertTrue(got["SI BARITE"].isna().tolist() == [True, False, True])
        got = self.compare(df, 2, units="ppm", minerals=["gypsum", "CALCITE"])
        self.assertEqual({c for c in got.columns if c.startswith("SI ")}, {"SI CALCITE", "SI GYPSUM"})

    def test_equilibrate_frame_is_the_in_process_one(self):
        # A lab sheet: a column passed through, a water that does not converge, a partition of one row.
        rows = pd.DataFrame(SHEET[:5])
        rows.insert(0, "Site", ["S%d" % i for i in range(5)])
        rows.loc[4, "pH"] = 2.0
        for npartitions, minerals, gases in [(2, {"CALCITE": 0, "gypsum": (0, 0.001)}, None),
                                             (4, {"CALCITE": 0}, {"CO2": -3.5})]:
            with self.subTest(npartitions=npartitions):
                options = dict(minerals=minerals, gases=gases, units="ppm")
                expected = zelkor.equilibrate_frame(rows, **options)
                out = zelkor.dask.equilibrate_frame(dd.from_pandas(rows, npartitions=npartitions), **options)
                got = out.compute()
                pd.testing.assert_frame_equal(got, expected)
                self.assertEqual(list(got.columns[:2]), ["Site", "title"])
                self.assertIn("moles CALCITE", got.columns)

    def test_a_database_goes_by_its_text(self):
        text = zelkor.Database().text.replace(b"'CALCITE'", b"'KALCITE'")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "OTHER.DAT")
            with open(path, "wb") as f:
                f.write(text)
            out = zelkor.dask.speciate_frame(dd.from_pandas(pd.DataFrame(SHEET), npartitions=4),
                                             database=path, units="ppm")
        # Read here: the workers never see the file, which is gone.
        got = out.compute()
        expected = zelkor.speciate_frame(pd.DataFrame(SHEET), database=zelkor.Database.from_text(text), units="ppm")
        pd.testing.assert_frame_equal(got, expected)
        self.assertIn("SI KALCITE", got.columns)

    def test_bad_input_names_the_partition_and_field(self):
        rows = pd.DataFrame(SHEET[:4])
        rows["Ca"] = rows["Ca"].astype(object)
        rows.loc[3, "Ca"] = "a lot"
        with self.assertRaises(ValueError) as caught:
            zelkor.dask.speciate_frame(dd.from_pandas(rows, npartitions=2), units="ppm")
        self.assertIn("partition 1, row 1, Ca: expected a number", str(caught.exception))
        with self.assertRaises(ValueError):
            zelkor.dask.speciate_frame(dd.from_pandas(rows, npartitions=2), database=3)


if __name__ == "__main__":
    unittest.main()
