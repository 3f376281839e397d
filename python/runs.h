#pragma once
// Whole input files: run (a list of results) and iter_run (one at a time).
#include <pybind11/pybind11.h>

namespace zelkor_python {

void bindRuns(pybind11::module_& m);

}  // namespace zelkor_python
