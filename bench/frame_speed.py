#!/usr/bin/python3
"""One thread of zelkor.speciate_frame against the program on the same waters.

usage: PYTHONPATH=build/python bench/frame_speed.py [--waters N] [--zelkor PATH]

Makes N waters (default 5000) of varied temperature, pH and major ions in
mg/L, writes them as an input file and as a DataFrame of the values that
file holds, then times, in this one run, speciate_frame(df, jobs=1) and
`zelkor -q -j 1 -o /dev/null` of the file (best of three each). The goal is
the frame at least 1.4 times as fast as the program.
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

import pandas
import zelkor

HERE = os.path.dirname(os.path.abspath(__file__))
GOAL = 1.4

# Formula weight and charge of Ca, Mg, Na, K, Cl, SO4, HCO3: chloride closes the charge balance.
WEIGHT = {"Ca": 40.08, "Mg": 24.305, "Na": 22.99, "K": 39.098, "Cl": 35.453, "SO4": 96.06, "HCO3": 61.017}
CHARGE = {"Ca": 2, "Mg": 2, "Na": 1, "K": 1, "Cl": -1, "SO4": -2, "HCO3": -1}
RECORD_ORDER = ["Ca", "Mg", "Na", "K", "Cl", "SO4", "HCO3", "SiO2", "Fe", "PO4", "Sr", "F"]


def waters(n):
    draw = random.Random(20261225)
    for k in range(n):
        c = {"Ca": draw.uniform(5, 120), "Mg": draw.uniform(1, 40), "Na": draw.uniform(2, 150),
             "K": draw.uniform(0.5, 12), "SO4": draw.uniform(2, 120), "HCO3": draw.uniform(30, 300),
             "SiO2": draw.uniform(3, 40), "Sr": draw.uniform(0, 0.5), "F": draw.uniform(0, 1)}
        meq = sum(CHARGE[i] * c[i] / WEIGHT[i] for i in CHARGE if i != "Cl")
        c["Cl"] = max(meq, 0.1) * WEIGHT["Cl"] * draw.uniform(0.95, 1.05)
        yield "WATER %d" % (k + 1), draw.uniform(2, 40), draw.uniform(6.2, 8.6), c


def records(title, temp, ph, c):
    # Parameter record (5F7.3,2F7.4,1X,9I1,2I3): mg/L, correction A, no pe source, checks off.
    line = "%7.3f%7.3f%7.3f%7.3f%7.3f%7.4f%7.4f %s%3d%3d" % (temp, ph, 99, 99, 99, 1.0, 0, "201100001", 0, 0)
    conc = ["%12.5E" % c.get(name, 0.0) for name in RECORD_ORDER]
    return "\n".join([title.ljust(80), line.ljust(80), "".join(conc[:6]).ljust(80), "".join(conc[6:]).ljust(80),
                      " " * 80]) + "\n"


def best_of(times, run):
    best = float("inf")
    for _ in range(times):
        start = time.perf_counter()
        run()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--waters", type=int, default=5000)
    parser.add_argument("--zelkor", default=os.path.join(HERE, "..", "build", "bin", "zelkor"))
    args = parser.parse_args()

    text, rows = [], []
    for title, temp, ph, c in waters(args.waters):
        sample = records(title, temp, ph, c)
        text.append(sample)
        # The values as the file holds them, so both compute the same waters.
        lines = sample.splitlines()
        fields = [float(lines[2][i:i + 12]) for i in range(0, 72, 12)] + \
                 [float(lines[3][i:i + 12]) for i in range(0, 72, 12)]
        row = {"title": title, "temperature": float(lines[1][0:7]), "ph": float(lines[1][7:14]), "units": "mg/L",
               "pe_source": "none", "alkalinity": "correction a", "activity": "debye-huckel"}
        row.update({name: v for name, v in zip(RECORD_ORDER, fields) if v != 0})
        rows.append(row)
    df = pandas.DataFrame(rows)

    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "WATERS.IN")
        with open(path, "w") as f:
            f.write("".join(text))
        command = [args.zelkor, "-q", "-j", "1", "-o", os.devnull, path]
        program = best_of(3, lambda: subprocess.run(command, check=False, stdout=subprocess.DEVNULL))
        frame = best_of(3, lambda: zelkor.speciate_frame(df, jobs=1))
        out = zelkor.speciate_frame(df, jobs=1)

    converged = int((out["status"] == "converged").sum())
    print("%d waters (%d converged)" % (len(df), converged))
    print("zelkor -q -j 1 -o /dev/null: %.3f s" % program)
    print("speciate_frame(df, jobs=1):  %.3f s" % frame)
    ratio = program / frame
    print("ratio %.2fx (goal %.1fx): %s" % (ratio, GOAL, "met" if ratio >= GOAL else "NOT met"))
    return 0 if ratio >= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
