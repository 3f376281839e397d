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

protected:
    ~WalkerEvents() = default;
};

class Walker {
public:
    Walker(const Layout& layout, WalkerEvents& events) : layout_(layout), events_(events) {}

    // With an item waiting: the data edit that takes it, after the control edits before
    // it; nullptr when no data edit can take it. Without one (the items have run out):
    // performs the edits up to the next data edit, ':' or the end, and returns nullptr.
    const Edit* next(bool haveItem);

    // Scale factor in force (kP), for F and E edits.
    int scale() const { return scale_; }
    // True when the last edit performed was '\': the record is left open.
    bool lineOpen() const { return lineOpen_; }

private:
    struct Frame {
        std::size_t open;  // index of the GroupOpen edit
        int remaining;     // further passes after the current one
    };

    const Layout& layout_;
    WalkerEvents& events_;
    Frame stack_[Layout::kMaxDepth];  // filled as groups open
    std::size_t depth_ = 0;
    std::size_t pos_ = 0;          // next edit to perform
    const Edit* repeating_ = nullptr;
    int repeatsLeft_ = 0;          // further uses of the current data edit
    int scale_ = 0;
    bool lineOpen_ = false;
    bool dataInPass_ = false;      // a data edit was used since the walk (re)started
    bool stopped_ = false;
};

}  // namespace layout
