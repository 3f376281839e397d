#pragma once
// The model's harnesses: the database loader and whole runs held in memory.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/source_files.h"
#include "layout/io.h"
#include "zelkor/thermo/database.h"
#include "zelkor/run/driver.h"
#include "zelkor/run_state.h"

namespace fuzz_targets {

// A model input may carry its own database after this line; without it the
// bundled database is used.
inline constexpr std::string_view kDatabaseMarker = "%%%% ZELKOR.DAT\n";

// The database the project ships, read once.
inline const std::string& bundledDatabase() {
    static const std::string text = sourceText("data/ZELKOR.DAT");
    return text;
}

// The database text through the model's loader.
inline zelkor::DatabaseLoad loadDatabaseText(std::string_view data) {
    static const std::unique_ptr<zelkor::RunState> s = std::make_unique<zelkor::RunState>();
    *s = zelkor::RunState{};
    zelkor::initRun(*s);
    layout::StringSource db{std::string(data)};
    return zelkor::loadDatabase(*s, db);
}

// The input goes through the file reader, as in a run of the program, with a
// line bound within easy reach of the fuzzer's input sizes, so that over-long
// lines are met; it is still wider than any record (a LOGK record has 95 columns).
inline constexpr std::size_t kFuzzLineBound = 256;

// Opens the text as a file: written to a fresh temporary file that is removed
// as soon as the reader holds it open, so no ending of the process leaves it behind.
inline bool openAsFile(layout::FileSource& source, std::string_view text) {
    std::string path = (std::filesystem::temp_directory_path() / "zelkor-fuzz-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    const bool opened = written && source.open(path);
    ::unlink(path.c_str());
    return opened;
}

struct ModelRun {
    bool databaseLoaded = false;
    bool ended = false;  // the input was read to its end without an error
    bool finite = true;  // the last sample reported holds no NaN or infinity
    bool keptK = false;  // a log K out of range left its K from an earlier sample
    std::string console;
    std::string report;
};

// True when the report's last sample got its description of solution.
inline bool lastSampleDescribed(const std::string& report) {
    const std::size_t title = report.rfind("\n1");
    const std::size_t described = report.rfind("DESCRIPTION OF SOLUTION");
    return described != std::string::npos && (title == std::string::npos || described > title);
}

// A sample reported as converged must not rest on NaN or infinite values: the
// convergence test cannot see a NaN residual, so it would pass unnoticed.
inline bool resultsFinite(const zelkor::RunState& s) {
    auto finite = [](double x) { return std::isfinite(x); };
    if (!finite(s.sp.MU) || !finite(s.sp.AH2O) || !finite(s.sp.PE)) return false;
    for (int k = 1; k <= zelkor::kSpecies; ++k)
        if (!finite(s.sp.M(k)) || !finite(s.sp.ACT(k))) return false;
    return true;
}

// A whole model run on an input file and a database held in memory.
inline ModelRun runModel(std::string_view input, std::string_view database) {
    static const std::unique_ptr<zelkor::RunState> s = std::make_unique<zelkor::RunState>();
    *s = zelkor::RunState{};
    zelkor::initRun(*s);
    layout::StringSink console, report;
    layout::StringSource db{std::string(database)};
    layout::FileSource in(kFuzzLineBound);
    if (!openAsFile(in, input)) std::abort();  // no temporary file: the harness cannot work
    s->files.console = &console;
    s->files.report = &report;
    s->files.INFILE.set("FUZZ.IN");
    ModelRun run;
    run.databaseLoaded = zelkor::loadDatabase(*s, db).ok;
    if (run.databaseLoaded) run.ended = zelkor::runInputFile(*s, in, "FUZZ.IN") != zelkor::RunOutcome::Failed;
    run.console = console.text();
    run.report = report.text();
    if (lastSampleDescribed(run.report)) run.finite = resultsFinite(*s);
    for (int r = 1; r <= zelkor::kReactions; ++r)
        if (s->derived.KRANGE(r) == 1) run.keptK = true;
    return run;
}

// Splits a fuzz input into the model's input file and its database.
inline ModelRun runModelOn(std::string_view data) {
    const std::size_t at = data.find(kDatabaseMarker);
    if (at == std::string_view::npos) return runModel(data, bundledDatabase());
    return runModel(data.substr(0, at), data.substr(at + kDatabaseMarker.size()));
}

// Where the report's last title line ("1" in column 1) starts, or npos.
inline std::size_t lastTitleAt(const std::string& report) {
    for (std::size_t p = report.size(); p-- > 0;)
        if (report[p] == '1' && (p == 0 || report[p - 1] == '\n')) return p;
    return std::string::npos;
}

// Every sample starts afresh: the report of an input's last sample is the same
// whether or not a good sample, with no option records, comes before it in the
// same run. (Database alterations of the input itself apply in both runs alike.)
// A reaction whose log K at the sample's temperature is out of range keeps the
// K of an earlier sample by design, so such inputs are left out.
inline bool sameAfterAGoodSample(std::string_view input) {
    static const std::string before = [] {
        const std::string sierra = sourceText("examples/SIERRA.IN");
        std::size_t at = 0;
        for (int line = 0; line < 5; ++line) at = sierra.find('\n', at) + 1;  // its first sample
        return sierra.substr(0, at);
    }();
    const ModelRun first = runModel(input, bundledDatabase());
    if (first.keptK) return true;
    const std::string& alone = first.report;
    const std::size_t a = lastTitleAt(alone);
    if (a == std::string::npos) return true;
    const std::string after = runModel(before + std::string(input), bundledDatabase()).report;
    const std::size_t b = lastTitleAt(after);
    return b != std::string::npos && alone.compare(a, std::string::npos, after, b, std::string::npos) == 0;
}

}  // namespace fuzz_targets
