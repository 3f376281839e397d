// Formatted write: each value goes to the data edit the walker hands out.
#include <algorithm>
#include <cstring>
#include <string>

#include "layout/layout.h"
#include "layout/layout_walker.h"
#include "layout/small_copy.h"
#include "layout/write_fields.h"

namespace layout {

namespace {

// Builds the records of one write in a buffer that only grows, and hands them
// to the sink. Each edit asks for room for all it may write, then writes freely.
class RecordWriter final {
public:
    static constexpr bool kTakesRuns = true;

    RecordWriter(Sink& sink, std::string& store) : sink_(sink), store_(store) {
        if (store_.size() < 256) store_.resize(256);
        begin_ = cursor_ = store_.data();
        end_ = begin_ + store_.size();
    }

    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - cursor_) < n) grow(n);
        return cursor_;
    }
    void advance(char* to) { cursor_ = to; }

    void literal(std::string_view text) {
        char* o = room(text.size());
        copyChars(o, text.data(), text.size());
        cursor_ = o + text.size();
    }
    void skip(int n) {
        const std::size_t count = static_cast<std::size_t>(n);
        char* o = room(count);
        fillChars(o, count, ' ');
        cursor_ = o + count;
    }
    bool nextRecord() {
        finish(true);
        return true;
    }
    void finish(bool endLine) {
        sink_.put(std::string_view(begin_, static_cast<std::size_t>(cursor_ - begin_)), endLine);
        cursor_ = begin_;
    }

private:
    void grow(std::size_t n) {
        const std::size_t used = static_cast<std::size_t>(cursor_ - begin_);
        store_.resize(std::max(2 * store_.size(), used + n));
        begin_ = store_.data();
        cursor_ = begin_ + used;
        end_ = begin_ + store_.size();
    }

    Sink& sink_;
    std::string& store_;
    char* begin_;
    char* cursor_;
    char* end_;
};

void putInt(RecordWriter& line, const Edit& e, int scale, std::int32_t v) {
    line.advance(putIntField(line.room(static_cast<std::size_t>(e.width)), e.kind, e.width, e.digits, scale, v));
}

void putReal(RecordWriter& line, const Edit& e, int scale, double v) {
    line.advance(putRealField(line.room(static_cast<std::size_t>(e.width)), e.kind, e.width, e.digits, scale, v));
}

void putChars(RecordWriter& line, const Edit& e, std::string_view v) {
    line.advance(putCharsField(line.room(fieldRoom(e.kind, e.width, v)), e.kind, e.width, v));
}

using WriteWalker = BasicWalker<RecordWriter>;

// Each element of the item to the data edit that takes it; false when none can.
bool putItem(WriteWalker& walker, RecordWriter& line, const OutItem& item) {
    const Edit* e = nullptr;
    // Single values first, most frequent first: tests guess better than a table jump.
    if (item.kind == OutItem::Kind::Real) {
        if ((e = walker.next(true)) == nullptr) return false;
        putReal(line, *e, walker.scale(), item.r);
        return true;
    }
    if (item.kind == OutItem::Kind::Int) {
        if ((e = walker.next(true)) == nullptr) return false;
        putInt(line, *e, walker.scale(), item.i);
        return true;
    }
    if (item.kind == OutItem::Kind::Chars) {
        if ((e = walker.next(true)) == nullptr) return false;
        putChars(line, *e, {item.s, item.n});
        return true;
    }
    switch (item.kind) {
        case OutItem::Kind::Int:
        case OutItem::Kind::Real:
        case OutItem::Kind::Chars: return true;
        case OutItem::Kind::IntArray:
            for (std::size_t k = 0; k < item.n; ++k) {
                if ((e = walker.next(true)) == nullptr) return false;
                putInt(line, *e, walker.scale(), static_cast<const std::int32_t*>(item.array)[k]);
            }
            return true;
        case OutItem::Kind::RealArray:
            for (std::size_t k = 0; k < item.n; ++k) {
                if ((e = walker.next(true)) == nullptr) return false;
                putReal(line, *e, walker.scale(), static_cast<const double*>(item.array)[k]);
            }
            return true;
        case OutItem::Kind::FloatArray:
            for (std::size_t k = 0; k < item.n; ++k) {
                if ((e = walker.next(true)) == nullptr) return false;
                putReal(line, *e, walker.scale(), static_cast<const float*>(item.array)[k]);
            }
            return true;
        case OutItem::Kind::CharsArray:
            for (std::size_t k = 0; k < item.n; ++k) {
                if ((e = walker.next(true)) == nullptr) return false;
                putChars(line, *e, {static_cast<const char*>(item.array) + k * item.length, item.length});
            }
            return true;
    }
    return true;
}

void writeWith(std::string& store, Sink& out, const Layout& layout, std::span<const OutItem> items) {
    RecordWriter line(out, store);
    WriteWalker walker(layout, line);
    bool taken = true;
    for (const OutItem& item : items)
        if (!(taken = putItem(walker, line, item))) break;  // no data edit can take the rest
    if (taken) walker.next(false);
    line.finish(!walker.lineOpen());
}

}  // namespace

void writeItems(Sink& out, const Layout& layout, std::span<const OutItem> items) {
    if (!layout.valid()) {
        out.markFailed();  // nothing to write with; the sink's owner tells the loss
        return;
    }
    // One record buffer reused by every write; a sink that itself writes gets its own.
    thread_local std::string shared;
    thread_local bool busy = false;
    if (busy) {
        std::string own;
        writeWith(own, out, layout, items);
        return;
    }
    busy = true;
    writeWith(shared, out, layout, items);
    busy = false;
}

}  // namespace layout
