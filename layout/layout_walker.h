#pragma once
// Walks a parsed layout for one read or write statement: performs literals, X, /,
// :, \ and P as it meets them and hands out the data edits one item at a time,
// reverting to the last outermost group when the layout ends with items left.
#include <cstddef>
#include <string_view>

#include "layout/layout.h"

namespace layout {

// What the walker asks of the statement it serves.
class WalkerEvents {
public:
    virtual void literal(std::string_view text) = 0;
    virtual void skip(int n) = 0;
    // Ends the current record and starts the next; false stops the walk (no record left).
    virtual bool nextRecord() = 0;
    // True when a stretch of literals and X edits may come as one literal.
    static constexpr bool kTakesRuns = false;

protected:
    ~WalkerEvents() = default;
};

// Events is WalkerEvents or a class with the same three members; a final class
// lets the calls be made directly.
template <class Events>
class BasicWalker {
public:
    constexpr BasicWalker(const Layout& layout, Events& events) : layout_(layout), events_(events) {}

    // With an item waiting: the data edit that takes it, after the control edits before
    // it; nullptr when no data edit can take it. Without one (the items have run out):
    // performs the edits up to the next data edit, ':' or the end, and returns nullptr.
    constexpr const Edit* next(bool haveItem) {
        if constexpr (Events::kTakesRuns) {
            // The common steps: at most one stretch of literals and X, then a data
            // edit or, with the items done, the end of the layout.
            if (!stopped_ && repeatsLeft_ == 0) {
                const Layout::Run& r = layout_.runs_[pos_];
                if (haveItem ? r.data != 0 : r.last) {
                    if (r.writes) {
                        lineOpen_ = false;
                        events_.literal(std::string_view(layout_.runText_ + r.textStart, r.textLength));
                    }
                    if (r.setsScale) scale_ = r.scale;
                    if (haveItem) return take(r.data - 1u);
                    stopped_ = true;
                    return nullptr;
                }
            }
        }
        if (haveItem && repeatsLeft_ > 0 && !stopped_) {
            --repeatsLeft_;
            return repeating_;
        }
        return walk(haveItem);
    }

    // Scale factor in force (kP), for F and E edits.
    constexpr int scale() const { return scale_; }
    // True when the last edit performed was '\': the record is left open.
    constexpr bool lineOpen() const { return lineOpen_; }

private:
    struct Frame {
        std::size_t open;  // index of the GroupOpen edit
        int remaining;     // further passes after the current one
    };

    constexpr const Edit* walk(bool haveItem);
    // Hands out the data edit at index pos.
    constexpr const Edit* take(std::size_t pos) {
        const Edit& e = layout_.edits().data()[pos];
        lineOpen_ = false;
        dataInPass_ = true;
        repeating_ = &e;
        repeatsLeft_ = e.repeat - 1;
        pos_ = pos + 1;
        return &e;
    }

    const Layout& layout_;
    Events& events_;
    Frame stack_[Layout::kMaxDepth];  // filled as groups open
    std::size_t depth_ = 0;
    std::size_t pos_ = 0;  // next edit to perform
    const Edit* repeating_ = nullptr;
    int repeatsLeft_ = 0;  // further uses of the current data edit
    int scale_ = 0;
    bool lineOpen_ = false;
    bool dataInPass_ = false;  // a data edit was used since the walk (re)started
    bool stopped_ = false;
};

template <class Events>
constexpr const Edit* BasicWalker<Events>::walk(bool haveItem) {
    if (stopped_) return nullptr;
    if (repeatsLeft_ > 0) return nullptr;  // and no item for the repeated edit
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
        if constexpr (Events::kTakesRuns) {
            const Layout::Run& r = layout_.runs_[pos];
            if (r.end != 0) {
                if (r.writes) {
                    lineOpen_ = false;
                    events_.literal(std::string_view(layout_.runText_ + r.textStart, r.textLength));
                }
                if (r.setsScale) scale_ = r.scale;
                pos = r.end;
                continue;
            }
        }
        const Edit& e = edits[pos];
        // The frequent kinds by tests, which are guessed better than a table jump.
        const Edit::Kind kind = e.kind;
        if (kind == Edit::Kind::I || kind == Edit::Kind::F || kind == Edit::Kind::E || kind == Edit::Kind::A) {
            if (!haveItem) return stop();
            depth_ = depth;
            return take(pos);
        }
        if (kind == Edit::Kind::GroupClose) {
            Frame& top = stack_[depth - 1];
            if (top.remaining > 0) {
                --top.remaining;
                pos = top.open + 1;
            } else {
                --depth;
                ++pos;
            }
            continue;
        }
        if (kind == Edit::Kind::GroupOpen) {
            stack_[depth++] = Frame{pos, e.repeat - 1};
            ++pos;
            continue;
        }
        switch (kind) {
            case Edit::Kind::I:
            case Edit::Kind::F:
            case Edit::Kind::E:
            case Edit::Kind::A:
            case Edit::Kind::GroupOpen:
            case Edit::Kind::GroupClose: break;  // taken above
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

extern template class BasicWalker<WalkerEvents>;
using Walker = BasicWalker<WalkerEvents>;

}  // namespace layout
