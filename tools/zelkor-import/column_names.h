#pragma once
// What each CSV column of an analysis table holds, found from its header.
// Headers are compared without regard to case, with runs of blanks and
// underscores read as one blank.
#include <optional>
#include <string>
#include <string_view>

#include "format/constituents.h"

namespace zelkor_import {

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

inline constexpr int kConstituents = input_format::kConstituentCount;

// The editor's label of constituent 1..23 ("CA", "FE(TOT)", "MN(TOT)").
std::string_view constituentLabel(int constituent);
// The name used in messages for a field that has no column ("units", "pH").
std::string_view fieldName(Field field);

// The header as it is compared: lower case, trimmed, blank and underscore runs as one blank.
std::string normalHeader(std::string_view header);

std::optional<ColumnRole> columnRole(std::string_view header);

// Every accepted header of a field or constituent, for the help text.
std::string acceptedHeaders();

// How a column's values become the constituent the model reads.
enum class Conversion {
    None,
    NitrateAsN,          // nitrate given as nitrogen, to NO3
    AlkalinityAsCaCO3,   // alkalinity given as calcium carbonate, to HCO3
    AlkalinityUnstated,  // "Alkalinity" alone: --alkalinity-as says which
};

struct HeaderColumn {
    ColumnRole role;
    std::optional<int> units;  // a units code written in the header
    Conversion conversion = Conversion::None;
};

enum class HeaderRead {
    Known,
    Unknown,  // it names no column
    Refused,  // it names one, with units that are not those of its field
};

// The column a header names, also with its units in brackets or parentheses
// ("Ca (mg/L)", "SO4 [mmol/l]", "Alkalinity (mg/L as CaCO3)") and with nitrate
// as nitrogen ("NO3-N", "nitrate as N") or alkalinity as CaCO3; a message
// when it is not Known.
HeaderRead readHeader(std::string_view header, HeaderColumn& column, std::string& error);

}  // namespace zelkor_import
