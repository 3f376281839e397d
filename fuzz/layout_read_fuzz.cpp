// Arbitrary records read through every input layout of the model and the editor.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/layout_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_targets::readThroughLayouts(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
