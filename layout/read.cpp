// Formatted read: each variable is filled from the field of the data edit the
// walker hands out; a read starts at the next record.
#include "layout/layout.h"
#include "layout/layout_walker.h"
#include "layout/read_edits.h"

namespace layout {

namespace {

class RecordReader final : public WalkerEvents {
public:
    explicit RecordReader(Source& in) : in_(in) {}

    bool start() { return nextRecord(); }
    void literal(std::string_view text) override { column_ += text.size(); }
    void skip(int n) override { column_ += static_cast<std::size_t>(n); }
    bool nextRecord() override {
        column_ = 0;
        if (in_.next(record_)) return true;
        record_ = {};
        ended_ = true;
        return false;
    }
    // The next w columns (A without a width: the variable's length).
    Field field(std::size_t w) {
        Field f{{}, w};
        if (column_ < record_.size()) f.text = record_.substr(column_, w);
        column_ += w;
        return f;
    }
    bool ended() const { return ended_; }

private:
    Source& in_;
    std::string_view record_;
    std::size_t column_ = 0;
    bool ended_ = false;
};

// One variable of an item, arrays taken apart.
struct Target {
    InItem::Kind kind;  // Int, Double, Float or Chars
    void* p;
    std::size_t length;  // characters of a Chars target
};

Target element(const InItem& item, std::size_t k) {
    switch (item.kind) {
        case InItem::Kind::IntArray: return {InItem::Kind::Int, static_cast<std::int32_t*>(item.p) + k, 0};
        case InItem::Kind::DoubleArray: return {InItem::Kind::Double, static_cast<double*>(item.p) + k, 0};
        case InItem::Kind::FloatArray: return {InItem::Kind::Float, static_cast<float*>(item.p) + k, 0};
        case InItem::Kind::CharsArray:
            return {InItem::Kind::Chars, static_cast<char*>(item.p) + k * item.length, item.length};
        case InItem::Kind::Chars: return {InItem::Kind::Chars, item.p, item.n};
        default: return {item.kind, item.p, 0};
    }
}

std::size_t elements(const InItem& item) {
    switch (item.kind) {
        case InItem::Kind::Int:
        case InItem::Kind::Double:
        case InItem::Kind::Float:
        case InItem::Kind::Chars: return 1;
        default: return item.n;
    }
}

// Reads one field into the target; false when the text is not of the target's kind.
bool take(RecordReader& reader, const Edit& e, const Target& t) {
    if (e.kind == Edit::Kind::A) {
        if (t.kind != InItem::Kind::Chars) return false;
        std::size_t w = e.width == 0 ? t.length : static_cast<std::size_t>(e.width);
        readA(reader.field(w), static_cast<char*>(t.p), t.length);
        return true;
    }
    const Field f = reader.field(static_cast<std::size_t>(e.width));
    // An integer field may fill a real variable; a real field never fills an integer.
    switch (t.kind) {
        case InItem::Kind::Int: return e.kind == Edit::Kind::I && readI(f, *static_cast<std::int32_t*>(t.p));
        case InItem::Kind::Double: {
            if (e.kind != Edit::Kind::I) return readF(f, e.digits, *static_cast<double*>(t.p));
            std::int32_t v = 0;
            if (!readI(f, v)) return false;
            *static_cast<double*>(t.p) = v;
            return true;
        }
        case InItem::Kind::Float: {
            if (e.kind != Edit::Kind::I) return readF(f, e.digits, *static_cast<float*>(t.p));
            std::int32_t v = 0;
            if (!readI(f, v)) return false;
            *static_cast<float*>(t.p) = static_cast<float>(v);
            return true;
        }
        default: return false;
    }
}

}  // namespace

ReadResult readItems(Source& in, const Layout& layout, std::span<const InItem> items) {
    if (!layout.valid()) return ReadResult::Failure;
    RecordReader reader(in);
    if (!reader.start()) return ReadResult::End;
    Walker walker(layout, reader);
    for (const InItem& item : items) {
        const std::size_t n = elements(item);
        for (std::size_t k = 0; k < n; ++k) {
            const Edit* e = walker.next(true);
            if (e == nullptr) return reader.ended() ? ReadResult::End : ReadResult::Failure;
            if (!take(reader, *e, element(item, k))) return ReadResult::Failure;
        }
    }
    walker.next(false);
    return reader.ended() ? ReadResult::End : ReadResult::Ok;
}

}  // namespace layout
