#pragma once
// Small helpers for the layout engine tests: write to a string, read from one.
#include <string>
#include <string_view>

#include "layout/io.h"
#include "layout/layout.h"

namespace layout_test {

// Everything a write produces, records ended by '\n'.
template <class... Items>
std::string written(std::string_view text, const Items&... items) {
    layout::Layout l(text);
    layout::StringSink sink;
    layout::write(sink, l, items...);
    return sink.text();
}

}  // namespace layout_test
