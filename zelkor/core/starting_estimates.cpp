#include <cmath>

#include "format/sentinels.h"
#include "zelkor/core/iteration.h"
#include "zelkor/core/redox.h"

namespace zelkor::core {

namespace {

struct TotalSlot {
    Total k;
    int species;
};
// Where each analytical total is delivered by the preparation.
constexpr TotalSlot kTotalSlots[] = {
    {Total::Silica, species::SIO2_TOT}, {Total::Calcium, species::CA},    {Total::Magnesium, species::MG},
    {Total::Potassium, species::K},     {Total::Sodium, species::NA},     {Total::Sulfate, species::SO4},
    {Total::Iron, species::FE},         {Total::Phosphate, species::PO4}, {Total::Aluminium, species::AL},
    {Total::Fluoride, species::F},      {Total::Boron, species::B_TOT},   {Total::Lithium, species::LI},
    {Total::Ammonium, species::NH4},    {Total::Strontium, species::SR},  {Total::Barium, species::BA},
    {Total::Chloride, species::CL},     {Total::Manganese, species::MN},
};

void startCarbonate(const Inputs& in, Speciation& sp) {
    const auto& KT = in.k.KT;
    const double H = sp.AHINV;
    if (in.w.CORALK != Alkalinity::TotalCarbon) {
        const double r = 2 * H / (KT(reaction::HCO3) * sp.GAMMA(species::CO3));
        sp.M(species::HCO3) = sp.ALKIN / (sp.GAMMA(species::HCO3) * r + 1);
        sp.ACT(species::HCO3) = sp.GAMMA(species::HCO3) * sp.M(species::HCO3);
        sp.M(species::CO3) = sp.ACT(species::HCO3) * r / 2;
        sp.M(species::H2CO3) = sp.ACT(species::HCO3) * KT(reaction::H2CO3) / (sp.GAMMA(species::H2CO3) * H);
    } else {
        sp.M(species::HCO3) = sp.ALKIN / ((KT(reaction::H2CO3) / (H * sp.GAMMA(species::H2CO3)) +
                                           H / (sp.GAMMA(species::CO3) * KT(reaction::HCO3))) *
                                              sp.GAMMA(species::HCO3) +
                                          1);
        sp.M(species::CO3) =
            sp.GAMMA(species::HCO3) * sp.M(species::HCO3) * H / (KT(reaction::HCO3) * sp.GAMMA(species::CO3));
        sp.M(species::H2CO3) =
            sp.GAMMA(species::HCO3) * sp.M(species::HCO3) * KT(reaction::H2CO3) / (sp.GAMMA(species::H2CO3) * H);
        sp.ACT(species::HCO3) = sp.GAMMA(species::HCO3) * sp.M(species::HCO3);
    }
    sp.ACT(species::CO3) = sp.GAMMA(species::CO3) * sp.M(species::CO3);
    sp.ACT(species::H2CO3) = sp.GAMMA(species::H2CO3) * sp.M(species::H2CO3);
}

void startPhosphate(const Inputs& in, Speciation& sp) {
    const auto& KT = in.k.KT;
    const double H = sp.AHINV;
    sp.M(species::PO4) = sp.TOT(Total::Phosphate) /
                         (sp.GAMMA(species::PO4) * KT(reaction::H2PO4) / ((H * H) * sp.GAMMA(species::H2PO4)) +
                          KT(reaction::HPO4) * sp.GAMMA(species::PO4) / (sp.GAMMA(species::HPO4) * H) + 1);
    sp.ACT(species::PO4) = sp.GAMMA(species::PO4) * sp.M(species::PO4);
    sp.ACT(species::HPO4) = sp.ACT(species::PO4) * KT(reaction::HPO4) / H;
    sp.M(species::HPO4) = sp.ACT(species::HPO4) / sp.GAMMA(species::HPO4);
    sp.ACT(species::H2PO4) = sp.ACT(species::PO4) * KT(reaction::H2PO4) / (H * H);
    sp.M(species::H2PO4) = sp.ACT(species::H2PO4) / sp.GAMMA(species::H2PO4);
}

}  // namespace

void startingEstimates(const Inputs& in, Speciation& sp) {
    sp.AH2O = 1;
    sp.GAMMA.fill(1.0);

    sp.ALKIN = 2 * sp.M(species::CO3) + sp.M(species::HCO3);
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (in.w.CORALK == Alkalinity::TotalCarbon) sp.ALKIN = sp.M(species::CO3) + sp.M(species::HCO3) + sp.M(species::H2CO3);

    for (const TotalSlot& t : kTotalSlots) sp.TOT(t.k) = sp.M(t.species);
    // These slots only carried the silica and boron inputs.
    sp.M(species::SIO2_TOT) = 0;
    sp.M(species::B_TOT) = 0;

    sp.AHINV = std::pow(10.0, in.w.PH);
    sp.ACT(species::H) = std::pow(10.0, -in.w.PH);
    for (int i : {species::CL, species::SO4, species::F, species::NO3, species::BR}) sp.ACT(i) = sp.GAMMA(i) * sp.M(i);

    sp.ACT(species::OH) = in.k.KW * sp.AH2O * sp.AHINV;
    sp.M(species::OH) = sp.ACT(species::OH) / sp.GAMMA(species::OH);
    sp.M(species::H) = 1 / (sp.GAMMA(species::H) * sp.AHINV);
    sp.ACT(species::HSO4_M) = in.k.KT(reaction::HSO4_M) * sp.ACT(species::SO4) / sp.AHINV;
    sp.M(species::HSO4_M) = sp.ACT(species::HSO4_M) / sp.GAMMA(species::HSO4_M);

    startCarbonate(in, sp);
    startPhosphate(in, sp);
    sp.ITER = 0;
}

void warmStart(const Inputs& in, Speciation& sp) {
    const Water& w = in.w;
    // The free ferrous ion carries the iron when its balance does not run:
    // scaled with the total, it stays the total.
    const double iron = sp.TOT(Total::Iron);
    sp.M(species::FE) = iron > 0 ? sp.M(species::FE) * (w.ANALM(species::FE) / iron) : w.ANALM(species::FE);
    for (const TotalSlot& t : kTotalSlots) sp.TOT(t.k) = w.ANALM(t.species);
    sp.ALKIN = 2 * w.ANALM(species::CO3) + w.ANALM(species::HCO3);
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (w.CORALK == Alkalinity::TotalCarbon)
        sp.ALKIN = w.ANALM(species::CO3) + w.ANALM(species::HCO3) + w.ANALM(species::H2CO3);
    // Inputs without a balance of their own hold their analytical molality.
    for (int i : {species::H2S_TOT, species::NO3, species::BR}) sp.M(i) = w.ANALM(i);
    for (int i : {species::NO3, species::BR}) sp.ACT(i) = sp.GAMMA(i) * sp.M(i);

    sp.AHINV = std::pow(10.0, w.PH);
    sp.ACT(species::H) = std::pow(10.0, -w.PH);
    sp.PE = startingPe(w);
    sp.PES = sp.PEDOX = sp.PESATO = input_format::kNoPe;
    sp.ACT(species::O2) = 0;
    sp.ACT(species::CH4) = 0;
    sp.LOGACH4 = 0;
    sp.ITER = 0;
    sp.NOCONV = 1;
    sp.outcome = {};
}

}  // namespace zelkor::core
