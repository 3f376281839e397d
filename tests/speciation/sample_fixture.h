#pragma once
// A run state filled by hand for the speciation tests: charges, sizes and
// formula weights of the species the tests use, every K zero unless a test
// sets it, report and console collected in memory.
#include <cmath>
#include <memory>

#include "layout/io.h"
#include "zelkor/core/f32.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"
#include "zelkor/run_state.h"

namespace speciation_test {

using zelkor::f32;

struct SpeciesData {
    int key, z;
    double size, gfw;
};

// Formula weights from the IUPAC standard atomic weights; sizes are round
// Debye-Hueckel values, enough for hand calculation.
inline constexpr SpeciesData kSpecies[] = {
    {1, 2, 6.0, 40.08},    {2, 2, 6.5, 24.305},   {3, 1, 4.0, 22.9898},  {4, 1, 3.0, 39.098},   {5, -1, 3.0, 35.453},
    {6, -2, 5.0, 96.062},  {7, -1, 4.5, 61.017},  {8, 2, 6.0, 55.847},   {14, 0, 0, 34.08},     {17, 0, 0, 34.08},
    {18, -2, 4.5, 60.009}, {27, -1, 3.5, 17.007}, {35, 0, 0, 60.085},    {39, 1, 2.5, 18.038},  {44, -1, 5.0, 119.05},
    {45, -3, 5.0, 94.971}, {47, -2, 5.0, 95.979}, {48, -1, 5.0, 96.987}, {51, 3, 9.0, 26.982},  {62, -1, 3.5, 18.998},
    {63, -1, 4.5, 97.07},  {64, 1, 9.0, 1.008},   {81, 1, 6.0, 6.941},   {85, -1, 3.0, 62.005}, {86, 0, 0, 62.025},
    {87, 0, 0, 61.833},    {88, 2, 5.0, 87.62},   {90, 2, 5.0, 137.33},  {98, -1, 3.0, 79.904}, {101, 2, 6.0, 54.938},
    {94, 0, 0, 58.443},
};

inline constexpr int kInputKeys[22] = {1, 2, 3, 4, 5, 6, 7, 35, 8, 45, 88, 62, 17, 18, 39, 51, 81, 85, 87, 90, 98, 101};

struct Sample {
    std::unique_ptr<zelkor::RunState> owned = std::make_unique<zelkor::RunState>();
    zelkor::RunState& s = *owned;
    layout::StringSink report, console;

    Sample() {
        for (const SpeciesData& d : kSpecies) {
            s.db.Z(d.key) = d.z;
            s.db.DHA(d.key) = d.size;
            s.db.GFW(d.key) = d.gfw;
        }
        for (int k = 1; k <= 22; ++k) s.tables.INSP(k) = kInputKeys[k - 1];
        s.constants.LN10 = f32(2.3025851);
        s.constants.FARAD = f32(23.0603);
        s.constants.RGAS = f32(0.00198719);
        s.sample.CONVCR.fill(f32(0.001));
        s.sample.TEMP = 25;
        s.derived.TK = f32(273.16) + 25;
        s.sample.PH = 7;
        s.sample.DENS = 1;
        s.sample.EH = 99;
        s.sample.EHCAL = 99;
        s.sample.ZOBELL = 99;
        s.sample.CORALK = zelkor::Alkalinity::NoCorrection;
        s.sp.PES = s.sp.PEDOX = s.sp.PESATO = 100;
        s.files.report = &report;
        s.files.console = &console;
    }

    // The preparation after the records: molalities, totals, redox start and checks.
    void prepare() {
        zelkor::convertUnits(s);
        zelkor::formTotals(s);
        zelkor::settleRedoxAndCheck(s);
    }

    // Sets KT and LOGKT of a reaction together.
    void setK(int reaction, double logK) {
        s.derived.LOGKT(reaction) = logK;
        s.derived.KT(reaction) = std::pow(10.0, logK);
        if (reaction == 153) s.derived.KW = s.derived.KT(153);
    }
};

}  // namespace speciation_test
