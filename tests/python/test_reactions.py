"""Reactions from Python: equilibrium with minerals and gases, titration,
mixing and the charge balance, worked against hand figures and the balances."""
import unittest

import zelkor

PURE = zelkor.speciate(ph=7, units="mole/kg")
WELL = zelkor.speciate(ph=7.2, temperature=12, Ca=60, Mg=12, Na=20, K=2, Cl=30, SO4=40, HCO3=220)


class Reactions(unittest.TestCase):
    def test_calcite_at_atmospheric_co2(self):
        # By hand (see tests/reactions): pH about 8.3, Ca about 0.5 mmol/kg.
        r = zelkor.equilibrate(PURE, minerals={"Calcite": 0}, gases={"co2": -3.5})
        self.assertEqual(r.status, "converged")
        self.assertAlmostEqual(r.ph, 8.3, delta=0.05)
        self.assertAlmostEqual(r.log_pco2, -3.5, places=8)
        self.assertAlmostEqual(r.saturation_index("calcite"), 0, places=8)
        calcite, co2 = r.phases
        self.assertEqual((calcite.name, calcite.target), ("CALCITE", 0))
        self.assertAlmostEqual(calcite.moles * 1000, 0.5, delta=0.05)
        ca = next(t for t in r.totals if t.name == "CA")
        self.assertAlmostEqual(ca.molality, calcite.moles, delta=1e-12)
        self.assertAlmostEqual(r.co2_total, calcite.moles + co2.moles, delta=1e-12)

    def test_limited_amount_and_temperature(self):
        r = zelkor.equilibrate(PURE, minerals={"CALCITE": (0, 1e-4)}, gases={"CO2": -3.5}, temperature=40)
        self.assertEqual(r.phases[0].moles, 1e-4)
        self.assertTrue(r.phases[0].exhausted)
        self.assertEqual(r.temperature, 40)

    def test_titration_and_mixing(self):
        curve = zelkor.react(WELL, {"HCl": 1}, [0, 1e-3, 2e-3])
        self.assertEqual(len(curve), 3)
        self.assertAlmostEqual(curve[0].ph, WELL.ph, places=6)
        self.assertTrue(curve[0].ph > curve[1].ph > curve[2].ph)
        half = zelkor.mix([(WELL, 0.5), (curve[2], 0.5)])
        cl = {t.name: t.molality for t in half.totals}["CL"]
        well_cl = {t.name: t.molality for t in WELL.totals}["CL"]
        self.assertAlmostEqual(cl, well_cl + 1e-3, delta=1e-12)

    def test_charge_balance(self):
        for by in ("Cl", "pH"):
            r = zelkor.speciate(ph=7.5, Ca=80, Na=46, Cl=35, HCO3=122, charge_balance=by)
            self.assertAlmostEqual(r.electrical_balance, 0, places=8, msg=by)

    def test_bad_input_is_a_value_error(self):
        cases = (
            lambda: zelkor.equilibrate(WELL, minerals={"unobtainium": 0}),
            lambda: zelkor.equilibrate(WELL, gases={"N2": -1}),
            lambda: zelkor.react(WELL, {"CuSO4": 1}, [1e-3]),
            lambda: zelkor.mix([(WELL, 0.5), (WELL, 0.4)]),
            lambda: zelkor.speciate(ph=7, Ca=40, charge_balance="XY"),
        )
        for case in cases:
            with self.assertRaises(ValueError):
                case()

    def test_frame_of_many_waters(self):
        try:
            import pandas as pd
        except ImportError:
            self.skipTest("pandas")
        df = pd.DataFrame({"pH": [7.2, 7.8], "Ca": [60, 30], "HCO3": [220, 100], "Cl": [30, 20], "Na": [20, 20]})
        out = zelkor.equilibrate_frame(df, minerals={"calcite": 0}, gases={"CO2": -2})
        self.assertEqual(list(out.index), list(df.index))
        self.assertIn("moles CALCITE", out.columns)
        for log_pco2 in out["log_pco2"]:
            self.assertAlmostEqual(log_pco2, -2, places=8)


if __name__ == "__main__":
    unittest.main()
