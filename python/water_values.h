#pragma once
// Python values to the fields of a Water, with ValueError naming the field.
#include <pybind11/pybind11.h>

#include <string>

#include "zelkor/api.h"

namespace zelkor_python {

namespace py = pybind11;
namespace api = zelkor::api;

[[noreturn]] void badValue(const std::string& field, const std::string& what);

// One named value of a water: a keyword of speciate, or a column name that
// zelkor-import accepts (fields and constituents). Empty cells (None, NaN) are skipped.
void setValue(api::Water& w, const std::string& name, const py::handle& v, const api::Database& db);

// speciate with the interpreter's lock released; the C++ checks' messages as ValueError.
api::Result computeOne(const api::Database& db, const api::Water& w);

// A zelkor.Database, a path, or None for the bundled one.
api::Database databaseOr(const py::object& database);

}  // namespace zelkor_python
