#pragma once
// Input conversions, one per descriptor kind. A field is the next w columns of the
// record; the part of it beyond the end of the record reads as blanks.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace layout {

// The columns of a field that the record holds (the rest of its width is blank).
struct Field {
    std::string_view text;
    std::size_t width;
};

bool readI(const Field& f, std::int32_t& value);
// F and E read alike: without a point the last d digits are decimals.
bool readF(const Field& f, int d, double& value);
bool readF(const Field& f, int d, float& value);
// Into a variable of `length` characters: a narrower field goes left-justified
// with blanks after it, a wider one gives its rightmost `length` characters.
void readA(const Field& f, char* variable, std::size_t length);

}  // namespace layout
