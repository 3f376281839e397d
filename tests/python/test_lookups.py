"""Lookups by name: any case finds the entry, None says only that a value is
missing (no constant, not computed), and a name the database lacks is a
KeyError naming the nearest names."""
import pickle
import unittest

import zelkor
from test_zelkor import SEAWATER

SEA = zelkor.speciate(**SEAWATER)


class Lookups(unittest.TestCase):
    def test_any_case_finds_the_entry(self):
        calcite = next(m for m in SEA.saturation if m.name == "CALCITE")
        cahco3 = next(s for s in SEA.species if s.name == "CAHCO3+")
        for name in ("CALCITE", "calcite", "Calcite"):
            self.assertEqual(SEA.saturation_index(name), calcite.si, name)
        for name in ("CAHCO3+", "cahco3+", "CaHCO3+"):
            self.assertEqual(SEA.species_named(name), cahco3, name)

    def test_none_is_a_missing_value_of_a_known_name(self):
        no_constant = next(m for m in SEA.saturation if m.note == "no constant")
        calcium_only = zelkor.speciate(ph=7, Ca=40)
        rejected = zelkor.speciate(**dict(SEAWATER, ph=2.0, check_input=True))
        only_calcite = zelkor.speciate(**dict(SEAWATER, minerals=["CALCITE"], species=["CA"]))
        self.assertEqual(rejected.status, "rejected")
        cases = (
            (SEA, no_constant.name.lower(), None),        # the database's 99 placeholder
            (calcium_only, "calcite", "HCO3"),            # carbonate not analysed
            (rejected, "calcite", "CA"),                  # nothing computed
            (only_calcite, "gypsum", "MG"),               # left out of the lists
        )
        for result, mineral, species in cases:
            with self.subTest(result=result.title, mineral=mineral):
                self.assertIsNone(result.saturation_index(mineral))
                if species:
                    self.assertIsNone(result.species_named(species))
        self.assertIsNotNone(only_calcite.saturation_index("calcite"))

    def test_an_unknown_name_names_the_nearest(self):
        cases = ((SEA.saturation_index, "calcit", "CALCITE"), (SEA.saturation_index, "Gipsum", "GYPSUM"),
                 (SEA.species_named, "CaHCO", "CAHCO3+"), (SEA.species_named, "hso4", "HSO4-"))
        for lookup, name, nearest in cases:
            with self.subTest(name=name):
                with self.assertRaises(KeyError) as caught:
                    lookup(name)
                message = caught.exception.args[0]
                self.assertIn("'%s'" % name, message)
                self.assertIn(nearest, message.split("nearest: ")[1].split(", "))
        # Far from every name, still a KeyError, with a few names to go by.
        with self.assertRaises(KeyError) as caught:
            SEA.saturation_index("xyzzy")
        self.assertEqual(len(caught.exception.args[0].split("nearest:")[1].split(",")), 3)

    def test_the_names_are_the_computing_database(self):
        db = zelkor.Database()
        other = zelkor.Database.from_text(db.text.replace(b"'CALCITE'", b"'KALCITE'"))
        r = zelkor.speciate(database=other, **SEAWATER)
        self.assertEqual(r.database, other)
        self.assertEqual(SEA.database, db)
        for result in (r, pickle.loads(pickle.dumps(r))):
            self.assertAlmostEqual(result.saturation_index("kalcite"), SEA.saturation_index("calcite"), places=12)
            with self.assertRaises(KeyError) as caught:
                result.saturation_index("calcite")
            self.assertIn("KALCITE", caught.exception.args[0])
        # A result keeps the bundled database as a mark, a custom one by its text.
        self.assertNotIn(db.text[:100], pickle.dumps(SEA))
        self.assertIn(other.text[:100], pickle.dumps(r))
        self.assertEqual(pickle.loads(pickle.dumps(SEA)).database, db)


if __name__ == "__main__":
    unittest.main()
