#include <cmath>

#include "zelkor/speciation/iteration.h"

namespace zelkor {

namespace {

struct TotalSlot {
    Total k;
    int species;
};
// Where each analytical total is delivered by the preparation.
constexpr TotalSlot kTotalSlots[] = {
    {Total::Silica, species::SIO2_TOT}, {Total::Calcium, species::CA},     {Total::Magnesium, species::MG},
    {Total::Potassium, species::K},     {Total::Sodium, species::NA},      {Total::Sulfate, species::SO4},
    {Total::Iron, species::FE},         {Total::Phosphate, species::PO4},  {Total::Aluminium, species::AL},
    {Total::Fluoride, species::F},      {Total::Boron, species::B_TOT},    {Total::Lithium, species::LI},
    {Total::Ammonium, species::NH4},    {Total::Strontium, species::SR},   {Total::Barium, species::BA},
    {Total::Chloride, species::CL},     {Total::Manganese, species::MN},
};

void startCarbonate(RunState& s) {
    auto& sp = s.sp;
    const auto& KT = s.derived.KT;
    const double H = sp.AHINV;
    if (s.sample.CORALK != 2) {
        const double r = 2 * H / (KT(69) * sp.GAMMA(18));
        sp.M(7) = sp.ALKIN / (sp.GAMMA(7) * r + 1);
        sp.ACT(7) = sp.GAMMA(7) * sp.M(7);
        sp.M(18) = sp.ACT(7) * r / 2;
        sp.M(86) = sp.ACT(7) * KT(36) / (sp.GAMMA(86) * H);
    } else {
        sp.M(7) = sp.ALKIN / ((KT(36) / (H * sp.GAMMA(86)) + H / (sp.GAMMA(18) * KT(69))) * sp.GAMMA(7) + 1);
        sp.M(18) = sp.GAMMA(7) * sp.M(7) * H / (KT(69) * sp.GAMMA(18));
        sp.M(86) = sp.GAMMA(7) * sp.M(7) * KT(36) / (sp.GAMMA(86) * H);
        sp.ACT(7) = sp.GAMMA(7) * sp.M(7);
    }
    sp.ACT(18) = sp.GAMMA(18) * sp.M(18);
    sp.ACT(86) = sp.GAMMA(86) * sp.M(86);
}

void startPhosphate(RunState& s) {
    auto& sp = s.sp;
    const auto& KT = s.derived.KT;
    const double H = sp.AHINV;
    sp.M(45) = sp.TOT(Total::Phosphate) / (sp.GAMMA(45) * KT(17) / ((H * H) * sp.GAMMA(48)) +
                            KT(16) * sp.GAMMA(45) / (sp.GAMMA(47) * H) + 1);
    sp.ACT(45) = sp.GAMMA(45) * sp.M(45);
    sp.ACT(47) = sp.ACT(45) * KT(16) / H;
    sp.M(47) = sp.ACT(47) / sp.GAMMA(47);
    sp.ACT(48) = sp.ACT(45) * KT(17) / (H * H);
    sp.M(48) = sp.ACT(48) / sp.GAMMA(48);
}

}  // namespace

void set(RunState& s) {
    auto& sp = s.sp;
    sp.AH2O = 1;
    sp.GAMMA.fill(1.0);

    sp.ALKIN = 2 * sp.M(18) + sp.M(7);
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (s.sample.CORALK == 2) sp.ALKIN = sp.M(18) + sp.M(7) + sp.M(86);

    for (const TotalSlot& t : kTotalSlots) sp.TOT(t.k) = sp.M(t.species);
    // These slots only carried the silica and boron inputs.
    sp.M(35) = 0;
    sp.M(87) = 0;

    sp.AHINV = std::pow(10.0, s.sample.PH);
    sp.ACT(64) = std::pow(10.0, -s.sample.PH);
    for (int i : {5, 6, 62, 85, 98}) sp.ACT(i) = sp.GAMMA(i) * sp.M(i);

    sp.ACT(27) = s.derived.KW * sp.AH2O * sp.AHINV;
    sp.M(27) = sp.ACT(27) / sp.GAMMA(27);
    sp.M(64) = 1 / (sp.GAMMA(64) * sp.AHINV);
    sp.ACT(63) = s.derived.KT(90) * sp.ACT(6) / sp.AHINV;
    sp.M(63) = sp.ACT(63) / sp.GAMMA(63);

    startCarbonate(s);
    startPhosphate(s);
    sp.ITER = 0;
}

}  // namespace zelkor
