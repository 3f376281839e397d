#include "zelkor/api/sheet_headers.h"

#include <array>

#include "format/analysis_names.h"
#include "format/constituents.h"
#include "zelkor/api/sheet_cells.h"

namespace lab_sheet {

namespace {

using input_format::kNames;
using input_format::lower;
using input_format::Names;
using F = Field;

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

// By units code (0 MMOLE/L, 1 MEQ/L, 2 MG/L, 3 PPM, 4 MOLE/KG): a mass of
// nitrogen is a mass of nitrate times NO3/N, a mole of it a mole of nitrate;
// a mole of CaCO3 takes up two of acid, as two moles of HCO3 do, and an
// equivalent is an equivalent.
double conversionFactor(Conversion conversion, int units) {
    constexpr double kN = input_format::kMolarMassN, kNO3 = input_format::kMolarMassNO3,
                     kHCO3 = input_format::kMolarMassHCO3, kCaCO3 = input_format::kMolarMassCaCO3;
    const double mass = conversion == Conversion::NitrateAsN          ? kNO3 / kN
                        : conversion == Conversion::AlkalinityAsCaCO3 ? 2 * kHCO3 / kCaCO3
                                                                      : 1;
    const double mole = conversion == Conversion::AlkalinityAsCaCO3 ? 2 : 1;
    switch (units) {
        case 0:
        case 4: return mole;
        case 2:
        case 3: return mass;
        default: return 1;
    }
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

}  // namespace lab_sheet
