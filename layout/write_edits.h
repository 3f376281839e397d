#pragma once
// Output conversions, one per descriptor kind; each appends exactly w characters
// (A without a width: the string's length) to the record being built.
#include <cstdint>
#include <string>
#include <string_view>

namespace layout {

void writeI(std::string& out, int w, std::int32_t value);
// kP multiplies the shown value by 10^k.
void writeF(std::string& out, int w, int d, int scale, double value);
// kP shifts k digits ahead of the point (k > 0) or puts -k zeros after it (k < 0).
void writeE(std::string& out, int w, int d, int scale, double value);
// w == 0 writes the whole string.
void writeA(std::string& out, int w, std::string_view value);
void writeStars(std::string& out, int w);

}  // namespace layout
