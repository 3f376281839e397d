"""The package zelkor: its compiled part re-exported whole, and the names as
users see them."""
import importlib
import unittest

import zelkor


class Package(unittest.TestCase):
    def test_compiled_part_re_exported(self):
        compiled = importlib.import_module("zelkor._zelkor")
        self.assertTrue(hasattr(zelkor, "__path__"))
        self.assertTrue(compiled.__file__.endswith(".so"))
        public = [n for n in dir(compiled) if not n.startswith("_")]
        self.assertIn("speciate", public)
        for name in public:
            self.assertIs(getattr(zelkor, name), getattr(compiled, name), name)
        self.assertEqual(zelkor.__version__, compiled.__version__)
        self.assertIn("zelkor.plot", zelkor.__doc__)

    def test_names_as_users_see_them(self):
        for cls in (zelkor.Result, zelkor.Species, zelkor.Mineral, zelkor.Total, zelkor.Database,
                    zelkor.FileError, zelkor.DatabaseError):
            self.assertEqual(cls.__module__, "zelkor")
        self.assertEqual(repr(zelkor.Result), "<class 'zelkor.Result'>")


if __name__ == "__main__":
    unittest.main()
