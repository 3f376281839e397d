#include "layout/scratch.h"

#include <string>

namespace layout {

char* scratch(std::size_t n) {
    thread_local std::string buffer(512, '\0');
    if (buffer.size() < n) buffer.resize(n);
    return buffer.data();
}

}  // namespace layout
