#pragma once
// What counts as blank in an input file. Files come from editors, spreadsheets
// and other systems, so tabs, form feeds, carriage returns, NULs and the DOS
// end-of-file mark (^Z) stand for blanks wherever lines are judged blank: the
// end record, and the blank lines between and after samples.
#include <algorithm>
#include <string_view>

namespace layout {

constexpr bool blankCharacter(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\r' || c == '\0' || c == '\x1a';
}

// True for a line (or the columns of one) that holds only blank characters, or nothing.
constexpr bool blankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), blankCharacter); }

}  // namespace layout
