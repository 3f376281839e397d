"""Pickling: results and databases come back equal, field for field, and the
equality they are compared by tells a changed field apart."""
import os
import pickle
import tempfile
import unittest

import zelkor
from test_zelkor import EXAMPLES, GENERATED, SEAWATER, SEAWATER_IN


def fields(r):
    """Every field of a result as plain Python values: the path equality is checked against."""
    d = r.to_dict()
    d["console"] = r.console
    return d


def round_trip(x):
    return pickle.loads(pickle.dumps(x, protocol=pickle.HIGHEST_PROTOCOL))


class ResultPickle(unittest.TestCase):
    def results(self):
        waters = [SEAWATER] + GENERATED + [dict(SEAWATER, F=1.3, convergence=[1e-20] * 5),
                                           dict(SEAWATER, ph=2.0, check_input=True)]
        out = [zelkor.speciate(**w) for w in waters]
        for path in EXAMPLES:
            out.extend(zelkor.run(path))
        return out

    def test_every_result_comes_back_equal(self):
        statuses = set()
        for r in self.results():
            statuses.add(r.status)
            back = round_trip(r)
            self.assertIsNot(back, r)
            self.assertEqual(back, r, r.title)
            self.assertEqual(fields(back), fields(r), r.title)
            for a, b in zip(back.species + back.saturation + back.totals, r.species + r.saturation + r.totals):
                self.assertEqual(a, b)
                self.assertEqual(a.to_dict(), b.to_dict())
        self.assertEqual(statuses, {"converged", "not converged", "rejected"})

    def test_parts_pickle_alone(self):
        r = zelkor.speciate(**SEAWATER)
        for part in (r.species[0], r.saturation[0], r.totals[0]):
            back = round_trip(part)
            self.assertEqual(back, part)
            self.assertEqual(type(back), type(part))

    def test_a_changed_field_is_unequal(self):
        r = zelkor.speciate(**SEAWATER)
        self.assertEqual(zelkor.speciate(**SEAWATER), r)
        for changed in (dict(SEAWATER, title="OTHER"), dict(SEAWATER, ph=8.23), dict(SEAWATER, Ca=412.4),
                        dict(SEAWATER, mole_ratios=False)):
            self.assertNotEqual(zelkor.speciate(**changed), r, changed)
        self.assertNotEqual(r.species[0], r.species[1])
        self.assertFalse(r == "SEAWATER")

    def test_texts_come_back_as_their_bytes(self):
        # A Latin-1 title and its UTF-8 spelling read the same as str, yet are different results.
        with open(SEAWATER_IN, "rb") as f:
            records = f.read().split(b"\n", 1)[1]
        (latin1,) = zelkor.run(b"LAC L\xe9MAN\n" + records)
        (utf8,) = zelkor.run(b"LAC L\xc3\xa9MAN\n" + records)
        self.assertEqual(latin1.title, utf8.title)
        self.assertNotEqual(latin1, utf8)
        self.assertEqual(round_trip(latin1), latin1)
        self.assertNotEqual(round_trip(latin1), utf8)

    def test_a_state_that_is_not_one_is_refused(self):
        good = zelkor.speciate(**SEAWATER).__reduce_ex__(2)
        for cls, state in ((zelkor.Result, ()), (zelkor.Result, (99,) + tuple(good[2])[1:]),
                           (zelkor.Species, (1, "CA", 2, 0.0, 0.0, 0.0, 0.0, 0.0)),
                           (zelkor.Database, (b"", 3))):
            x = cls.__new__(cls)
            with self.assertRaises(ValueError, msg=(cls, state)):
                x.__setstate__(state)


class DatabasePickle(unittest.TestCase):
    def test_comes_back_equal_and_computes_the_same(self):
        bundled = zelkor.Database()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "ZELKOR.DAT")
            with open(path, "wb") as f:
                f.write(bundled.text)
            from_file = zelkor.Database(path)
        for db in (bundled, from_file, zelkor.Database.from_text(bundled.text)):
            back = round_trip(db)
            self.assertEqual(back, db)
            self.assertEqual(hash(back), hash(db))
            self.assertEqual(back.source, db.source)
            self.assertEqual(zelkor.speciate(database=back, **SEAWATER), zelkor.speciate(database=db, **SEAWATER))

    def test_text_is_what_the_statements_were_read_from(self):
        # Lines after the last statement are not part of the database, CRLF ends are not either.
        db = zelkor.Database()
        longer = zelkor.Database.from_text(db.text.replace(b"\n", b"\r\n") + b"a note after the data\n")
        self.assertEqual(longer, db)
        other = zelkor.Database.from_text(db.text.replace(b"'CALCITE'", b"'KALCITE'"))
        self.assertNotEqual(other, db)
        self.assertNotEqual(round_trip(other), db)
        names = [m.name for m in zelkor.speciate(database=round_trip(other), **SEAWATER).saturation]
        self.assertIn("KALCITE", names)
        self.assertNotIn("CALCITE", names)


if __name__ == "__main__":
    unittest.main()
