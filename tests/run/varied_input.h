#pragma once
// An input file of many varied samples for whole-run comparisons: waters of
// every units code and pe source, option records part-way through the run
// (CONC, EROR, DELH, TABL, LOGK), restriction lists, the data list, samples
// that are rejected or do not converge, and log K values driven out of range.
#include <string>

#include "tests/common/balanced_water.h"
#include "tests/robustness/model_inputs.h"

namespace parallel {

using robustness::concentrations;
using robustness::kEndRecord;
using robustness::option;
using robustness::padded;
using robustness::Parameters;
using robustness::record;

// Deterministic values, so every run of the tests sees the same file.
struct Draw {
    unsigned long long x;
    double next(double lo, double hi) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(x >> 11) / 9007199254740992.0;
    }
    int pick(int n) { return static_cast<int>(next(0, n)) % n; }
};

// One sample; k counts from 0 and decides what is special about it.
inline std::string variedSample(int k) {
    Draw d{0x9E3779B97F4A7C15ULL ^ (static_cast<unsigned long long>(k) + 1) * 0xBF58476D1CE4E5B9ULL};
    const std::string title = "VARIED WATER " + std::to_string(k + 1);
    if (k % 19 == 7) {  // an unreadable parameter record: rejected, the run goes on
        return padded(title) + "\n" + padded("  25.0x") + "\n" + concentrations({0, 0, 0, 0, 0, 0}) +
               concentrations({0, 0, 0, 0, 0, 0}) + option("DELH", {{60, 9.0}}) + kEndRecord;
    }
    Parameters p;
    p.temp = k % 31 == 5 ? 95 : d.next(2, 40);
    p.ph = k % 37 == 11 ? 1.5 : d.next(6.2, 8.6);   // pH 1.5 fails the data checks
    const int units = k % 41 == 3 ? 7 : d.pick(4);  // 7: units not known, rejected
    const int pe = k % 10 == 0 ? 4 : d.pick(4);
    p.eh = pe == 1 || d.pick(3) == 0 ? d.next(0.05, 0.45) : 99;
    p.dox = pe == 2 || pe == 3 ? d.next(0.5, 9) : 0;
    p.dens = 1 + d.next(0, 0.01);
    // Data list asked for now and then; only the run's first sample prints it.
    const bool dataList = k == 0 || k % 53 == 0;
    const bool iterations = k % 9 == 4;
    const bool ratios = d.pick(2) == 0;
    const bool saturation = k % 5 != 2;
    p.codes = std::to_string(units) + std::to_string(d.pick(3)) + std::to_string(pe) + "0" + (dataList ? "0" : "1") +
              (iterations ? "0" : "1") + (ratios ? "0" : "1") + (saturation ? "0" : "1") + std::to_string(d.pick(2));
    const bool lists = k % 7 == 3;
    p.nsrest = lists ? 4 : 0;
    p.nmrest = lists ? 3 : 0;

    // Drawn in mg/L, then given in the sample's own units.
    const double ca = d.next(5, 120), mg = d.next(1, 40), na = d.next(2, 150), kk = d.next(0.5, 12);
    double hco3 = d.next(30, 300), so4 = d.next(2, 120);
    // Chloride closes the charge balance within a few per cent, so the data checks pass.
    const double cl = support::balancingChloride(ca, mg, na, kk, hco3, so4, d.next(0.95, 1.05));
    const double sio2 = d.next(3, 40), fe = d.pick(3) == 0 ? d.next(0.005, 0.5) : 0;
    const double sr = d.next(0, 0.5), f = d.next(0, 1);
    // Formula weight and charge of each input in record order: Ca Mg Na K Cl SO4, HCO3 SiO2 Fe PO4 Sr F.
    const double gfw[12] = {40.08, 24.305, 22.99, 39.098, 35.453, 96.06, 61.017, 60.084, 55.847, 94.97, 87.62, 18.998};
    const double charge[12] = {2, 2, 1, 1, 1, 2, 1, 1, 2, 3, 2, 1};  // silica counts as 1, as the model does
    double c[12] = {ca, mg, na, kk, cl, so4, hco3, sio2, fe, 0, sr, f};
    for (int i = 0; i < 12; ++i) {
        if (units == 0) c[i] /= gfw[i];              // mmol/L
        if (units == 1) c[i] *= charge[i] / gfw[i];  // meq/L
    }
    std::string text = padded(title) + "\n" + record(p) + concentrations({c[0], c[1], c[2], c[3], c[4], c[5]}) +
                       concentrations({c[6], c[7], c[8], c[9], c[10], c[11]});
    if (lists) text += " 1 2 5 6\n 40 41 200\n";  // 200 is out of range: warned and left out
    if (k % 11 == 1) text += option("CONC", {{17, d.next(0.001, 0.01)}, {39, d.next(0.0001, 0.001)}});
    if (k % 13 == 6) text += option("EROR", {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}});  // never converges
    if (k % 17 == 2) text += option("DELH", {{40 + k % 50, d.next(-8, 8)}});
    if (k % 31 == 5) text += option("DELH", {{70 + k % 40, 900}});  // at 95 C its log K leaves the range
    if (k % 23 == 9) text += option("TABL", {{41 + k % 60, d.next(-12, 2)}});
    if (k % 29 == 14) {
        const int reaction = k % 2 == 0 ? 13 : 45 + k % 30;  // an existing expression, or a new one
        text += option(
            "LOGK",
            {{reaction, d.next(-3, 3)}, {0, d.next(-0.01, 0.01)}, {0, d.next(-800, 800)}, {0, 0}, {0, 0}, {0, 0}});
    }
    return text + kEndRecord;
}

inline std::string variedInput(int samples) {
    std::string text;
    for (int k = 0; k < samples; ++k) text += variedSample(k);
    return text;
}

}  // namespace parallel
