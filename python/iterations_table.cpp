#include "python/iterations_table.h"

#include <vector>

#include "layout/layout.h"
#include "layout/layout_places.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor_python {

namespace {

bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmedEnd(std::string_view line) {
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

}  // namespace

std::optional<std::string> iterationsTable(std::string_view report) {
    static const std::string heading =
        layout::placesOf(layout::Layout(zelkor::report_layouts::kIterationHeading), 0).recordText(0);
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < report.size();) {
        const std::size_t end = report.find('\n', at);
        lines.push_back(report.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? report.size() : end + 1;
    }
    std::size_t i = 0;
    while (i < lines.size() && trimmedEnd(lines[i]) != heading) ++i;
    if (i == lines.size()) return std::nullopt;
    std::string out;
    bool rows = false;  // past the column names, among the iteration lines
    int nonBlank = 0;
    for (; i < lines.size(); ++i) {
        if (blank(lines[i])) {
            if (rows) break;
            out += '\n';
            continue;
        }
        if (++nonBlank > 2) {
            const std::size_t first = lines[i].find_first_not_of(' ');
            if (lines[i][first] < '0' || lines[i][first] > '9') break;  // the message that may follow
            rows = true;
        }
        out += trimmedEnd(lines[i]);
        out += '\n';
    }
    if (!rows) return std::nullopt;
    return out;
}

}  // namespace zelkor_python
