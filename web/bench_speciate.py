"""speciate in the page's WebAssembly (under node) against the native library
(through the Python module) on the same waters: the generated waters of the
browser tests and the README's seawater.

    PYTHONPATH=build/python python3 web/bench_speciate.py build/web/zelkor_module.js
"""
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import test_page  # noqa: E402  the waters of the tests
import zelkor  # noqa: E402

ROUNDS = 10


def native(waters):
    best = float("inf")
    for _ in range(ROUNDS):
        start = time.perf_counter()
        for w in waters:
            zelkor.speciate(**w)
        best = min(best, (time.perf_counter() - start) / len(waters) * 1e6)
    return best


def main():
    module = sys.argv[1]
    waters = [test_page.SEAWATER] + test_page.generated_waters(99)
    with tempfile.NamedTemporaryFile("w", suffix=".json") as f:
        json.dump(waters, f)
        f.flush()
        env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
        page = float(subprocess.run(["node", os.path.join(os.path.dirname(__file__), "bench_speciate.js"), module,
                                     f.name, str(ROUNDS)], check=True, capture_output=True, text=True, env=env).stdout)
    lib = native(waters)
    print("speciate, %d waters, fastest of %d rounds:" % (len(waters), ROUNDS))
    print("  native library (Python module) %8.1f us per water" % lib)
    print("  WebAssembly (node %s)   %8.1f us per water" % (
        subprocess.run(["node", "--version"], capture_output=True, text=True).stdout.strip(), page))
    print("  ratio %.2f" % (page / lib))


if __name__ == "__main__":
    main()
