#include "zelkor/run/report_name.h"

#include <filesystem>
#include <string_view>

namespace zelkor {

namespace {

constexpr std::size_t kShownWidth = 12;

}  // namespace

std::string ReportName::file() const { return folder + std::string(OUTFILE.view().substr(8 - NSTEM, NSTEM + 4)); }

std::string ReportName::shown() const {
    const std::string path = file();
    if (path.size() >= kShownWidth) return path;
    return std::string(kShownWidth - path.size(), ' ') + path;
}

std::string commandLineReportName(const std::string& input) {
    const std::filesystem::path path(input);
    return (path.parent_path() / path.stem()).string() + ".OUT";
}

ReportName reportNameFor(const layout::Text<11>& infile) {
    ReportName r;
    std::string_view in = infile.view();
    const std::size_t slash = in.rfind('/');
    if (slash != std::string_view::npos) {
        r.folder = std::string(in.substr(0, slash + 1));
        in.remove_prefix(slash + 1);
    }
    const std::size_t point = in.substr(0, 9).find('.');
    if (point != std::string_view::npos) {
        r.NSTEM = static_cast<int>(point);
    } else {
        std::string_view stem = in.substr(0, 8);
        while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
        r.NSTEM = static_cast<int>(stem.size());
    }
    char* out = r.OUTFILE.data();
    for (int i = 0; i < r.NSTEM; ++i) out[8 - r.NSTEM + i] = in[i];
    const std::string_view suffix = ".OUT ";
    for (std::size_t i = 0; i < suffix.size(); ++i) out[8 + i] = suffix[i];
    return r;
}

}  // namespace zelkor
