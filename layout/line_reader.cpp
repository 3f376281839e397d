#include "layout/line_reader.h"

namespace layout {

LineReader::Status LineReader::next(std::string_view& line) {
    using Traits = std::streambuf::traits_type;
    line_.clear();
    bool ended = false;
    for (;;) {
        const Traits::int_type c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            if (line_.empty()) return Status::End;
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        // One more than the bound: a CR before the line end is not counted.
        if (line_.size() > kMaxLineLength) {
            ++number_;
            return Status::TooLong;
        }
        line_.push_back(Traits::to_char_type(c));
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    if (line_.size() > kMaxLineLength) {
        ++number_;
        return Status::TooLong;
    }
    ++number_;
    ended_ = ended;
    line = line_;
    return Status::Line;
}

}  // namespace layout
