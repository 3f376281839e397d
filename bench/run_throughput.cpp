// Throughput of whole model runs: start of run, database load and the sample
// loop over a generated input of varied waters, with the data list and the
// convergence iterations left out of the report. The input is generated record
// by record and the report only counted, so the harness itself holds no more
// memory for 10,000 samples than for one.
//
// Counters: samples/s (the goal is 20,000 or more on one core), the heap
// allocations made while the samples ran (the model makes none), and the
// peak resident memory, which must not grow with the number of samples.
//
// BM_BatchOnThreads: the same 10,000 samples as whole runs of the program's
// command line, input read from a file and the full report written to a file
// (about 94 MB), on 1, 2, 4, 8 and all the cores the process may use; and the
// same with the report sent to /dev/null. Goals on 15 cores: 6 times the
// one-thread figure on 8 threads, 100,000 samples/s on all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/generated_waters.h"
#include "layout/io.h"
#include "zelkor/run/command_line.h"
#include "zelkor/run/driver.h"
#include "zelkor/run_state.h"
#include "zelkor/thermo/database.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every heap allocation of the process is counted; the replacement pairs
// malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Counts what is written and keeps nothing but the number of samples
// reported and of those that failed to converge.
class CountingSink final : public layout::Sink {
public:
    void put(std::string_view text, bool endLine) override {
        bytes += text.size();
        lines += endLine ? 1 : 0;
        if (text.size() > 30 && text[22] == '*' && text.find("DESCRIPTION OF SOLUTION") != text.npos) ++reported;
        if (text.size() > 20 && text[4] == 'C' && text.find("CONVERGENCE DID NOT OCCUR") != text.npos) ++failed;
    }
    long bytes = 0, lines = 0, reported = 0, failed = 0;
};

long peakResidentKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_WholeRun(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    const std::string database = bench::databaseText();
    auto s = std::make_unique<zelkor::RunState>();
    long allocations = 0, reportLines = 0, reported = 0, failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *s = zelkor::RunState{};
        layout::StringSource databaseFile(database);
        bench::GeneratedInput input(samples);
        CountingSink report, console;
        state.ResumeTiming();

        zelkor::initRun(*s);
        s->files.console = &console;
        s->files.INFILE.set("BENCH.IN");
        const zelkor::DatabaseLoad load = zelkor::loadDatabase(*s, databaseFile);
        if (!load.ok) {
            state.SkipWithError("the database did not load");
            return;
        }
        s->files.input = &input;
        s->files.report = &report;
        const long before = gAllocations.load(std::memory_order_relaxed);
        zelkor::runSamples(*s);
        allocations = gAllocations.load(std::memory_order_relaxed) - before;
        reportLines = report.lines;
        reported = report.reported;
        failed = report.failed;
        benchmark::DoNotOptimize(report.bytes);
    }
    state.SetItemsProcessed(state.iterations() * samples);
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * samples, benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["report_lines"] = static_cast<double>(reportLines);
    state.counters["reported"] = static_cast<double>(reported);
    state.counters["not_converged"] = static_cast<double>(failed);
    state.counters["peak_rss_kb"] = static_cast<double>(peakResidentKb());
}

BENCHMARK(BM_WholeRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The batch as files in a scratch folder, removed when the benchmark ends.
struct BatchFiles {
    std::filesystem::path dir;
    std::string input, report, database;

    explicit BatchFiles(int samples) {
        dir = std::filesystem::temp_directory_path() / ("zelkor-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        input = (dir / "BATCH.IN").string();
        report = (dir / "BATCH.OUT").string();
        database = (dir / "ZELKOR.DAT").string();
        std::ofstream(database, std::ios::binary) << bench::databaseText();
        std::ofstream in(input, std::ios::binary);
        bench::GeneratedInput source(samples);
        std::string_view record;
        while (source.next(record)) in << record << '\n';
    }
    ~BatchFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_BatchOnThreads(benchmark::State& state) {
    constexpr int kSamples = 10000;
    static const BatchFiles files(kSamples);
    zelkor::CommandLine line;
    line.action = zelkor::CommandLine::Action::Run;
    line.input = files.input;
    // The second argument 0 writes the report to a file; 1 to /dev/null, which
    // shows what the computing alone reaches where the file system is slower.
    line.output = state.range(1) == 0 ? files.report : "/dev/null";
    line.database = files.database;
    line.jobs = static_cast<int>(state.range(0));
    line.quiet = true;
    CountingSink out, err;
    long allocations = 0;
    int status = 0;
    for (auto _ : state) {
        const long before = gAllocations.load(std::memory_order_relaxed);
        status = zelkor::runCommandLine(line, out, err);
        allocations = gAllocations.load(std::memory_order_relaxed) - before;
    }
    if (status != 0 && status != 3) state.SkipWithError("the run failed");
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSamples, benchmark::Counter::kIsRate);
    state.counters["threads"] = static_cast<double>(line.jobs);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (state.range(1) == 0)
        state.counters["report_MB"] = static_cast<double>(std::filesystem::file_size(files.report)) / (1024.0 * 1024.0);
    state.counters["peak_rss_kb"] = static_cast<double>(peakResidentKb());
}

BENCHMARK(BM_BatchOnThreads)
    ->ArgsProduct({{1, 2, 4, 8, zelkor::usableCores()}, {0, 1}})
    ->ArgNames({"threads", "null"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
