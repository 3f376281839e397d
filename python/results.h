#pragma once
// Results of the library as Python objects, dicts and pandas frames.
#include <pybind11/pybind11.h>

#include <map>
#include <string>
#include <string_view>

#include "zelkor/api.h"

namespace zelkor_python {

namespace py = pybind11;
namespace api = zelkor::api;

// A text of the model (a title, a report, a name) as str: decoded as UTF-8
// when it is valid UTF-8, as Latin-1 otherwise (each byte one character), so
// no text raises UnicodeDecodeError. Input files are often 8-bit.
py::str text(std::string_view s);

// The classes Species, Mineral, Total and Result of the module.
void bindResults(py::module_& m);

// One row of the frames of speciate_frame and results_frame: title, status,
// message, iterations, the description values and one 'SI <mineral>' per
// saturation index.
py::dict frameRow(const api::Result& r);

// A pandas DataFrame of rows (dicts), with those columns when given; ImportError
// naming what needs it when pandas is missing.
py::object frame(const py::list& rows, const char* what, const py::object& columns = py::none());

// The rows of speciate_frame and results_frame, made into a frame whose
// column order and dtypes do not depend on the order of the rows or on
// which have values: the fixed columns, then one 'SI <mineral>' per mineral
// of any row by reaction keynumber; computed values float64 (NaN for None).
class ResultRows {
public:
    void add(const api::Result& r);
    py::object frame(const char* what) const;

private:
    py::list rows_;
    std::map<int, std::string> minerals_;  // keynumber, name
};

}  // namespace zelkor_python
