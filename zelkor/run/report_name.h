#pragma once
// The report file name derived from the input file name.
#include <string_view>

#include "layout/text.h"

namespace zelkor {

// OUTFILE: the stem right-justified in columns 1-8, then ".OUT" and a blank.
struct ReportName {
    layout::Text<13> OUTFILE;
    int NSTEM = 0;

    // The name shown on the console: columns 1-12 of OUTFILE.
    std::string_view shown() const { return OUTFILE.view().substr(0, 12); }
    // The file name: the stem and ".OUT".
    std::string_view file() const { return OUTFILE.view().substr(8 - NSTEM, NSTEM + 4); }
};

// The stem ends before the first point in columns 1-9; without one it is the
// first eight columns less their trailing blanks (SEA gives SEA.OUT).
ReportName reportNameFor(const layout::Text<11>& infile);

}  // namespace zelkor
