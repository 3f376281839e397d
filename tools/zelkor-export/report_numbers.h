#pragma once
// Numbers as the report prints them, in the form a table wants: ".5000" and
// "-.965" gain their zero, an exponent of three digits ("1.2345-100") gains
// its letter E. Digits are kept as printed, so a table shows what the report shows.
#include <string>
#include <string_view>

namespace zelkor_export {

// False when the field is neither a number nor a run of asterisks (a value
// too wide for its field, which leaves out an empty text).
bool reportNumber(std::string_view field, std::string& out);

// The field read as an integer (blanks around it allowed); false otherwise.
bool reportInteger(std::string_view field, int& value);

// The text without blanks at either end.
std::string_view trimmed(std::string_view s);

}  // namespace zelkor_export
