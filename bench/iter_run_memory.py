"""Peak memory of zelkor.run and zelkor.iter_run on input files of many samples.

    PYTHONPATH=build/python /usr/bin/python3 bench/iter_run_memory.py [SAMPLES...]

Each figure is the peak resident memory of a child process that reads a file
of that many copies of examples/SEAWATER.IN and looks at every result. The
goal: iter_run the same for 200 samples as for 20,000; run grows with the
file (it keeps every result with its report text).
"""
import os
import subprocess
import sys
import tempfile

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CHILD = """
import resource, sys, zelkor
mode, path = sys.argv[1], sys.argv[2]
results = zelkor.iter_run(path) if mode == "iter_run" else zelkor.run(path)
converged = sum(r.converged for r in results)
print(converged, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)
"""


def peak_kb(mode, path):
    out = subprocess.run([sys.executable, "-c", CHILD, mode, path], check=True, capture_output=True, text=True)
    converged, kb = out.stdout.split()
    return int(converged), int(kb)


def main():
    counts = [int(a) for a in sys.argv[1:]] or [200, 2000, 20000]
    with open(os.path.join(SOURCE, "examples", "SEAWATER.IN")) as f:
        sample = f.read()
    print("%8s %14s %14s" % ("samples", "run MB", "iter_run MB"))
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "MANY.IN")
        for n in counts:
            with open(path, "w") as f:
                for _ in range(n):
                    f.write(sample)
            figures = []
            for mode in ("run", "iter_run"):
                converged, kb = peak_kb(mode, path)
                assert converged == n, "%s: %d of %d converged" % (mode, converged, n)
                figures.append(kb / 1024)
            print("%8d %14.1f %14.1f" % (n, figures[0], figures[1]))


if __name__ == "__main__":
    main()
