// The saturation-index chart: which minerals it draws, and text that stays valid SVG.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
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

// The value of an attribute of an SVG element, as a number; NaN when absent.
double attribute(const std::string& element, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(element, m, std::regex(" " + name + "=\"(-?[0-9.]+)\""))) return std::nan("");
    return std::stod(m[1]);
}

// The opening tag of the first element of the SVG that holds the text (a
// text that opens an element of its own belongs to the element around it).
std::string elementWith(const std::string& svg, const std::string& text) {
    const std::size_t at = svg.find(text);
    if (at == std::string::npos) return "";
    const std::size_t start = svg.rfind('<', text[0] == '<' ? at - 1 : at);
    return svg.substr(start, svg.find('>', start) - start + 1);
}

// Each value stands beyond its bar's end, on the bar's side of the zero line,
// and inside the panel: large bars either way (one beyond the scale), small
// ones. A 10-px value of n characters is at most 6n px wide (Helvetica
// digits are 5.56 px). The band of +-0.5 is centred on the zero line.
TEST(SaturationChart, ValuesStandBeyondTheirBarsInsideThePanel) {
    Report r = twoSamples();
    r.samples.pop_back();
    r.samples[0].saturation = {{13, "CALCITE", "", "", "7.38", ""},  {19, "GYPSUM", "", "", "-9.61", ""},
                               {20, "BRUCITE", "", "", "0.04", ""},  {21, "QUARTZ", "", "", "-0.03", ""},
                               {22, "FLUORITE", "", "", "-121.07", ""}};
    const std::string svg = saturationChart(r, {"CALCITE", "GYPSUM", "BRUCITE", "QUARTZ", "FLUORITE"});

    const std::string panel = elementWith(svg, "fill=\"#f6f6f6\"");
    const double panelLeft = attribute(panel, "x"), panelRight = panelLeft + attribute(panel, "width");
    const std::string axis = elementWith(svg, "stroke-width=\"1.5\"");
    const double zero = attribute(axis, "x1");
    ASSERT_FALSE(std::isnan(zero));
    // The scale runs -10 to 10: its ends from the tick labels.
    const double minus10 = attribute(elementWith(svg, ">-10</text>"), "x");
    const double plus10 = attribute(elementWith(svg, ">10</text>"), "x");
    EXPECT_NEAR((minus10 + plus10) / 2, zero, 0.1);

    struct Case {
        const char *mineral, *value;
    };
    for (const Case c : {Case{"CALCITE", "7.38"}, {"GYPSUM", "-9.61"}, {"BRUCITE", "0.04"}, {"QUARTZ", "-0.03"},
                         {"FLUORITE", "-121.07"}}) {
        SCOPED_TRACE(c.mineral);
        const std::string bar = elementWith(svg, "<title>" + std::string(c.mineral) + " " + c.value + "</title>");
        ASSERT_FALSE(bar.empty());
        const double barLeft = attribute(bar, "x"), barRight = barLeft + attribute(bar, "width");
        const std::string label = elementWith(svg, ">" + std::string(c.value) + "</text>");
        ASSERT_FALSE(label.empty());
        const double x = attribute(label, "x"), width = 6.0 * std::string(c.value).size();
        const bool positive = c.value[0] != '-';
        if (positive) {
            EXPECT_EQ(label.find("text-anchor"), std::string::npos) << label;
            EXPECT_NEAR(barLeft, zero, 0.1);
            EXPECT_GT(x, barRight);
            EXPECT_LE(x + width, panelRight);
        } else {
            EXPECT_NE(label.find("text-anchor=\"end\""), std::string::npos) << label;
            EXPECT_NEAR(barRight, zero, 0.1);
            EXPECT_LT(x, barLeft);
            EXPECT_GE(x - width, panelLeft);
        }
    }
    // The bar beyond the scale stops at its end.
    const std::string fluorite = elementWith(svg, "<title>FLUORITE -121.07</title>");
    EXPECT_NEAR(attribute(fluorite, "x"), minus10, 0.1);

    const std::string band = elementWith(svg, "fill=\"#cfe6cf\"");
    ASSERT_FALSE(band.empty());
    const double bandLeft = attribute(band, "x"), bandWidth = attribute(band, "width");
    EXPECT_NEAR(bandLeft + bandWidth / 2, zero, 0.1);
    EXPECT_NEAR(bandWidth, (plus10 - minus10) / 20, 0.15);  // one unit of twenty
}

}  // namespace
}  // namespace tablestest
