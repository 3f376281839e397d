#include "zelkor/core/phases.h"

#include <cmath>

#include "format/keynumbers.h"
#include "format/sentinels.h"
#include "zelkor/core/gases.h"

namespace zelkor::core {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

const iap::Formula* formulaOf(int r) {
    for (const iap::Formula& f : iap::FORMULAS)
        if (f.reaction == r) return &f;
    return nullptr;
}

bool isRedox(int r) {
    for (int x : REDOXPHASES)
        if (x == r) return true;
    return false;
}

}  // namespace

int totalSlotOf(int s) {
    switch (s) {
        case species::CA: return species::CA;
        case species::MG: return species::MG;
        case species::NA: return species::NA;
        case species::K: return species::K;
        case species::CL: return species::CL;
        case species::SO4: return species::SO4;
        case species::HCO3:
        case species::CO3: return species::HCO3;
        case species::FE:
        case species::FE_P3: return species::FE;
        case species::H4SIO4: return species::SIO2_TOT;
        case species::PO4:
        case species::HPO4: return species::PO4;
        case species::AL:
        case species::AL_OH_4_M: return species::AL;
        case species::F: return species::F;
        case species::HS_M: return species::H2S_TOT;
        case species::SR: return species::SR;
        case species::BA: return species::BA;
        case species::MN:
        case species::MN_P3: return species::MN;
        default: return 0;
    }
}

std::optional<Gas> gasNamed(std::string_view name) {
    const std::string_view want = trimmed(name);
    if (sameName(want, "CO2")) return Gas::CO2;
    if (sameName(want, "O2")) return Gas::O2;
    return std::nullopt;
}

int mineralNamed(const ThermoData& db, std::string_view name) {
    const std::string_view want = trimmed(name);
    if (want.empty()) return 0;
    for (const iap::Formula& f : iap::FORMULAS)
        if (sameName(db.NREACT(f.reaction).trimmed(), want)) return f.reaction;
    return 0;
}

MineralProblem mineralPhase(const ThermoData& db, int r, MineralPhase& out) {
    const iap::Formula* f = r >= 1 && r <= kReactions ? formulaOf(r) : nullptr;
    if (f == nullptr) return MineralProblem::Unknown;
    if (std::abs(db.LOGKTO(r) - input_format::kPlaceholderLogK) < 5e-4) return MineralProblem::NoConstant;
    out = MineralPhase{};
    out.reaction = r;
    out.redox = isRedox(r);
    for (int i = 0; i < f->count; ++i) {
        const iap::Term& t = f->terms[static_cast<std::size_t>(i)];
        if (t.slot == iap::kSlotLW || t.slot == iap::kSlotLY) return MineralProblem::Exchange;
        if (t.slot == iap::kSlotPE) return MineralProblem::Electrons;
        if (t.slot >= LSPECIES.size()) continue;  // water and pH: the balances carry them
        const int s = LSPECIES[t.slot];
        out.stoichiometricSum += t.c;
        const int slot = totalSlotOf(s);
        if (slot != 0) out.adds(slot) += t.c;
    }
    return MineralProblem::None;
}

}  // namespace zelkor::core
