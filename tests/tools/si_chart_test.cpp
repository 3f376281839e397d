// The saturation-index chart: which minerals it draws, and text that stays valid SVG.
#include <gtest/gtest.h>

#include <string>

#include "tools/zelkor-export/si_chart.h"
#include "tools/zelkor-export/svg_text.h"

namespace tablestest {
namespace {

using namespace zelkor_export;

Report twoSamples() {
    Report r;
    SampleReport a;
    a.number = 1;
    a.title = "Lac L\xE9man <north> & \"south\"";
    a.outcome = Outcome::Converged;
    a.hasSaturationIndices = true;
    a.saturation = {{13, "CALCITE", "-7.695", "-8.480", "0.784", ""},
                    {19, "GYPSUM", "-5.288", "-4.602", "-0.686", ""},
                    {20, "BRUCITE", "-13.419", "-11.692", "-1.727", ""}};
    SampleReport b;
    b.number = 2;
    b.title = "REJECTED ONE";
    b.outcome = Outcome::Rejected;
    r.samples = {a, b};
    return r;
}

TEST(SaturationChart, CommonMineralsPresentInTheirOwnOrder) {
    std::vector<std::string> minerals;
    std::string error;
    ASSERT_TRUE(chooseMinerals(twoSamples(), {}, minerals, error));
    EXPECT_EQ(minerals, (std::vector<std::string>{"CALCITE", "GYPSUM"}));
}

TEST(SaturationChart, NamedMineralsByNameOrKeynumber) {
    std::vector<std::string> minerals;
    std::string error;
    ASSERT_TRUE(chooseMinerals(twoSamples(), {"brucite", " 13 ", "Calcite"}, minerals, error));
    EXPECT_EQ(minerals, (std::vector<std::string>{"BRUCITE", "CALCITE"}));
    EXPECT_FALSE(chooseMinerals(twoSamples(), {"quartz"}, minerals, error));
    EXPECT_EQ(error, "mineral quartz is in no sample's saturation indices");
}

TEST(SaturationChart, TitlesBecomeEscapedUtf8) {
    EXPECT_EQ(xmlText("Lac L\xE9man <a> & \"b\""), "Lac L\xC3\xA9man &lt;a&gt; &amp; &quot;b&quot;");
    EXPECT_EQ(xmlText("L\xC3\xA9man\ttab"), "L\xC3\xA9man tab");  // UTF-8 kept, control characters blank
    EXPECT_EQ(xmlText("\xC0\x80"), "\xC3\x80\xC2\x80");           // an overlong form is read as two Latin-1 bytes

    const std::string svg = saturationChart(twoSamples(), {"CALCITE", "GYPSUM"});
    EXPECT_NE(svg.find("Lac L\xC3\xA9man &lt;north&gt; &amp; &quot;south&quot;"), std::string::npos);
    EXPECT_EQ(svg.find('\xE9'), std::string::npos);
    EXPECT_NE(svg.find(">rejected</text>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#c8372d\"><title>CALCITE 0.784</title>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#2f6db5\"><title>GYPSUM -0.686</title>"), std::string::npos);
    EXPECT_EQ(svg.find("BRUCITE"), std::string::npos);
}

TEST(SaturationChart, ScaleReachesTheLargestIndexUpToTen) {
    Report r = twoSamples();
    // Largest 0.784 in magnitude: the axis runs from -1 to 1.
    std::string svg = saturationChart(r, {"CALCITE", "GYPSUM"});
    EXPECT_NE(svg.find(">-1</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">-2</text>"), std::string::npos);
    EXPECT_EQ(svg.find("stop at the edge"), std::string::npos);
    r.samples[0].saturation[0].logRatio = "-121.5";
    svg = saturationChart(r, {"CALCITE", "GYPSUM"});
    EXPECT_NE(svg.find(">-10</text>"), std::string::npos);
    EXPECT_NE(svg.find("bars beyond 10 stop at the edge"), std::string::npos);
    EXPECT_NE(svg.find(">-121.50</text>"), std::string::npos);
}

}  // namespace
}  // namespace tablestest
