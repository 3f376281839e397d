"""Tests of the Python module: every number of a result against the digits the
report prints (read back from the report text by a parser of its own), speciate
against a file run of the same water, the pandas path and the errors."""
import glob
import os
import re
import subprocess
import tempfile
import threading
import unittest

import zelkor

try:
    import pandas
except ImportError:
    pandas = None

SOURCE = os.environ.get("ZELKOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
EXAMPLES = sorted(glob.glob(os.path.join(SOURCE, "examples", "*.IN")))
RIVER = os.path.join(SOURCE, "examples", "RIVER.IN")
SEAWATER_IN = os.path.join(SOURCE, "examples", "SEAWATER.IN")

# The seawater test case of Nordstrom and others (1979), ppm.
SEAWATER = dict(title="SEAWATER", temperature=25, ph=8.22, eh=0.5, pe_source="eh", density=1.023,
                units="ppm", Ca=412.3, Mg=1291.8, Na=10768, K=399.1, Cl=19353, SO4=2712,
                HCO3=141.68, SiO2=4.28, Fe=0.002, Mn=0.0002)

# A few more waters, each taking another path through the model.
GENERATED = [
    dict(SEAWATER, title="COLD SEAWATER, DAVIES", temperature=4.5, activity="davies"),
    dict(title="RIVER, CALOMEL EH", ph=7.4, eh_calomel=0.2, zobell=0.43, pe_source=1, units="mg/L",
         Ca=15, Mg=4.1, Na=6.3, K=2.3, Cl=7.8, SO4=11.2, HCO3=58.4, SiO2=13.1, Fe=0.67, Al=0.05,
         Mn=0.01, NO3=1.0, F=0.1, Sr=0.05),
    dict(title="GROUNDWATER, OXYGEN", ph=6.9, dissolved_oxygen=4.2, pe_source="dox(sato)",
         units="mmole/L", temperature=12, Ca=1.2, Mg=0.4, Na=0.9, K=0.05, Cl=0.6, SO4=0.3,
         HCO3=3.1, SiO2=0.2, PO4=0.001, Li=0.002, B=0.004, Ba=0.0005, Br=0.001),
    dict(title="BRINE, MOLALITY", ph=6.5, units="mole/kg", alkalinity="total c", temperature=40,
         Ca=0.05, Mg=0.02, Na=1.0, K=0.01, Cl=1.1, SO4=0.01, HCO3=0.002, species=[1, 2, 3, 5, 7],
         minerals=["CALCITE", "GYPSUM", "HALITE"]),
]


# --- an independent reader of the report text ------------------------------------

def number(text):
    """The printed number, or None for a field of asterisks."""
    text = text.strip()
    if not text or "*" in text:
        return None
    return float(text)


def half_step(text):
    """Half the value of the last printed digit of a number."""
    text = text.strip()
    m = re.fullmatch(r"(-?)(\d*)\.(\d*)(?:E([-+]\d+))?", text)
    assert m, "not a printed number: %r" % text
    decimals = len(m.group(3))
    exponent = int(m.group(4)) if m.group(4) else 0
    return 0.5 * 10.0 ** (exponent - decimals)


class ReportCase(unittest.TestCase):
    def assertPrinted(self, printed, value, what):
        """value rounds to the printed digits."""
        if number(printed) is None:
            return
        self.assertIsNotNone(value, "%s: printed %s, result None" % (what, printed))
        tolerance = half_step(printed) * (1 + 1e-9) + abs(value) * 1e-15
        self.assertLessEqual(abs(number(printed) - value), tolerance,
                             "%s: printed %s, result %r" % (what, printed.strip(), value))

    def find(self, pattern, text, what):
        m = re.search(pattern, text, re.M)
        self.assertIsNotNone(m, "%s not found in the report" % what)
        return m

    def check_description(self, r):
        t = r.report
        p = self.assertPrinted
        p(self.find(r"ACTIVITY H2O =\s*(\S+)", t, "water").group(1), r.water_activity, "water_activity")
        m = self.find(r"^ EPMCAT\s+(\S+)\s+(\S+)\s+(\S+)\s+PCO2=\s*(\S+)", t, "EPMCAT")
        p(m.group(1), r.epmcat_analytical, "epmcat_analytical")
        p(m.group(2), r.epmcat_computed, "epmcat_computed")
        p(m.group(3), r.ph, "ph")
        p(m.group(4), r.pco2, "pco2")
        m = self.find(r"^ EPMAN\s+(\S+)\s+(\S+)\s+LOG PCO2 =\s*(\S+)", t, "EPMAN")
        p(m.group(1), r.epman_analytical, "epman_analytical")
        p(m.group(2), r.epman_computed, "epman_computed")
        p(m.group(3), r.log_pco2, "log_pco2")
        m = self.find(r"ANALYTICAL EPMCAT =\s*(\S+)\s+ANALYTICAL EPMAN =\s*(\S+)", t, "ANALYTICAL EPMCAT")
        cat, an = number(m.group(1)), number(m.group(2))
        if cat + an > 0:
            # The printed sums carry three decimals.
            self.assertAlmostEqual(r.charge_balance, 100 * (cat - an) / (cat + an), delta=0.1 / (cat + an) + 1e-9)
        else:
            self.assertIsNone(r.charge_balance)
        p(self.find(r"PO2 =\s*(\S+)", t, "PO2").group(1), r.po2, "po2")
        m = self.find(r"^ EH =\s*(\S+)\s+PE =\s*(\S+)\s+(\S+) DEG C\s+PCH4 =\s*(\S+)", t, "EH")
        self.check_absent(m.group(1), r.eh, 9, "eh")
        self.check_absent(m.group(2), r.pe, 100, "pe")
        p(m.group(3), r.temperature, "temperature")
        p(m.group(4), r.pch4, "pch4")
        m = self.find(r"PE CALC S =\s*(\S+)\s+CO2 TOT =\s*(\S+)", t, "PE CALC S")
        self.check_absent(m.group(1), r.pe_sulfide, 100, "pe_sulfide")
        p(m.group(2), r.co2_total, "co2_total")
        m = self.find(r"PE CALC DOX=\s*(\S+)\s+IONIC STRENGTH\s+DENSITY =\s*(\S+)", t, "DOX")
        self.check_absent(m.group(1), r.pe_dissolved_oxygen, 100, "pe_dissolved_oxygen")
        p(m.group(2), r.density, "density")
        m = self.find(r"PE SATO DOX=\s*(\S+)\s+(\S+)\s+TDS =\s*([-.\d]+)MG/L", t, "SATO")
        self.check_absent(m.group(1), r.pe_sato, 100, "pe_sato")
        p(m.group(2), r.ionic_strength, "ionic_strength")
        p(m.group(3), r.tds, "tds")
        m = self.find(r"TOT ALK =\s*(\S+) MEQ\s+CARB ALK =\s*(\S+) MEQ", t, "ALK")
        p(m.group(1), r.total_alkalinity, "total_alkalinity")
        p(m.group(2), r.carbonate_alkalinity, "carbonate_alkalinity")
        p(self.find(r"^ ELECT   =\s*(\S+) MEQ", t, "ELECT").group(1), r.electrical_balance, "electrical_balance")
        m = self.find(r"^ PE =\s*(\S+)\s+EQUIVALENT EH =\s*([-.\d*]+)VOLTS", t, "EQUIVALENT EH")
        if r.pe is not None:
            p(m.group(2), r.equivalent_eh, "equivalent_eh")
        else:
            self.assertIsNone(r.equivalent_eh)

    def check_absent(self, printed, value, absent_from, what):
        """A mark of a missing value is None in the result; any other value rounds."""
        v = number(printed)
        if v is None or v >= absent_from:
            self.assertIsNone(value, "%s printed %s" % (what, printed))
        else:
            self.assertPrinted(printed, value, what)

    def section(self, text, heading):
        """The lines after a heading, from the first non-blank one to the next blank one."""
        lines = text.split("\n")
        start = next(i for i, l in enumerate(lines) if heading in l) + 1
        while lines[start].strip() == "":
            start += 1
        out = []
        while start < len(lines) and lines[start].strip():
            out.append(lines[start])
            start += 1
        return out

    def check_species(self, r):
        lines = self.section(r.report, "  I  SPECIES         PPM")
        self.assertEqual(len(lines), len(r.species))
        for line, s in zip(lines, r.species):
            self.assertEqual(int(line[1:4]), s.keynumber)
            self.assertEqual(line[5:13].strip(), s.name)
            self.assertEqual(int(line[13:16]), s.charge)
            for cols, value, what in ((slice(17, 28), s.ppm, "ppm"), (slice(29, 40), s.molality, "molality"),
                                      (slice(41, 52), s.activity, "activity"),
                                      (slice(53, 60), s.log_activity, "log_activity"),
                                      (slice(61, 72), s.gamma, "gamma")):
                self.assertPrinted(line[cols], value, "%s %s" % (s.name, what))

    def check_saturation(self, r):
        lines = self.section(r.report, "PHASE      IAP       KT")
        # Minerals without a constant (the database's 99) have no line.
        listed = [m for m in r.saturation if m.note != "no constant"]
        for m in r.saturation:
            if m.note == "no constant":
                self.assertIsNone(m.si)
                self.assertEqual(m.log_kt, 99.0)
        self.assertEqual(len(lines), len(listed))
        for line, m in zip(lines, listed):
            self.assertEqual(int(line[1:4]), m.keynumber)
            self.assertEqual(line[5:13].strip(), m.name)
            self.assertPrinted(line[34:42], m.log_iap, m.name + " log_iap")
            self.assertPrinted(line[43:51], m.log_kt, m.name + " log_kt")
            if line[13:33].strip():
                self.assertPrinted(line[13:23], m.iap, m.name + " iap")
                self.assertPrinted(line[23:33], m.kt, m.name + " kt")
                si = line[63:71]
            else:
                self.assertIsNone(m.iap)
                si = line[61:71]
            self.assertPrinted(si, m.si, m.name + " si")

    def check_ratios(self, r):
        lines = self.section(r.report, "---------------------    ---")
        ratios = r.mole_ratios
        analytical = list(ratios["analytical"].values())
        computed = list(ratios["computed"].values())
        logs = list(ratios["log_activity"].values())
        for i, line in enumerate(lines):
            values = re.findall(r"=\s*(-?\d*\.\d+(?:E[-+]\d+)?)", line)
            self.assertPrinted(values[0], analytical[i], "ratio %d analytical" % i)
            self.assertPrinted(values[1], computed[i], "ratio %d computed" % i)
            if i < 8:
                self.assertPrinted(values[2], logs[i], "log ratio %d" % i)

    def check_totals(self, r):
        lines = self.section(r.report, "-------        --------")
        self.assertEqual(len(lines), len(r.totals))
        for line, t in zip(lines, r.totals):
            self.assertEqual(line[8:16].strip(), t.name)
            self.assertPrinted(line[22:34], t.molality, t.name + " total")
            self.assertPrinted(line[43:52], t.log_molality, t.name + " log total")
            self.assertPrinted(line[60:72], t.mg_l, t.name + " mg/L")

    def check_result(self, r):
        self.assertEqual(r.status, "converged", r.message)
        self.check_description(r)
        self.check_species(r)
        self.check_totals(r)
        if r.mole_ratios is not None:
            self.check_ratios(r)
        if r.saturation:
            self.check_saturation(r)


class ResultsAreTheReportsNumbers(ReportCase):
    def test_examples(self):
        self.assertGreaterEqual(len(EXAMPLES), 3)
        for path in EXAMPLES:
            for r in zelkor.run(path):
                with self.subTest(sample=r.title):
                    self.check_result(r)

    def test_generated_waters(self):
        for water in GENERATED:
            with self.subTest(water=water["title"]):
                self.check_result(zelkor.speciate(**water))

    def test_restricted_lists(self):
        r = zelkor.speciate(**GENERATED[3])
        self.assertEqual([s.keynumber for s in r.species], [1, 2, 3, 5, 7])
        self.assertEqual(sorted(m.name for m in r.saturation), ["CALCITE", "GYPSUM", "HALITE"])


class SpeciateAndRunAgree(unittest.TestCase):
    def test_river_example(self):
        # examples/RIVER.IN field by field: MG/L, checks on, every section, NO3 by a CONC record.
        direct = zelkor.speciate(title="MEAN WORLD RIVER WATER, LIVINGSTONE (1963), MG/L, PH 7.0 ASSUMED",
                                 ph=7.0, units="mg/L", check_input=True, data_list=True, Ca=15, Mg=4.1,
                                 Na=6.3, K=2.3, Cl=7.8, SO4=11.2, HCO3=58.4, SiO2=13.1, Fe=0.67, NO3=1.0)
        (from_file,) = zelkor.run(RIVER)
        self.assertEqual(direct.report, from_file.report)
        self.assertEqual(direct.to_dict(), from_file.to_dict())

    def test_text_and_path_and_database(self):
        with open(SEAWATER_IN) as f:
            text = f.read()
        db = zelkor.Database(os.path.join(SOURCE, "data", "ZELKOR.DAT"))
        self.assertEqual(zelkor.run(text)[0].to_dict(), zelkor.run(SEAWATER_IN, database=db)[0].to_dict())
        self.assertEqual(zelkor.Database().source, "bundled")


class OneSampleAtATime(unittest.TestCase):
    def test_iter_run_gives_the_results_of_run(self):
        with open(SEAWATER_IN) as f:
            text = f.read()
        for source in EXAMPLES + [text]:
            with self.subTest(source=source[:40]):
                self.assertEqual([r.to_dict() for r in zelkor.iter_run(source)],
                                 [r.to_dict() for r in zelkor.run(source)])

    def test_a_result_comes_before_the_rest_of_the_file_is_read(self):
        with open(SEAWATER_IN, "rb") as f:
            first = f.read()
        with open(RIVER, "rb") as f:
            rest = f.read()
        (expected,) = zelkor.run(SEAWATER_IN)
        with tempfile.TemporaryDirectory() as folder:
            # The rest is not yet written: the first result must not wait for it.
            fifo = os.path.join(folder, "SAMPLES.IN")
            os.mkfifo(fifo)
            writer = os.open(fifo, os.O_RDWR)  # opens at once, and keeps the reader's open from waiting
            os.write(writer, first)
            written = []

            def write_rest():
                written.append(True)
                os.write(writer, rest)
                os.close(writer)

            # Only if the first result waited would the rest be written this way, later.
            late = threading.Timer(30, write_rest)
            late.start()
            try:
                samples = zelkor.iter_run(fifo)
                self.assertEqual(next(samples).to_dict(), expected.to_dict())
                self.assertEqual(written, [], "the first result waited for the rest of the file")
            finally:
                late.cancel()
            if not written:
                write_rest()
            self.assertEqual([r.title for r in samples], [zelkor.run(RIVER)[0].title])

            # A later part that cannot be read: run raises, iter_run yields the first result before.
            path = os.path.join(folder, "CUT.IN")
            with open(path, "wb") as f:
                f.write(first + b"x" * 70000 + b"\n" + rest)
            with self.assertRaises(zelkor.FileError):
                zelkor.run(path)
            samples = zelkor.iter_run(path)
            self.assertEqual(next(samples).to_dict(), expected.to_dict())
            with self.assertRaises(zelkor.FileError) as caught:
                next(samples)
            self.assertIn("line 7 is longer than 65536 characters", str(caught.exception))

    def test_errors_at_once_and_the_docstrings(self):
        with self.assertRaises(zelkor.FileError):
            zelkor.iter_run("/nonexistent/X.IN")
        with self.assertRaises(ValueError):
            zelkor.iter_run(RIVER + "\0")
        self.assertIn("iter_run", zelkor.run.__doc__)
        self.assertIn("memory", zelkor.iter_run.__doc__)


class ResultObjects(unittest.TestCase):
    def test_fields_repr_and_dict(self):
        r = zelkor.speciate(**SEAWATER)
        self.assertIn("converged", repr(r))
        d = r.to_dict()
        self.assertEqual(d["ionic_strength"], r.ionic_strength)
        self.assertEqual(d["species"][0]["name"], r.species[0].name)
        ca = r.species_named("CA")
        total = next(t for t in r.totals if t.name == "CA")
        self.assertTrue(0.8 < ca.molality / total.molality < 1.0)  # most calcium of seawater is free
        self.assertGreater(r.saturation_index("CALCITE"), 0)
        self.assertIn("zelkor.speciate", zelkor.__doc__)
        self.assertIn("constituent", zelkor.speciate.__doc__)

    def test_not_converged_is_a_status(self):
        r = zelkor.speciate(**dict(SEAWATER, F=1.3, convergence=[1e-20] * 5))
        self.assertEqual(r.status, "not converged")
        self.assertIsNone(r.ionic_strength)
        r = zelkor.speciate(**dict(SEAWATER, ph=2.0, check_input=True))
        self.assertEqual(r.status, "rejected")
        self.assertEqual(r.message, "pH or cation-anion balance out of range")


class PeSources(unittest.TestCase):
    # Seawater with iron, whose balances need a pe.
    WATER = {k: v for k, v in SEAWATER.items() if k not in ("eh", "pe_source")}

    def test_an_eh_without_a_pe_source_gives_the_pe(self):
        r = zelkor.speciate(eh=0.5, **self.WATER)
        self.assertEqual(r.to_dict(), zelkor.speciate(eh=0.5, pe_source="eh", **self.WATER).to_dict())
        # pe = F Eh / (RT ln 10); RT ln 10 / F is 0.0591597 V at 25 C (CODATA 2018 constants).
        self.assertAlmostEqual(r.pe, 0.5 / 0.0591597, delta=0.005)
        # Chosen none stays none: iron without redox information sets the pe to 0.
        self.assertEqual(zelkor.speciate(eh=0.5, pe_source="none", **self.WATER).pe, 0)
        self.assertEqual(zelkor.speciate(eh_calomel=0.2, **self.WATER).to_dict(),
                         zelkor.speciate(eh_calomel=0.2, pe_source=1, **self.WATER).to_dict())

    def test_a_source_the_water_cannot_serve_is_none(self):
        none = zelkor.speciate(pe_source="none", **self.WATER).to_dict()
        for source in ("eh", 1, "dox(theoretical)", "dox(sato)"):
            with self.subTest(source=source):
                r = zelkor.speciate(pe_source=source, **self.WATER)
                self.assertEqual(r.status, "converged", r.message)
                self.assertEqual(r.to_dict(), none)
        # With its measurement the source is kept.
        self.assertNotEqual(zelkor.speciate(pe_source="dox(sato)", dissolved_oxygen=6, **self.WATER).pe, 0)

    @unittest.skipIf(pandas is None, "pandas is not installed")
    def test_frames_settle_each_row(self):
        rows = pandas.DataFrame([dict(self.WATER, title="WITH EH", Eh=0.5), dict(self.WATER, title="WITHOUT")])
        bare = {k: v for k, v in self.WATER.items() if k != "title"}
        with_eh = zelkor.speciate(eh=0.5, pe_source="eh", **bare)
        without = zelkor.speciate(pe_source="none", **bare)
        for defaults in ({}, {"pe_source": 1}):
            with self.subTest(defaults=defaults):
                out = zelkor.speciate_frame(rows, **defaults)
                self.assertEqual(out.loc[0, "pe"], with_eh.pe)
                self.assertEqual(out.loc[1, "pe"], without.pe)
                self.assertTrue((out["status"] == "converged").all())


class EightBitTexts(unittest.TestCase):
    def run_with_title(self, title_bytes):
        with open(SEAWATER_IN, "rb") as f:
            records = f.read().split(b"\n", 1)[1]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "T.IN")
            with open(path, "wb") as f:
                f.write(title_bytes + b"\n" + records)
            (r,) = zelkor.run(path)
        return r

    def test_titles_and_reports_are_utf8_or_else_latin1(self):
        for raw, title in ((b"LAC L\xe9MAN", "LAC L\u00e9MAN"), (b"LAC L\xc3\xa9MAN", "LAC L\u00e9MAN"),
                           (b"SEE \xe4\xf6\xfc\xdf", "SEE \u00e4\u00f6\u00fc\u00df")):
            with self.subTest(raw=raw):
                r = self.run_with_title(raw)
                self.assertEqual(r.title, title)
                self.assertIn(title, repr(r))
                self.assertIn(title, r.report)
                self.assertEqual(r.to_dict()["title"], title)
                self.assertEqual(r.to_dict()["report"], r.report)
        # A title given as str goes in as UTF-8 and comes back the same.
        self.assertEqual(zelkor.speciate(**dict(SEAWATER, title="LAC L\u00c9MAN")).title, "LAC L\u00c9MAN")


class BadInput(unittest.TestCase):
    def test_value_errors_name_the_field(self):
        cases = [
            (dict(SEAWATER, Xx=1.0), "Xx"),
            (dict(SEAWATER, Ca="a lot"), "Ca"),
            (dict(SEAWATER, ph="eight"), "ph"),
            (dict(SEAWATER, ph=None), "ph"),
            (dict(SEAWATER, units=None), "units"),
            (dict(SEAWATER, units="furlongs"), "units"),
            (dict(SEAWATER, temperature=5000), "temperature"),
            (dict(SEAWATER, minerals=["NOTAMINERAL"]), "minerals"),
        ]
        for kwargs, field in cases:
            with self.subTest(field=field):
                with self.assertRaises(ValueError) as caught:
                    zelkor.speciate(**kwargs)
                self.assertTrue(str(caught.exception).startswith(field + ":"), str(caught.exception))

    def test_files(self):
        with self.assertRaises(OSError):
            zelkor.run("/nonexistent/X.IN")
        with self.assertRaises(OSError):
            zelkor.Database("/nonexistent/ZELKOR.DAT")
        with self.assertRaises(ValueError):
            zelkor.Database.from_text("'CA', 2, not a number\n")

    def test_a_value_no_record_holds_names_its_field(self):
        # The records pass values through a 32-bit float, which ends near 3.4E+38.
        for kwargs, field in ((dict(SEAWATER, Ca=1e40), "Ca"), (dict(SEAWATER, SO4=-1e40), "SO4"),
                              (dict(SEAWATER, logk25={"CALCITE": 1e40}), "logk25"),
                              (dict(SEAWATER, convergence=[1e40] * 5), "convergence"),
                              (dict(SEAWATER, enthalpies={1: float("inf")}), "enthalpies")):
            with self.subTest(field=field):
                with self.assertRaises(ValueError) as caught:
                    zelkor.speciate(**kwargs)
                self.assertTrue(str(caught.exception).startswith(field + ":"), str(caught.exception))

    def test_folders_nul_bytes_and_endless_files_are_refused_at_once(self):
        # /dev/zero is one endless line: the line bound stops the reading at once.
        with self.assertRaises(zelkor.FileError) as caught:
            zelkor.run("/dev/zero")
        self.assertIn("/dev/zero: line 1 is longer than 65536 characters", str(caught.exception))
        with self.assertRaises(zelkor.DatabaseError) as caught:
            zelkor.Database("/dev/zero")
        self.assertIn("/dev/zero: line 1 is longer than 65536 characters", str(caught.exception))
        with tempfile.TemporaryDirectory() as folder:
            for call in (zelkor.run, zelkor.Database):
                with self.subTest(call=call.__name__):
                    with self.assertRaises(zelkor.FileError) as caught:
                        call(folder)
                    self.assertIn(folder + " is a folder", str(caught.exception))
            # Short lines, 5 MB of them: the size bound refuses a database that is not one.
            big = os.path.join(folder, "BIG.DAT")
            with open(big, "w") as f:
                f.write(("x" * 99 + "\n") * 50000)
            with self.assertRaises(zelkor.DatabaseError) as caught:
                zelkor.Database(big)
            self.assertIn("more than 4 MB", str(caught.exception))
            # Blank lines without end through a FIFO, which has no size: the bound counts what it reads.
            fifo = os.path.join(folder, "ENDLESS.DAT")
            os.mkfifo(fifo)
            writer = subprocess.Popen(["sh", "-c", "exec yes '' > \"$0\"", fifo], stderr=subprocess.DEVNULL)
            try:
                with self.assertRaises(zelkor.DatabaseError) as caught:
                    zelkor.Database(fifo)
                self.assertIn("more than 4 MB", str(caught.exception))
            finally:
                writer.kill()
                writer.wait()
        for call in (zelkor.run, zelkor.Database):
            with self.subTest(call=call.__name__):
                # The part before the NUL is a file that exists.
                with self.assertRaises(ValueError) as caught:
                    call(SEAWATER_IN + "\0.bak")
                self.assertIn("NUL", str(caught.exception))
                self.assertIn(SEAWATER_IN, str(caught.exception))


class DatabasesOfTheirOwn(unittest.TestCase):
    """Every function taking database= computes with that database: a copy of
    the bundled one with the log K of halite raised by one unit."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(SOURCE, "data", "ZELKOR.DAT")) as f:
            text = f.read()
        line = "'HALITE', 0.3274, 1.5700"
        assert line in text
        cls.text = text.replace(line, "'HALITE', 0.3274, 2.5700")
        cls.folder = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.folder.name, "MY.DAT")
        with open(cls.path, "w") as f:
            f.write(cls.text)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def databases(self):
        return (zelkor.Database.from_text(self.text), zelkor.Database(self.path), self.path)

    def assertHaliteOneLower(self, bundled, own):
        # Halite takes no part in the speciation: only its log K moves.
        self.assertAlmostEqual(own["SI HALITE"], bundled["SI HALITE"] - 1, delta=1e-9)
        self.assertEqual(own["SI CALCITE"], bundled["SI CALCITE"])

    @staticmethod
    def indices(result):
        return {"SI " + m.name: m.si for m in result.saturation}

    def test_speciate_and_run(self):
        bundled = self.indices(zelkor.speciate(**SEAWATER))
        with open(SEAWATER_IN) as f:
            text = f.read()
        bundled_run = self.indices(zelkor.run(SEAWATER_IN)[0])
        for db in self.databases():
            with self.subTest(database=db):
                self.assertHaliteOneLower(bundled, self.indices(zelkor.speciate(database=db, **SEAWATER)))
                self.assertHaliteOneLower(bundled_run, self.indices(zelkor.run(text, database=db)[0]))
                self.assertHaliteOneLower(bundled_run, self.indices(zelkor.run(SEAWATER_IN, db)[0]))
                self.assertHaliteOneLower(bundled_run, self.indices(next(zelkor.iter_run(SEAWATER_IN, database=db))))

    @unittest.skipIf(pandas is None, "pandas is not installed")
    def test_speciate_frame(self):
        df = pandas.DataFrame([SEAWATER])
        bundled = zelkor.speciate_frame(df).iloc[0]
        for db in self.databases():
            with self.subTest(database=db):
                self.assertHaliteOneLower(bundled, zelkor.speciate_frame(df, database=db).iloc[0])


@unittest.skipIf(pandas is None, "pandas is not installed")
class Frames(unittest.TestCase):
    def test_speciate_frame_of_the_example_table(self):
        df = pandas.read_csv(os.path.join(SOURCE, "examples", "analyses.csv"))
        out = zelkor.speciate_frame(df, alkalinity="correction a", activity="debye-huckel")
        self.assertEqual(len(out), len(df))
        self.assertTrue((out["status"] == "converged").all())
        # Row by row the same as speciate of that row.
        row = df.iloc[0]
        one = zelkor.speciate(title=row["title"], units=row["units"], pe_source=row["pe source"],
                              temperature=row["temperature"], ph=row["pH"], eh=row["Eh"], density=row["density"],
                              Ca=row["Ca"], Mg=row["Mg"], Na=row["Na"], K=row["K"], Cl=row["Cl"], SO4=row["SO4"],
                              HCO3=row["HCO3"], SiO2=row["SiO2"], Fe=row["Fe(tot)"], Mn=row["Mn(tot)"])
        self.assertEqual(out.loc[0, "SI CALCITE"], one.saturation_index("CALCITE"))
        self.assertEqual(out.loc[0, "ionic_strength"], one.ionic_strength)

    def test_columns_do_not_depend_on_the_rows(self):
        # A calcium-only water lists no minerals, a rejected one nothing, seawater many; no row an Eh but one.
        rows = [dict(ph=7, Ca=40), dict(SEAWATER, ph=2.0, check_input=True), SEAWATER,
                {k: v for k, v in SEAWATER.items() if k not in ("eh", "pe_source")}]
        frames = [zelkor.speciate_frame(pandas.DataFrame(order)) for order in (rows, rows[::-1])]
        self.assertEqual(list(frames[0].columns), list(frames[1].columns))
        self.assertEqual(frames[0].dtypes.to_dict(), frames[1].dtypes.to_dict())
        pandas.testing.assert_frame_equal(frames[0], frames[1].iloc[::-1].set_axis(frames[0].index))
        si = [c for c in frames[0].columns if c.startswith("SI ")]
        sea = zelkor.speciate(**SEAWATER)
        self.assertEqual(si, ["SI " + m.name for m in sorted(sea.saturation, key=lambda m: m.keynumber)])
        # Numbers are float64 with NaN where the value is None, also a column with none at all.
        only_calcium = zelkor.speciate_frame(pandas.DataFrame([dict(ph=7, Ca=40)]))
        self.assertEqual(only_calcium["eh"].dtype, "float64")
        self.assertTrue(only_calcium["eh"].isna().all())
        self.assertEqual(frames[0]["iterations"].dtype, "int64")
        # No rows: the fixed columns alone.
        self.assertEqual(list(zelkor.speciate_frame(pandas.DataFrame()).columns), list(frames[0].columns[:-len(si)]))

    def test_result_frames(self):
        r = zelkor.speciate(**SEAWATER)
        species = r.species_frame()
        self.assertEqual(list(species["name"]), [s.name for s in r.species])
        saturation = r.saturation_frame()
        self.assertEqual(len(saturation), len(r.saturation))

    def test_a_bad_cell_names_its_row_and_column(self):
        df = pandas.DataFrame({"pH": [7.0, "seven"], "Ca": [10.0, 12.0]})
        with self.assertRaises(ValueError) as caught:
            zelkor.speciate_frame(df)
        self.assertIn("row 1, pH:", str(caught.exception))

    def test_jobs_compute_the_same_frame_on_any_number_of_threads(self):
        df = pandas.read_csv(os.path.join(SOURCE, "examples", "analyses.csv"))
        df = pandas.concat([df] * 8, ignore_index=True)
        one = zelkor.speciate_frame(df, jobs=1)
        for jobs in (3, -1):
            with self.subTest(jobs=jobs):
                pandas.testing.assert_frame_equal(zelkor.speciate_frame(df, jobs=jobs), one)
        with self.assertRaises(ValueError):
            zelkor.speciate_frame(df, jobs=0)

    def test_a_bad_field_on_a_thread_names_its_row(self):
        df = pandas.DataFrame({"pH": [7.0, 7.0, 7.0], "Ca": [10.0, 12.0, 1e40]})
        with self.assertRaises(ValueError) as caught:
            zelkor.speciate_frame(df, jobs=2)
        self.assertIn("row 2, ", str(caught.exception))

    def test_a_bad_field_far_down_a_long_frame_names_its_row(self):
        calcium = [10.0] * 300
        calcium[250] = 1e40
        df = pandas.DataFrame({"pH": [7.0] * 300, "Ca": calcium})
        with self.assertRaises(ValueError) as caught:
            zelkor.speciate_frame(df)
        self.assertIn("row 250, ", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
