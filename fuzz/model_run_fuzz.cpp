// A whole model run on an arbitrary input file, with the bundled database or
// one carried in the input after the marker line. A sample reported as
// computed rests on finite values, and its report does not depend on the
// samples before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/model_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!fuzz_targets::runModelOn(text).finite) std::abort();
    if (text.find(fuzz_targets::kDatabaseMarker) == std::string_view::npos && !fuzz_targets::sameAfterAGoodSample(text))
        std::abort();
    return 0;
}
