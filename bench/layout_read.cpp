// Reading input records through the layout engine and the list reader.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "layout/io.h"
#include "format/input_format.h"
#include "layout/layout.h"

namespace {

// Serves the same record again and again.
class RepeatSource final : public layout::Source {
public:
    explicit RepeatSource(std::string record) : record_(std::move(record)) {}
    bool next(std::string_view& record) override {
        record = record_;
        return true;
    }
    void backspace() override {}

private:
    std::string record_;
};

void optionRecord(benchmark::State& state) {
    static const layout::Layout kRecord(input_format::kOptionPairs);
    RepeatSource in("CONC  17 .12345E+02 18 .50000E-03 39 .10000E+01  0 .00000E+00  0 .00000E+00");
    layout::Text<4> key;
    std::int32_t k[5];
    double v[5];
    for (auto _ : state) {
        auto r = layout::read(in, kRecord, key, k[0], v[0], k[1], v[1], k[2], v[2], k[3], v[3], k[4], v[4]);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v[0]);
    }
}
BENCHMARK(optionRecord);

void speciesStatement(benchmark::State& state) {
    RepeatSource in("'CAHCO3+'  1  101.095  5.0");
    layout::Text<8> name;
    std::int32_t z = 0;
    double gfw = 0, dha = 0;
    for (auto _ : state) {
        auto r = layout::listRead(in, name, z, gfw, dha);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(gfw);
    }
}
BENCHMARK(speciesStatement);

}  // namespace

BENCHMARK_MAIN();
