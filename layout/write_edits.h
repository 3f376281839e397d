#pragma once
// Output conversions, one per descriptor kind; each writes exactly w characters
// (A without a width: the string's length) to the record being built.
//
// The pointer forms write at `out`, which must have room for those characters,
// and return the end of what they wrote; the string forms append.
#include <cstdint>
#include <string>
#include <string_view>

namespace layout {

char* writeI(char* out, int w, std::int32_t value);
// kP multiplies the shown value by 10^k.
char* writeF(char* out, int w, int d, int scale, double value);
// kP shifts k digits ahead of the point (k > 0) or puts -k zeros after it (k < 0).
char* writeE(char* out, int w, int d, int scale, double value);
// w == 0 writes the whole string.
char* writeA(char* out, int w, std::string_view value);
char* writeStars(char* out, int w);

void writeI(std::string& out, int w, std::int32_t value);
void writeF(std::string& out, int w, int d, int scale, double value);
void writeE(std::string& out, int w, int d, int scale, double value);
void writeA(std::string& out, int w, std::string_view value);
void writeStars(std::string& out, int w);

}  // namespace layout
