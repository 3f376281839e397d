// The whole report of a small water, print then sat, line for line.
//
// Working of the values (25 degrees C, TK = 298.16, TDSPPM = 0):
//   charge: cations 2(0.002) + 0.001 = 0.005, anions 0.001 + 2(0.0005) + 0.002
//     = 0.004 mol/kg, so EPMCATC 5.00, EPMANC 4.00 and ELECT 1.000E+00 meq.
//   CO2 TOT = M(7) + M(86) = 0.003; log KH(298.16 K) = -1.46806 (the
//     Plummer-Busenberg value for 25 C, -1.468), PCO2 = 1E-3 / 10^-1.46806
//     = 2.938080E-02, log -1.5319.
//   EQEH = 2.3025851 * 8.456 * 0.00198719 * 298.16 / 23.0603 = 0.5003 V.
//   PPM = GFW * M * 1000, e.g. calcium 40.08 * 0.002 * 1000 = 80.16.
//   Ratios: absent MG, K, AL, FE floored at 1E-30, so CL/MG = 0.001/1E-30 =
//     1E27 and LOG MG/H2 = 2(7.5) - 30 = -15; LOG CA/H2 = 15 + log 0.0015
//     = 12.1761; LOG NA/K = log 0.0009 + 30 = 26.9542.
//   Saturation: L(1) = log 0.0015, L(6) = log 0.0003, so log IAP(18) =
//     log 4.5E-7 = -6.347, minus log KT -4.36 gives -1.987; reaction 19 adds
//     2 LAH2O = -0.0004; reaction 67 adds 10 LAH2O and, its constant being
//     marked out of range, gets the short line. Every other reaction needs a
//     species that is absent (log activity -20000) and is left out.
#include <gtest/gtest.h>

#include "tests/report/report_fixture.h"
#include "zelkor/report/converged_report.h"

namespace reporttest {
namespace {

using CompleteReport = ReportTest;

TEST_F(CompleteReport, SmallWaterLineForLine) {
    fillSmallWater();
    zelkor::writeSolutionReport(s);
    zelkor::writeSaturationIndices(s);

    const std::vector<std::string> expected = {
        "",
        " TEST WATER                                                                      ",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "                      ****DESCRIPTION OF SOLUTION ****",
        "",
        "          ANAL.     COMP.         PH           ACTIVITY H2O =   .9995",
        " EPMCAT     4.10      5.00       7.500         PCO2=  2.938080E-02",
        " EPMAN      2.95      4.00                     LOG PCO2 =  -1.5319",
        "                              TEMPERATURE      PO2 =  0.000000E+00",
        " EH =  .5000  PE =   8.456     25.00 DEG C     PCH4 =  1.500000E-10",
        " PE CALC S =  100.000                          CO2 TOT =  3.000000E-03",
        " PE CALC DOX=100.000         IONIC STRENGTH    DENSITY =   1.0000",
        " PE SATO DOX=100.000          7.500000E-03     TDS =     123.4MG/L",
        " TOT ALK =  2.000E+00 MEQ                      CARB ALK =  2.000E+00 MEQ",
        " ELECT   =  1.000E+00 MEQ",
        "",
        " IN COMPUTING THE DISTRIBUTION OF SPECIES,",
        " PE =   8.456     EQUIVALENT EH =   .500VOLTS",
        "",
        "",
        "",
        "",
        "",
        "                         -----------------------",
        "                         DISTRIBUTION OF SPECIES",
        "                         -----------------------",
        "",
        "  I  SPECIES         PPM       MOLALITY   ACTIVITY    LOG ACT    GAMMA",
        "",
        "   1 CA        2  8.0160E+01  2.0000E-03  1.5000E-03  -2.824  7.5000E-01",
        "   3 NA        1  2.2990E+01  1.0000E-03  9.0000E-04  -3.046  9.0000E-01",
        "   5 CL       -1  3.5453E+01  1.0000E-03  9.0000E-04  -3.046  9.0000E-01",
        "   6 SO4      -2  4.8030E+01  5.0000E-04  3.0000E-04  -3.523  6.0000E-01",
        "   7 HCO3     -1  1.2203E+02  2.0000E-03  1.8000E-03  -2.745  9.0000E-01",
        "  86 H2CO3     0  6.2025E+01  1.0000E-03  1.0000E-03  -3.000  1.0000E+00",
        "",
        "",
        "",
        "",
        "",
        "   MOLE RATIOS FROM         MOLE RATIOS FROM",
        "  ANALYTICAL MOLALITY       COMPUTED MOLALITY       LOG ACTIVITY RATIOS",
        " ---------------------    ---------------------    ---------------------    ",
        " CL/CA   =  5.0000E-01    CL/CA   =  5.0000E-01    LOG CA/H2 =   12.1761",
        " CL/MG   =  1.0000E+27    CL/MG   =  1.0000E+27    LOG MG/H2 =  -15.0000",
        " CL/NA   =  1.0000E+00    CL/NA   =  1.0000E+00    LOG NA/H1 =    4.4542",
        " CL/K    =  1.0000E+27    CL/K    =  1.0000E+27    LOG K/H1  =  -22.5000",
        " CL/AL   =  1.0000E+27    CL/AL   =  1.0000E+27    LOG AL/H3 =   -7.5000",
        " CL/FE   =  1.0000E+27    CL/FE   =  1.0000E+27    LOG FE/H2 =  -15.0000",
        " CL/SO4  =  2.0000E+00    CL/SO4  =  2.0000E+00    LOG CA/MG =   27.1761",
        " CL/HCO3 =  5.0000E-01    CL/HCO3 =  5.0000E-01    LOG NA/K  =   26.9542",
        " CA/MG   =  2.0000E+27    CA/MG   =  2.0000E+27",
        " NA/K    =  1.0000E+27    NA/K    =  1.0000E+27",
        "",
        " TEST WATER                                                                      ",
        "",
        "",
        "",
        "",
        "",
        "      PHASE      IAP       KT      LOG IAP  LOG KT    IAP/KT  LOG IAP/KT",
        "",
        "  18 ANHYDRIT 4.500E-07 4.365E-05   -6.347   -4.360  1.031E-02   -1.987",
        "  19 GYPSUM   4.496E-07 2.630E-05   -6.347   -4.580  1.709E-02   -1.767",
        "  65 HALITE   8.100E-07 3.819E+01   -6.092    1.582  2.121E-08   -7.674",
        "  67 MIRABILI                       -9.616   -1.114              -8.502",
        "  59 NAHCOLIT 1.620E-06 2.831E-01   -5.790    -.548  5.722E-06   -5.242",
        "  66 THENARDI 2.430E-10 6.622E-01   -9.614    -.179  3.669E-10   -9.435",
    };
    const std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), expected.size()) << report.text();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(s.report.DISREGARDED, 0);
}

}  // namespace
}  // namespace reporttest
