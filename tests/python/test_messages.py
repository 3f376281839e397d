"""A Result's message is one short sentence for every outcome; the
iteration lines are in iterations_table, when the report has them."""
import os
import re
import unittest

import zelkor
from test_zelkor import SEAWATER

EXAMPLE = os.path.join(os.environ.get("ZELKOR_SOURCE_DIR", "."), "examples", "SEAWATER.IN")

# One line of the table: the iteration, then the five residuals.
ROW = re.compile(r"^ +(\d+)( +-?\d\.\d{3}E[-+]\d\d){5}$")


def example_lines():
    with open(EXAMPLE, encoding="latin-1") as f:
        return f.read().split("\n")


class Messages(unittest.TestCase):
    def outcomes(self):
        lines = example_lines()
        yield "converged", zelkor.speciate(**SEAWATER)
        yield "iteration limit", zelkor.speciate(**dict(SEAWATER, F=1.3, convergence=[1e-20] * 5))
        yield "data checks", zelkor.speciate(**dict(SEAWATER, ph=2.0, check_input=True))
        # Records that cannot be read: a temperature that is no number, a units code out of range.
        yield "unreadable parameters", zelkor.run("\n".join([lines[0], "xx.5abc" + lines[1][7:]] + lines[2:]))[0]
        yield "unreadable concentrations", zelkor.run("\n".join(lines[:3] + ["garbage here"]))[0]

    def test_every_outcome_has_one_short_sentence(self):
        seen = set()
        for what, r in self.outcomes():
            with self.subTest(outcome=what):
                seen.add(r.status)
                self.assertLessEqual(len(r.message), 100)
                self.assertNotIn("\n", r.message)
                self.assertNotIn("ITERATION ", r.message.upper().replace("ITERATIONS", ""))
                self.assertEqual(r.message == "", r.status == "converged")
        self.assertEqual(seen, {"converged", "not converged", "rejected"})

    def test_iterations_table_has_a_line_per_iteration(self):
        for r in (zelkor.speciate(**SEAWATER), zelkor.speciate(**dict(SEAWATER, F=1.3, convergence=[1e-20] * 5))):
            with self.subTest(status=r.status):
                lines = r.iterations_table.splitlines()
                self.assertIn("CONVERGENCE ITERATIONS", lines[0])
                numbers = [int(ROW.match(line).group(1)) for line in lines if ROW.match(line)]
                # The iteration count comes from the speciation, the table from the report.
                self.assertEqual(numbers, list(range(1, r.iterations + 1)))
                # Nothing else: the heading, the column names and the rows.
                self.assertEqual(len([line for line in lines if line.strip()]), len(numbers) + 2)

    def test_no_table_where_the_report_has_none(self):
        self.assertIsNone(zelkor.speciate(**dict(SEAWATER, iterations=False)).iterations_table)
        self.assertIsNone(zelkor.speciate(**dict(SEAWATER, ph=2.0, check_input=True)).iterations_table)


if __name__ == "__main__":
    unittest.main()
