"""Tests of zelkor.plot: the geometry of each diagram checked with numbers
(corners, meq/L, meq percent), what each figure draws, and the errors."""
import io
import math
import unittest

import matplotlib

matplotlib.use("Agg")

import pandas as pd

import zelkor
import zelkor.plot as zp

# Pure waters of one cation and one anion each, in meq/L.
PURE = pd.DataFrame([
    dict(title="CA-HCO3", Ca=2.0, HCO3=2.0),
    dict(title="MG-SO4", Mg=2.0, SO4=2.0),
    dict(title="NA-CL", Na=2.0, Cl=2.0),
    dict(title="NA-HCO3", Na=2.0, HCO3=2.0),
    dict(title="CA-SO4", Ca=2.0, SO4=2.0),
])
# A water with every ion of the diagrams, meq/L.
MIXED = dict(title="MIXED", Na=3.0, K=1.0, Ca=2.0, Mg=1.5, Cl=2.5, HCO3=3.0, SO4=2.0)
SEAWATER = dict(title="SEAWATER", ph=8.22, units="ppm", density=1.023, Ca=412.3, Mg=1291.8, Na=10768,
                K=399.1, Cl=19353, SO4=2712, HCO3=141.68, SiO2=4.28)


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def png_bytes(fig):
    out = io.BytesIO()
    fig.savefig(out, format="png", dpi=80)
    return out.getvalue()


class MeqFromAnalyses(unittest.TestCase):
    def test_published_formula_weights(self):
        # 40.078 mg of Ca (IUPAC atomic weight) is 2 meq; 61.017 mg of HCO3 is 1 meq.
        f = zp.meq_frame(pd.DataFrame([dict(title="W", Ca=40.078, HCO3=61.017)]))
        self.assertAlmostEqual(f.loc["W", "Ca"], 2.0, delta=2e-3)
        self.assertAlmostEqual(f.loc["W", "HCO3+CO3"], 1.0, delta=1e-3)

    def test_units_agree(self):
        # One water in meq/L, mmole/L and mg/L (from the first's own meq) gives the same meq/L.
        meq = zp.meq_frame(pd.DataFrame([MIXED]), units="meq/L")
        mmol = dict(MIXED, Ca=1.0, Mg=0.75, SO4=1.0)
        other = zp.meq_frame(pd.DataFrame([mmol]), units="mmole/L")
        for g in ("Ca", "Mg", "Na+K", "Cl", "SO4", "HCO3+CO3"):
            self.assertAlmostEqual(meq.loc["MIXED", g], other.loc["MIXED", g], places=9)
        self.assertAlmostEqual(meq.loc["MIXED", "Na+K"], 4.0, places=9)

    def test_percentages_sum_to_100(self):
        f = zp.meq_frame(pd.DataFrame([SEAWATER, dict(MIXED, units="meq/L")]))
        for _, row in f.iterrows():
            self.assertAlmostEqual(row["Ca %"] + row["Mg %"] + row["Na+K %"], 100, places=9)
            self.assertAlmostEqual(row["HCO3+CO3 %"] + row["SO4 %"] + row["Cl %"], 100, places=9)
        # Seawater: Na+K and Cl dominate (about 78 and 90 meq %).
        self.assertGreater(f.loc["SEAWATER", "Na+K %"], 75)
        self.assertGreater(f.loc["SEAWATER", "Cl %"], 88)

    def test_results_and_analyses_agree(self):
        r = zelkor.speciate(**SEAWATER)
        a = zp.meq_frame(pd.DataFrame([SEAWATER]))
        b = zp.meq_frame([r])
        pd.testing.assert_frame_equal(a, b)

    def test_errors(self):
        with self.assertRaisesRegex(ValueError, "row 0, .*Xy"):
            zp.meq_frame(pd.DataFrame([dict(title="W", Ca=1.0, Xy=2.0)]))
        with self.assertRaisesRegex(ValueError, "frame of results"):
            zp.piper(zelkor.speciate_frame(pd.DataFrame([SEAWATER])))
        rejected = zelkor.speciate(ph=7, units="mg/L", check_input=True, Ca=100.0)
        self.assertEqual(rejected.status, "rejected")
        with self.assertRaisesRegex(ValueError, "rejected"):
            zp.meq_frame([rejected])
        with self.assertRaises(ValueError):
            zp.meq_frame(["not a result"])


class Piper(unittest.TestCase):
    def setUp(self):
        self.c = zp.piper_coordinates(PURE, units="meq/L")

    def point(self, title, field):
        return self.c.loc[title, field + "_x"], self.c.loc[title, field + "_y"]

    def test_triangles(self):
        ca, mg, na = (self.point(t, "cation") for t in ("CA-HCO3", "MG-SO4", "NA-CL"))
        hco3, so4, cl = (self.point(t, "anion") for t in ("CA-HCO3", "MG-SO4", "NA-CL"))
        for a, b, c in ((ca, mg, na), (hco3, so4, cl)):
            # Corners of an equilateral triangle of side 1, standing on its base.
            for p, q in ((a, b), (b, c), (c, a)):
                self.assertAlmostEqual(distance(p, q), 1, places=12)
            self.assertAlmostEqual(a[1], 0, places=12)
            self.assertAlmostEqual(c[1], 0, places=12)
            self.assertLess(a[0], c[0])
            self.assertGreater(b[1], 0)
        # The anion triangle stands to the right of the cation triangle.
        self.assertGreater(hco3[0], na[0])

    def test_diamond(self):
        left = self.point("CA-HCO3", "diamond")
        right = self.point("NA-CL", "diamond")
        bottom = self.point("NA-HCO3", "diamond")
        top = self.point("CA-SO4", "diamond")
        self.assertEqual(self.point("MG-SO4", "diamond"), top)
        for p, q in ((bottom, left), (left, top), (top, right), (right, bottom)):
            self.assertAlmostEqual(distance(p, q), 1, places=12)
        self.assertAlmostEqual(distance(bottom, top), math.sqrt(3), places=12)
        self.assertAlmostEqual(left[1], right[1], places=12)
        self.assertLess(left[0], right[0])
        # Above both triangles' bases, between them.
        ca, cl = self.point("CA-HCO3", "cation"), self.point("NA-CL", "anion")
        self.assertGreater(bottom[1], 0)
        self.assertLess(ca[0], bottom[0])
        self.assertLess(bottom[0], cl[0])

    def test_mixture_lies_between(self):
        # Equal meq of two pure waters: halfway on the triangles' sides.
        half = zp.piper_coordinates(pd.DataFrame([dict(title="H", Ca=1.0, Na=1.0, HCO3=1.0, Cl=1.0)]),
                                    units="meq/L")
        mid = [(a + b) / 2 for a, b in zip(self.point("CA-HCO3", "cation"), self.point("NA-CL", "cation"))]
        self.assertAlmostEqual(half.loc["H", "cation_x"], mid[0], places=12)
        self.assertAlmostEqual(half.loc["H", "cation_y"], mid[1], places=12)

    def test_figure_draws_the_points_on_the_corners(self):
        fig = zp.piper(PURE, units="meq/L")
        ax = fig.axes[0]
        drawn = [tuple(o) for coll in ax.collections for o in coll.get_offsets()]
        for t in PURE["title"]:
            for field in ("cation", "anion", "diamond"):
                p = self.point(t, field)
                self.assertTrue(any(distance(p, d) < 1e-9 for d in drawn), (t, field))
        # The Ca-HCO3 water is a corner of the drawn outlines of both triangles.
        corners = [tuple(xy) for line in ax.lines for xy in line.get_xydata()]
        for field in ("cation", "anion"):
            self.assertTrue(any(distance(self.point("CA-HCO3", field), q) < 1e-9 for q in corners))
        texts = [t.get_text() for t in ax.texts]
        for label in ("Ca", "Mg", "Na+K", "HCO3+CO3", "SO4", "Cl", "Cations, meq %", "Anions, meq %"):
            self.assertIn(label, texts)
        self.assertIn("CA-HCO3", texts)  # points labelled by title
        self.assertTrue(png_bytes(fig).startswith(b"\x89PNG"))


class Stiff(unittest.TestCase):
    def test_vertices_at_the_meq(self):
        [(title, v)] = zp.stiff_vertices(pd.DataFrame([MIXED]), units="meq/L")
        self.assertEqual(title, "MIXED")
        expected = [(-4.0, 2.0), (-2.0, 1.0), (-1.5, 0.0), (2.0, 0.0), (3.0, 1.0), (2.5, 2.0)]
        for (x, y), (ex, ey) in zip(v, expected):
            self.assertAlmostEqual(x, ex, places=9)
            self.assertEqual(y, ey)

    def test_one_polygon_per_sample_on_one_scale(self):
        # Titles may repeat: each water is drawn.
        frame = pd.DataFrame([MIXED, dict(MIXED, Na=6.0, K=2.0)])
        fig = zp.stiff(frame, units="meq/L")
        self.assertEqual(len(fig.axes), 2)
        self.assertEqual([ax.get_title() for ax in fig.axes], ["MIXED", "MIXED"])
        self.assertEqual(fig.axes[0].get_xlim(), fig.axes[1].get_xlim())
        self.assertGreaterEqual(fig.axes[0].get_xlim()[1], 8)
        polygon = fig.axes[1].patches[0].get_xy()
        self.assertAlmostEqual(min(polygon[:, 0]), -8.0, places=9)
        self.assertIn("meq/L", fig.axes[0].get_xlabel())


class Schoeller(unittest.TestCase):
    def test_lines_at_the_meq(self):
        frame = pd.DataFrame([MIXED, dict(title="NO SULFATE", Ca=1.0, HCO3=1.0)])
        fig = zp.schoeller(frame, units="meq/L")
        ax = fig.axes[0]
        self.assertEqual(ax.get_yscale(), "log")
        self.assertEqual(ax.get_ylabel(), "meq/L")
        self.assertEqual([t.get_text() for t in ax.get_xticklabels()], list(zp.SCHOELLER_IONS))
        self.assertEqual(list(ax.lines[0].get_ydata()), [2.0, 1.5, 4.0, 2.5, 2.0, 3.0])
        # Ions not analysed have no point.
        y = ax.lines[1].get_ydata()
        self.assertEqual([math.isnan(v) for v in y], [False, True, True, True, True, False])


SERIES = pd.DataFrame([dict(SEAWATER, title="%d C" % t, temperature=t) for t in (5, 15, 25, 35)])


class Saturation(unittest.TestCase):
    def test_indices_and_band(self):
        results = [zelkor.speciate(**row) for row in SERIES.to_dict("records")]
        fig = zp.saturation(results, minerals=["CALCITE", "gypsum"])
        ax = fig.axes[0]
        self.assertEqual([t.get_text() for t in ax.get_yticklabels()], ["CALCITE", "GYPSUM"])
        band = ax.patches[0].get_xy()
        self.assertEqual((min(band[:, 0]), max(band[:, 0])), (-0.5, 0.5))
        drawn = sorted(x for coll in ax.collections for x, _ in coll.get_offsets())
        expected = sorted(r.saturation_index(m) for r in results for m in ("CALCITE", "GYPSUM"))
        for a, b in zip(drawn, expected):
            self.assertAlmostEqual(a, b, places=12)
        self.assertIn("log (IAP/KT)", ax.get_xlabel())

    def test_default_minerals_and_errors(self):
        fig = zp.saturation(SERIES, limit=5)
        self.assertEqual(len(fig.axes[0].get_yticklabels()), 5)
        with self.assertRaisesRegex(KeyError, "NOSUCH"):
            zp.saturation(SERIES, minerals=["NOSUCH"])


class Along(unittest.TestCase):
    def test_values_along_temperature(self):
        table = zelkor.speciate_frame(SERIES)
        fig = zp.along(table, x="temperature", y=["ph", "SI CALCITE"])
        si_ax, ph_ax = fig.axes
        self.assertEqual(list(si_ax.lines[-1].get_xdata()), [5, 15, 25, 35])
        self.assertEqual(list(ph_ax.lines[0].get_ydata()), table["ph"].tolist())
        self.assertIn("degrees C", ph_ax.get_xlabel())
        self.assertIn("pH", ph_ax.get_ylabel())
        band = si_ax.patches[0].get_xy()
        self.assertEqual((min(band[:, 1]), max(band[:, 1])), (-0.5, 0.5))

    def test_given_x_and_errors(self):
        fig = zp.along(SERIES, x=[0.0, 1.0, 2.0, 3.0], xlabel="added NaCl, mmol", y="ionic_strength")
        self.assertEqual(fig.axes[0].get_xlabel(), "added NaCl, mmol")
        self.assertIn("mol/kg", fig.axes[0].get_ylabel())
        with self.assertRaisesRegex(ValueError, "3 values for 4"):
            zp.along(SERIES, x=[1, 2, 3])
        with self.assertRaises(KeyError):
            zp.along(SERIES, x="nosuch")


class Readable(unittest.TestCase):
    def test_text_size_at_80_dpi(self):
        # At 80 dpi no text is smaller than 7 points (about 8 pixels) and every
        # figure is at least 480 pixels wide.
        figures = [zp.piper(PURE, units="meq/L"), zp.stiff(PURE, units="meq/L"),
                   zp.schoeller(PURE, units="meq/L"), zp.saturation(SERIES), zp.along(SERIES, x="temperature")]
        for fig in figures:
            self.assertGreaterEqual(fig.get_figwidth() * 80, 480)
            for text in fig.findobj(matplotlib.text.Text):
                if text.get_text():
                    self.assertGreaterEqual(text.get_fontsize(), 7, text.get_text())
            png_bytes(fig)


if __name__ == "__main__":
    unittest.main()
