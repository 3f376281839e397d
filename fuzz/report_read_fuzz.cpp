// Arbitrary text through zelkor-export's report reader and its tables: a
// report, a damaged one, or anything else ends in samples or a message.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tools/zelkor-export/csv_tables.h"
#include "tools/zelkor-export/report_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::stringbuf in{std::string(reinterpret_cast<const char*>(data), size)};
    std::string rows, error;
    int last = 0;
    const bool ok = zelkor_export::readReport(
        in,
        [&](zelkor_export::SampleReport& s) {
            if (s.number != last + 1) __builtin_trap();  // samples come whole and in order
            last = s.number;
            zelkor_export::addSampleRow(rows, s);
            zelkor_export::addSpeciesRows(rows, s);
            zelkor_export::addSaturationRows(rows, s);
            return true;
        },
        error);
    if (!ok && error.empty()) __builtin_trap();
    return 0;
}
