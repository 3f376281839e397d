#include "zelkor/thermo/run_tables.h"


namespace zelkor {

namespace {

// Species keynumbers of the 22 input concentrations, in record order.
constexpr std::int32_t kInputSpeciesKeys[kInputSpecies] = {1,  2,  3,  4,  5,  6,  7,  35, 8,  45, 88,
                                                           62, 17, 18, 39, 51, 81, 85, 87, 90, 98, 101};

// The coefficients are single-precision numbers; the run state holds them widened to double.
struct Expression {
    std::int32_t reaction;
    float a, b, c, d, e, f;
};

// log K = A + B*T + C/T + D*T**2 + E/T**2 + F*log10(T), T in kelvin.
constexpr Expression kExpressions[kBuiltInExpressions] = {
    {13, -171.9065, -0.077993, 2839.319, 0, 0, 71.595},
    {14, 6.368, -0.016346, -3405.9, 0, 0, 0},
    {15, 39.478, -0.065927, -12355.1, 0, 0, 0},
    {19, 82.0904, 0, -3853.936, 0, 0, -29.81148},
    {22, -171.9773, -0.077993, 2903.293, 0, 0, 71.595},
    {25, 0.684, 0.0051295, 0, 0, 0, 0},
    {26, 28.6059, 0.012078, 1573.21, 0, 0, -13.2258},
    {27, 0.6322, -0.001225, -2835.76, 0, 0, 0},
    {36, 356.3094, 0.06091964, -21834.37, 0, 1684915, -126.8339},
    {69, 107.8871, 0.03252849, -5151.79, 0, 563713.9, -38.92561},
    {73, 3.106, 0, -673.6, 0, 0, 0},
    {74, 0.991, 0.00667, 0, 0, 0, 0},
    {75, 2.319, -0.011056, 0, 0.000022981, 0, 0},
    {78, 1209.12, 0.31294, -34765.05, 0, 0, -478.782},
    {79, -1228.732, -0.29944, 35512.75, 0, 0, 485.818},
    {90, -5.3505, 0.0183412, 557.2461, 0, 0, 0},
    {92, 11.17, -0.02386, -3279, 0, 0, 0},
    {143, 155.0305, 0, -7239.594, 0, 0, -56.58638},
    {144, 73.415, 0, -3603.341, 0, 0, -27.4437},
    {149, -3.248, 0.014867, 0, 0, 0, 0},
    {153, -606.522, -0.097611, 31286, 0, -2170870, 218.68434},
    {170, -1.019, 0.012826, 0, 0, 0, 0},
};

}  // namespace

void setStartOfRun(RunState& s) {
    s.NUMSP = kSpecies;
    s.NUMRX = kReactions;
    RunTables& t = s.tables;
    t.IDLDONE = 0;
    t.NDHALT = 0;
    t.NLKALT = 0;
    t.DHALT.fill(0);
    t.LKALT.fill(0);
    for (int k = 1; k <= kInputSpecies; ++k) t.INSP(k) = kInputSpeciesKeys[k - 1];

    t.NANAL = kBuiltInExpressions;
    t.ANLIST.fill(0);
    t.COEF.fill(0.0);
    for (int k = 1; k <= kBuiltInExpressions; ++k) {
        const Expression& x = kExpressions[k - 1];
        t.ANLIST(k) = x.reaction;
        const float coef[6] = {x.a, x.b, x.c, x.d, x.e, x.f};
        for (int j = 1; j <= 6; ++j) t.COEF(j, x.reaction) = coef[j - 1];
    }
}

}  // namespace zelkor
