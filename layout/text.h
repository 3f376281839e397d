#pragma once
// The engine reads and writes the blank-padded texts of format/text.h.
#include "format/text.h"

namespace layout {
using input_format::Text;
}  // namespace layout
