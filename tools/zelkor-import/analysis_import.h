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

#include "format/coded_choices.h"
#include "layout/io.h"

namespace zelkor_import {

// What a cell such as "<0.01" or "n.d." stands for.
enum class BelowDetection {
    NotAnalysed,  // 0, as an empty cell
    HalfLimit,    // half the limit it gives ("<0.01" is 0.005); 0 without one
};

// What a column headed only "Alkalinity" holds.
enum class AlkalinityAs { HCO3, CaCO3 };

// The choices of a row that neither its cell nor an option gives: those of
// the library and the Python module. The units have none: no guess is safe.
inline constexpr int kDefaultAlkalinity = input_format::digit(input_format::Alkalinity::CorrectionA);
inline constexpr int kDefaultActivity = input_format::digit(input_format::ActivityEquation::DebyeHuckel);

// Values for every row, used where the table has no column or an empty cell.
struct ImportOptions {
    std::optional<int> units;
    std::optional<int> alkalinity;
    std::optional<int> peSource;  // none: EH for a row with an Eh, else none (pe_source.h)
    std::optional<int> activity;
    bool check = false;  // let the model check pH and the cation-anion balance
    BelowDetection belowDetection = BelowDetection::NotAnalysed;
    std::optional<AlkalinityAs> alkalinityAs = std::nullopt;
    std::vector<std::string> ignore;  // headers of columns passed over, compared as headers are
    bool ignoreUnknown = false;       // pass over every column whose name is unknown
};

struct ImportCounts {
    int samples = 0;
    int belowDetection = 0;  // cells below a detection limit
    int peFromEh = 0;        // rows with an Eh and no pe source chosen, written with EH
    int peFellBack = 0;      // rows whose pe source lacks its measurement, written with none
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

// The notes that count what was adjusted over the whole table: cells below a
// detection limit, and pe sources settled (none when nothing was).
std::vector<std::string> countNotes(const ImportCounts& counts, BelowDetection mode);

}  // namespace zelkor_import
