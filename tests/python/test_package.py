"""The package zelkor: its compiled part re-exported whole, the names as users
see them, and zelkor.plot beside it."""
import importlib
import importlib.util
import subprocess
import sys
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

    def test_plot_beside_it(self):
        self.assertIs(zelkor.plot, importlib.import_module("zelkor.plot"))
        self.assertTrue(callable(zelkor.plot.piper))
        with self.assertRaises(AttributeError):
            zelkor.no_such_name

    @unittest.skipUnless(importlib.util.find_spec("dask"), "dask is not installed (python3-dask)")
    def test_dask_beside_it(self):
        self.assertIs(zelkor.dask, importlib.import_module("zelkor.dask"))
        self.assertTrue(callable(zelkor.dask.speciate_frame))

    def test_computation_without_matplotlib(self):
        # Without matplotlib the computation works and zelkor.plot says what it needs.
        code = ("import sys; sys.modules['matplotlib'] = None\n"
                "import zelkor\n"
                "assert zelkor.speciate(ph=7, Ca=40).converged\n"
                "try:\n    zelkor.plot\nexcept ImportError as e:\n    print(e)\n"
                "sys.modules['dask'] = None\n"
                "try:\n    zelkor.dask\nexcept ImportError as e:\n    print(e)\n")
        out = subprocess.run([sys.executable, "-B", "-c", code], capture_output=True, text=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertIn("python3-matplotlib", out.stdout)
        self.assertIn("python3-dask", out.stdout)


if __name__ == "__main__":
    unittest.main()
