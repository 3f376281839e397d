#pragma once
// Reading a text file line by line with a bound on the length of a line, so
// that no input (a file without line ends, /dev/zero) can exhaust memory.
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "layout/io.h"

namespace layout {

class LineReader {
public:
    enum class Status {
        Line,     // a line, without its line end (LF or CRLF)
        End,      // no line left
        TooLong,  // the line holds more than kMaxLineLength characters
    };
    explicit LineReader(std::streambuf& in) : in_(in) {}
    Status next(std::string_view& line);
    // Number of the line last returned (1-based).
    long number() const { return number_; }
    // False when the last line returned had no line end (the text stops inside it).
    bool ended() const { return ended_; }

private:
    std::streambuf& in_;
    std::string line_;
    long number_ = 0;
    bool ended_ = true;
};

}  // namespace layout
