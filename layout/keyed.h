#pragma once
// The engine reads and writes the arrays addressed from 1 of format/keyed.h.
#include "format/keyed.h"

namespace layout {
using input_format::Keyed;
using input_format::Keyed2;
}  // namespace layout
