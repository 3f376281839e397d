#pragma once
// One edit of a parsed layout: what the parser makes and the engine walks.
#include <cstdint>

namespace layout {

// Shared by the parser, the walker, the write edits and the read edits.
struct Edit {
    enum class Kind : std::uint8_t {
        X,          // n blanks / skip n
        I,          // Iw
        F,          // Fw.d
        E,          // Ew.d
        A,          // Aw, or A with width 0 = the item's length
        Literal,    // 'text' or nHtext
        Slash,      // end of record
        Colon,      // stop when no items remain
        Backslash,  // leave the line open
        Scale,      // kP
        GroupOpen,
        GroupClose,
    };
    Kind kind = Kind::X;
    std::int16_t repeat = 1;                      // repeat count of a data edit, slash or group
    std::int16_t width = 0;                       // w (n for X)
    std::int16_t digits = 0;                      // d; the scale factor for Scale
    std::int16_t match = -1;                      // for group brackets: index of the matching bracket
    std::uint16_t textStart = 0, textLength = 0;  // literal text in the layout's buffer
};

}  // namespace layout
