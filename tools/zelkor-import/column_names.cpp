#include "tools/zelkor-import/column_names.h"

#include <array>

#include "format/constituents.h"
#include "tools/zelkor-import/cell_values.h"

namespace zelkor_import {

namespace {

struct Names {
    ColumnRole role;
    std::string_view display;               // how the help text names it
    std::array<std::string_view, 8> names;  // accepted headers, normal form; empty entries unused
};

using F = Field;

constexpr Names kFieldNames[] = {
    {{F::Title}, "title", {"title", "sample", "sample name", "name", "sample id"}},
    {{F::Temperature},
     "temperature (C)",
     {"temperature", "temp", "temperature c", "temperature (c)", "water temperature"}},
    {{F::Ph}, "pH", {"ph"}},
    {{F::Eh}, "Eh (V, hydrogen scale)", {"eh", "corrected eh", "eh corrected", "eh (v)"}},
    {{F::EhCalomel}, "calomel Eh (V)", {"eh calomel", "calomel eh", "uncorrected eh", "eh uncorrected", "ehcal"}},
    {{F::Zobell}, "ZoBell reading (V)", {"zobell", "zobell emf", "zobell's emf", "zobell eh"}},
    {{F::Density}, "density (g/mL)", {"density", "dens"}},
    {{F::DissolvedOxygen}, "dissolved oxygen (mg/L)", {"dissolved oxygen", "do", "dox", "d.o.", "o2", "oxygen"}},
    {{F::Units}, "units", {"units", "unit", "concentration units", "flag"}},
    {{F::Alkalinity}, "alkalinity option", {"alkalinity option", "alkalinity input", "coralk"}},
    {{F::PeSource}, "pe source", {"pe source", "pecalc", "source of pe"}},
    {{F::Activity}, "activity equation", {"activity equation", "activity", "activity coefficients", "idaves"}},
    {{F::Note}, "notes (ignored)", {"source", "reference", "notes", "note", "comment", "comments"}},
};

// The fields, then the constituents in the editor's order, so constituent k is concentrations(k).
constexpr std::array<Names, std::size(kFieldNames) + input_format::kConstituentCount> kNames = [] {
    std::array<Names, std::size(kFieldNames) + input_format::kConstituentCount> all{};
    std::size_t n = 0;
    for (const Names& f : kFieldNames) all[n++] = f;
    for (int k = 1; k <= input_format::kConstituentCount; ++k) {
        const input_format::Constituent& c = input_format::kConstituents[k - 1];
        Names& x = all[n++];
        x.role = {F::Constituent, k};
        x.display = c.label;
        for (std::size_t i = 0; i < c.names.size(); ++i) x.names[i] = c.names[i];
    }
    return all;
}();

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names of constituents given as something else, in normal form, with the
// editor's label of the constituent they become.
struct OtherForm {
    std::string_view name;
    std::string_view label;
    Conversion conversion;
};
constexpr OtherForm kOtherForms[] = {
    {"no3-n", "NO3", Conversion::NitrateAsN},
    {"no3 n", "NO3", Conversion::NitrateAsN},
    {"no3 as n", "NO3", Conversion::NitrateAsN},
    {"nitrate as n", "NO3", Conversion::NitrateAsN},
    {"nitrate-n", "NO3", Conversion::NitrateAsN},
    {"nitrate n", "NO3", Conversion::NitrateAsN},
    {"nitrate nitrogen", "NO3", Conversion::NitrateAsN},
    {"alkalinity as caco3", "HCO3", Conversion::AlkalinityAsCaCO3},
    {"total alkalinity as caco3", "HCO3", Conversion::AlkalinityAsCaCO3},
    {"alk as caco3", "HCO3", Conversion::AlkalinityAsCaCO3},
    {"alkalinity", "HCO3", Conversion::AlkalinityUnstated},
    {"total alkalinity", "HCO3", Conversion::AlkalinityUnstated},
    {"alk", "HCO3", Conversion::AlkalinityUnstated},
};

// The units a measurement other than a concentration may name in its header.
struct FieldUnits {
    Field field;
    std::array<std::string_view, 4> names;  // normal form; empty entries unused
};
constexpr FieldUnits kFieldUnits[] = {
    {Field::Temperature,
     {"c", "deg c", "degc",
      "\xc2\xb0"
      "c"}},
    {Field::Eh, {"v", "volt", "volts"}},
    {Field::EhCalomel, {"v", "volt", "volts"}},
    {Field::Zobell, {"v", "volt", "volts"}},
    {Field::Density, {"g/ml", "g/cm3", "kg/l", "g/cc"}},
    {Field::DissolvedOxygen, {"mg/l", "ppm"}},
};

std::optional<ColumnRole> withForms(const std::string& key, Conversion& conversion) {
    conversion = Conversion::None;
    for (const Names& n : kNames)
        for (std::string_view name : n.names)
            if (!name.empty() && name == key) return n.role;
    for (const OtherForm& f : kOtherForms)
        if (f.name == key) {
            conversion = f.conversion;
            for (const Names& n : kNames)
                if (n.role.field == F::Constituent && n.display == f.label) return n.role;
        }
    return std::nullopt;
}

}  // namespace

std::string_view constituentLabel(int constituent) {
    for (const Names& n : kNames)
        if (n.role.field == F::Constituent && n.role.constituent == constituent) return n.display;
    return "?";
}

std::string_view fieldName(Field field) {
    for (const Names& n : kNames)
        if (n.role.field == field) return n.display;
    return "?";
}

std::string normalHeader(std::string_view header) {
    std::string out;
    bool gap = false;
    for (char c : header) {
        if (c == ' ' || c == '\t' || c == '_') {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out.push_back(' ');
        gap = false;
        out.push_back(lower(c));
    }
    return out;
}

constexpr const char* kUnknown = "unknown column (zelkor-import --help lists the names)";

HeaderRead readHeader(std::string_view header, HeaderColumn& column, std::string& error) {
    column = HeaderColumn();
    std::string key = normalHeader(header);
    if (auto role = withForms(key, column.conversion)) {
        column.role = *role;
        return HeaderRead::Known;
    }
    // A last group in brackets holds units, and perhaps what the value is "as".
    const char close = key.empty() ? 0 : key.back();
    const std::size_t open = close == ')' ? key.rfind('(') : close == ']' ? key.rfind('[') : std::string::npos;
    if (open == std::string::npos || open == 0) {
        error = kUnknown;
        return HeaderRead::Unknown;
    }
    std::string base = key.substr(0, open), group = key.substr(open + 1, key.size() - open - 2);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    while (!group.empty() && group.front() == ' ') group.erase(0, 1);
    while (!group.empty() && group.back() == ' ') group.pop_back();
    std::string as;
    if (const std::size_t at = group.rfind("as "); at != std::string::npos && (at == 0 || group[at - 1] == ' ')) {
        as = group.substr(at);
        group = group.substr(0, at == 0 ? 0 : at - 1);
    }
    const auto role = withForms(as.empty() ? base : base + " " + as, column.conversion);
    if (!role) {
        error = kUnknown;
        return HeaderRead::Unknown;
    }
    column.role = *role;
    if (group.empty()) return HeaderRead::Known;
    if (column.role.field == Field::Constituent) {
        int code = 0;
        if (!parseCode(Field::Units, group, code)) {
            error = "\"" + group + "\" is not one of the units " + std::string(codeList(Field::Units));
            return HeaderRead::Refused;
        }
        column.units = code;
        return HeaderRead::Known;
    }
    for (const FieldUnits& f : kFieldUnits)
        if (f.field == column.role.field)
            for (std::string_view name : f.names)
                if (!name.empty() && name == group) return HeaderRead::Known;
    error = "the " + std::string(fieldName(column.role.field)) + " is not given in \"" + group + "\"";
    return HeaderRead::Refused;
}

std::optional<ColumnRole> columnRole(std::string_view header) {
    const std::string key = normalHeader(header);
    for (const Names& n : kNames)
        for (std::string_view name : n.names)
            if (!name.empty() && name == key) return n.role;
    return std::nullopt;
}

std::string acceptedHeaders() {
    std::string out;
    for (const Names& n : kNames) {
        out += "  ";
        out += n.display;
        out += ":";
        for (std::size_t i = 0; i < n.names.size() && !n.names[i].empty(); ++i) {
            out += i == 0 ? " " : ", ";
            out += n.names[i];
        }
        out += "\n";
    }
    const std::pair<Conversion, std::string_view> kinds[] = {
        {Conversion::NitrateAsN, "NO3 given as N"},
        {Conversion::AlkalinityAsCaCO3, "HCO3 given as CaCO3"},
        {Conversion::AlkalinityUnstated, "HCO3 as --alkalinity-as says"},
    };
    for (const auto& [conversion, display] : kinds) {
        out += "  ";
        out += display;
        out += ":";
        bool first = true;
        for (const OtherForm& f : kOtherForms)
            if (f.conversion == conversion) {
                out += first ? " " : ", ";
                out += f.name;
                first = false;
            }
        out += "\n";
    }
    return out;
}

}  // namespace zelkor_import
