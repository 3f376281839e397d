#pragma once
// A working buffer for number conversions that grows to the largest size asked
// for and is then reused, so steady-state conversions do not allocate.
#include <cstddef>

namespace layout {

// At least n characters, valid until the next call on the same thread.
char* scratch(std::size_t n);

}  // namespace layout
