#pragma once
// A pandas frame of lab-sheet rows as waters, its headers and cells read by
// the rules zelkor-import reads a CSV by (zelkor/api/sheet_headers.h,
// sheet_cells.h); the columns that are not analyses pass through.
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "zelkor/api.h"

namespace zelkor_python {

namespace py = pybind11;
namespace api = zelkor::api;

struct SheetOptions {
    bool halfBelowDetection = false;   // below_detection="half": "<0.01" is 0.005; "zero": 0
    std::string alkalinityAs;          // "hco3", "caco3" or empty: for a column headed only "Alkalinity"
};

// below_detection= and alkalinity_as=, taken out of the keywords; ValueError for other values.
SheetOptions sheetOptions(py::kwargs& keywords);

struct SheetWaters {
    std::vector<api::Water> waters;
    std::vector<int> passed;  // positions of the columns that are not analyses, in the frame's order
};

// One water per row of df; defaults (speciate's keywords) fill in for every
// row. ValueError naming the row and the column.
SheetWaters sheetWaters(const py::object& df, const py::kwargs& defaults, const SheetOptions& options,
                        const api::Database& db);

// out with df's passed columns put first, unchanged, and df's index.
py::object withPassedColumns(const py::object& out, const py::object& df, const std::vector<int>& passed);

}  // namespace zelkor_python
