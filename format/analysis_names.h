#pragma once
// The names an analysis's values go by in zelkor-import's CSV headers, the
// library's fields and the Python module's keywords: each field and each
// constituent with the names accepted for it. Names are compared without
// regard to case, with runs of blanks and underscores read as one blank.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "format/coded_choices.h"
#include "format/constituents.h"

namespace input_format {

enum class Field {
    Title,
    Temperature,
    Ph,
    Eh,         // corrected to the hydrogen scale
    EhCalomel,  // measured against a calomel electrode
    Zobell,     // reading of ZoBell's solution, corrects the calomel Eh
    Density,
    DissolvedOxygen,
    Units,
    Alkalinity,
    PeSource,
    Activity,
    Constituent,  // one of the 23 constituents of the editor
    Note,         // kept in the table for people, not written to the input
};

struct ColumnRole {
    Field field = Field::Note;
    int constituent = 0;  // 1..23, the editor's order (1 CA .. 23 MN(TOT)), for Field::Constituent
};

struct Names {
    ColumnRole role;
    std::string_view display;               // how the help text names it
    std::array<std::string_view, 8> names;  // accepted headers, normal form; empty entries unused
};

using F = Field;

inline constexpr Names kFieldNames[] = {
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
inline constexpr std::array<Names, std::size(kFieldNames) + kConstituentCount> kNames = [] {
    std::array<Names, std::size(kFieldNames) + kConstituentCount> all{};
    std::size_t n = 0;
    for (const Names& f : kFieldNames) all[n++] = f;
    for (int k = 1; k <= kConstituentCount; ++k) {
        const Constituent& c = kConstituents[k - 1];
        Names& x = all[n++];
        x.role = {F::Constituent, k};
        x.display = c.label;
        for (std::size_t i = 0; i < c.names.size(); ++i) x.names[i] = c.names[i];
    }
    return all;
}();

inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string_view constituentLabel(int constituent) {
    for (const Names& n : kNames)
        if (n.role.field == F::Constituent && n.role.constituent == constituent) return n.display;
    return "?";
}

inline std::string_view fieldName(Field field) {
    for (const Names& n : kNames)
        if (n.role.field == field) return n.display;
    return "?";
}

inline std::string normalHeader(std::string_view header) {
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

inline std::optional<ColumnRole> columnRole(std::string_view header) {
    const std::string key = normalHeader(header);
    for (const Names& n : kNames)
        for (std::string_view name : n.names)
            if (!name.empty() && name == key) return n.role;
    return std::nullopt;
}

// The coded choice a field holds, if it holds one.
inline std::optional<Choice> choiceOf(Field field) {
    switch (field) {
        case Field::Units: return Choice{kUnitsNames, kLargestUnits};
        case Field::Alkalinity: return Choice{kAlkalinityNames, kLargestAlkalinity};
        case Field::PeSource: return Choice{kPeSourceNames, kLargestPeSource};
        case Field::Activity: return Choice{kActivityNames, kLargestActivity};
        default: return std::nullopt;
    }
}

}  // namespace input_format
