#pragma once
// Reading numbers from record text: an optional sign, digits, a point and an
// exponent ("E" or "D" and an optionally signed integer, or a signed integer alone).
// The decimal text goes straight to the target type (decimal_real.h), so a
// float is rounded once, from the digits, not by way of a double.
#include <cstdint>
#include <string_view>

namespace layout {

// ignoreBlanks: a fixed-column field, where blanks mean nothing and an all-blank
// field is zero. Otherwise the whole text must be the number.
// impliedDecimals: without a point, the last d digits are decimals.
bool parseInteger(std::string_view text, bool ignoreBlanks, std::int32_t& value);
bool parseReal(std::string_view text, bool ignoreBlanks, int impliedDecimals, double& value);
bool parseReal(std::string_view text, bool ignoreBlanks, int impliedDecimals, float& value);

}  // namespace layout
