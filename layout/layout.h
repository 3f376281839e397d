#pragma once
// The layout engine: fixed-column layouts such as "(5F7.3,2F7.4,1X,9I1,2I3,15X)",
// parsed once and then used for formatted writes and reads, plus list reading.
//
//   static const layout::Layout kLine("(1X,I3,1X,A8,F9.4)");   // checked as it compiles
//   layout::write(report, kLine, k, name, value);
//   layout::ReadResult r = layout::read(input, kRecord, key, ik, val);
//   layout::listRead(database, name, charge, gfw, dha);
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "layout/edit.h"
#include "layout/io.h"
#include "layout/layout_parser.h"
#include "layout/text.h"

namespace layout {

template <class Events>
class BasicWalker;

enum class ReadResult {
    Ok,       // every item received a value (or a slash ended a list read)
    Failure,  // a field could not be read as its item's type; items before it hold their values
    End,      // no record was left when one was needed
};

namespace detail {
// Not a constant expression: a layout literal that reaches it does not parse,
// and the program does not compile. (A throw rather than a function left
// undefined, which clang may still emit a call to.)
inline void layoutLiteralDoesNotParse() { throw "layout literal does not parse"; }
}  // namespace detail

// A layout written in the code (a string literal or a constexpr char array),
// checked when the program compiles: a literal that does not parse is a build error.
class LayoutLiteral {
public:
    template <std::size_t N>
    consteval LayoutLiteral(const char (&text)[N]) : text_(text, N - 1) {  // NOLINT
        if (!detail::parses(text_)) detail::layoutLiteralDoesNotParse();
    }
    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// A layout text checked and parsed once. Capacity is fixed so a layout never allocates.
class Layout {
public:
    static constexpr std::size_t kMaxEdits = detail::kMaxEdits;
    static constexpr std::size_t kMaxText = detail::kMaxText;
    static constexpr std::size_t kMaxDepth = detail::kMaxDepth;
    static constexpr int kMaxNumber = detail::kMaxNumber;

    // The programs' layouts: literals, checked at compile time.
    explicit Layout(LayoutLiteral text) : Layout() { valid_ = parse(text.text()); }
    // A text known only at run time (tests, fuzzers): check valid().
    template <class T>
    requires std::convertible_to<T, std::string_view> &&
        (!std::is_array_v<std::remove_reference_t<T>>)explicit Layout(T&& text)
        : Layout() {
        valid_ = parse(std::string_view(text));
    }

    // A layout worked out while the program compiles (layout/compiled.h); such
    // an object lives only in the compiler.
    struct CompileTime {};
    constexpr Layout(CompileTime, std::string_view text) : Layout() { valid_ = parse(text); }

    // False when a run-time text is not a well-formed layout. A read through it is
    // a Failure; a write writes nothing and marks the sink failed, so a program
    // that checks its file (as both programs do) reports the loss.
    constexpr bool valid() const { return valid_; }
    constexpr std::span<const Edit> edits() const { return {edits_, count_}; }
    constexpr std::string_view literal(const Edit& e) const { return {text_ + e.textStart, e.textLength}; }
    // Index of the edit where reversion restarts (the last outermost group, or the first edit).
    constexpr std::size_t reversionPoint() const { return reversion_; }
    constexpr int reversionRepeat() const { return reversionRepeat_; }

private:
    template <class Events>
    friend class BasicWalker;

    // A stretch of literal, X and P edits taken as one step by a write: the text
    // they write together, and the scale factor they leave.
    struct Run {
        std::uint16_t end = 0;   // index after the stretch; 0 where no run starts
        std::uint16_t data = 0;  // 1 + index of the data edit here or right after the run; 0 if none
        std::uint16_t textStart = 0, textLength = 0;
        std::int16_t scale = 0;
        bool setsScale = false;
        bool writes = false;  // holds a literal or an X
        bool last = false;    // the layout ends here or right after the run
    };

    constexpr Layout() : edits_{}, text_{}, runs_{}, runText_{} {}
    constexpr bool parse(std::string_view text);
    constexpr void findRuns();

    Edit edits_[kMaxEdits];
    std::size_t count_ = 0;
    char text_[kMaxText];
    std::size_t reversion_ = 0;
    int reversionRepeat_ = 1;
    bool valid_ = false;
    Run runs_[kMaxEdits + 1];
    char runText_[kMaxText];
};

// Checks a layout text and turns it into the edit array, once per layout.
constexpr bool Layout::parse(std::string_view text) {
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

constexpr void Layout::findRuns() {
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

// A value handed to a write.
struct OutItem {
    enum class Kind : std::uint8_t { Int, Real, Chars, IntArray, RealArray, FloatArray, CharsArray };
    Kind kind;
    std::int32_t i = 0;
    double r = 0;
    const char* s = nullptr;
    std::size_t n = 0;  // string length or array count
    const void* array = nullptr;
    std::size_t length = 0;  // element length of a CharsArray

    OutItem(std::int32_t v) : kind(Kind::Int), i(v) {}                            // NOLINT
    OutItem(double v) : kind(Kind::Real), r(v) {}                                 // NOLINT
    OutItem(float v) : kind(Kind::Real), r(v) {}                                  // NOLINT
    OutItem(std::string_view v) : kind(Kind::Chars), s(v.data()), n(v.size()) {}  // NOLINT
    OutItem(const char* v) : OutItem(std::string_view(v)) {}                      // NOLINT
    template <std::size_t N>
    OutItem(const Text<N>& t) : OutItem(t.view()) {}                                                  // NOLINT
    OutItem(std::span<const std::int32_t> a) : kind(Kind::IntArray), n(a.size()), array(a.data()) {}  // NOLINT
    OutItem(std::span<const double> a) : kind(Kind::RealArray), n(a.size()), array(a.data()) {}       // NOLINT
    OutItem(std::span<const float> a) : kind(Kind::FloatArray), n(a.size()), array(a.data()) {}       // NOLINT
    template <std::size_t N>
    OutItem(std::span<const Text<N>> a)  // NOLINT
        : kind(Kind::CharsArray), n(a.size()), array(a.data()), length(N) {}
};

// A variable that a read fills.
struct InItem {
    enum class Kind : std::uint8_t { Int, Double, Float, Chars, IntArray, DoubleArray, FloatArray, CharsArray };
    Kind kind;
    void* p;
    std::size_t n = 1;       // string length or array count
    std::size_t length = 0;  // element length of a CharsArray

    InItem(std::int32_t& v) : kind(Kind::Int), p(&v) {}  // NOLINT
    InItem(double& v) : kind(Kind::Double), p(&v) {}     // NOLINT
    InItem(float& v) : kind(Kind::Float), p(&v) {}       // NOLINT
    template <std::size_t N>
    InItem(Text<N>& t) : kind(Kind::Chars), p(t.data()), n(N) {}                           // NOLINT
    InItem(std::span<char> s) : kind(Kind::Chars), p(s.data()), n(s.size()) {}             // NOLINT
    InItem(std::span<std::int32_t> a) : kind(Kind::IntArray), p(a.data()), n(a.size()) {}  // NOLINT
    InItem(std::span<double> a) : kind(Kind::DoubleArray), p(a.data()), n(a.size()) {}     // NOLINT
    InItem(std::span<float> a) : kind(Kind::FloatArray), p(a.data()), n(a.size()) {}       // NOLINT
    // An array of names, each element one A item ("(8A1)" into eight one-character names).
    template <std::size_t N>
    InItem(std::span<Text<N>> a) : kind(Kind::CharsArray), p(a.data()), n(a.size()), length(N) {}  // NOLINT
};

// Formatted write of the items through the layout (reversion, ':' and '\' as usual).
void writeItems(Sink& out, const Layout& layout, std::span<const OutItem> items);
// Formatted read: starts at the next record of the source.
ReadResult readItems(Source& in, const Layout& layout, std::span<const InItem> items);
// Free-form read: starts at the next record, reads as many records as the items need.
ReadResult listReadItems(Source& in, std::span<const InItem> items);

template <class... Items>
void write(Sink& out, const Layout& layout, const Items&... items) {
    if constexpr (sizeof...(Items) == 0) {
        writeItems(out, layout, {});
    } else {
        const OutItem list[] = {OutItem(items)...};
        writeItems(out, layout, list);
    }
}

template <class... Items>
ReadResult read(Source& in, const Layout& layout, Items&&... items) {
    if constexpr (sizeof...(Items) == 0) {
        return readItems(in, layout, {});
    } else {
        const InItem list[] = {InItem(items)...};
        return readItems(in, layout, list);
    }
}

template <class... Items>
ReadResult listRead(Source& in, Items&&... items) {
    const InItem list[] = {InItem(items)...};
    return listReadItems(in, list);
}

}  // namespace layout
