#pragma once
// The pickled state of the result classes: plain tuples of numbers, None and
// bytes (texts as the model holds them, so no decoding is lost on the way).
#include <pybind11/pybind11.h>

#include "zelkor/api.h"

namespace zelkor_python {

namespace py = pybind11;
namespace api = zelkor::api;

py::tuple stateOf(const api::Species& s);
py::tuple stateOf(const api::Mineral& m);
py::tuple stateOf(const api::Total& t);
py::tuple stateOf(const api::Result& r);
// (text, source); the text is None for the bundled database, which comes back
// as the loaded copy every computation shares.
py::tuple stateOf(const api::Database& db);

// The value a state was taken from; ValueError for a tuple that is not one.
api::Species speciesFrom(const py::tuple& state);
api::Mineral mineralFrom(const py::tuple& state);
api::Total totalFrom(const py::tuple& state);
api::Result resultFrom(const py::tuple& state);
api::Database databaseFrom(const py::tuple& state);

}  // namespace zelkor_python
