#pragma once
// The reactions of zelkor/api.h as Python functions: equilibrate, react,
// mix, equilibrate_frame, and Result.phases.
#include <pybind11/pybind11.h>

#include <string>

#include "zelkor/api.h"

namespace zelkor_python {

namespace py = pybind11;
namespace api = zelkor::api;

void bindReactions(py::module_& m);

// speciate(..., charge_balance=...) with the interpreter's lock released.
api::Result computeBalanced(const api::Database& db, const api::Water& w, const std::string& by);

}  // namespace zelkor_python
