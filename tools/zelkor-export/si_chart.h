#pragma once
// The saturation indices of a report's samples drawn as an SVG chart: one
// panel of horizontal bars per sample, minerals down the side, the
// equilibrium line at zero in its band of +-0.5, oversaturation red and
// undersaturation blue, each value beyond its bar's end inside the panel.
#include <string>
#include <string_view>
#include <vector>

#include "tools/zelkor-export/report_reader.h"

namespace zelkor_export {

// The common minerals drawn when none are named, by their reaction names in
// the bundled database: calcite, aragonite, dolomite, gypsum, anhydrite,
// celestite, barite, fluorite, quartz, chalcedony, amorphous silica,
// gibbsite, goethite, siderite.
const std::vector<std::string>& commonMinerals();

// The minerals to draw: each name of the list (a reaction name, in any case,
// or a reaction keynumber) as the report names it, in the order given. With
// an empty list, the common minerals that the report lists for some sample.
// False with a message when a named mineral is in no sample's table.
bool chooseMinerals(const Report& report, const std::vector<std::string>& named, std::vector<std::string>& minerals,
                    std::string& error);

// Keeps of a sample only what a chart of the named minerals (or the common
// ones) may draw, so that a long report's chart needs little memory.
void keepDrawable(SampleReport& s, const std::vector<std::string>& named);

std::string saturationChart(const Report& report, const std::vector<std::string>& minerals);

}  // namespace zelkor_export
