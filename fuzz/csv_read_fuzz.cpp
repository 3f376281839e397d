// Arbitrary text through zelkor-import: the CSV reader and the import of its
// rows, as with a table given on the command line. Any text must end in a
// table of samples or a message, never in a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "layout/io.h"
#include "tools/zelkor-import/analysis_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::stringbuf in{std::string(reinterpret_cast<const char*>(data), size)};
    layout::StringSink out;
    zelkor_import::ImportOptions options;
    options.alkalinity = 0;
    options.activity = 0;
    options.alkalinityAs = (size % 2) ? zelkor_import::AlkalinityAs::CaCO3 : zelkor_import::AlkalinityAs::HCO3;
    options.belowDetection =
        (size % 3) ? zelkor_import::BelowDetection::HalfLimit : zelkor_import::BelowDetection::NotAnalysed;
    zelkor_import::ImportCounts counts;
    std::string error;
    const bool ok = zelkor_import::importAnalyses(
        in, out, options, [](const std::string&) {}, counts, error);
    if (!ok && error.empty()) __builtin_trap();  // a failure always says why
    return 0;
}
