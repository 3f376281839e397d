#pragma once
// The three tidy tables of a report: samples.csv, species.csv and saturation.csv.
#include <string>
#include <string_view>

#include "tools/zelkor-export/report_reader.h"

namespace zelkor_export {

// One CSV field, quoted when it holds a comma, a quote, a line break or
// blanks at an end.
std::string csvField(std::string_view text);

std::string samplesTable(const Report& report);
std::string speciesTable(const Report& report);
std::string saturationTable(const Report& report);

}  // namespace zelkor_export
