#pragma once
// What each column of a lab sheet holds, found from its header: the rules
// zelkor-import, the Python frames and the page share. Headers are compared
// without regard to case, with runs of blanks and underscores read as one blank.
#include <optional>
#include <string>
#include <string_view>

#include "format/analysis_names.h"

namespace lab_sheet {

using input_format::ColumnRole;
using input_format::columnRole;
using input_format::constituentLabel;
using input_format::Field;
using input_format::fieldName;
using input_format::normalHeader;

inline constexpr int kConstituents = input_format::kConstituentCount;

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

// What a value of a column given as NO3-N or as CaCO3 is multiplied by to be
// the constituent the model reads, in units code 0-4 (1 for None and Unstated).
double conversionFactor(Conversion conversion, int units);

}  // namespace lab_sheet
