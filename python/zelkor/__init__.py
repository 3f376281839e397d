"""Aqueous speciation with the zelkor model, in-process.

The computation is the compiled part, zelkor._zelkor; every name of it is here.
Diagrams are in zelkor.plot (matplotlib), many waters on a Dask cluster in
zelkor.dask (dask, distributed); each is imported on first use.
"""
from zelkor import _zelkor
from zelkor._zelkor import *  # noqa: F401,F403
from zelkor._zelkor import __version__  # noqa: F401

__doc__ = (_zelkor.__doc__ + "\nDiagrams (Piper, Stiff, Schoeller, saturation indices): zelkor.plot.\n"
           "Frames of many waters on a Dask cluster: zelkor.dask.\n")
__all__ = [name for name in dir(_zelkor) if not name.startswith("_")]

# The classes and errors belong to the package as users see it: their names
# print as zelkor.Result, and pickles refer to them there.
for _name in __all__:
    _value = getattr(_zelkor, _name)
    if isinstance(_value, type):
        _value.__module__ = "zelkor"
del _name, _value


def __getattr__(name):
    # zelkor.plot needs matplotlib and zelkor.dask needs dask; the computation neither.
    if name in ("plot", "dask"):
        import importlib
        return importlib.import_module("zelkor." + name)
    raise AttributeError("module 'zelkor' has no attribute %r" % name)
