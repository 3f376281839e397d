// The library's computations: one water, or every sample of an input file,
// each on a run state of its own with in-memory files.
#include <memory>

#include "layout/io.h"
#include "zelkor/api.h"
#include "zelkor/api/loaded_database.h"
#include "zelkor/api/sample_result.h"
#include "zelkor/api/water_records.h"
#include "zelkor/run/sample_steps.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/thermo/run_tables.h"

namespace zelkor::api {

namespace {

// A run state at the start of a run, with the database copied in and the
// report and console kept in memory.
struct Run {
    std::unique_ptr<RunState> s = std::make_unique<RunState>();
    layout::StringSource input;
    layout::StringSink report;
    layout::StringSink console;

    Run(const Database& db, std::string text) : input(std::move(text)) {
        setStartOfRun(*s);
        s->db = db.loaded().db;
        s->files.input = &input;
        s->files.report = &report;
        s->files.console = &console;
        s->files.INFILE.set("<api>");
    }
};

// Collects one result per sample and starts the next sample's texts afresh.
class Collector final : public SampleHook {
public:
    std::vector<Result> results;
    explicit Collector(Run& run) : run_(run) {}
    void sampleDone(RunState& s, SampleStart start, SampleEnd end) override {
        results.push_back(sampleResult(s, start, end, run_.report.text(), run_.console.text()));
        run_.report.clear();
        run_.console.clear();
    }

private:
    Run& run_;
};

// The expressions table of a run has room for kMaxExpressions; the built-in
// ones take their part of it.
void checkExpressionRoom(const RunState& s, const OptionChanges& o) {
    int added = 0;
    for (std::size_t i = 0; i < o.expressions.size(); ++i) {
        const int r = o.expressions[i].first;
        bool seen = hasAnalyticalExpression(s, r);
        for (std::size_t j = 0; j < i && !seen; ++j) seen = o.expressions[j].first == r;
        if (!seen) ++added;
    }
    if (s.tables.NANAL + added > kMaxExpressions)
        throw std::invalid_argument("expressions: room for " + std::to_string(kMaxExpressions - s.tables.NANAL) +
                                    " reactions without a built-in expression");
}

}  // namespace

std::string_view statusName(Status status) {
    switch (status) {
        case Status::Converged: return "converged";
        case Status::NotConverged: return "not converged";
        case Status::Rejected: return "rejected";
    }
    return "?";
}

std::string inputRecords(const Water& water) { return waterRecords(checkWater(water)); }

Result speciate(const Database& db, const Water& water) {
    const CheckedWater checked = checkWater(water);
    Run run(db, waterRecords(checked));
    checkExpressionRoom(*run.s, water.options);
    const SampleStart start = startSample(*run.s);
    SampleEnd end = SampleEnd::Rejected;
    if (start == SampleStart::Ready) {
        restoreFullPrecision(*run.s, checked);
        end = finishSample(*run.s);
    }
    return sampleResult(*run.s, start, end, run.report.text(), run.console.text());
}

std::vector<Result> run(const Database& db, std::string_view inputText) {
    Run r(db, std::string(inputText));
    Collector collect(r);
    runSamples(*r.s, &collect);
    return std::move(collect.results);
}

std::vector<Result> runFile(const Database& db, const std::string& path) {
    return run(db, readWholeFile(path, "the input file"));
}

}  // namespace zelkor::api
