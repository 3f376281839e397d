#include "tools/zelkor-export/csv_tables.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace zelkor_export {

namespace {

void addRow(std::string& out, std::initializer_list<std::string_view> cells) {
    bool first = true;
    for (std::string_view c : cells) {
        if (!first) out.push_back(',');
        out += csvField(c);
        first = false;
    }
    out.push_back('\n');
}

std::string_view outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Converged: return "converged";
        case Outcome::NotConverged: return "not converged";
        case Outcome::Rejected: return "rejected";
    }
    return "";
}

std::string_view yesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

std::string csvField(std::string_view text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string chargeBalancePercent(const SampleReport& s) {
    if (s.epmcatAnalytical.empty() || s.epmanAnalytical.empty()) return "";
    const double cat = std::strtod(s.epmcatAnalytical.c_str(), nullptr);
    const double an = std::strtod(s.epmanAnalytical.c_str(), nullptr);
    if (!(cat + an > 0)) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 100 * (cat - an) / (cat + an));
    return buf;
}

std::string samplesHeader() {
    std::string out =
        "sample,title,status,reason,temperature,ph,iterations,epmcat_analytical,epman_analytical,"
        "charge_balance_percent";
    for (int k = 0; k < kDescriptionValues; ++k) (out += ",") += descriptionColumn(k);
    out += ",saturation_indices,redox_minerals_disregarded\n";
    return out;
}

void addSampleRow(std::string& out, const SampleReport& s) {
    const bool converged = s.outcome == Outcome::Converged;
    const std::string iterations = s.iterations >= 0 ? std::to_string(s.iterations) : "";
    const std::string balance = chargeBalancePercent(s);
    out += std::to_string(s.number);
    for (std::string_view c :
         {std::string_view(s.title), outcomeName(s.outcome), std::string_view(s.reason),
          std::string_view(s.temperature), std::string_view(s.ph), std::string_view(iterations),
          std::string_view(s.epmcatAnalytical), std::string_view(s.epmanAnalytical), std::string_view(balance)})
        (out += ",") += csvField(c);
    for (const std::string& v : s.description) (out += ",") += csvField(v);
    (out += ",") += converged ? yesNo(s.hasSaturationIndices) : "";
    (out += ",") += converged && s.hasSaturationIndices ? yesNo(s.redoxDisregarded) : "";
    out += "\n";
}

std::string speciesHeader() {
    std::string out;
    addRow(out,
           {"sample", "title", "keynumber", "name", "charge", "ppm", "molality", "activity", "log_activity", "gamma"});
    return out;
}

void addSpeciesRows(std::string& out, const SampleReport& s) {
    for (const SpeciesLine& l : s.species)
        addRow(out, {std::to_string(s.number), s.title, std::to_string(l.keynumber), l.name, l.charge, l.ppm,
                     l.molality, l.activity, l.logActivity, l.gamma});
}

std::string saturationHeader() {
    std::string out;
    addRow(out, {"sample", "title", "keynumber", "name", "log_iap", "log_kt", "log_iap_kt", "reason"});
    return out;
}

void addSaturationRows(std::string& out, const SampleReport& s) {
    for (const SaturationLine& l : s.saturation)
        addRow(out, {std::to_string(s.number), s.title, std::to_string(l.keynumber), l.name, l.logIap, l.logKt,
                     l.logRatio, l.reason});
}

}  // namespace zelkor_export
