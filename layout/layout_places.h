#pragma once
// Where a layout puts things: the record and columns of each data field and
// of each literal text, so that a reader of a file can find the values the
// writer's own layout placed, instead of keeping a copy of its columns.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout.h"

namespace layout {

struct FieldPlace {
    int record = 0;  // 0 = the first record the layout writes
    int column = 0;  // 1-based
    int width = 0;
};

struct LiteralPlace {
    int record = 0;
    int column = 0;
    std::string text;
};

struct LayoutPlaces {
    std::vector<FieldPlace> fields;      // one per item, in the order of the items
    std::vector<LiteralPlace> literals;  // in the order written
    int records = 0;                     // records a write of that many items makes

    // The text of a record that holds only literals, without blanks at its end.
    std::string recordText(int record) const;
    // The columns of the field of item i in a line, blanks beyond the line's end cut off.
    std::string_view field(std::string_view line, std::size_t item) const;
    // True when every literal of the record stands in the line at its column.
    bool literalsMatch(std::string_view line, int record) const;
};

// The places of a write of 'items' items through the layout (A edits without
// a width count as 0 wide).
LayoutPlaces placesOf(const Layout& layout, std::size_t items);

}  // namespace layout
