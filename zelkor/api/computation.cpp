// The library's computations: one water, or every sample of an input file,
// each on a run state of its own with in-memory files.
#include <memory>

#include "layout/io.h"
#include "zelkor/api.h"
#include "zelkor/api/input_files.h"
#include "zelkor/api/loaded_database.h"
#include "zelkor/api/reaction_start.h"
#include "zelkor/api/sample_result.h"
#include "zelkor/api/water_records.h"
#include "zelkor/run/discard_sink.h"
#include "zelkor/run/sample_steps.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/thermo/run_tables.h"

namespace zelkor::api {

namespace {

// A run state at the start of a run, with the database copied in and the
// report and console kept in memory.
struct Run {
    Database database;
    std::unique_ptr<RunState> s = std::make_unique<RunState>();
    std::unique_ptr<layout::Source> input;
    layout::StringSink report;
    layout::StringSink console;

    Run(const Database& db, std::unique_ptr<layout::Source> in) : database(db), input(std::move(in)) {
        setStartOfRun(*s);
        s->db = db.loaded().db;
        s->files.input = input.get();
        s->files.report = &report;
        s->files.console = &console;
        s->files.INFILE.set("<api>");
    }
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

struct SampleStream::Run : zelkor::api::Run {
    using zelkor::api::Run::Run;
    std::string name;                    // the file as messages give it
    layout::FileSource* file = nullptr;  // when reading a file
    bool ended = false;
};

SampleStream::SampleStream(std::unique_ptr<Run> run) : run_(std::move(run)) {}
SampleStream::SampleStream(SampleStream&&) noexcept = default;
SampleStream& SampleStream::operator=(SampleStream&&) noexcept = default;
SampleStream::~SampleStream() = default;

SampleStream::SampleStream(const Database& db, const std::string& path) {
    auto file = std::make_unique<layout::FileSource>();
    openForReading(*file, path, "the input file");
    layout::FileSource* reading = file.get();
    run_ = std::make_unique<Run>(db, std::move(file));
    run_->name = path;
    run_->file = reading;
}

SampleStream SampleStream::ofText(const Database& db, std::string inputText) {
    auto run = std::make_unique<Run>(db, std::make_unique<layout::StringSource>(std::move(inputText)));
    run->name = "<text>";
    return SampleStream(std::move(run));
}

std::optional<Result> SampleStream::next() {
    Run& r = *run_;
    if (r.ended) return std::nullopt;
    const SampleStart start = startSample(*r.s);
    // A sample cut short by the reader is no sample: the reading failed.
    checkReadToTheEnd(*r.input, r.file != nullptr && r.file->failed(), r.name, "the input file");
    if (start == SampleStart::End) {
        r.ended = true;
        return std::nullopt;
    }
    const SampleEnd end = start == SampleStart::Ready ? finishSample(*r.s) : SampleEnd::Rejected;
    Result result = sampleResult(*r.s, start, end, r.report.text(), r.console.text());
    result.database = r.database;
    if (start == SampleStart::Ready && end == SampleEnd::Converged)
        result.reactionStart.p = reactionStartOf(*r.s, r.database);
    r.report.clear();
    r.console.clear();
    if (start == SampleStart::Failed) r.ended = true;  // the run stops at a title it cannot read
    return result;
}

std::string_view statusName(Status status) {
    switch (status) {
        case Status::Converged: return "converged";
        case Status::NotConverged: return "not converged";
        case Status::Rejected: return "rejected";
    }
    return "?";
}

std::string inputRecords(const Water& water) { return waterRecords(checkWater(water)); }

namespace {

Result compute(const Database& db, const Water& water, bool withText) {
    const CheckedWater checked = checkWater(water);
    Run run(db, std::make_unique<layout::StringSource>(std::string()));
    checkExpressionRoom(*run.s, water.options);
    DiscardSink discard;
    if (!withText) {
        run.s->files.report = &discard;
        run.s->files.showProgress = false;
    }
    startFromWater(*run.s, checked);
    // Without a report the iteration and the blocks after it write nothing.
    if (!withText) run.s->files.report = nullptr;
    const SampleEnd end = finishSample(*run.s);
    Result result = sampleResult(*run.s, SampleStart::Ready, end, withText ? run.report.text() : std::string(),
                                 withText ? run.console.text() : std::string());
    result.database = db;
    // Only a result that can be reacted needs the copy of its run's tables.
    if (withText && end == SampleEnd::Converged) result.reactionStart.p = reactionStartOf(*run.s, db);
    return result;
}

}  // namespace

Result speciate(const Database& db, const Water& water) { return compute(db, water, true); }

Result speciateValues(const Database& db, const Water& water) { return compute(db, water, false); }

namespace {

std::vector<Result> all(SampleStream stream) {
    std::vector<Result> results;
    while (std::optional<Result> r = stream.next()) results.push_back(std::move(*r));
    return results;
}

}  // namespace

std::vector<Result> run(const Database& db, std::string_view inputText) {
    return all(SampleStream::ofText(db, std::string(inputText)));
}

std::vector<Result> runFile(const Database& db, const std::string& path) { return all(SampleStream(db, path)); }

}  // namespace zelkor::api
