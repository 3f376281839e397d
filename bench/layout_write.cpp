// Writing report lines through the layout engine: speed, and no allocation once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "layout/io.h"
#include "layout/layout.h"

namespace {

std::atomic<long> allocations{0};

// Counts the bytes it is handed and keeps nothing.
class NullSink final : public layout::Sink {
public:
    void put(std::string_view text, bool endLine) override { bytes += text.size() + (endLine ? 1 : 0); }
    std::size_t bytes = 0;
};

// One line of the distribution of species: the report's most frequent line.
void speciesLine(benchmark::State& state) {
    static const layout::Layout kLine(
        "(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4             ,1X,0PF7.3,1X,1PE11.4)");
    const layout::Text<8> name("CAHCO3");
    NullSink sink;
    double m = 1.2345e-3;
    layout::write(sink, kLine, std::int32_t{12}, name, std::int32_t{1}, 49.4, m, 9.8765e-4, -3.005, 0.8161);
    long before = allocations.load();
    for (auto _ : state) {
        m *= 1.0000001;  // not the same digits every time
        layout::write(sink, kLine, std::int32_t{12}, name, std::int32_t{1}, 49.4, m, 9.8765e-4, -3.005, 0.8161);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.bytes));
}
BENCHMARK(speciesLine)->Iterations(1000000);

// The same line with values near the edges: tiny, huge and negative numbers.
void speciesLineWideRange(benchmark::State& state) {
    static const layout::Layout kLine(
        "(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4             ,1X,0PF7.3,1X,1PE11.4)");
    const layout::Text<8> name("FEOH4");
    NullSink sink;
    long before = allocations.load();
    for (auto _ : state)
        layout::write(sink, kLine, std::int32_t{101}, name, std::int32_t{-1}, 3.1e-25, 5.5e-30, 4.4e-30, -29.36,
                      1.7e12);
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(speciesLineWideRange);

// A saturation index line: repeated groups between the fields.
void saturationLine(benchmark::State& state) {
    static const layout::Layout kLine("(1H ,I3,1X,A8,2(1PE10.3),2(1X,0PF8.3),1X,1PE10.3,           1X,0PF8.3)");
    const layout::Text<8> name("CALCITE");
    NullSink sink;
    double iap = 3.3e-9;
    long before = allocations.load();
    for (auto _ : state) {
        iap *= 1.0000001;
        layout::write(sink, kLine, std::int32_t{4}, name, iap, 4.47e-9, -8.48, -8.35, 0.738, -0.132);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(saturationLine);

// Several records from one layout: slashes between literal-framed fields.
void recordBlock(benchmark::State& state) {
    static const layout::Layout kBlock(
        "(//,1X,'CL/CA   = ',1PE11.4,4X,'CL/CA   = ',E11.4,4X,'LOG CA/H2 = ',0PF9.4,/,"
        "1X,'CL/MG   = ',1PE11.4,4X,'CL/MG   = ',E11.4,4X,'LOG MG/H2 = ',0PF9.4,/)");
    NullSink sink;
    double r = 1.9;
    long before = allocations.load();
    for (auto _ : state) {
        r *= 1.0000001;
        layout::write(sink, kBlock, r, 2.1, 12.93, 4.2, 4.6, 13.8);
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(recordBlock);

void keynumberRecords(benchmark::State& state) {
    static const layout::Layout kList("(16(I5:))");
    std::int32_t keys[20];
    for (int k = 0; k < 20; ++k) keys[k] = 3 * k + 1;
    NullSink sink;
    long before = allocations.load();
    for (auto _ : state) layout::write(sink, kList, std::span<const std::int32_t>(keys));
    state.counters["allocs"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(keynumberRecords);

}  // namespace

// Replaced to count allocations; GCC takes the free() below for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

BENCHMARK_MAIN();
