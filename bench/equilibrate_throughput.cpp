// Throughput of equilibrium with a mineral and a gas: 10,000 generated waters
// (the benchmark input's mix of majors, speciated from molalities) each
// brought to calcite at log pCO2 = -2, on one thread and on all the cores the
// process may use. Goal: 7,000 waters/s on one core.
//
// Counters: waters/s, the Newton steps and speciation iterations per water,
// and how many did not solve.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench/generated_waters.h"
#include "format/coded_choices.h"
#include "format/keynumbers.h"
#include "zelkor/core/analysis.h"
#include "zelkor/core/equilibrate.h"
#include "zelkor/core/equilibrium_constants.h"
#include "zelkor/core/redox.h"
#include "zelkor/thermo/database.h"
#include "zelkor/thermo/run_tables.h"

namespace {

using namespace zelkor::core;  // NOLINT: the benchmark speaks the core's language

struct Setup {
    std::unique_ptr<zelkor::RunState> s = std::make_unique<zelkor::RunState>();
    PhysicalConstants phys;
    std::vector<Water> waters;
    std::vector<Constants> constants;

    explicit Setup(int n) {
        zelkor::setStartOfRun(*s);
        layout::StringSource in(bench::databaseText());
        zelkor::loadDatabase(*s, in);
        phys.LN10 = zelkor::f32(2.3025851);
        phys.FARAD = zelkor::f32(23.0603);
        phys.RGAS = zelkor::f32(0.00198719);
        for (int i = 0; i < n; ++i) add(i);
    }

    // The benchmark input's ranges, in mg/L taken as mg/kg of water.
    void add(int i) {
        bench::Lcg g{0x9E3779B97F4A7C15ULL ^ static_cast<unsigned long long>(i + 1) * 0xBF58476D1CE4E5B9ULL};
        const double temp = g.next(5, 35), ph = g.next(6.5, 8.5);
        const double ca = g.next(5, 120), mg = g.next(1, 40), na = g.next(2, 150), k = g.next(0.5, 12);
        double hco3 = g.next(30, 350), so4 = g.next(2, 150);
        const double sio2 = g.next(3, 40), f = g.next(0.05, 1.5);
        const double cl = support::balancingChloride(ca, mg, na, k, hco3, so4, g.next(0.95, 1.05));
        Water w;
        w.TEMP = temp;
        w.PH = ph;
        w.EH = w.EHCAL = w.ZOBELL = 99;
        w.DENS = 1;
        w.CORALK = Alkalinity::CorrectionA;
        w.CONVCR.fill(zelkor::f32(0.001));
        w.ERRCHK = 1;
        zelkor::Keyed<double, zelkor::kSpecies> c;
        const std::pair<int, double> mgL[] = {{species::CA, ca},   {species::MG, mg},        {species::NA, na},
                                              {species::K, k},     {species::CL, cl},        {species::SO4, so4},
                                              {species::HCO3, hco3}, {species::SIO2_TOT, sio2}, {species::F, f}};
        for (const auto& [key, v] : mgL) c(key) = v;
        convertUnits(s->db, input_format::digit(input_format::Units::MgPerL), c, w);
        formTotals(s->db, w);
        Constants kt = constantsAt(s->db, s->tables, phys, temp, minusInfinity<zelkor::kReactions>());
        settleEh(w, phys, kt.TK);
        waters.push_back(w);
        constants.push_back(kt);
    }
};

constexpr int kWaters = 10000;

const Setup& setup() {
    static const Setup s(kWaters);
    return s;
}

struct Tally {
    std::atomic<long> steps{0}, iterations{0}, failed{0};
};

void equilibrateRange(const Setup& s, int from, int to, Tally& t) {
    const Model m{s.s->db, s.s->tables, s.phys};
    Phases ph;
    ph.minerals.push_back({reaction::CALCITE, 0, {}});
    ph.gases.push_back({Gas::CO2, -2});
    long steps = 0, iterations = 0, failed = 0;
    for (int i = from; i < to; ++i) {
        const Reacted r = equilibrate(m, {s.waters[static_cast<std::size_t>(i)], s.constants[static_cast<std::size_t>(i)]}, ph);
        steps += r.steps;
        iterations += r.iterations;
        if (r.outcome.status != ReactionStatus::Solved) ++failed;
    }
    t.steps += steps;
    t.iterations += iterations;
    t.failed += failed;
}

void BM_CalciteAtFixedPco2(benchmark::State& state) {
    const Setup& s = setup();
    const int threads = state.range(0) == 0 ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))
                                            : static_cast<int>(state.range(0));
    Tally t;
    for (auto _ : state) {
        std::vector<std::thread> pool;
        const int per = (kWaters + threads - 1) / threads;
        for (int j = 0; j < threads; ++j)
            pool.emplace_back(equilibrateRange, std::cref(s), std::min(kWaters, j * per),
                              std::min(kWaters, (j + 1) * per), std::ref(t));
        for (std::thread& th : pool) th.join();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["waters/s"] = benchmark::Counter(runs * kWaters, benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
    state.counters["steps/water"] = static_cast<double>(t.steps) / (runs * kWaters);
    state.counters["iterations/water"] = static_cast<double>(t.iterations) / (runs * kWaters);
    state.counters["not_solved"] = static_cast<double>(t.failed) / runs;
}
// 0: all the cores.
BENCHMARK(BM_CalciteAtFixedPco2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
