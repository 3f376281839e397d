#include "zelkor/run/report_name.h"

namespace zelkor {

ReportName reportNameFor(const layout::Text<11>& infile) {
    ReportName r;
    const std::string_view in = infile.view();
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
