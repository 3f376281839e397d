#pragma once
// The model's report on a bundled example, read sample by sample: the values of
// the description of solution by their labels, the distribution of species and
// the saturation indices by keynumber.
#include <map>
#include <string>
#include <vector>

namespace examples {

struct SampleReport {
    std::vector<std::string> lines;  // from the sample's title to the next one
    std::map<int, double> molality;  // distribution of species, by species keynumber
    std::map<int, double> si;        // LOG IAP/KT, by reaction keynumber

    bool converged() const;                               // the description of solution is there
    double after(const std::string& label) const;         // the number after the label's first appearance; NaN if none
    std::string lineWith(const std::string& text) const;  // the first line holding the text, or ""
    double ionicStrength() const;                         // from the description of solution; NaN if none
    double m(int species) const;                          // molality, 0 when the species is not listed
};

struct ExampleReport {
    int status = -1;                    // the model's exit status
    std::string text;                   // the whole report
    std::vector<SampleReport> samples;  // in the order of the input file
};

// The number at the start of the text (after blanks), NaN if there is none.
double number(const std::string& text);

// Runs the model on examples/<file> with data/ZELKOR.DAT in a scratch folder.
ExampleReport runExample(const std::string& file);

}  // namespace examples
