#pragma once
// Reading a zelkor report back into its samples: the outcome of each sample,
// its description of solution, its distribution of species and its
// saturation indices, following the report's own blocks.
#include <array>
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
    // From the initial-solution block (absent when the units were not known).
    std::string temperature, ph, epmcatAnalytical, epmanAnalytical;
    int iterations = -1;  // -1 when the report leaves the iterations out
    std::array<std::string, kDescriptionValues> description;  // converged samples only
    bool hasSaturationIndices = false;  // false when left out (or not converged)
    bool redoxDisregarded = false;   // the pe-dependent minerals were disregarded
    std::vector<SpeciesLine> species;
    std::vector<SaturationLine> saturation;
};

struct Report {
    std::vector<SampleReport> samples;
};

// False with a message when the text is not a zelkor report (or not a whole one).
bool readReport(std::string_view text, Report& report, std::string& error);

}  // namespace zelkor_export
