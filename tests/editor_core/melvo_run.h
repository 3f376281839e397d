#pragma once
// Running the built editor in a scratch folder with a script of answers.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace editor_test {

struct EditorRun {
    std::filesystem::path dir;
    support::ProgramRun run;
    std::vector<std::string> lines;  // standard output, one entry per line
};

using support::splitLines;

// Runs melvo in dir (a fresh folder named after the test when empty).
inline EditorRun runEditor(const std::string& script, std::filesystem::path dir = {}) {
    EditorRun r;
    r.dir = dir.empty() ? support::scratchDir("melvo") : dir;
    r.run = support::runIn(r.dir, support::binary("melvo"), script, 20);
    r.lines = splitLines(r.run.out);
    return r;
}

inline std::size_t occurrences(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

inline std::string padded(std::string s, std::size_t width = 80) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

inline const std::string kStop = "Stop - Program terminated.";

// The file of a fresh document titled " <name>", worked out from the record layouts.
inline std::string freshFile(const std::string& title) {
    const std::string zeros = padded("  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00");
    return padded(title) + "\n" + padded(" 25.000  7.000 99.000 99.000 99.000 1.0000  .0000 990100009  0  0") + "\n" +
           zeros + "\n" + zeros + "\n" + std::string(80, ' ') + "\n";
}

// A complete file whose coded choices are all set, so closing it gives no warning.
inline std::string completeFile(const std::string& title, const std::string& options = "") {
    const std::string conc1 = padded("  .10000E+01  .20000E+01  .30000E+01  .40000E+01  .50000E+01  .60000E+01");
    const std::string conc2 = padded("  .70000E+01  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00");
    return padded(title) + "\n" + padded(" 10.000  6.500 99.000 99.000 99.000 1.0000  .0000 211000000  0  0") + "\n" +
           conc1 + "\n" + conc2 + "\n" + options + std::string(80, ' ') + "\n";
}

}  // namespace editor_test
