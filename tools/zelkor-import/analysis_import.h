#pragma once
// Turning a CSV table of water analyses, one row per sample, into a model input
// file of several samples, each in the records the editor writes for a file.
// The table is read a row at a time and each sample written as soon as it is
// read, so memory does not grow with the table.
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "layout/io.h"

namespace zelkor_import {

// What a cell such as "<0.01" or "n.d." stands for.
enum class BelowDetection {
    NotAnalysed,  // 0, as an empty cell
    HalfLimit,    // half the limit it gives ("<0.01" is 0.005); 0 without one
};

// What a column headed only "Alkalinity" holds.
enum class AlkalinityAs { HCO3, CaCO3 };

// Values for every row, used where the table has no column or an empty cell.
struct ImportOptions {
    std::optional<int> units;
    std::optional<int> alkalinity;
    std::optional<int> peSource;
    std::optional<int> activity;
    bool check = false;  // let the model check pH and the cation-anion balance
    BelowDetection belowDetection = BelowDetection::NotAnalysed;
    std::optional<AlkalinityAs> alkalinityAs = std::nullopt;
};

struct ImportCounts {
    int samples = 0;
    int belowDetection = 0;  // cells below a detection limit
};

// Reads the table from csv and writes each sample's records to out, telling
// 'note' of values that were adjusted or look unused as it meets them. False
// with a message naming the row (the header is row 1) and the column when the
// table cannot be imported; out may then hold the samples before that row.
bool importAnalyses(std::streambuf& csv, layout::Sink& out, const ImportOptions& options,
                    const std::function<void(const std::string&)>& note, ImportCounts& counts, std::string& error);

struct ImportResult {
    std::string input;  // the input file, complete
    int samples = 0;
    std::vector<std::string> notes;  // remarks on values that were adjusted or look unused
};

// The same for a table in memory; result.input is empty on failure.
bool importAnalyses(std::string_view csv, const ImportOptions& options, ImportResult& result, std::string& error);

// The note that counts the cells below a detection limit, when there are any.
std::string belowDetectionNote(const ImportCounts& counts, BelowDetection mode);

}  // namespace zelkor_import
