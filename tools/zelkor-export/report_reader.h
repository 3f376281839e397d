#pragma once
// Reading a zelkor report back into its samples, by the report's structure: a
// sample starts at its title line (the carriage-control 1 in column 1), its
// blocks follow in the order the model writes them, and its status comes from
// the block or message that ends it. A title is never read for report words.
// The report is read line by line and each sample handed on once it is whole,
// so memory does not grow with the report.
#include <array>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor_export {

enum class Outcome { Converged, NotConverged, Rejected };

struct SpeciesLine {
    int keynumber = 0;
    std::string name, charge, ppm, molality, activity, logActivity, gamma;
};

struct SaturationLine {
    int keynumber = 0;
    std::string name, logIap, logKt, logRatio;
    std::string reason;  // why log KT and the index are empty ("no constant")
};

// The values of the description of solution, in table order.
inline constexpr int kDescriptionValues = 20;
// Column name of description value i (0-based): "activity_h2o", "pco2", ...
std::string_view descriptionColumn(int i);

struct SampleReport {
    int number = 0;  // 1-based, in report order
    std::string title;
    Outcome outcome = Outcome::Rejected;
    std::string reason;  // why it was rejected or did not converge
    // From the initial-solution block (absent when the sample ended before it).
    std::string temperature, ph, epmcatAnalytical, epmanAnalytical;
    int iterations = -1;  // -1 when the report leaves the iterations out
    // Converged samples only; empty where the report prints a value that
    // stands for "not there" (no pe, no Eh) or a value too wide for its field.
    std::array<std::string, kDescriptionValues> description;
    bool hasSaturationIndices = false;  // false when left out (or not converged)
    bool redoxDisregarded = false;      // the pe-dependent minerals were disregarded
    std::vector<SpeciesLine> species;
    std::vector<SaturationLine> saturation;
};

// Reads the report, handing each whole sample to 'each' in report order. False
// with a message that names the line when the text is not a zelkor report or
// not a whole one (it ends inside a sample: the message names the last whole
// sample), when a line is longer than layout::kMaxLineLength, or when 'each'
// returns false (error left as it set it).
bool readReport(std::streambuf& in, const std::function<bool(SampleReport&)>& each, std::string& error);

struct Report {
    std::vector<SampleReport> samples;
};

// The whole report in memory, for small reports and the tests.
bool readReport(std::string_view text, Report& report, std::string& error);

}  // namespace zelkor_export
