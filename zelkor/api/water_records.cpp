#include "zelkor/api/water_records.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "format/analysis_names.h"
#include "format/input_format.h"
#include "format/pe_source.h"
#include "format/sentinels.h"
#include "layout/io.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "zelkor/input/option_records.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/thermo/equilibrium_constants.h"

namespace zelkor::api {

namespace {

using input_format::Field;

[[noreturn]] void fail(std::string_view field, const std::string& what) {
    throw std::invalid_argument(std::string(field) + ": " + what);
}

std::string shown(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// What a record field holds (open bounds, format/input_format.h).
struct Room {
    double low, high;
};
constexpr Room kF73{input_format::kF73Low, input_format::kF73High};
constexpr Room kF74{input_format::kF74Low, input_format::kF74High};
constexpr Room kE125{-input_format::kE125Largest, input_format::kE125Largest};

// Every number of a water is checked here against the field that will hold it.
void checkNumber(std::string_view field, double v, Room room) {
    if (!std::isfinite(v)) fail(field, "not a finite number");
    if (!(v > room.low && v < room.high)) fail(field, shown(v) + " does not fit its field of the input file");
}

int checkCode(std::string_view field, Field kind, const std::string& text) {
    const input_format::Choice choice = *input_format::choiceOf(kind);
    const std::optional<std::int32_t> code = input_format::codeOf(choice.names, choice.largest, text);
    if (!code) fail(field, "\"" + text + "\" is not one of " + input_format::codeList(choice));
    return *code;
}

void checkKeynumbers(std::string_view field, const std::vector<int>& list, int largest, int room) {
    if (static_cast<int>(list.size()) > room) fail(field, "more than " + std::to_string(room) + " keynumbers");
    for (int k : list)
        if (k < 1 || k > largest)
            fail(field, "keynumber " + std::to_string(k) + " is outside 1.." + std::to_string(largest));
}

template <class Pairs>
void checkReactions(std::string_view field, const Pairs& pairs, int room) {
    if (static_cast<int>(pairs.size()) > room) fail(field, "more than " + std::to_string(room) + " changes");
    for (const auto& [r, value] : pairs) {
        if (r < 1 || r > kReactions)
            fail(field, "reaction " + std::to_string(r) + " is outside 1.." + std::to_string(kReactions));
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            checkNumber(field, value, kE125);
        } else {
            for (double c : value) checkNumber(field, c, kE125);
        }
    }
}

// A constituent's role; the labels a frame gives are looked up once, not
// normalised and matched against every alias water by water.
std::optional<input_format::ColumnRole> constituentRole(std::string_view name) {
    using Known = std::array<std::pair<std::string, std::optional<input_format::ColumnRole>>, input_format::kConstituentCount>;
    static const Known known = [] {
        Known all;
        for (int k = 1; k <= input_format::kConstituentCount; ++k) {
            const std::string label(input_format::constituentLabel(k));
            all[k - 1] = {label, input_format::columnRole(label)};
        }
        return all;
    }();
    for (const auto& [label, role] : known)
        if (label == name) return role;
    return input_format::columnRole(name);
}

}  // namespace

CheckedWater checkWater(const Water& w) {
    CheckedWater c;
    c.water = &w;
    if (w.title.size() > 80) fail("title", "longer than 80 characters");
    for (char ch : w.title)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            fail("title", "holds a line break or a control character");
    checkNumber("temperature", w.temperature, kF73);
    if (!w.ph) fail("ph", "no value (the pH is required)");
    checkNumber("ph", *w.ph, kF73);
    if (w.eh) checkNumber("eh", *w.eh, kF73);
    if (w.ehCalomel) checkNumber("eh_calomel", *w.ehCalomel, kF73);
    if (w.zobell) checkNumber("zobell", *w.zobell, kF73);
    checkNumber("density", w.density, kF74);
    if (!(w.density > 0)) fail("density", "must be above 0");
    checkNumber("dissolved_oxygen", w.dissolvedOxygen, kF74);
    if (w.dissolvedOxygen < 0) fail("dissolved_oxygen", "a concentration cannot be negative");
    c.units = checkCode("units", Field::Units, w.units);
    c.alkalinity = checkCode("alkalinity", Field::Alkalinity, w.alkalinity);
    std::optional<input_format::PeSource> chosen;
    if (w.peSource) chosen = static_cast<input_format::PeSource>(checkCode("pe_source", Field::PeSource, *w.peSource));
    const bool ehGiven =
        (w.eh && *w.eh < input_format::kEhNotMeasured) || (w.ehCalomel && *w.ehCalomel < input_format::kEhNotMeasured);
    c.peSource = input_format::digit(input_format::settlePeSource(chosen, ehGiven, w.dissolvedOxygen > 0).source);
    c.activity = checkCode("activity", Field::Activity, w.activity);

    for (const auto& [name, value] : w.constituents) {
        const auto role = constituentRole(name);
        if (!role || role->field != Field::Constituent) fail(name, "unknown constituent");
        checkNumber(name, value, kE125);
        if (value < 0) fail(name, "a concentration cannot be negative");
        for (const auto& [k, v] : c.constituents)
            if (k == role->constituent)
                fail(name, "given twice (as " + std::string(input_format::constituentLabel(k)) + ")");
        c.constituents.emplace_back(role->constituent, value);
    }
    checkKeynumbers("species", w.species, kSpecies, kMaxSpeciesRestriction);
    checkKeynumbers("minerals", w.minerals, kReactions, kMaxReactionRestriction);
    if (w.options.convergence)
        for (double v : *w.options.convergence) {
            checkNumber("convergence", v, kE125);
            if (!(v > 0)) fail("convergence", "every criterion must be a number above 0");
        }
    checkReactions("enthalpies", w.options.enthalpies, kMaxAlterations);
    checkReactions("logk25", w.options.logK25, kMaxAlterations);
    checkReactions("expressions", w.options.expressions, kMaxExpressions);
    return c;
}

std::string waterRecords(const CheckedWater& c) {
    const Water& w = *c.water;
    input_file::EditorDocument doc;
    input_file::reset(doc);
    doc.title.set(w.title);
    doc.temperature = static_cast<float>(w.temperature);
    doc.ph = static_cast<float>(*w.ph);
    doc.correctedEh = static_cast<float>(w.eh.value_or(input_format::kEhNotGiven));
    doc.uncorrectedEh = static_cast<float>(w.ehCalomel.value_or(input_format::kEhNotGiven));
    doc.zobellEmf = static_cast<float>(w.zobell.value_or(input_format::kEhNotGiven));
    doc.density = static_cast<float>(w.density);
    doc.dissolvedOxygen = static_cast<float>(w.dissolvedOxygen);
    doc.concentrationUnits = c.units;
    doc.alkalinityOption = c.alkalinity;
    doc.peSource = c.peSource;
    doc.errorCheckOff = w.checkInput ? 0 : 1;
    doc.deletedSections(1) = w.dataList ? 0 : 1;
    doc.deletedSections(2) = w.iterations ? 0 : 1;
    doc.deletedSections(3) = w.moleRatios ? 0 : 1;
    doc.deletedSections(4) = w.saturation ? 0 : 1;
    doc.activityEquation = c.activity;
    for (const auto& [k, v] : c.constituents) doc.concentrations(k) = static_cast<float>(v);
    doc.speciesListCount = static_cast<std::int32_t>(w.species.size());
    for (std::size_t i = 0; i < w.species.size(); ++i) doc.speciesList(static_cast<int>(i) + 1) = w.species[i];
    doc.saturationListCount = static_cast<std::int32_t>(w.minerals.size());
    for (std::size_t i = 0; i < w.minerals.size(); ++i) doc.saturationList(static_cast<int>(i) + 1) = w.minerals[i];

    const OptionChanges& o = w.options;
    if (o.convergence) {
        doc.convergenceAltered = 1;
        for (int i = 1; i <= 5; ++i) doc.convergenceCriteria(i) = static_cast<float>((*o.convergence)[i - 1]);
    }
    doc.enthalpyCount = static_cast<std::int32_t>(o.enthalpies.size());
    for (std::size_t i = 0; i < o.enthalpies.size(); ++i) {
        doc.enthalpyReactions(static_cast<int>(i) + 1) = o.enthalpies[i].first;
        doc.enthalpyValues(static_cast<int>(i) + 1) = static_cast<float>(o.enthalpies[i].second);
    }
    doc.logKCount = static_cast<std::int32_t>(o.logK25.size());
    for (std::size_t i = 0; i < o.logK25.size(); ++i) {
        doc.logKReactions(static_cast<int>(i) + 1) = o.logK25[i].first;
        doc.logKValues(static_cast<int>(i) + 1) = static_cast<float>(o.logK25[i].second);
    }
    doc.coefficientCount = static_cast<std::int32_t>(o.expressions.size());
    for (std::size_t i = 0; i < o.expressions.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        doc.coefficientReactions(k) = o.expressions[i].first;
        for (int j = 1; j <= 6; ++j) doc.coefficients(j, k) = static_cast<float>(o.expressions[i].second[j - 1]);
    }
    layout::StringSink out;
    input_file::writeFileRecords(out, doc);
    return out.text();
}

void startFromWater(RunState& s, const CheckedWater& c) {
    const Water& w = *c.water;
    const auto orNotGiven = [](const std::optional<double>& v) { return v.value_or(input_format::kEhNotGiven); };
    beginSample(s);
    Sample& x = s.sample;
    x.TITLE.set(w.title);
    x.TEMP = w.temperature;
    x.PH = *w.ph;
    x.EH = orNotGiven(w.eh);
    x.EHCAL = orNotGiven(w.ehCalomel);
    x.ZOBELL = orNotGiven(w.zobell);
    x.DENS = w.density;
    x.DOX = w.dissolvedOxygen;
    x.FLAG = c.units;
    x.CORALK = static_cast<Alkalinity>(c.alkalinity);
    x.PECALC = static_cast<PeSource>(c.peSource);
    x.ERRCHK = w.checkInput ? 0 : 1;
    const bool printed[4] = {w.dataList, w.iterations, w.moleRatios, w.saturation};
    for (int i = 1; i <= 4; ++i) x.IDEL(i) = printed[i - 1] ? input_format::kSectionPrinted : 1;
    x.IDAVES = static_cast<ActivityEquation>(c.activity);
    x.NSREST = static_cast<std::int32_t>(w.species.size());
    for (std::size_t i = 0; i < w.species.size(); ++i) x.SREST(static_cast<int>(i) + 1) = w.species[i];
    x.NMREST = static_cast<std::int32_t>(w.minerals.size());
    for (std::size_t i = 0; i < w.minerals.size(); ++i) x.MREST(static_cast<int>(i) + 1) = w.minerals[i];
    writeSampleHeading(s);

    // The option changes in the order their records take.
    for (const auto& [k, v] : c.constituents) x.CONCIN(input_format::kConstituents[k - 1].species) = v;
    const OptionChanges& o = w.options;
    if (o.convergence)
        for (int i = 1; i <= 5; ++i) x.CONVCR(i) = (*o.convergence)[i - 1];
    for (const auto& [r, v] : o.enthalpies) changeEnthalpy(s, r, v);
    for (const auto& [r, v] : o.logK25) changeLogK25(s, r, v);
    vantHoffCorrection(s);
    for (const auto& [r, coefs] : o.expressions) changeExpression(s, r, std::span<const double, 6>(coefs));
    applyAnalyticalExpressions(s);
}

}  // namespace zelkor::api
