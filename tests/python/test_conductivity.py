"""Specific conductance at 25 C from the speciation, against published
conductivities of KCl standards and of seawater."""
import unittest

import pandas as pd

import zelkor

# The molality-based KCl conductivity standards at 25 C, uS/cm (Pratt and
# others, 2001, Pure and Applied Chemistry 73, 1783-1793), with the accuracy
# the method reaches there.
KCL_STANDARDS = [(0.01, 1408.23, 0.015), (0.1, 12824.6, 0.015), (1.0, 108620, 0.03)]
K, CL, KCL = 39.0983, 35.453, 74.5513  # g/mol, IUPAC

# The seawater of Nordstrom and others (1979), chlorinity 19.35, so salinity 35.
SEAWATER = dict(title="SEAWATER", temperature=25, ph=8.22, eh=0.5, pe_source="eh", density=1.023,
                units="ppm", Ca=412.3, Mg=1291.8, Na=10768, K=399.1, Cl=19353, SO4=2712, HCO3=141.68,
                SiO2=4.28, Fe=0.002, Mn=0.0002)
# Standard seawater of salinity 35 at 25 C: 42.914 mS/cm at 15 C times its
# temperature ratio 1.23654 at 25 C, both of the Practical Salinity Scale 1978
# (Lewis, 1980, IEEE Journal of Oceanic Engineering OE-5, 3-8).
SEAWATER_25C = 42914 * 1.23654


def kcl_water(molality):
    """mg per kg of solution of a KCl solution of that molality."""
    ppm = molality * 1e6 / (1000 + molality * KCL)
    return dict(title="KCL %g" % molality, ph=7, units="ppm", K=ppm * K, Cl=ppm * CL)


class SpecificConductance(unittest.TestCase):
    def test_kcl_standards(self):
        for molality, expected, tolerance in KCL_STANDARDS:
            r = zelkor.speciate(**kcl_water(molality))
            self.assertEqual(r.status, "converged")
            self.assertAlmostEqual(r.specific_conductance / expected, 1, delta=tolerance, msg=molality)

    def test_seawater(self):
        r = zelkor.speciate(**SEAWATER)
        self.assertAlmostEqual(r.specific_conductance / SEAWATER_25C, 1, delta=0.03)

    def test_at_25_whatever_the_temperature(self):
        # The speciation changes little between 10 and 25 C, so the conductance
        # referred to 25 C does too, while a conductance at 10 C would be
        # about a quarter lower.
        at25 = zelkor.speciate(**kcl_water(0.01)).specific_conductance
        at10 = zelkor.speciate(**dict(kcl_water(0.01), temperature=10)).specific_conductance
        self.assertAlmostEqual(at10 / at25, 1, delta=0.01)

    def test_in_frames_and_dicts(self):
        frame = pd.DataFrame([SEAWATER, kcl_water(0.01)])
        out = zelkor.speciate_frame(frame)
        first = zelkor.speciate(**SEAWATER)
        self.assertEqual(out["specific_conductance"].iloc[0], first.specific_conductance)
        self.assertEqual(first.to_dict()["specific_conductance"], first.specific_conductance)
        self.assertIn("uS/cm", zelkor.Result.specific_conductance.__doc__)
        again = zelkor.results_frame([first])
        self.assertEqual(again["specific_conductance"].iloc[0], first.specific_conductance)
        self.assertEqual(list(again.columns), list(out.columns))


if __name__ == "__main__":
    unittest.main()
