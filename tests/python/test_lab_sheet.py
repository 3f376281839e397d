"""Lab sheets in frames: a CSV read by pandas gives, row for row, what
zelkor-import then zelkor give for it, read back from the report by
zelkor-export; the columns that are not analyses pass through."""
import csv
import io
import os
import subprocess
import tempfile
import unittest

import zelkor
from test_zelkor import SEAWATER

try:
    import pandas as pd
except ImportError:
    pd = None

BIN = os.environ.get("ZELKOR_BIN_DIR", "")

# Units in headers, alkalinity as CaCO3, NO3-N, cells below detection with and
# without a limit, a number with blanks around it, empty cells, and columns
# that are not analyses (a date, a coordinate, a note).
SHEET = """\
Sample ID,Date,Easting,Temperature (\u00b0C),pH,Ca (mg/L),Mg (mg/L),Na (mg/L),K (mg/L),Cl (mg/L),\
SO4 (mg/L),Alkalinity as CaCO3,NO3-N,Fe (mg/L),SiO2 (mg/L),Comments
BH-1,2024-03-05,512300,11.5,7.21,88.2,14.6,21.3,2.1,35.5,48.0,245,4.2,<0.02,12.4,pumped
BH-2,2024-03-06,512950,12.1,6.85,45.0,8.3,12.9,1.4,18.2,22.5,130,<0.1,0.35,9.8,
SPRING,2024-03-07,, 9.8 ,7.62,61.7,22.4,8.8,0.9,11.0,15.3,260,1.15,n.d.,,turbid
"""

# Frame column, zelkor-export's samples.csv column.
COMPARED = [("temperature", "temperature"), ("ph", "ph"), ("epmcat_analytical", "epmcat_analytical"),
            ("epman_analytical", "epman_analytical"), ("ionic_strength", "ionic_strength"),
            ("co2_total", "co2_tot"), ("tds", "tds_mg_l"), ("total_alkalinity", "tot_alk_meq")]


def programs(folder, sheet, below):
    """The sheet through zelkor-import, zelkor and zelkor-export: samples and SI by title."""
    path = os.path.join(folder, "sheet.csv")
    with open(path, "w", encoding="utf-8") as f:
        f.write(sheet)
    run = dict(check=True, capture_output=True)
    subprocess.run([os.path.join(BIN, "zelkor-import"), "--ignore-unknown", "--below-detection", below,
                    "-o", os.path.join(folder, "s.in"), path], **run)
    subprocess.run([os.path.join(BIN, "zelkor"), "-q", "-o", os.path.join(folder, "s.out"),
                    os.path.join(folder, "s.in")], **run)
    subprocess.run([os.path.join(BIN, "zelkor-export"), os.path.join(folder, "s.out"),
                    os.path.join(folder, "t")], **run)
    with open(os.path.join(folder, "t", "samples.csv"), encoding="utf-8") as f:
        samples = list(csv.DictReader(f))
    si = {}
    with open(os.path.join(folder, "t", "saturation.csv"), encoding="utf-8") as f:
        for line in csv.DictReader(f):
            if line["log_iap_kt"]:
                si[(line["title"], line["name"])] = float(line["log_iap_kt"])
    return samples, si


@unittest.skipIf(pd is None, "needs pandas")
@unittest.skipUnless(os.path.exists(os.path.join(BIN, "zelkor-import")), "needs ZELKOR_BIN_DIR with the programs")
class SheetAsTheProgramsReadIt(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "sheet.csv")
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(SHEET)

    def assertRowsAgree(self, frame, samples, si):
        self.assertEqual(list(frame["title"]), [s["title"] for s in samples])
        for (_, row), sample in zip(frame.iterrows(), samples):
            self.assertEqual((row["status"], sample["status"]), ("converged", "converged"))
            for ours, theirs in COMPARED:
                with self.subTest(title=row["title"], value=ours):
                    # The input file holds 5 digits; the report prints 4 or more.
                    self.assertAlmostEqual(row[ours], float(sample[theirs]), delta=2e-3 * abs(row[ours]) + 1e-3)
            for (title, mineral), value in si.items():
                if title == row["title"]:
                    with self.subTest(title=title, mineral=mineral):
                        self.assertAlmostEqual(row["SI " + mineral], value, delta=3e-3)

    def test_each_reading_gives_the_programs_rows(self):
        readings = {
            "read_csv": lambda: pd.read_csv(self.path),
            "nullable": lambda: pd.read_csv(self.path).convert_dtypes(),
            "read_lab_sheet": lambda: zelkor.read_lab_sheet(self.path),
        }
        for below in ("zero", "half"):
            samples, si = programs(self.folder.name, SHEET, below)
            for name, read in readings.items():
                with self.subTest(reading=name, below_detection=below):
                    df = read()
                    self.assertRowsAgree(zelkor.speciate_frame(df, below_detection=below), samples, si)

    def test_columns_that_are_not_analyses_pass_through_in_order(self):
        df = pd.read_csv(self.path).convert_dtypes()
        for out in (zelkor.speciate_frame(df),
                    zelkor.equilibrate_frame(df, minerals={"CALCITE": 0})):
            self.assertEqual(list(out.columns[:3]), ["Date", "Easting", "Comments"])
            for column in ("Date", "Easting", "Comments"):
                pd.testing.assert_series_equal(out[column], df[column])
            self.assertEqual(out.columns[3], "title")

    def test_equilibrate_frame_starts_from_the_same_waters(self):
        df = pd.read_csv(self.path)
        out = zelkor.equilibrate_frame(df, minerals={"CALCITE": 0}, below_detection="half")
        waters = zelkor.speciate_frame(df, below_detection="half")
        for (_, row), (_, water) in zip(out.iterrows(), waters.iterrows()):
            # Calcite dissolved or precipitated moves calcium and carbon one for one.
            self.assertAlmostEqual(row["SI CALCITE"], 0, delta=1e-3)
            self.assertNotEqual(row["moles CALCITE"], 0)
            self.assertEqual(row["title"], water["title"])
        # speciate's keywords still fill in for every row: the frame is that of the Results speciate gives.
        waters = [SEAWATER, dict(SEAWATER, title="WARM", temperature=30)]
        expected = zelkor.equilibrate_frame([zelkor.speciate(charge_balance="Na", **w) for w in waters],
                                            minerals={"CALCITE": 0})
        got = zelkor.equilibrate_frame(pd.DataFrame(waters), minerals={"CALCITE": 0}, charge_balance="Na")
        pd.testing.assert_frame_equal(got, expected)

    def test_what_the_import_refuses_is_a_value_error(self):
        cases = [
            ("Ca (furlongs)", "7", "furlongs"),
            ("Alkalinity", "120", "as HCO3 or as CaCO3"),
            ("Ca (mg/L)", "lots", "row 0, Ca (mg/L): expected a number"),
            ("Ca (mmol/L)", "1.2", "its units are not those of column"),
        ]
        for header, cell, message in cases:
            with self.subTest(header=header):
                df = pd.read_csv(io.StringIO("title,pH,Na (mg/L),%s\nW,7.0,10,%s\n" % (header, cell)))
                with self.assertRaises(ValueError) as caught:
                    zelkor.speciate_frame(df)
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
