#include "tests/database/example_report.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/common/program_run.h"

namespace examples {

double number(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? NAN : v;
}

namespace {

// Reads the keynumbered rows of the distribution of species and of the saturation indices.
void readTables(SampleReport& s) {
    bool inDistribution = false, inSaturation = false;
    for (const std::string& l : s.lines) {
        if (l.find("DISTRIBUTION OF SPECIES") != std::string::npos) inDistribution = true;
        if (l.find("MOLE RATIOS FROM") != std::string::npos) inDistribution = false;
        if (l.find("LOG IAP/KT") != std::string::npos) inSaturation = true;
        if (l.size() < 14 || l[0] != ' ' || !std::isdigit(static_cast<unsigned char>(l[3]))) continue;
        int key = std::atoi(l.substr(1, 3).c_str());
        if (inDistribution && l.size() >= 40) s.molality[key] = number(l.substr(29, 11));
        if (inSaturation) s.si[key] = number(l.substr(l.find_last_of(' ') + 1));
    }
}

}  // namespace

bool SampleReport::converged() const { return !lineWith("DESCRIPTION OF SOLUTION").empty(); }

std::string SampleReport::lineWith(const std::string& text) const {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return l;
    return "";
}

double SampleReport::after(const std::string& label) const {
    const std::string l = lineWith(label);
    return l.empty() ? NAN : number(l.substr(l.find(label) + label.size()));
}

double SampleReport::ionicStrength() const {
    // printed under its heading, on the line of PE SATO DOX
    for (const std::string& l : lines)
        if (l.rfind(" PE SATO DOX=", 0) == 0 && l.size() > 41) return number(l.substr(29, 13));
    return NAN;
}

double SampleReport::m(int species) const {
    auto it = molality.find(species);
    return it == molality.end() || std::isnan(it->second) ? 0 : it->second;
}

ExampleReport runExample(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path dir = support::scratchDir("example-" + file);
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    fs::copy_file(support::sourceFile("examples/" + file), dir / file);
    ExampleReport r;
    r.status = support::runIn(dir, support::binary("zelkor"), file + "\n").status;
    r.text = support::readFile(dir / (file.substr(0, file.find('.')) + ".OUT"));
    fs::remove_all(dir);
    std::istringstream in(r.text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l[0] == '1') r.samples.emplace_back();  // the title, in column 2 after the page feed
        if (!r.samples.empty()) r.samples.back().lines.push_back(l);
    }
    for (SampleReport& s : r.samples) readTables(s);
    return r;
}

}  // namespace examples
