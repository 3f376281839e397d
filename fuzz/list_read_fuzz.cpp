// Arbitrary database text through the model's loader (list reading).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/model_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_targets::loadDatabaseText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
