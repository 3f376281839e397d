#pragma once
// The values of single CSV cells: numbers, and the coded choices of the input
// file given as their codes or as the names the editor shows for them.
#include <string_view>

#include "zelkor/api/sheet_headers.h"

namespace lab_sheet {

// The cell without the blanks and tabs around it.
std::string_view trimmedCell(std::string_view cell);

// A decimal number such as 12, -0.5, .25, 1.2E-3 or +7; false for anything
// else (text, "<0.01", a decimal comma, inf, nan) and for values a float cannot hold.
bool parseNumber(std::string_view cell, float& value);

enum class NumberForm { Number, NotANumber, OutOfRange };
// As parseNumber, telling a number a float cannot hold (1e40) from text.
NumberForm readNumber(std::string_view cell, float& value);
// The same at double precision, for the library's waters.
NumberForm readNumber(std::string_view cell, double& value);

// A cell that says the constituent lies below its detection limit: "<0.01"
// or "< 0.01" (limit 0.01), or "n.d.", "nd", "bdl", "b.d.l." (no limit given: 0).
bool belowDetection(std::string_view cell, float& limit);

// A code of Units (0-4), Alkalinity (0-3), PeSource (0-4) or Activity (0-1),
// as its digit or its name ("MG/L", "TOTAL C", "SULFATE/SULFIDE", "DAVIES");
// names are compared without regard to case. False when it is none of them.
bool parseCode(Field field, std::string_view cell, int& code);

// The names of the codes of a field, for messages and help ("0 MMOLE/L, 1 MEQ/L, ...").
std::string_view codeList(Field field);

}  // namespace lab_sheet
