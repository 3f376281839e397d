// Eh and the starting pe, the opening report blocks and the data checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/speciation/sample_fixture.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"
#include "zelkor/run/classic_iteration.h"
#include "zelkor/core/redox.h"

namespace {

using speciation_test::Sample;
using zelkor::f32;

// pe per volt at 25 C: FARAD / (RGAS * LN10 * 298.16) = 1 / 0.05916155.
constexpr double kPePerVolt25 = 1 / 0.05916155;

struct EhCase {
    const char* name;
    double eh, ehcal, zobell;
    double expectEh;
};

const EhCase kEhCases[] = {
    {"calomelOnly", 99, 0.2, 99, 0.444},          // 0.2 + 0.244
    {"calomelAndZobell", 99, 0.2, 0.185, 0.444},  // 0.2 + 0.429 - 0.185
    {"correctedWins", 0.3, 0.2, 0.185, 0.3},
    {"zobellAtNineIsAReading", 99, 0.2, 9.0, 0.2 + 0.429 - 9.0},
};

TEST(EhToPe, CorrectionOfTheCalomelReading) {
    for (const EhCase& c : kEhCases) {
        SCOPED_TRACE(c.name);
        Sample t;
        t.s.sample.EH = c.eh;
        t.s.sample.EHCAL = c.ehcal;
        t.s.sample.ZOBELL = c.zobell;
        t.s.sample.PECALC = zelkor::PeSource::Eh;
        EXPECT_FALSE(zelkor::ehToPe(t.s));
        EXPECT_NEAR(t.s.sample.EH, c.expectEh, 1e-7);
        EXPECT_NEAR(t.s.sample.PEEH, c.expectEh * kPePerVolt25, 1e-6 * std::fabs(c.expectEh * kPePerVolt25));
    }
}

TEST(EhToPe, CalomelCorrectionFollowsTheTemperature) {
    Sample t;
    t.s.sample.TEMP = 15;
    t.s.derived.TK = f32(273.16) + 15;
    t.s.sample.EHCAL = 0.2;
    zelkor::ehToPe(t.s);
    EXPECT_NEAR(t.s.sample.EH, 0.2 + 0.244 + 0.00086 * 10, 1e-7);
}

TEST(EhToPe, NoEhGivesPe100AndPeehMarksItMissing) {
    Sample t;
    t.s.sample.PECALC = zelkor::PeSource::Eh;
    zelkor::settleRedoxAndCheck(t.s);
    EXPECT_EQ(t.s.sample.PEEH, 100.0);
    EXPECT_EQ(t.s.sp.PE, 100.0);
    EXPECT_EQ(t.s.sample.EH, 99.0);
}

TEST(EhToPe, IronOrManganeseWithoutRedoxSetsPeZeroWithOneWarning) {
    const char* kWarning =
        "     IRON AND/OR MANGANESE HAVE BEEN SPECIFIED WITHOUT REDOX\n"
        "     INFORMATION, PE HAS BEEN SET TO ZERO\n\n";
    for (int which : {8, 101, 0}) {
        Sample t;
        t.s.sample.PECALC = zelkor::PeSource::None;
        t.s.sample.ANALM(8) = 1e-5;
        t.s.sample.ANALM(101) = 1e-6;
        if (which == 8) t.s.sample.ANALM(101) = 0;
        if (which == 101) t.s.sample.ANALM(8) = 0;
        zelkor::settleRedoxAndCheck(t.s);
        EXPECT_EQ(t.s.sp.PE, 0.0);
        const std::string& r = t.report.text();
        EXPECT_EQ(r.rfind(kWarning, 0), 0u) << r;
        EXPECT_EQ(r.find("SET TO ZERO", std::string(kWarning).size()), std::string::npos);
    }
    Sample none;
    none.s.sample.PECALC = zelkor::PeSource::None;
    zelkor::settleRedoxAndCheck(none.s);
    EXPECT_EQ(none.s.sp.PE, 100.0);
    EXPECT_EQ(none.report.text().find("SET TO ZERO"), std::string::npos);
}

// A pe left by an earlier sample must not stand for these sources: they start from "none".
TEST(EhToPe, ComputedSourcesStartFromNoPe) {
    for (int pecalc : {2, 3, 4, 7}) {
        Sample t;
        t.s.sp.PE = 3.25;
        t.s.sample.PECALC = static_cast<zelkor::PeSource>(pecalc);
        t.s.sample.EH = 0.3;
        zelkor::settleRedoxAndCheck(t.s);
        EXPECT_EQ(t.s.sp.PE, 100.0) << pecalc;
    }
    Sample fromEh;
    fromEh.s.sample.PECALC = zelkor::PeSource::Eh;
    fromEh.s.sample.EH = 0.3;
    zelkor::settleRedoxAndCheck(fromEh.s);
    EXPECT_NEAR(fromEh.s.sp.PE, 0.3 * kPePerVolt25, 1e-5);
}

struct CheckCase {
    double ph, epmcat, epman;
    int errchk;
    bool rejected;
};

// Balance B = 100 (C - A) / (C + A + 1).
const CheckCase kCheckCases[] = {
    {3.0, 0, 0, 0, false},  // pH limits pass, B = 0
    {11.0, 0, 0, 0, false}, {2.99, 0, 0, 0, true},
    {11.01, 0, 0, 0, true}, {7.0, 10, 6, 0, false},  // B = 400 / 17 = 23.5
    {7.0, 10, 5, 0, true},                           // B = 500 / 16 = 31.25
    {7.0, 5, 10, 0, true},                           // B = -31.25
    {2.0, 10, 1, 1, false},                          // checks switched off
};

TEST(DataChecks, PhRangeAndChargeBalance) {
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(testing::Message() << "pH " << c.ph << " cations " << c.epmcat << " anions " << c.epman);
        Sample t;
        t.s.sample.PH = c.ph;
        t.s.sample.EPMCAT = c.epmcat;
        t.s.sample.EPMAN = c.epman;
        t.s.sample.ERRCHK = c.errchk;
        zelkor::settleRedoxAndCheck(t.s);
        EXPECT_EQ(t.s.ISKIP, c.rejected ? 1 : 0);
        const bool message = t.report.text().find(
                                 "\n  WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE\n"
                                 "            ...CALCULATION TERMINATED\n") != std::string::npos;
        EXPECT_EQ(message, c.rejected);
        // A rejected sample never reaches A and B.
        EXPECT_EQ(t.s.derived.DHAA == 0, c.rejected);
    }
}

TEST(DataChecks, BalanceThresholdIsThirtyPercent) {
    // 100 * 3 / 10 = 30 exactly passes; 100 * 3.1 / 10.1 = 30.7 fails.
    Sample pass;
    pass.s.sample.EPMCAT = 6;
    pass.s.sample.EPMAN = 3;
    zelkor::settleRedoxAndCheck(pass.s);
    EXPECT_EQ(pass.s.ISKIP, 0);
    Sample fail;
    fail.s.sample.EPMCAT = 6.1;
    fail.s.sample.EPMAN = 3;
    zelkor::settleRedoxAndCheck(fail.s);
    EXPECT_EQ(fail.s.ISKIP, 1);
}

// Na and Cl at 0.001 mol/kg, 25 C, pH 7, calomel 0.2 V, units MOLE/KG, no
// correction, pe from Eh. Dissolved solids 58.439385 ppm: W = 0.99994156, so
// MGL(Na) = 22.98846, MGL(Cl) = 35.45093 and EPMCAT = EPMAN = 0.99994.
// PEEH = 0.444 / 0.0591615 = 7.50488.
TEST(InitialSolutionReport, BlocksCharacterForCharacter) {
    Sample t;
    auto& s = t.s;
    s.db.NSPEC(3).set("NA");
    s.db.NSPEC(5).set("CL");
    s.sample.FLAG = 4;
    s.sample.PECALC = zelkor::PeSource::Eh;
    s.sample.EHCAL = 0.2;
    s.sample.CONCIN(3) = 0.001;
    s.sample.CONCIN(5) = 0.001;
    t.prepare();
    ASSERT_EQ(s.ISKIP, 0);
    const std::string expected =
        "\n\n\n"
        "                              ----------------\n"
        "                              INITIAL SOLUTION\n"
        "                              ----------------\n"
        "\n\n\n"
        "          TEMPERATURE =  25.00 DEGREES C    PH =  7.000\n"
        "          ANALYTICAL EPMCAT =    1.000    ANALYTICAL EPMAN =    1.000\n"
        "\n\n"
        "     ***** OXIDATION - REDUCTION *****\n"
        "\n\n"
        " DISSOLVED OXYGEN =   .000 MG/L\n"
        " EH MEASURED WITH CALOMEL =   .2000 VOLTS         FLAG CORALK PECALC IDAVES\n"
        " MEASURED EH OF ZOBELL SOLUTION = 99.0000 VOLTS     4    1      1      0\n"
        " CORRECTED EH =   .4440 VOLTS\n"
        " PE COMPUTED FROM CORRECTED EH =   7.505\n"
        "\n"
        "\n\n\n"
        "               *** TOTAL CONCENTRATIONS OF INPUT SPECIES ***\n"
        "\n"
        "                         TOTAL             LOG TOTAL            TOTAL\n"
        "        SPECIES        MOLALITY            MOLALITY           MG/LITRE\n"
        "        -------        --------            --------           --------\n"
        "\n"
        "        NA        1    1.00000E-03           -3.0000         2.29885E+01\n"
        "        CL       -1    1.00000E-03           -3.0000         3.54509E+01\n"
        "\n\n\n"
        "\n\n\n"
        "\n\n\n"
        "                      *** CONVERGENCE ITERATIONS ***\n"
        "\n"
        " ITERATION  S1-ANALCO3   S2-SO4TOT    S3-FTOT     S4-PTOT    S5-CLTOT\n"
        "\n";
    EXPECT_EQ(t.report.text(), expected);
    EXPECT_NEAR(s.sp.PE, 7.504875, 1e-6);
}

TEST(InitialSolutionReport, IterationHeadingLeftOutWhenAsked) {
    Sample t;
    t.s.sample.IDEL(2) = 1;
    zelkor::settleRedoxAndCheck(t.s);
    EXPECT_EQ(t.report.text().find("CONVERGENCE ITERATIONS"), std::string::npos);
    // The report still ends with the two "(//)" after the input totals.
    const std::string& r = t.report.text();
    EXPECT_EQ(r.substr(r.size() - 7), "\n\n\n\n\n\n\n");
}

}  // namespace
