#pragma once
// Python values to the fields of a Water, with ValueError naming the field.
#include <pybind11/pybind11.h>

#include <span>
#include <string>
#include <vector>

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

// The threads of jobs=, as scikit-learn counts them: N, or -1 for all cores,
// -2 for all but one; 0 is a ValueError.
int threadCount(int jobs);

// The values of every water, without report text, on that many threads with
// the interpreter's lock released; a bad field is a ValueError naming its row,
// counted from firstRow.
std::vector<api::Result> computeValues(const api::Database& db, std::span<const api::Water> waters,
                                       std::size_t firstRow, int threads);

// A zelkor.Database, a path, or None for the bundled one.
api::Database databaseOr(const py::object& database);

}  // namespace zelkor_python
