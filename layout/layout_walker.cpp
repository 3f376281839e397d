#include "layout/layout_walker.h"

namespace layout {

const Edit* Walker::next(bool haveItem) {
    if (stopped_) return nullptr;
    if (repeatsLeft_ > 0) {
        if (!haveItem) return nullptr;
        --repeatsLeft_;
        return repeating_;
    }
    const Edit* const edits = layout_.edits().data();
    const std::size_t count = layout_.edits().size();
    // Position and depth stay in registers while walking; they are stored on the way out.
    std::size_t pos = pos_;
    std::size_t depth = depth_;
    auto stop = [&]() -> const Edit* {
        pos_ = pos;
        depth_ = depth;
        stopped_ = true;
        return nullptr;
    };
    for (;;) {
        if (pos >= count) {
            // A layout without a data edit on its way back would never take the item.
            if (!haveItem || !dataInPass_) return stop();
            lineOpen_ = false;
            if (!events_.nextRecord()) return stop();
            pos = layout_.reversionPoint();
            depth = 0;
            dataInPass_ = false;
            continue;
        }
        const Edit& e = edits[pos];
        switch (e.kind) {
        case Edit::Kind::I:
        case Edit::Kind::F:
        case Edit::Kind::E:
        case Edit::Kind::A:
            if (!haveItem) return stop();
            lineOpen_ = false;
            dataInPass_ = true;
            repeating_ = &e;
            repeatsLeft_ = e.repeat - 1;
            pos_ = pos + 1;
            depth_ = depth;
            return &e;
        case Edit::Kind::GroupOpen:
            stack_[depth++] = Frame{pos, e.repeat - 1};
            ++pos;
            break;
        case Edit::Kind::GroupClose: {
            Frame& top = stack_[depth - 1];
            if (top.remaining > 0) {
                --top.remaining;
                pos = top.open + 1;
            } else {
                --depth;
                ++pos;
            }
            break;
        }
        case Edit::Kind::Literal:
            lineOpen_ = false;
            events_.literal(layout_.literal(e));
            ++pos;
            break;
        case Edit::Kind::X:
            lineOpen_ = false;
            events_.skip(e.width);
            ++pos;
            break;
        case Edit::Kind::Slash:
            lineOpen_ = false;
            ++pos;
            for (int k = 0; k < e.repeat; ++k)
                if (!events_.nextRecord()) return stop();
            break;
        case Edit::Kind::Colon:
            ++pos;
            if (!haveItem) return stop();
            break;
        case Edit::Kind::Backslash:
            lineOpen_ = true;
            ++pos;
            break;
        case Edit::Kind::Scale:
            scale_ = e.digits;
            ++pos;
            break;
        }
    }
}

}  // namespace layout
