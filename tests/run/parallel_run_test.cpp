// Samples computed on several threads give the bytes of a run in one state:
// the report and the console lines, in input order, whatever the input holds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "layout/io.h"
#include "tests/common/program_run.h"
#include "tests/run/varied_input.h"
#include "zelkor/run/driver.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"
#include "zelkor/run/pipeline.h"
#include "zelkor/thermo/database.h"

namespace {

namespace fs = std::filesystem;

const std::string& bundledDatabase() {
    static const std::string text = support::readFile(support::sourceFile("data/ZELKOR.DAT"));
    return text;
}

struct RunText {
    std::string report, console;
    zelkor::RunOutcome outcome;
};

// A whole run of the input in memory: in one state (jobs 0) or through the pipeline.
RunText runOf(const std::string& input, int jobs, zelkor::SampleHook* hook = nullptr) {
    auto s = std::make_unique<zelkor::RunState>();
    zelkor::initRun(*s);
    layout::StringSource database(bundledDatabase());
    EXPECT_TRUE(zelkor::loadDatabase(*s, database).ok);
    layout::StringSource in(input);
    layout::StringSink report, console;
    s->files.input = &in;
    s->files.report = &report;
    s->files.console = &console;
    s->files.INFILE.set("VARIED.IN");
    const zelkor::RunOutcome outcome = jobs == 0 ? zelkor::runSamples(*s, hook) : zelkor::runPipeline(*s, jobs, hook);
    return {report.text(), console.text(), outcome};
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ParallelRun, ManyVariedSamplesGiveTheSameBytesOnEveryThreadCount) {
    const std::string input = parallel::variedInput(400);
    const RunText one = runOf(input, 0);
    // The input holds what it should, so the comparison means something.
    EXPECT_EQ(one.outcome, zelkor::RunOutcome::SomeNotReported);
    EXPECT_EQ(count(one.report, "                                     DATA\n"), 1);
    EXPECT_GT(count(one.report, "NEW DATA *** DELTA H"), 20);
    EXPECT_GT(count(one.report, "NEW DATA *** LOGKTO"), 10);
    EXPECT_GT(count(one.report, "NEW DATA *** LOGKT   FOR"), 10);
    EXPECT_GT(count(one.report, "CONVERGENCE DID NOT OCCUR"), 20);
    EXPECT_GT(count(one.report, "INPUT ERROR---UNITS"), 5);
    EXPECT_GT(count(one.report, "WARNING--- KEYNUMBER 200 IN MINERAL LIST"), 40);
    EXPECT_GT(count(one.console, "FAILED AT READ TEMP, ETC."), 15);
    EXPECT_GT(count(one.report, "DESCRIPTION OF SOLUTION"), 200);

    for (int jobs : {1, 2, 8}) {
        SCOPED_TRACE(jobs);
        const RunText many = runOf(input, jobs);
        EXPECT_EQ(many.outcome, one.outcome);
        EXPECT_TRUE(many.report == one.report);
        EXPECT_TRUE(many.console == one.console);
    }
}

TEST(ParallelRun, AnInputCutShortEndsTheRunAtTheSamePlace) {
    const std::string input = parallel::variedInput(60);
    for (const double at : {0.13, 0.5, 0.77, 0.999}) {
        SCOPED_TRACE(at);
        // The cut falls anywhere, inside a record or a sample.
        const std::string cut = input.substr(0, static_cast<std::size_t>(at * static_cast<double>(input.size())));
        const RunText one = runOf(cut, 0);
        const RunText many = runOf(cut, 6);
        EXPECT_EQ(many.outcome, one.outcome);
        EXPECT_TRUE(many.report == one.report);
        EXPECT_TRUE(many.console == one.console);
    }
}

// The hook of a parallel run is told what the hook of a run in one state is
// told, in the same order: each sample's state, outcome and report text.
class Recorder final : public zelkor::SampleHook {
public:
    explicit Recorder(const layout::StringSink*& report) : report_(report) {}
    void sampleDone(zelkor::RunState& s, zelkor::SampleStart start, zelkor::SampleEnd end) override {
        const std::string& text = report_->text();
        seen += std::string(s.sample.TITLE.trimmed()) + " " + std::to_string(static_cast<int>(start)) + " " +
                std::to_string(static_cast<int>(end)) + " " + std::to_string(text.size() - reported_) + "\n";
        reported_ = text.size();
        // Values the sample computed, as a library would collect them.
        if (end == zelkor::SampleEnd::Converged)
            seen += std::to_string(s.sp.MU) + " " + std::to_string(s.sp.ITER) + "\n";
    }
    std::string seen;

private:
    const layout::StringSink*& report_;
    std::size_t reported_ = 0;
};

TEST(ParallelRun, TheHookIsToldOfEverySampleInOrder) {
    const std::string input = parallel::variedInput(120);
    std::string expected;
    for (int jobs : {0, 1, 5}) {
        SCOPED_TRACE(jobs);
        const layout::StringSink* report = nullptr;
        Recorder recorder(report);
        // The recorder reads the run's report sink as the run writes it.
        struct Run {
            std::unique_ptr<zelkor::RunState> s = std::make_unique<zelkor::RunState>();
            layout::StringSource database{bundledDatabase()}, in;
            layout::StringSink report, console;
        } run;
        zelkor::initRun(*run.s);
        ASSERT_TRUE(zelkor::loadDatabase(*run.s, run.database).ok);
        run.in.reset(input);
        run.s->files.input = &run.in;
        run.s->files.report = &run.report;
        run.s->files.console = &run.console;
        report = &run.report;
        if (jobs == 0) {
            zelkor::runSamples(*run.s, &recorder);
            expected = recorder.seen;
            EXPECT_EQ(count(expected, "VARIED WATER "), 120);
            EXPECT_GT(count(expected, " 0 0 "), 60);  // converged samples, with their values
        } else {
            zelkor::runPipeline(*run.s, jobs, &recorder);
            EXPECT_TRUE(recorder.seen == expected);
        }
    }
}

// A ratio species whose molality is not a number keeps an earlier report's
// log activity; a run computing samples apart is asked for it then, and only then.
TEST(ParallelRun, TheRatioBlockAsksForALogActivityOnlyWhenItSetNone) {
    struct Earlier final : zelkor::EarlierLogActivities {
        int asked = 0;
        void fill(zelkor::ReportState& r) override {
            ++asked;
            for (int i = 1; i <= zelkor::kSpecies; ++i)
                if (r.LOGACTSET(i) == 0) r.LOGACT(i) = -7.25;
        }
    } earlier;
    auto s = std::make_unique<zelkor::RunState>();
    s->report.earlier = &earlier;
    for (int k : zelkor::RATIOSPECIES) {
        s->sp.M(k) = 1e-3;
        s->report.LOGACTSET(k) = 1;  // set by the distribution of species
    }
    zelkor::raiseRatioSpecies(*s);
    EXPECT_EQ(earlier.asked, 0);

    s->sp.M(3) = std::nan("");
    s->report.LOGACTSET(3) = 0;
    s->sp.M(4) = 0;  // below the floor: the block sets -30 itself
    s->report.LOGACTSET(4) = 0;
    zelkor::raiseRatioSpecies(*s);
    EXPECT_EQ(earlier.asked, 1);
    EXPECT_EQ(s->report.LOGACT(3), -7.25);
    EXPECT_EQ(s->report.LOGACT(4), -30.0);
}

// The program itself: a report file written at offsets by 2, 8 and 15
// threads holds the bytes that one thread writes in order.
TEST(ParallelRun, TheProgramWritesTheSameReportOnEveryThreadCount) {
    const fs::path dir = support::scratchDir("parallel");
    support::writeFile(dir / "ZELKOR.DAT", bundledDatabase());
    support::writeFile(dir / "VARIED.IN", parallel::variedInput(500));
    const std::string zelkor = support::binary("zelkor");
    const support::ProgramRun one = support::runCommand(dir, {zelkor, "-j", "1", "-o", "ONE.OUT", "VARIED.IN"}, "");
    EXPECT_EQ(one.status, 3);
    EXPECT_EQ(one.err, "");
    const std::string report = support::readFile(dir / "ONE.OUT");
    EXPECT_GT(report.size(), 1000000u);
    for (const std::string jobs : {"2", "8", "15"}) {
        SCOPED_TRACE("-j " + jobs);
        const support::ProgramRun many =
            support::runCommand(dir, {zelkor, "-o", "MANY.OUT", "VARIED.IN", "--jobs=" + jobs}, "");
        EXPECT_EQ(many.status, 3);
        EXPECT_EQ(many.err, "");
        EXPECT_TRUE(one.out == many.out);
        EXPECT_TRUE(report == support::readFile(dir / "MANY.OUT"));
    }
    fs::remove_all(dir);
}

// A line too long to read, part-way through the input, ends the run where a
// run in one state ends it, with the same messages and no report.
TEST(ParallelRun, ALineTooLongPartWayEndsEveryRunAtTheSamePlace) {
    const fs::path dir = support::scratchDir("parallel-long-line");
    support::writeFile(dir / "ZELKOR.DAT", bundledDatabase());
    support::writeFile(dir / "CUT.IN",
                       parallel::variedInput(150) + std::string(70000, 'X') + "\n" + parallel::variedInput(20));
    const std::string zelkor = support::binary("zelkor");
    const support::ProgramRun one = support::runCommand(dir, {zelkor, "-j", "1", "-o", "ONE.OUT", "CUT.IN"}, "");
    const support::ProgramRun six = support::runCommand(dir, {zelkor, "-j", "6", "-o", "SIX.OUT", "CUT.IN"}, "");
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(six.status, 1);
    EXPECT_NE(one.err.find("IS LONGER THAN"), std::string::npos) << one.err;
    EXPECT_TRUE(one.err == six.err);
    EXPECT_TRUE(one.out == six.out);
    // A run stopped by an error writes no report.
    EXPECT_FALSE(fs::exists(dir / "ONE.OUT"));
    EXPECT_FALSE(fs::exists(dir / "SIX.OUT"));
    fs::remove_all(dir);
}

}  // namespace
