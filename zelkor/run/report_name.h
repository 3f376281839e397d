#pragma once
// The report file name derived from the input file name.
#include <string>

#include "layout/text.h"

namespace zelkor {

// OUTFILE: the stem right-justified in columns 1-8, then ".OUT" and a blank.
// The stem comes from the input file's own name; the report goes into the
// input's folder.
struct ReportName {
    layout::Text<13> OUTFILE;
    int NSTEM = 0;
    std::string folder;  // the input name up to its last "/"; empty for the current folder

    // The report's path: the folder part, the stem and ".OUT".
    std::string file() const;
    // The path as the console shows it: right-aligned in 12 columns (columns
    // 1-12 of OUTFILE), wider only when a folder part needs the room.
    std::string shown() const;
};

// The report of a command-line run, beside the input: the input's whole file
// name less its extension, then ".OUT" (groundwater_2024.in gives
// groundwater_2024.OUT, SEA gives SEA.OUT). The 8-character rule below is
// the dialogue's alone.
std::string commandLineReportName(const std::string& input);

// The stem ends before the first point in columns 1-9 of the file's own name;
// without one it is the first eight columns less their trailing blanks (SEA
// gives SEA.OUT, ../K.IN gives ../K.OUT).
ReportName reportNameFor(const layout::Text<11>& infile);

}  // namespace zelkor
