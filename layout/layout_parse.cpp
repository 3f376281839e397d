// Checks a layout text and turns it into the edit array, once per layout.
#include "layout/layout.h"

namespace layout {

bool Layout::parse(std::string_view text) {
    detail::Parser parser(text, edits_, text_);
    if (parser.run(count_, reversion_, reversionRepeat_)) {
        findRuns();
        return true;
    }
    count_ = 0;
    reversion_ = 0;
    reversionRepeat_ = 1;
    return false;
}

void Layout::findRuns() {
    auto inRun = [](Edit::Kind k) { return k == Edit::Kind::Literal || k == Edit::Kind::X || k == Edit::Kind::Scale; };
    auto isData = [](Edit::Kind k) {
        return k == Edit::Kind::I || k == Edit::Kind::F || k == Edit::Kind::E || k == Edit::Kind::A;
    };
    std::size_t stored = 0;
    for (std::size_t i = 0; i < count_;) {
        if (!inRun(edits_[i].kind)) {
            if (isData(edits_[i].kind)) runs_[i].data = static_cast<std::uint16_t>(i + 1);
            ++i;
            continue;
        }
        std::size_t end = i;
        std::size_t length = 0;
        while (end < count_ && inRun(edits_[end].kind)) {
            const Edit& e = edits_[end];
            if (e.kind == Edit::Kind::Literal) length += e.textLength;
            if (e.kind == Edit::Kind::X) length += static_cast<std::size_t>(e.width);
            ++end;
        }
        // A stretch whose text does not fit is left to be done edit by edit.
        if (length <= kMaxText - stored) {
            Run& r = runs_[i];
            r.end = static_cast<std::uint16_t>(end);
            r.textStart = static_cast<std::uint16_t>(stored);
            r.textLength = static_cast<std::uint16_t>(length);
            if (end < count_ && isData(edits_[end].kind)) r.data = static_cast<std::uint16_t>(end + 1);
            r.last = end == count_;
            for (std::size_t k = i; k < end; ++k) {
                const Edit& e = edits_[k];
                if (e.kind == Edit::Kind::Literal) {
                    for (std::size_t c = 0; c < e.textLength; ++c) runText_[stored++] = text_[e.textStart + c];
                    r.writes = true;
                } else if (e.kind == Edit::Kind::X) {
                    for (int c = 0; c < e.width; ++c) runText_[stored++] = ' ';
                    r.writes = true;
                } else {
                    r.scale = e.digits;
                    r.setsScale = true;
                }
            }
        }
        i = end;
    }
    runs_[count_].last = true;
}

}  // namespace layout
