#pragma once
// Turning a CSV table of water analyses, one row per sample, into a model input
// file of several samples, each in the records the editor writes for a file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor_import {

// Values for every row, used where the table has no column or an empty cell.
struct ImportOptions {
    std::optional<int> units;
    std::optional<int> alkalinity;
    std::optional<int> peSource;
    std::optional<int> activity;
    bool check = false;  // let the model check pH and the cation-anion balance
};

struct ImportResult {
    std::string input;               // the input file, complete
    int samples = 0;
    std::vector<std::string> notes;  // remarks on values that were adjusted or look unused
};

// False with a message naming the row (the header is row 1) and the column
// when the table cannot be imported; result.input is then empty.
bool importAnalyses(std::string_view csv, const ImportOptions& options, ImportResult& result, std::string& error);

}  // namespace zelkor_import
