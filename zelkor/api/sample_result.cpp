#include "zelkor/api/sample_result.h"

#include <cmath>
#include <vector>

#include "format/sentinels.h"
#include "zelkor/core/speciate.h"

#include "zelkor/core/conductivity.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"

namespace zelkor::api {

namespace {

using input_format::kNoPe;
constexpr double kNoEh = input_format::kEhNotMeasured;

std::optional<double> present(double v, double absentFrom) {
    if (v >= absentFrom) return std::nullopt;
    return v;
}

std::string name(const Name& n) { return std::string(n.trimmed()); }

// The last paragraph of a text (its last run of non-blank lines), on one line.
std::string lastParagraph(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    auto blank = [](std::string_view l) { return l.find_first_not_of(' ') == std::string_view::npos; };
    std::size_t last = lines.size();
    while (last > 0 && blank(lines[last - 1])) --last;
    std::size_t first = last;
    while (first > 0 && !blank(lines[first - 1])) --first;
    std::string out;
    for (std::size_t i = first; i < last; ++i) {
        const std::string_view l = lines[i];
        const std::size_t from = l.find_first_not_of(' ');
        if (!out.empty()) out += ' ';
        out += l.substr(from, l.find_last_not_of(' ') - from + 1);
    }
    return out;
}

// Why a sample the computation ended was not reported in full.
std::string reasonText(const RunState& s) {
    using core::Reason;
    const core::Outcome& o = s.sp.outcome;
    switch (o.reason) {
        case Reason::IterationLimit: return "no convergence within " + std::to_string(core::kIterationLimit) + " iterations";
        case Reason::WaterActivity: return "water activity not positive";
        case Reason::UnknownUnits: return "units of concentration not known";
        case Reason::NegativeConcentration: return "negative concentration of " + name(s.db.NSPEC(o.species));
        case Reason::NoDensity: return "density not positive";
        case Reason::NoWater: return "dissolved solids leave no water";
        case Reason::DataChecks: return "pH or cation-anion balance out of range";
        case Reason::None: break;
    }
    return {};
}

Description describe(const RunState& s) {
    const SolutionDescription v = describeSolution(s);
    const Speciation& sp = s.sp;
    Description d;
    d.waterActivity = sp.AH2O;
    d.epmcatAnalytical = s.sample.EPMCAT;
    d.epmcatComputed = v.EPMCATC;
    d.epmanAnalytical = s.sample.EPMAN;
    d.epmanComputed = v.EPMANC;
    d.ph = s.sample.PH;
    d.temperature = s.sample.TEMP;
    d.density = s.sample.DENS;
    d.pco2 = v.PCO2;
    d.logPco2 = v.LOGPCO2;
    d.po2 = sp.ACT(species::O2);
    d.pch4 = sp.ACT(species::CH4);
    d.co2Total = v.CO2TOT;
    d.ionicStrength = sp.MU;
    d.tds = s.sample.TDS;
    d.totalAlkalinity = v.TOTALK;
    d.carbonateAlkalinity = v.CARBALK;
    d.electricalBalance = v.ELECT;
    std::vector<core::IonMolality> ions;
    ions.reserve(kSpecies);
    for (int k = 1; k <= kSpecies; ++k) ions.push_back({k, sp.M(k)});
    d.specificConductance = core::specificConductance(ions, sp.MU);
    const double sums = d.epmcatAnalytical + d.epmanAnalytical;
    if (sums > 0) d.chargeBalance = 100 * (d.epmcatAnalytical - d.epmanAnalytical) / sums;
    d.eh = present(s.sample.EH, kNoEh);
    d.pe = present(sp.PE, kNoPe);
    if (d.pe) d.equivalentEh = v.EQEH;
    d.peSulfide = present(sp.PES, kNoPe);
    d.peDissolvedOxygen = present(sp.PEDOX, kNoPe);
    d.peSato = present(sp.PESATO, kNoPe);
    return d;
}

// The distribution of species, as the report lists it.
std::vector<Species> listedSpecies(const RunState& s) {
    std::vector<Species> out;
    out.reserve(SPECIESORDER.size());
    for (int k : SPECIESORDER) {
        const double m = s.sp.M(k);
        const double logAct = listedLogActivity(s.sp.ACT(k));
        if (!speciesListed(s, k, m)) continue;
        out.push_back({k, name(s.db.NSPEC(k)), s.db.Z(k), speciesPpm(s, k, m), m, s.sp.ACT(k), logAct, s.sp.GAMMA(k)});
    }
    return out;
}

std::vector<Mineral> listedMinerals(const RunState& s) {
    Keyed<double, kReactions> LOGIAP;
    core::logIonActivityProducts(s.sample.PH, s.sp, LOGIAP);
    std::vector<Mineral> out;
    out.reserve(PHASEORDER.size());
    for (int r : PHASEORDER) {
        if (!mineralListed(s, r)) continue;
        const SaturationLine l = saturationLine(s, LOGIAP, r);
        if (l.form == SaturationLine::Form::None) continue;
        Mineral m;
        m.keynumber = r;
        m.name = name(s.db.NREACT(r));
        m.logIap = l.LOGIAP;
        m.logKt = l.LOGKT;
        if (l.form == SaturationLine::Form::Full) {
            m.iap = l.IAP;
            m.kt = l.KT;
        }
        // The report leaves these out; their log IAP is still a value.
        if (l.noConstant)
            m.note = "no constant";
        else
            m.si = l.SI;
        out.push_back(std::move(m));
    }
    return out;
}

// The analytical totals were set when the units were converted; the report
// lists the species with a total above 0.
std::vector<Total> inputTotals(const RunState& s) {
    std::vector<Total> out;
    out.reserve(kInputSpecies);
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = s.tables.INSP(k);
        if (!(s.sample.CONCIN(i) > 0)) continue;
        out.push_back({i, name(s.db.NSPEC(i)), s.db.Z(i), s.sample.ANALM(i), s.sample.LOGM(i), s.sample.MGL(i),
                       s.db.GFW(i)});
    }
    return out;
}

MoleRatios ratios(const RunState& s) {
    static constexpr const char* kRatioNames[10] = {"CL/CA", "CL/MG",  "CL/NA",   "CL/K",  "CL/AL",
                                                    "CL/FE", "CL/SO4", "CL/HCO3", "CA/MG", "NA/K"};
    static constexpr const char* kLogNames[8] = {"LOG CA/H2", "LOG MG/H2", "LOG NA/H1", "LOG K/H1",
                                                 "LOG AL/H3", "LOG FE/H2", "LOG CA/MG", "LOG NA/K"};
    const zelkor::MoleRatios r = core::moleRatiosOf(s.sample, s.sp);
    MoleRatios out;
    out.analytical.reserve(10);
    out.computed.reserve(10);
    out.logActivity.reserve(8);
    for (int i = 1; i <= 10; ++i) {
        out.analytical.emplace_back(kRatioNames[i - 1], r.RATANAL(i));
        out.computed.emplace_back(kRatioNames[i - 1], r.RATCOMP(i));
    }
    for (int i = 1; i <= 8; ++i) out.logActivity.emplace_back(kLogNames[i - 1], r.RATLOG(i));
    return out;
}

}  // namespace

Result sampleResult(const RunState& s, SampleStart start, SampleEnd end, std::string report, std::string console) {
    Result r;
    r.title = std::string(s.sample.TITLE.trimmed());
    r.report = std::move(report);
    r.console = std::move(console);
    if (start != SampleStart::Ready) {
        r.status = Status::Rejected;
        r.message = lastParagraph(r.console);
        return r;
    }
    r.iterations = s.sp.ITER;
    switch (end) {
        case SampleEnd::Rejected:
            r.status = Status::Rejected;
            r.message = reasonText(s);
            return r;
        case SampleEnd::NotConverged:
            r.status = Status::NotConverged;
            r.totals = inputTotals(s);
            r.message = reasonText(s);
            return r;
        case SampleEnd::Converged: break;
    }
    r.status = Status::Converged;
    r.totals = inputTotals(s);
    r.description = describe(s);
    r.species = listedSpecies(s);
    r.moleRatios = ratios(s);
    r.saturation = listedMinerals(s);
    return r;
}

}  // namespace zelkor::api
