#pragma once
// Building the model's input records column by column, and reading its report
// back sample by sample.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace robustness {

inline std::string padded(std::string s, std::size_t width = 80) {
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

// The parameter record "(5F7.3,2F7.4,1X,9I1,2I3,15X)": temperature, pH, Eh,
// calomel Eh, ZoBell, density, oxygen, then the nine one-digit codes and the
// two list counts.
struct Parameters {
    double temp = 25, ph = 6.2, eh = 99, ehcal = 99, zobell = 99, dens = 1, dox = 0;
    std::string codes = "000000000";  // FLAG CORALK PECALC ERRCHK IDEL(1..4) IDAVES
    int nsrest = 0, nmrest = 0;
};

inline std::string record(const Parameters& p) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%7.3f%7.3f%7.3f%7.3f%7.3f%7.4f%7.4f %s%3d%3d", p.temp, p.ph, p.eh, p.ehcal,
                  p.zobell, p.dens, p.dox, p.codes.c_str(), p.nsrest, p.nmrest);
    return padded(buf) + "\n";
}

// Six concentrations in 12-column fields.
inline std::string concentrations(const std::vector<double>& v) {
    std::string line;
    char buf[32];
    for (double x : v) {
        std::snprintf(buf, sizeof buf, "%12.5E", x);
        line += buf;
    }
    return padded(line) + "\n";
}

// An option record "(A4,1X,5(I3,E12.5))" with the given pairs.
inline std::string option(const std::string& key, const std::vector<std::pair<int, double>>& pairs) {
    std::string line = key + " ";
    char buf[32];
    for (const auto& [k, v] : pairs) {
        if (k == 0)
            std::snprintf(buf, sizeof buf, "   %12.5E", v);  // a blank integer
        else
            std::snprintf(buf, sizeof buf, "%3d%12.5E", k, v);
        line += buf;
    }
    return padded(line) + "\n";
}

inline const std::string kEndRecord = padded("") + "\n";

// The ephemeral spring of Garrels and MacKenzie (1967) in mmol/L, as in the
// bundled example SIERRA.IN: a sample the model computes in a few iterations.
inline Parameters springParameters() { return Parameters{}; }
inline std::string springRecords1() { return concentrations({0.078, 0.029, 0.134, 0.028, 0.014, 0.010}); }
inline std::string springRecords2() { return concentrations({0.328, 0.273, 0, 0, 0, 0}); }

inline std::string sample(const std::string& title, const Parameters& p, const std::string& afterParameters) {
    return padded(title) + "\n" + record(p) + afterParameters;
}

// A good sample with its own title, ended by its end record.
inline std::string goodSample(const std::string& title, const std::string& options = "") {
    return sample(title, springParameters(), springRecords1() + springRecords2() + options + kEndRecord);
}

// The report cut at the title lines ("1" in column 1): the title of each
// sample and the text of its report up to the next title.
struct SampleReport {
    std::string title;
    std::string text;
    bool described() const { return text.find("DESCRIPTION OF SOLUTION") != std::string::npos; }
};

inline std::vector<SampleReport> samplesOf(const std::string& report) {
    std::vector<SampleReport> out;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (!line.empty() && line[0] == '1') {
            std::string title = line.substr(1);
            while (!title.empty() && title.back() == ' ') title.pop_back();
            out.push_back({title, ""});
        } else if (!out.empty()) {
            out.back().text += line + "\n";
        }
        start = end + 1;
    }
    return out;
}

}  // namespace robustness
