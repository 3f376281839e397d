#pragma once
// Lines that hold nothing but blank characters other than the blank itself,
// as files from other systems carry them. The carriage return stands inside
// the line: one just before the line end is a line end of its own.
#include <string>
#include <vector>

namespace support {

inline const std::vector<std::string> kLinesOfOtherBlanks = {
    "\t", "  \t  ", "\f", "\r\r", std::string(3, '\0'), "\x1a", std::string(" \t\f\r\0\x1a ", 7),
};

}  // namespace support
