// Memory of the companion tools on large inputs: zelkor-export reading a
// report of up to 1,000,000 samples, zelkor-import reading a table of up to
// 200,000 rows. The inputs are generated as they are read and the outputs
// formatted and dropped, so what grows is only what the tools keep. Each run
// is a child process, whose peak resident memory is the figure (the goal:
// under 50 MB, the same for a small input as for a large one).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "layout/io.h"
#include "tools/zelkor-export/csv_tables.h"
#include "tools/zelkor-export/report_reader.h"
#include "tools/zelkor-import/analysis_import.h"
#include "zelkor/thermo/database.h"
#include "zelkor/run/driver.h"
#include "zelkor/run_state.h"

namespace {

// A head, then a body repeated a number of times, served as one stream.
class RepeatedText final : public std::streambuf {
public:
    RepeatedText(std::string head, std::string body, long times)
        : head_(std::move(head)), body_(std::move(body)), left_(times) {
        setg(head_.data(), head_.data(), head_.data() + head_.size());
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (left_-- <= 0) return traits_type::eof();
        setg(body_.data(), body_.data(), body_.data() + body_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string head_, body_;
    long left_;
};

std::string fileText(const std::string& relative) {
    std::ifstream file(std::string(ZELKOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << file.rdbuf();
    return s.str();
}

// The report of two seawater samples from the model itself, with short
// lists (species 1 and 5, minerals 13 and 19) and no data list, iterations
// or ratios: about 2.5 KB a sample, as the samples of a large batch run.
std::string modelReport() {
    std::string sample = fileText("examples/SEAWATER.IN");
    const std::size_t second = sample.find('\n') + 1;
    sample.replace(second + 50, 15, "311110100  2  2");
    const std::size_t lists = sample.find('\n', sample.find('\n', sample.find('\n', second) + 1) + 1) + 1;
    sample.insert(lists, "    1    5\n   13   19\n");
    auto s = std::make_unique<zelkor::RunState>();
    zelkor::initRun(*s);
    layout::StringSource database(fileText("data/ZELKOR.DAT")), input(sample + sample);
    layout::StringSink report, console;
    s->files.console = &console;
    s->files.INFILE.set("BENCH.IN");
    if (!zelkor::loadDatabase(*s, database).ok) return {};
    s->files.input = &input;
    s->files.report = &report;
    zelkor::runSamples(*s);
    return report.text();
}

// Runs the work in a child and returns its peak resident memory in kB, or -1.
long peakOfChild(const std::function<bool()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        rusage u{};
        const bool ok = work();
        ::getrusage(RUSAGE_SELF, &u);
        const long peak = ok ? u.ru_maxrss : -1;
        ::_exit(::write(fds[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
    }
    ::close(fds[1]);
    long peak = -1;
    if (::read(fds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return peak;
}

void BM_ExportMemory(benchmark::State& state) {
    const long samples = state.range(0);
    const std::string report = modelReport();
    const std::size_t second = report.find("\n1", report.find("\n1") + 1) + 1;
    if (report.empty() || second == 0) {
        state.SkipWithError("no report from the model");
        return;
    }
    long peak = 0, read = 0;
    for (auto _ : state) {
        peak = peakOfChild([&] {
            RepeatedText text(report.substr(0, second), report.substr(second), samples - 1);
            std::string rows, error;
            long n = 0;
            const bool ok = zelkor_export::readReport(
                text,
                [&](zelkor_export::SampleReport& s) {
                    zelkor_export::addSampleRow(rows, s);
                    zelkor_export::addSpeciesRows(rows, s);
                    zelkor_export::addSaturationRows(rows, s);
                    if (rows.size() > (1 << 16)) rows.clear();
                    return ++n > 0;
                },
                error);
            return ok && n == samples;
        });
        read = samples;
    }
    if (peak < 0) state.SkipWithError("the export failed");
    state.counters["samples"] = static_cast<double>(read);
    state.counters["report_mb"] =
        static_cast<double>(second + (report.size() - second) * std::size_t(samples - 1)) / 1e6;
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
}

// Never keeps a byte.
class NullSink final : public layout::Sink {
public:
    void put(std::string_view text, bool) override { bytes += text.size(); }
    long bytes = 0;
};

void BM_ImportMemory(benchmark::State& state) {
    const long rows = state.range(0);
    long peak = 0;
    for (auto _ : state) {
        peak = peakOfChild([&] {
            RepeatedText text("title,pH,Ca (mg/L),Mg (mg/L),Na (mg/L),Cl (mg/L),NO3-N (mg/L),Alkalinity (as CaCO3)\n",
                              "SPRING,7.2,40.1,12.2,<0.5,35.4,2.1,120\n", rows);
            NullSink out;
            zelkor_import::ImportOptions options;
            options.alkalinity = 0;
            options.activity = 0;
            zelkor_import::ImportCounts counts;
            std::string error;
            return zelkor_import::importAnalyses(
                       text, out, options, [](const std::string&) {}, counts, error) &&
                   counts.samples == rows;
        });
    }
    if (peak < 0) state.SkipWithError("the import failed");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
}

BENCHMARK(BM_ExportMemory)->Arg(1000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ImportMemory)->Arg(1000)->Arg(200000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
