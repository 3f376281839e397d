"""Makes the pictures of docs/python.md from examples/analyses.csv, as the page
shows them. Run from the source tree after `make build`:

    PYTHONPATH=build/python /usr/bin/python3 docs/make_python_figures.py
"""
import os

import matplotlib

matplotlib.use("Agg")

import pandas as pd

import zelkor
import zelkor.plot

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
OUT = os.path.join(HERE, "images")
DPI = 80


def save(fig, name):
    path = os.path.join(OUT, name)
    fig.savefig(path, dpi=DPI)
    print("wrote", os.path.relpath(path, SOURCE))


def main():
    os.makedirs(OUT, exist_ok=True)
    # The walkthrough of docs/python.md, step for step.
    sheet = pd.read_csv(os.path.join(SOURCE, "examples", "analyses.csv"))
    sheet["title"] = ["Seawater", "World river", "Sierra ephemeral", "Sierra perennial", "Morro do Ferro",
                      "Bollente 180", "Bollente 227"]
    waters = sheet.drop(index=0)  # seawater would squeeze the fresh waters into a corner
    save(zelkor.plot.piper(waters), "python-piper.png")
    save(zelkor.plot.stiff(waters, common_scale=False), "python-stiff.png")
    save(zelkor.plot.schoeller(waters), "python-schoeller.png")
    results = zelkor.speciate_frame(sheet)
    save(zelkor.plot.saturation(results, minerals=["CALCITE", "DOLOMITE", "GYPSUM", "FLUORITE", "CHALCEDY", "QUARTZ",
                                                   "SILICGEL", "HALITE", "SIDERITE"]),
         "python-saturation.png")
    seawater = sheet.iloc[[0]]
    series = pd.concat([seawater.assign(temperature=t, title="%d C" % t) for t in range(0, 101, 10)])
    save(zelkor.plot.along(series, x="temperature", y=["SI CALCITE", "SI ARAGONIT", "SI DOLOMITE",
                                                        "SI GYPSUM", "SI ANHYDRIT", "log_pco2"]),
         "python-along.png")


if __name__ == "__main__":
    main()
