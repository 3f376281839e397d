#pragma once
// Results of the library as Python objects, dicts and pandas frames.
#include <pybind11/pybind11.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// A pandas DataFrame of data (rows as dicts, or columns by name), with those
// columns when given; ImportError naming what needs it when pandas is missing.
py::object frame(const py::object& data, const char* what, const py::object& columns = py::none());

// The rows of speciate_frame and results_frame, made into a frame whose
// column order and dtypes do not depend on the order of the rows or on
// which have values: the fixed columns, then one 'SI <mineral>' per mineral
// of any row by reaction keynumber; computed values float64 (NaN for None).
class ResultRows {
public:
    void add(const api::Result& r);
    py::object frame(const char* what) const;

private:
    // Column by column, each value converted once: building the frame from
    // rows of dicts costs more than computing them.
    struct Mineral {
        std::string name;
        std::vector<double> si;  // NaN where a row has none
    };
    std::size_t count_ = 0;
    py::list titles_, statuses_, messages_;
    std::vector<std::int64_t> iterations_;
    std::vector<std::vector<double>> description_;  // by kDescription, NaN for None
    std::map<int, Mineral> minerals_;               // by keynumber
};

}  // namespace zelkor_python
