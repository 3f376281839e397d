// An arbitrary input file through the editor's loader; what it saves, it
// loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/editor_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_targets::editorSavesWhatItLoads(std::string_view(reinterpret_cast<const char*>(data), size)))
        std::abort();
    return 0;
}
