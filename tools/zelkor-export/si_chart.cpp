#include "tools/zelkor-export/si_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/zelkor-export/report_numbers.h"
#include "tools/zelkor-export/svg_text.h"

namespace zelkor_export {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string fixed2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Number of characters of UTF-8 text.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) >> 6) != 2;
    return n;
}

// The first n characters of UTF-8 text.
std::string_view firstCharacters(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) >> 6) != 2 && seen++ == n) break;
    }
    return s.substr(0, i);
}

// A title in at most two lines of about 'width' characters, broken at blanks,
// the rest cut off with an ellipsis, so a panel's heading stays inside it.
std::vector<std::string> titleLines(std::string_view title, std::size_t width) {
    const std::string text = toUtf8(title);
    std::vector<std::string> out;
    std::string_view rest = text;
    while (!rest.empty() && out.size() < 2) {
        if (characters(rest) <= width) {
            out.emplace_back(rest);
            break;
        }
        std::string_view head = firstCharacters(rest, width);
        const std::size_t blank = head.rfind(' ');
        if (out.size() == 1) {
            out.emplace_back(std::string(firstCharacters(rest, width - 3)) + "...");
            break;
        }
        if (blank != std::string_view::npos && blank > 0) head = head.substr(0, blank);
        out.emplace_back(head);
        rest.remove_prefix(head.size());
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    return out;
}

const SaturationLine* find(const SampleReport& s, std::string_view mineral) {
    for (const SaturationLine& l : s.saturation)
        if (upper(l.name) == mineral) return &l;
    return nullptr;
}

// Indices within half a unit of zero are read as equilibrium: the analysis
// and the constants are seldom better than that.
constexpr double kEquilibriumBand = 0.5;
constexpr const char* kBandColour = "#cfe6cf";

std::string_view panelNote(const SampleReport& s) {
    if (s.outcome == Outcome::Rejected) return "rejected";
    if (s.outcome == Outcome::NotConverged) return "not converged";
    if (!s.hasSaturationIndices) return "no saturation indices";
    return "";
}

}  // namespace

const std::vector<std::string>& commonMinerals() {
    static const std::vector<std::string> kCommon = {"CALCITE",  "ARAGONIT", "DOLOMITE", "GYPSUM",  "ANHYDRIT",
                                                     "CELESTIT", "BARITE",   "FLUORITE", "QUARTZ",  "CHALCEDY",
                                                     "SILICGEL", "GIBBSITE", "GOETHITE", "SIDERITE"};
    return kCommon;
}

bool chooseMinerals(const Report& report, const std::vector<std::string>& named, std::vector<std::string>& minerals,
                    std::string& error) {
    minerals.clear();
    auto present = [&](auto&& match) -> std::string {
        for (const SampleReport& s : report.samples)
            for (const SaturationLine& l : s.saturation)
                if (match(l)) return upper(l.name);
        return {};
    };
    if (named.empty()) {
        for (const std::string& m : commonMinerals())
            if (!present([&](const SaturationLine& l) { return upper(l.name) == m; }).empty()) minerals.push_back(m);
        return true;
    }
    for (const std::string& item : named) {
        const std::string wanted = upper(trimmed(item));
        int key = 0;
        const bool byKey = reportInteger(wanted, key);
        const std::string name =
            present([&](const SaturationLine& l) { return byKey ? l.keynumber == key : upper(l.name) == wanted; });
        if (name.empty()) {
            error = "mineral " + std::string(trimmed(item)) + " is in no sample's saturation indices";
            return false;
        }
        if (std::find(minerals.begin(), minerals.end(), name) == minerals.end()) minerals.push_back(name);
    }
    return true;
}

void keepDrawable(SampleReport& s, const std::vector<std::string>& named) {
    s.species.clear();
    std::erase_if(s.saturation, [&](const SaturationLine& l) {
        for (const std::string& item : named.empty() ? commonMinerals() : named) {
            int key = 0;
            if (upper(trimmed(item)) == upper(l.name) || (reportInteger(item, key) && key == l.keynumber)) return false;
        }
        return true;
    });
}

std::string saturationChart(const Report& report, const std::vector<std::string>& minerals) {
    // Scale: whole units either side of zero, wide enough for the largest
    // index, at most 10; longer bars run to the edge and keep their value label.
    double largest = 1.0;
    for (const SampleReport& s : report.samples)
        for (const std::string& m : minerals)
            if (const SaturationLine* l = find(s, m); l && !l->logRatio.empty())
                largest = std::max(largest, std::fabs(std::atof(l->logRatio.c_str())));
    const double limit = std::min(10.0, std::ceil(largest));
    const int step = limit > 6 ? 2 : 1;

    // Each bar's value stands beyond the bar's end, so either side of the
    // scale keeps room for the longest value (a bar at the edge included).
    std::size_t longest = 1;
    for (const SampleReport& s : report.samples)
        for (const std::string& m : minerals)
            if (const SaturationLine* l = find(s, m); l && !l->logRatio.empty())
                longest = std::max(longest, fixed2(std::atof(l->logRatio.c_str())).size());
    constexpr double kValueGap = 3, kCharWidth = 6;  // 10-px digits are 5.6 px wide in Helvetica
    const double valueRoom = kValueGap + kCharWidth * double(longest) + 3;
    const double scaleWidth = 200;

    // Panels side by side, at most six to a band; every band repeats the mineral names.
    constexpr std::size_t kPerBand = 6;
    const double labelWidth = 90, panelWidth = scaleWidth + 2 * valueRoom + 8, rowHeight = 22, heading = 50,
                 margin = 16, foot = 34;
    const std::size_t count = report.samples.size();
    const std::size_t across = std::clamp<std::size_t>(count, 1, kPerBand);
    const std::size_t bands = std::max<std::size_t>((count + kPerBand - 1) / kPerBand, 1);
    const double plotHeight = rowHeight * double(std::max<std::size_t>(minerals.size(), 1));
    const double bandHeight = heading + plotHeight + foot;
    const double width = std::max(margin * 2 + labelWidth + panelWidth * double(across), 500.0);  // room for the legend
    const double height = 40 + bandHeight * double(bands) + 72;

    std::string svg;
    auto text = [&](double x, double y, int size, const std::string& body, const char* extra = "") {
        svg += "<text x=\"" + fmt(x) + "\" y=\"" + fmt(y) + "\" font-size=\"" + std::to_string(size) + "\"" + extra +
               ">" + body + "</text>\n";
    };
    auto line = [&](double x1, double y1, double x2, double y2, const char* style) {
        svg += "<line x1=\"" + fmt(x1) + "\" y1=\"" + fmt(y1) + "\" x2=\"" + fmt(x2) + "\" y2=\"" + fmt(y2) + "\" " +
               style + "/>\n";
    };

    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + fmt(width) + "\" height=\"" + fmt(height) +
           "\" viewBox=\"0 0 " + fmt(width) + " " + fmt(height) + "\" font-family=\"Helvetica, Arial, sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    text(margin, 24, 16, "Saturation indices, log IAP/KT", " font-weight=\"bold\"");

    for (std::size_t band = 0; band < bands; ++band) {
        const double top = 40 + bandHeight * double(band) + heading;
        if (minerals.empty()) text(margin, top + 14, 13, "None of the minerals to draw is in this report.");
        for (std::size_t m = 0; m < minerals.size(); ++m)
            text(margin + labelWidth - 6, top + rowHeight * double(m) + rowHeight / 2 + 4, 12, xmlText(minerals[m]),
                 " text-anchor=\"end\"");

        for (std::size_t p = band * kPerBand; p < std::min(count, (band + 1) * kPerBand); ++p) {
            const SampleReport& s = report.samples[p];
            const double left = margin + labelWidth + panelWidth * double(p - band * kPerBand);
            auto xOf = [&](double si) {
                return left + 4 + valueRoom + scaleWidth * (std::clamp(si, -limit, limit) + limit) / (2 * limit);
            };

            svg += "<g>\n<title>" + xmlText(std::to_string(s.number) + ". " + s.title) + "</title>\n";
            svg += "<rect x=\"" + fmt(left + 4) + "\" y=\"" + fmt(top) + "\" width=\"" + fmt(panelWidth - 8) +
                   "\" height=\"" + fmt(plotHeight) + "\" fill=\"#f6f6f6\" stroke=\"#cccccc\"/>\n";
            text(left + panelWidth / 2, top - 36, 12, "Sample " + std::to_string(s.number),
                 " font-weight=\"bold\" text-anchor=\"middle\"");
            const auto titles = titleLines(s.title, 38);
            for (std::size_t t = 0; t < titles.size(); ++t)
                text(left + panelWidth / 2, top - 22 + 12 * double(t), 10, xmlText(titles[t]),
                     " text-anchor=\"middle\"");

            // The band read as equilibrium, the grid at whole units, then the
            // bars, then the equilibrium line over them.
            if (panelNote(s).empty())
                svg += "<rect x=\"" + fmt(xOf(-kEquilibriumBand)) + "\" y=\"" + fmt(top) + "\" width=\"" +
                       fmt(xOf(kEquilibriumBand) - xOf(-kEquilibriumBand)) + "\" height=\"" + fmt(plotHeight) +
                       "\" fill=\"" + kBandColour + "\"/>\n";
            for (int t = -int(limit); t <= int(limit); t += step) {
                if (t != 0) line(xOf(t), top, xOf(t), top + plotHeight, "stroke=\"#dddddd\"");
                text(xOf(t), top + plotHeight + 14, 10, std::to_string(t), " text-anchor=\"middle\"");
            }
            const std::string_view note = panelNote(s);
            if (!note.empty())
                text(left + panelWidth / 2, top + plotHeight / 2 + 4, 12, std::string(note),
                     " fill=\"#777777\" text-anchor=\"middle\"");
            for (std::size_t m = 0; m < minerals.size() && note.empty(); ++m) {
                const double y = top + rowHeight * double(m);
                const SaturationLine* l = find(s, minerals[m]);
                if (!l || l->logRatio.empty()) {
                    text(xOf(0) + 4, y + rowHeight / 2 + 4, 10, "not listed", " fill=\"#999999\"");
                    continue;
                }
                const double si = std::atof(l->logRatio.c_str());
                // A bar of less than a pixel still shows, on its own side of zero.
                const bool over = si > 0, right = si >= 0;
                const double x0 = xOf(0), length = std::max(std::fabs(xOf(si) - x0), 1.0);
                const double end = right ? x0 + length : x0 - length;
                svg += "<rect x=\"" + fmt(std::min(x0, end)) + "\" y=\"" + fmt(y + 4) + "\" width=\"" + fmt(length) +
                       "\" height=\"" + fmt(rowHeight - 8) + "\" fill=\"" + (over ? "#c8372d" : "#2f6db5") +
                       "\"><title>" + xmlText(minerals[m]) + " " + l->logRatio + "</title></rect>\n";
                // The value beyond the bar's end, in the room kept for it.
                text(right ? end + kValueGap : end - kValueGap, y + rowHeight / 2 + 4, 10, fixed2(si),
                     right ? "" : " text-anchor=\"end\"");
            }
            if (note.empty())
                line(xOf(0), top - 4, xOf(0), top + plotHeight + 4, "stroke=\"black\" stroke-width=\"1.5\"");
            svg += "</g>\n";
        }
    }

    const double ly = height - 60;
    svg += "<rect x=\"" + fmt(margin) + "\" y=\"" + fmt(ly - 10) + "\" width=\"12\" height=\"12\" fill=\"#c8372d\"/>\n";
    text(margin + 18, ly, 12, "oversaturated (log IAP/KT &gt; 0)");
    svg += "<rect x=\"" + fmt(margin + 230) + "\" y=\"" + fmt(ly - 10) +
           "\" width=\"12\" height=\"12\" fill=\"#2f6db5\"/>\n";
    text(margin + 248, ly, 12, "undersaturated (log IAP/KT &lt; 0)");
    line(margin + 6, ly + 12, margin + 6, ly + 26, "stroke=\"black\" stroke-width=\"1.5\"");
    text(margin + 18, ly + 23, 12,
         "equilibrium (0)" +
             (largest > limit ? "; bars beyond " + std::to_string(int(limit)) + " stop at the edge" : std::string()));
    svg += "<rect x=\"" + fmt(margin) + "\" y=\"" + fmt(ly + 36) + "\" width=\"12\" height=\"12\" fill=\"" +
           kBandColour + "\"/>\n";
    text(margin + 18, ly + 46, 12, "within &#177;0.5: near equilibrium");
    svg += "</svg>\n";
    return svg;
}

}  // namespace zelkor_export
