// Formatted write: each value goes to the data edit the walker hands out.
#include <string>

#include "layout/layout.h"
#include "layout/layout_walker.h"
#include "layout/write_edits.h"

namespace layout {

namespace {

// Builds the records of one write and hands them to the sink.
class RecordWriter final : public WalkerEvents {
public:
    RecordWriter(Sink& sink, std::string& line) : sink_(sink), line_(line) {}
    void literal(std::string_view text) override { line_.append(text); }
    void skip(int n) override { line_.append(static_cast<std::size_t>(n), ' '); }
    bool nextRecord() override {
        sink_.put(line_, true);
        line_.clear();
        return true;
    }

private:
    Sink& sink_;
    std::string& line_;
};

// One value of an item, arrays taken apart.
struct Value {
    enum class Kind { Int, Real, Chars } kind;
    std::int32_t i = 0;
    double r = 0;
    std::string_view s;
};

void put(std::string& line, const Edit& e, int scale, const Value& v) {
    switch (e.kind) {
    case Edit::Kind::I:
        if (v.kind == Value::Kind::Int) return writeI(line, e.width, v.i);
        return writeStars(line, e.width);
    case Edit::Kind::F:
    case Edit::Kind::E: {
        if (v.kind == Value::Kind::Chars) return writeStars(line, e.width);
        double x = v.kind == Value::Kind::Int ? static_cast<double>(v.i) : v.r;
        if (e.kind == Edit::Kind::F) return writeF(line, e.width, e.digits, scale, x);
        return writeE(line, e.width, e.digits, scale, x);
    }
    case Edit::Kind::A:
        if (v.kind == Value::Kind::Chars) return writeA(line, e.width, v.s);
        return writeStars(line, e.width);
    default:
        return;
    }
}

Value element(const OutItem& item, std::size_t k) {
    switch (item.kind) {
    case OutItem::Kind::Int: return {Value::Kind::Int, item.i, 0, {}};
    case OutItem::Kind::Real: return {Value::Kind::Real, 0, item.r, {}};
    case OutItem::Kind::Chars: return {Value::Kind::Chars, 0, 0, {item.s, item.n}};
    case OutItem::Kind::IntArray: return {Value::Kind::Int, static_cast<const std::int32_t*>(item.array)[k], 0, {}};
    case OutItem::Kind::RealArray: return {Value::Kind::Real, 0, static_cast<const double*>(item.array)[k], {}};
    case OutItem::Kind::FloatArray: return {Value::Kind::Real, 0, static_cast<const float*>(item.array)[k], {}};
    case OutItem::Kind::CharsArray:
        return {Value::Kind::Chars, 0, 0, {static_cast<const char*>(item.array) + k * item.length, item.length}};
    }
    return {Value::Kind::Int, 0, 0, {}};
}

std::size_t elements(const OutItem& item) {
    switch (item.kind) {
    case OutItem::Kind::Int:
    case OutItem::Kind::Real:
    case OutItem::Kind::Chars: return 1;
    default: return item.n;
    }
}

void writeWith(std::string& line, Sink& out, const Layout& layout, std::span<const OutItem> items) {
    line.clear();
    RecordWriter writer(out, line);
    Walker walker(layout, writer);
    for (const OutItem& item : items) {
        const std::size_t n = elements(item);
        for (std::size_t k = 0; k < n; ++k) {
            const Edit* e = walker.next(true);
            if (e == nullptr) goto finish;  // no data edit can take the rest
            put(line, *e, walker.scale(), element(item, k));
        }
    }
    walker.next(false);
finish:
    out.put(line, !walker.lineOpen());
}

}  // namespace

void writeItems(Sink& out, const Layout& layout, std::span<const OutItem> items) {
    if (!layout.valid()) return;
    // One line buffer reused by every write; a sink that itself writes gets its own.
    thread_local std::string shared;
    thread_local bool busy = false;
    if (busy) {
        std::string own;
        writeWith(own, out, layout, items);
        return;
    }
    busy = true;
    writeWith(shared, out, layout, items);
    shared.clear();
    busy = false;
}

}  // namespace layout
