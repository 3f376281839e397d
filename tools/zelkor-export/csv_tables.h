#pragma once
// The three tidy tables of a report: samples.csv, species.csv and
// saturation.csv, written a sample at a time.
#include <string>
#include <string_view>

#include "tools/zelkor-export/report_reader.h"

namespace zelkor_export {

// One CSV field, quoted when it holds a comma, a quote, a line break or
// blanks at an end.
std::string csvField(std::string_view text);

// The header rows, and the rows of one sample appended to out.
std::string samplesHeader();
std::string speciesHeader();
std::string saturationHeader();
void addSampleRow(std::string& out, const SampleReport& s);
void addSpeciesRows(std::string& out, const SampleReport& s);
void addSaturationRows(std::string& out, const SampleReport& s);

// 100 (EPMCAT - EPMAN) / (EPMCAT + EPMAN) of the analytical sums, two
// decimals; empty when a sum is missing or both are zero.
std::string chargeBalancePercent(const SampleReport& s);

}  // namespace zelkor_export
