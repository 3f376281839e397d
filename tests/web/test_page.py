"""The page in a real browser (headless Chromium through Selenium), opened
from file://: zelkor.speciate against the C++ library through the Python
module, and a typed lab sheet against the programs zelkor-import, zelkor and
zelkor-export run on the same sheet. Skips, saying why, where Chromium, its
driver, Selenium or the page is missing."""
import csv
import glob
import io
import math
import os
import random
import shutil
import subprocess
import tempfile
import unittest

PAGE = os.environ.get("ZELKOR_WEB_PAGE", "")
BIN = os.path.abspath(os.environ.get("ZELKOR_BIN_DIR", "."))
SCREENSHOT = os.environ.get("ZELKOR_WEB_SCREENSHOT", "")

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = None


def missing():
    """Why the tests cannot run here, or None."""
    if webdriver is None:
        return "python3-selenium is not installed"
    if not (shutil.which("chromium") and shutil.which("chromedriver")):
        return "chromium or chromium-driver is not installed"
    if not os.path.isfile(PAGE):
        return "the page %r is not built (make web needs emscripten)" % PAGE
    return None


driver = None
downloads = None


def setUpModule():
    global driver, downloads
    reason = missing()
    if reason:
        print("\nbrowser tests skipped: " + reason)
        raise unittest.SkipTest(reason)
    downloads = tempfile.mkdtemp()
    options = Options()
    options.binary_location = shutil.which("chromium")
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1440,900",
                "--disable-dev-shm-usage"):
        options.add_argument(arg)
    options.add_experimental_option("prefs", {
        "download.default_directory": downloads, "download.prompt_for_download": False,
        "profile.default_content_setting_values.automatic_downloads": 1})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_script_timeout(120)


def tearDownModule():
    if driver is not None:
        driver.quit()
    if downloads:
        shutil.rmtree(downloads, ignore_errors=True)


def load():
    driver.get("file://" + os.path.abspath(PAGE))
    driver.execute_async_script("zelkor.ready.then(arguments[0])")


# Numbers that are not finite come back as their JavaScript names ("-Infinity"),
# which the driver's JSON would make null.
NAMED = ("const named = v => JSON.parse(JSON.stringify(v, (k, x) =>"
         "  typeof x === 'number' && !isFinite(x) ? String(x) : x));")


def in_page(call, *args):
    """{value} or {error} of a promise of window.zelkor, e.g. in_page('speciate', fields)."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];" + NAMED +
        "zelkor[arguments[0]](...Array.from(arguments).slice(1, -1))"
        ".then(v => done({value: named(v)}), e => done({error: e.message}));", call, *args)


def equilibrated_in_page(fields, steps, speciate_first=True):
    """{value} or {error} of zelkor.equilibrate applied with each step's options
    in turn, on zelkor.speciate(fields) or on the fields themselves."""
    return driver.execute_async_script(
        "const [fields, steps, first, done] = arguments;" + NAMED +
        "let p = first ? zelkor.speciate(fields) : Promise.resolve(fields);"
        "for (const s of steps) p = p.then(w => zelkor.equilibrate(w, s));"
        "p.then(v => done({value: named(v)}), e => done({error: e.message}));", fields, steps, speciate_first)


# The seawater test case of Nordstrom and others (1979), ppm, as the README computes it.
SEAWATER = dict(title="SEAWATER", temperature=25, ph=8.22, eh=0.5, pe_source="eh", density=1.023,
                units="ppm", Ca=412.3, Mg=1291.8, Na=10768, K=399.1, Cl=19353, SO4=2712,
                HCO3=141.68, SiO2=4.28, Fe=0.002, Mn=0.0002)


def generated_waters(n, seed=25):
    """Waters from a fresh river to a brine, at several temperatures, each
    choice of units, activity equation and pe source."""
    rnd = random.Random(seed)
    base = dict(Ca=40, Mg=10, Na=20, K=3, Cl=25, SO4=40, HCO3=150, SiO2=12, Fe=0.1, Al=0.02,
                Mn=0.01, NO3=2, F=0.2, Sr=0.3, Ba=0.05, Li=0.01, B=0.05, Br=0.05, PO4=0.05)
    waters = []
    for i in range(n):
        scale = 10 ** rnd.uniform(-1, 2.5)
        w = {k: round(v * scale * rnd.uniform(0.5, 1.5), 6) for k, v in base.items() if rnd.random() < 0.85}
        w.update(title="GENERATED %d" % i, ph=round(rnd.uniform(5.5, 9.5), 3),
                 temperature=round(rnd.uniform(0, 70), 2), units=rnd.choice(["mg/L", "ppm"]),
                 activity=rnd.choice(["debye-huckel", "davies"]))
        choice = rnd.randrange(3)
        if choice == 1:
            w.update(eh=round(rnd.uniform(-0.2, 0.6), 3), pe_source="eh")
        elif choice == 2:
            w.update(dissolved_oxygen=round(rnd.uniform(0.5, 9), 2), pe_source="dox(sato)")
        waters.append(w)
    return waters


def assert_close(test, page, native, where, tolerance=1e-12, absolute=0.0):
    """Numbers within 1e-12 relative (the browser's libm may differ in the
    last bit), or within absolute when one is given; everything else equal."""
    if isinstance(native, float) and not math.isfinite(native):
        test.assertEqual(page, repr(native).replace("inf", "Infinity").replace("nan", "NaN"), where)
    elif isinstance(native, float) or isinstance(page, float):
        test.assertIsInstance(page, (int, float), where)
        test.assertIsInstance(native, (int, float), where)
        scale = max(abs(page), abs(native))
        test.assertLessEqual(abs(page - native), max(tolerance * scale, absolute),
                             "%s: %r against %r" % (where, page, native))
    elif isinstance(native, dict):
        test.assertEqual(sorted(page), sorted(native), where)
        for k in native:
            assert_close(test, page[k], native[k], "%s.%s" % (where, k), tolerance, absolute)
    elif isinstance(native, list):
        test.assertEqual(len(page), len(native), where)
        for i, (a, b) in enumerate(zip(page, native)):
            assert_close(test, a, b, "%s[%d]" % (where, i), tolerance, absolute)
    else:
        test.assertEqual(page, native, where)


class Loading(unittest.TestCase):
    def test_the_page_needs_nothing_outside_itself(self):
        load()
        requests = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".concat(Array.from(document.querySelectorAll('[src],link[href]')).map(e => e.outerHTML))")
        self.assertEqual(requests, [])
        self.assertEqual([e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"], [])
        self.assertTrue(driver.find_element(By.ID, "compute").is_enabled())
        self.assertIn("Sample,", driver.find_element(By.ID, "analysis").get_property("value"))


class Speciate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import zelkor
        cls.zelkor = zelkor
        load()

    def test_results_equal_the_library(self):
        for water in [SEAWATER] + generated_waters(24):
            with self.subTest(water=water["title"]):
                page = in_page("speciate", water)
                self.assertNotIn("error", page)
                native = self.zelkor.speciate(**water).to_dict()
                report = native.pop("report")
                page = page["value"]
                # The report prints the values rounded: it is the same text.
                self.assertEqual(page.pop("report"), report)
                assert_close(self, page, native, water["title"])
        self.assertEqual(in_page("speciate", SEAWATER)["value"]["status"], "converged")

    def test_bad_fields_reject_naming_the_field(self):
        cases = [({}, "ph: "), (dict(ph="7"), "ph: "), (dict(ph=7, Xyz=1), "Xyz: "),
                 (dict(ph=7, units="furlongs"), "units: "), (dict(ph=7, minerals=["NOPE"]), "minerals: "),
                 (dict(ph=7, convergence=[1, 2]), "convergence: ")]
        for fields, start in cases:
            with self.subTest(fields=fields):
                page = in_page("speciate", fields)
                self.assertIn("error", page)
                self.assertTrue(page["error"].startswith(start), page["error"])
                with self.assertRaises(ValueError) as native:
                    self.zelkor.speciate(**fields)
                # The same message, but for how each language shows the value it got.
                self.assertEqual(page["error"].split(", got ")[0], str(native.exception).split(", got ")[0])


class Equilibrate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import zelkor
        cls.zelkor = zelkor
        load()

    def native(self, fields, steps):
        water = self.zelkor.speciate(**fields)
        for options in steps:
            water = self.zelkor.equilibrate(water, **options)
        return water

    def test_results_equal_the_library(self):
        calcite_co2 = dict(minerals={"calcite": 0}, gases={"CO2": -3.5})
        # In sorted order, as the driver hands an object's keys to the page.
        gypsum = dict(minerals={"Calcite": [0.2, None], "gypsum": [0, 0.002]})
        # A second solve starts from the first one's last-bit differences, and widens them.
        cases = [("calcite and CO2", [calcite_co2], True, 1e-12), ("from the fields", [calcite_co2], False, 1e-12),
                 ("gypsum limited", [gypsum], True, 1e-12),
                 ("then warmed", [gypsum, dict(temperature=60)], True, 1e-10)]
        for name, steps, speciate_first, tolerance in cases:
            with self.subTest(case=name):
                page = equilibrated_in_page(SEAWATER, steps, speciate_first)
                self.assertNotIn("error", page)
                page = page["value"]
                result = self.native(SEAWATER, steps)
                native = result.to_dict()
                native["phases"] = [dict(name=p.name, target=p.target, moles=p.moles, reached=p.reached,
                                         exhausted=p.exhausted) for p in result.phases]
                self.assertEqual(page.pop("report"), native.pop("report"))
                # A saturation index brought to its target is the solve's residual,
                # zero to 1e-10: its last bits near zero are the platform's libm.
                assert_close(self, page, native, name, tolerance, absolute=1e-12)
                self.assertEqual(page["status"], "converged")
                if name == "gypsum limited":
                    self.assertEqual([p["name"] for p in page["phases"]], ["CALCITE", "GYPSUM"])
                    self.assertEqual([p["exhausted"] for p in page["phases"]], [False, True])
                    self.assertAlmostEqual(page["phases"][1]["moles"], 0.002, delta=1e-15)

    def test_bad_options_reject_naming_the_field(self):
        cases = [(dict(minerals={"NOPE": 0}), "minerals: "), (dict(minerals={"calcite": [0, -1]}), "equilibrate: "),
                 (dict(gases={"N2": -1}), "gases: ")]
        for options, start in cases:
            with self.subTest(options=options):
                page = equilibrated_in_page(SEAWATER, [options])
                self.assertIn("error", page)
                with self.assertRaises(ValueError) as native:
                    self.native(SEAWATER, [options])
                self.assertEqual(page["error"], str(native.exception))
                self.assertTrue(page["error"].startswith(start), page["error"])
        self.assertIn("NOPE", equilibrated_in_page(SEAWATER, [cases[0][0]])["error"])
        self.assertIn("CALCITE", equilibrated_in_page(SEAWATER, [cases[1][0]])["error"])
        # The shapes of JavaScript values, which the Python module leaves to its types.
        shapes = [(dict(minerals={"calcite": "0"}), "minerals: calcite: "), (dict(minerals=[["calcite", 0]]), "minerals: "),
                  (dict(minerals={"calcite": [0]}), "minerals: calcite: "), (dict(gases={"CO2": None}), "gases: CO2: "),
                  (dict(temperature="hot"), "temperature: "), (dict(mineral={"calcite": 0}), "mineral: ")]
        for options, start in shapes:
            with self.subTest(options=options):
                page = equilibrated_in_page(SEAWATER, [options])
                self.assertTrue(page.get("error", "").startswith(start), page)
        # A result that went through JSON has lost what the page made it from.
        copied = driver.execute_async_script(
            "const [fields, done] = arguments; zelkor.speciate(fields)"
            ".then(w => zelkor.equilibrate(JSON.parse(JSON.stringify(w)), {minerals: {calcite: 0}}))"
            ".then(v => done('resolved'), e => done(e.message));", SEAWATER)
        self.assertTrue(copied.startswith("water: "), copied)
        self.assertTrue(equilibrated_in_page(dict(ph=7, Xyz=1), [{}], False)["error"].startswith("Xyz: "))


# Three waters, with units in the headers, a cell below detection, nitrate as
# nitrogen and alkalinity as CaCO3.
SHEET = """Sample,Temperature (C),pH,Ca (mg/L),Mg (mg/L),Na (mg/L),K (mg/L),Cl (mg/L),SO4 (mg/L),\
Alkalinity (mg/L as CaCO3),SiO2 (mg/L),NO3-N (mg/L),Fe (mg/L)
Creek below the dam,11.5,7.8,35.2,7.1,9.8,1.9,12.4,28.1,102,8.7,0.9,0.04
Karst spring,9.8,7.3,104.2,14.9,5.7,1.1,8.8,19.6,301,10.9,4.1,<0.01
Mine drainage,16.0,6.4,310,95.3,30.2,5.2,21.7,1210,45,22.3,<0.05,2.8
"""


def native_tables(sheet, *import_options):
    """The three CSV tables and the import's message, from the programs run on the sheet."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "SHEET.CSV"), "w") as f:
            f.write(sheet)
        imported = subprocess.run([os.path.join(BIN, "zelkor-import"), *import_options, "-o",
                                   os.path.join(d, "SHEET.IN"), os.path.join(d, "SHEET.CSV")],
                                  capture_output=True, text=True)
        if imported.returncode != 0:
            # The program names the file before the message; the page has no file.
            prefix = "zelkor-import: " + os.path.join(d, "SHEET.CSV") + " "
            return None, imported.stderr.splitlines()[0].removeprefix(prefix)
        subprocess.run([os.path.join(BIN, "zelkor"), os.path.join(d, "SHEET.IN")], check=True,
                       capture_output=True, cwd=d)
        subprocess.run([os.path.join(BIN, "zelkor-export"), os.path.join(d, "SHEET.OUT"), os.path.join(d, "csv")],
                       check=True, capture_output=True)
        tables = {}
        for name in ("samples", "species", "saturation"):
            with open(os.path.join(d, "csv", name + ".csv"), newline="") as f:
                tables[name] = f.read()
        return tables, None


def type_and_compute(sheet, ignore_unknown=False):
    load()
    box = driver.find_element(By.ID, "analysis")
    box.clear()
    box.send_keys(sheet)
    if ignore_unknown:
        driver.find_element(By.ID, "ignore-unknown").click()
    driver.find_element(By.ID, "compute").click()
    WebDriverWait(driver, 60).until(
        lambda d: d.find_element(By.ID, "errors").text or "computed" in d.find_element(By.ID, "status").text)


class LabSheet(unittest.TestCase):
    def test_a_typed_sheet_shows_what_the_programs_print(self):
        type_and_compute(SHEET)
        self.assertEqual(driver.find_element(By.ID, "errors").text, "")
        tables, error = native_tables(SHEET)
        self.assertIsNone(error)
        saturation = list(csv.DictReader(io.StringIO(tables["saturation"])))
        samples = driver.find_elements(By.CSS_SELECTOR, "section.sample")
        self.assertEqual(len(samples), 3)
        self.assertEqual(samples[1].find_element(By.TAG_NAME, "h2").text, "Karst spring")
        shown = 0
        for number, section in enumerate(samples, start=1):
            for row in (r for r in saturation if r["sample"] == str(number)):
                cells = section.find_elements(
                    By.CSS_SELECTOR, 'table.saturation tr[data-mineral="%s"] td.si' % row["name"])
                self.assertEqual(len(cells), 1, row["name"])
                self.assertEqual(cells[0].text, row["log_iap_kt"] or row["reason"])
                shown += 1
        self.assertEqual(shown, len(saturation))
        # The species table of each sample, cell for cell, as species.csv has it.
        species = list(csv.DictReader(io.StringIO(tables["species"])))
        for number, section in enumerate(samples, start=1):
            expected = [[r["name"], r["molality"], r["log_activity"]] for r in species if r["sample"] == str(number)]
            rows = section.find_elements(By.CSS_SELECTOR, "table.species tbody tr")
            self.assertEqual([[r.find_element(By.CSS_SELECTOR, "td.%s" % c).text
                               for c in ("name", "molality", "log_activity")] for r in rows], expected)
        self.assertEqual(len(driver.find_elements(By.CSS_SELECTOR, "tr[data-mineral]")), shown)
        self.assertGreater(shown, 3 * 20)
        # Three decimals, as the report prints them.
        calcite = samples[1].find_element(By.CSS_SELECTOR, 'tr[data-mineral="CALCITE"] td.si').text
        self.assertRegex(calcite, r"^-?\d+\.\d{3}$")
        self.assertIn("svg", driver.find_element(By.CSS_SELECTOR, "section.chart").get_attribute("innerHTML"))
        if SCREENSHOT:
            height = driver.execute_script("return document.body.scrollHeight")
            driver.set_window_size(1440, min(height + 120, 6000))
            driver.save_screenshot(SCREENSHOT)
            driver.set_window_size(1440, 900)

    def test_download_gives_the_three_tables_of_zelkor_export(self):
        type_and_compute(SHEET)
        for f in glob.glob(os.path.join(downloads, "*")):
            os.remove(f)
        driver.find_element(By.ID, "download").click()
        names = ["samples.csv", "species.csv", "saturation.csv"]
        WebDriverWait(driver, 30).until(
            lambda d: all(os.path.isfile(os.path.join(downloads, n)) for n in names)
            and not glob.glob(os.path.join(downloads, "*.crdownload")))
        tables, _ = native_tables(SHEET)
        for name in names:
            with open(os.path.join(downloads, name), newline="") as f:
                self.assertEqual(f.read(), tables[name[:-4]], name)

    def test_unknown_columns_are_passed_over_when_asked(self):
        sheet = "\n".join(line.replace(",", ",L-%d," % i, 1) if i else line
                          for i, line in enumerate(SHEET.strip().split("\n"))) + "\n"
        sheet = sheet.replace("Sample,", "Sample,Lab number,", 1)
        type_and_compute(sheet, ignore_unknown=True)
        self.assertEqual(driver.find_element(By.ID, "errors").text, "")
        self.assertEqual(len(driver.find_elements(By.CSS_SELECTOR, "section.sample")), 3)
        tables, error = native_tables(sheet, "--ignore-unknown")
        self.assertIsNone(error)
        self.assertEqual(in_page("sheet", sheet, {"ignore_unknown": True})["value"]["tables"], tables)
        self.assertEqual(in_page("sheet", sheet, {})["error"], native_tables(sheet)[1])

    def test_a_bad_sheet_gives_the_import_message_and_no_results(self):
        bad_cell = SHEET.replace("<0.05,2.8", "<0.05,2,8")
        cases = [SHEET.replace("<0.01", "lots"), SHEET.replace("pH,", "pH (mg/L),"),
                 "Sample,Ca (mg/L)\nA,10\n", bad_cell, "Sample,pH,Ca\nA,7,10\n"]
        for sheet in cases:
            with self.subTest(sheet=sheet[:40]):
                _, message = native_tables(sheet)
                self.assertIsNotNone(message)
                type_and_compute(sheet)
                self.assertEqual(driver.find_element(By.ID, "errors").text, message)
                self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "#results *"), [])
                self.assertFalse(driver.find_element(By.ID, "download").is_enabled())
        self.assertIn("row 4", native_tables(bad_cell)[1])


if __name__ == "__main__":
    unittest.main()
