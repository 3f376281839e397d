// The layout engine on the report's own mix of fields: the lines of a full
// report of the benchmark waters that the report's line layouts wrote (the
// species, saturation and input-totals lines, most of a report's fields), read
// back with those layouts and written again, through the compiled layouts and
// through the walker.
//
// Counters: ns_per_field over the mix, and the share of the report's lines
// the mix holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/generated_waters.h"
#include "layout/compiled.h"
#include "layout/io.h"
#include "layout/layout.h"
#include "zelkor/report/report_layouts.h"
#include "zelkor/run/driver.h"
#include "zelkor/run_state.h"
#include "zelkor/thermo/database.h"

namespace {

namespace rl = zelkor::report_layouts;
using Name = layout::Text<8>;

// The input-totals line as initial_solution.cpp writes it (not among report_layouts.h).
constexpr char kTotalsLine[] = "(1H ,7X,A8,I3,3X,1PE12.5,9X,0PF9.4,8X,1PE12.5)";

// Counts what is written and keeps nothing.
class NullSink final : public layout::Sink {
public:
    void put(std::string_view text, bool endLine) override { bytes += text.size() + (endLine ? 1 : 0); }
    std::size_t bytes = 0;
};

// Keeps the lines.
class LineSink final : public layout::Sink {
public:
    void put(std::string_view text, bool) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

struct Species {
    std::int32_t k, z;
    Name name;
    double ppm, m, act, logAct, gamma;
};
struct Saturation {
    std::int32_t r;
    Name name;
    double iap, kt, logIap, logKt, ratio, si;
};
struct ShortSaturation {
    std::int32_t r;
    Name name;
    double logIap, logKt, si;
};
struct Total {
    Name name;
    std::int32_t z;
    double m, logM, mgl;
};

// Each kind of line, read and written with the values in the order the report gives them.
layout::ReadResult readLine(layout::Source& in, const layout::Layout& l, Species& v) {
    return layout::read(in, l, v.k, v.name, v.z, v.ppm, v.m, v.act, v.logAct, v.gamma);
}
layout::ReadResult readLine(layout::Source& in, const layout::Layout& l, Saturation& v) {
    return layout::read(in, l, v.r, v.name, v.iap, v.kt, v.logIap, v.logKt, v.ratio, v.si);
}
layout::ReadResult readLine(layout::Source& in, const layout::Layout& l, ShortSaturation& v) {
    return layout::read(in, l, v.r, v.name, v.logIap, v.logKt, v.si);
}
layout::ReadResult readLine(layout::Source& in, const layout::Layout& l, Total& v) {
    return layout::read(in, l, v.name, v.z, v.m, v.logM, v.mgl);
}
template <class L>
void writeLine(layout::Sink& out, const L& l, const Species& v) {
    layout::write(out, l, v.k, v.name, v.z, v.ppm, v.m, v.act, v.logAct, v.gamma);
}
template <class L>
void writeLine(layout::Sink& out, const L& l, const Saturation& v) {
    layout::write(out, l, v.r, v.name, v.iap, v.kt, v.logIap, v.logKt, v.ratio, v.si);
}
template <class L>
void writeLine(layout::Sink& out, const L& l, const ShortSaturation& v) {
    layout::write(out, l, v.r, v.name, v.logIap, v.logKt, v.si);
}
template <class L>
void writeLine(layout::Sink& out, const L& l, const Total& v) {
    layout::write(out, l, v.name, v.z, v.m, v.logM, v.mgl);
}

// A line of the report kept as a line of this kind when its layout reads it
// back and writing the values again gives the line itself.
template <class Line>
bool take(const std::string& text, const layout::Layout& l, std::vector<Line>& into) {
    Line v{};
    layout::StringSource in(text);
    if (readLine(in, l, v) != layout::ReadResult::Ok) return false;
    layout::StringSink again;
    writeLine(again, l, v);
    if (again.text() != text + "\n") return false;
    into.push_back(v);
    return true;
}

struct Mix {
    std::vector<Species> species;
    std::vector<Saturation> saturation;
    std::vector<ShortSaturation> shortSaturation;
    std::vector<Total> totals;
    std::size_t lines = 0, taken = 0;
    long fields() const {
        return static_cast<long>(8 * species.size() + 8 * saturation.size() + 5 * shortSaturation.size() +
                                 5 * totals.size());
    }
};

// Every line of the mix, through the four layouts given (compiled or run-time).
template <class L1, class L2, class L3, class L4>
void writeMix(layout::Sink& out, const Mix& mix, const L1& species, const L2& saturation, const L3& shortSaturation,
              const L4& totals) {
    for (const auto& v : mix.species) writeLine(out, species, v);
    for (const auto& v : mix.saturation) writeLine(out, saturation, v);
    for (const auto& v : mix.shortSaturation) writeLine(out, shortSaturation, v);
    for (const auto& v : mix.totals) writeLine(out, totals, v);
}

const Mix& reportMix() {
    static const Mix mix = [] {
        constexpr int kSamples = 200;
        auto s = std::make_unique<zelkor::RunState>();
        zelkor::initRun(*s);
        const std::string database = bench::databaseText();
        layout::StringSource databaseFile(database);
        NullSink console;
        s->files.console = &console;
        s->files.INFILE.set("BENCH.IN");
        Mix m;
        if (!zelkor::loadDatabase(*s, databaseFile).ok) return m;
        bench::GeneratedInput input(kSamples);
        LineSink report;
        s->files.input = &input;
        s->files.report = &report;
        zelkor::runSamples(*s);

        const layout::Layout species(rl::kSpeciesLine), saturation(rl::kSaturationLine),
            shortSaturation(rl::kSaturationShortLine), totals(kTotalsLine);
        m.lines = report.lines.size();
        for (const std::string& line : report.lines)
            if (take(line, species, m.species) || take(line, saturation, m.saturation) ||
                take(line, shortSaturation, m.shortSaturation) || take(line, totals, m.totals))
                ++m.taken;
        return m;
    }();
    return mix;
}

template <class Write>
void run(benchmark::State& state, Write write) {
    const Mix& mix = reportMix();
    if (mix.fields() == 0) {
        state.SkipWithError("the report held none of the mix's lines");
        return;
    }
    NullSink sink;
    for (auto _ : state) write(sink, mix);
    benchmark::DoNotOptimize(sink.bytes);
    state.counters["ns_per_field"] = benchmark::Counter(static_cast<double>(state.iterations() * mix.fields()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["fields"] = static_cast<double>(mix.fields());
    state.counters["share_of_lines"] = static_cast<double>(mix.taken) / static_cast<double>(mix.lines);
}

void reportMixCompiled(benchmark::State& state) {
    static constexpr layout::Compiled<rl::kSpeciesLine> kSpecies;
    static constexpr layout::Compiled<rl::kSaturationLine> kSaturation;
    static constexpr layout::Compiled<rl::kSaturationShortLine> kShort;
    static constexpr layout::Compiled<kTotalsLine> kTotals;
    run(state, [](layout::Sink& out, const Mix& mix) { writeMix(out, mix, kSpecies, kSaturation, kShort, kTotals); });
}
BENCHMARK(reportMixCompiled);

void reportMixWalked(benchmark::State& state) {
    static const layout::Layout species(rl::kSpeciesLine), saturation(rl::kSaturationLine),
        shortSaturation(rl::kSaturationShortLine), totals(kTotalsLine);
    run(state,
        [](layout::Sink& out, const Mix& mix) { writeMix(out, mix, species, saturation, shortSaturation, totals); });
}
BENCHMARK(reportMixWalked);

}  // namespace

BENCHMARK_MAIN();
