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

#include "layout/io.h"
#include "tests/common/balanced_water.h"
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

// Small deterministic generator, so every run sees the same waters.
struct Lcg {
    unsigned long long x;
    double next(double lo, double hi) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(x >> 11) / 9007199254740992.0;
    }
};

// The input file of n samples, produced one sample at a time: title, parameter
// record, two concentration records (mg/L) and the end record.
class GeneratedInput final : public layout::Source {
public:
    explicit GeneratedInput(int samples) : samples_(samples) {}

    bool next(std::string_view& record) override {
        if (record_ == kRecords) {
            if (sample_ + 1 >= samples_) return false;
            ++sample_;
            generate();
        }
        record = std::string_view(text_[record_], length_[record_]);
        ++record_;
        return true;
    }
    void backspace() override {
        if (record_ > 0) --record_;
    }

private:
    static constexpr int kRecords = 5;

    void put(int r, int length) { length_[r] = static_cast<std::size_t>(length); }

    void generate() {
        Lcg g{0x9E3779B97F4A7C15ULL ^ static_cast<unsigned long long>(sample_ + 1) * 0xBF58476D1CE4E5B9ULL};
        const double temp = g.next(5, 35), ph = g.next(6.5, 8.5);
        const bool withEh = g.next(0, 1) < 0.35;
        const double eh = withEh ? g.next(0.05, 0.45) : 99.0;
        const double ca = g.next(5, 120), mg = g.next(1, 40), na = g.next(2, 150), k = g.next(0.5, 12);
        double hco3 = g.next(30, 350), so4 = g.next(2, 150);
        const double sio2 = g.next(3, 40), sr = g.next(0.02, 1.5), f = g.next(0.05, 1.5);
        const double fe = g.next(0, 1) < 0.3 ? g.next(0.005, 0.5) : 0.0;
        const double po4 = g.next(0, 1) < 0.3 ? g.next(0.01, 0.3) : 0.0;
        // Chloride closes the charge balance within a few per cent.
        const double cl = support::balancingChloride(ca, mg, na, k, hco3, so4, g.next(0.95, 1.05));

        put(0, std::snprintf(text_[0], kWidth, "GENERATED WATER %-64d", sample_ + 1));
        // TEMP PH EH EHCAL ZOBELL DENS DOX, units 2 (mg/L), correction A, pe
        // from Eh or none, checks on, data list and iterations left out.
        put(1, std::snprintf(text_[1], kWidth, "%7.3f%7.3f%7.3f%7.3f%7.3f%7.4f%7.4f %d%d%d%d%d%d%d%d%d%3d%3d%15s", temp,
                             ph, eh, 99.0, 99.0, 1.0, 0.0, 2, 0, withEh ? 1 : 0, 0, 1, 1, 0, 0, 0, 0, 0, ""));
        put(2, std::snprintf(text_[2], kWidth, "%12.5E%12.5E%12.5E%12.5E%12.5E%12.5E%8s", ca, mg, na, k, cl, so4, ""));
        put(3,
            std::snprintf(text_[3], kWidth, "%12.5E%12.5E%12.5E%12.5E%12.5E%12.5E%8s", hco3, sio2, fe, po4, sr, f, ""));
        put(4, std::snprintf(text_[4], kWidth, "%80s", ""));
        record_ = 0;
    }

    static constexpr int kWidth = 96;
    int samples_;
    int sample_ = -1;
    int record_ = kRecords;
    char text_[kRecords][kWidth] = {};
    std::size_t length_[kRecords] = {};
};

// A database of the right form when the project's own is not at hand: the 22
// input species with their charges and formula weights, every other species
// and every reaction neutral and weak.
std::string generatedDatabase() {
    struct Known {
        int key, z;
        double gfw;
    };
    const Known known[] = {{1, 2, 40.08},   {2, 2, 24.305},  {3, 1, 22.99},    {4, 1, 39.098},   {5, -1, 35.453},
                           {6, -2, 96.06},  {7, -1, 61.017}, {8, 2, 55.847},   {18, -2, 60.009}, {35, 0, 60.084},
                           {45, -3, 94.97}, {51, 3, 26.98},  {62, -1, 18.998}, {64, 1, 1.008},   {88, 2, 87.62},
                           {90, 2, 137.33}, {101, 2, 54.938}};
    std::ostringstream out;
    for (int i = 1; i <= zelkor::kSpecies; ++i) {
        int z = 0;
        double gfw = 100;
        for (const Known& k : known)
            if (k.key == i) z = k.z, gfw = k.gfw;
        out << "'SP" << i << "' " << z << ' ' << gfw << " 4.0\n";
    }
    for (int i = 1; i <= zelkor::kReactions; ++i) out << "'RX" << i << "' 0.0 -2.0\n";
    return out.str();
}

std::string databaseText() {
    std::ifstream file(std::string(ZELKOR_SOURCE_DIR) + "/data/ZELKOR.DAT", std::ios::binary);
    if (!file) return generatedDatabase();
    std::ostringstream s;
    s << file.rdbuf();
    return s.str();
}

long peakResidentKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_WholeRun(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    const std::string database = databaseText();
    auto s = std::make_unique<zelkor::RunState>();
    long allocations = 0, reportLines = 0, reported = 0, failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *s = zelkor::RunState{};
        layout::StringSource databaseFile(database);
        GeneratedInput input(samples);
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
        std::ofstream(database, std::ios::binary) << databaseText();
        std::ofstream in(input, std::ios::binary);
        GeneratedInput source(samples);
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
