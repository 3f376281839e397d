#pragma once
// What a value of each kind writes under each data edit: the one rule for the
// walker's writes and for compiled layouts. A value the edit cannot show (a
// number under A, a string under I, F or E) fills the field with asterisks.
#include <cstdint>
#include <string_view>

#include "layout/edit.h"
#include "layout/write_edits.h"

namespace layout {

// Each writes at `out`, which has room for w characters (A without a width:
// the string's length), and returns the end of what it wrote.
inline char* putIntField(char* out, Edit::Kind kind, int w, int d, int scale, std::int32_t v) {
    switch (kind) {
        case Edit::Kind::I: return writeI(out, w, v);
        case Edit::Kind::F: return writeF(out, w, d, scale, static_cast<double>(v));
        case Edit::Kind::E: return writeE(out, w, d, scale, static_cast<double>(v));
        default: return writeStars(out, w);
    }
}

inline char* putRealField(char* out, Edit::Kind kind, int w, int d, int scale, double v) {
    if (kind == Edit::Kind::E) return writeE(out, w, d, scale, v);
    if (kind == Edit::Kind::F) return writeF(out, w, d, scale, v);
    return writeStars(out, w);
}

inline char* putCharsField(char* out, Edit::Kind kind, int w, std::string_view v) {
    if (kind == Edit::Kind::A) return writeA(out, w, v);
    return writeStars(out, w);
}

// Room a field needs.
inline std::size_t fieldRoom(Edit::Kind kind, int w, std::string_view chars) {
    return kind == Edit::Kind::A && w == 0 ? chars.size() : static_cast<std::size_t>(w);
}

}  // namespace layout
