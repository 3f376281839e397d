#pragma once
// Layouts compiled with the program: for a write of single values, the walk of
// the layout is done by the compiler, and the write is straight-line code — the
// literal stretches as constant copies, each field's conversion with its width
// and digits fixed, each record put to the sink once.
//
//   static constexpr layout::Compiled<report_layouts::kSpeciesLine> kLine;
//   layout::write(report, kLine, k, name, z, ppm, m, act, logAct, gamma);
//
// The walk is the walker's own (BasicWalker run on a recorder while the program
// compiles), so a compiled write writes what the walker writes. Arrays, whose
// length is known only when the program runs, A fields without a width and very
// long records go through the walker; so do reads (a Compiled is a Layout).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "layout/layout.h"
#include "layout/layout_walker.h"
#include "layout/small_copy.h"
#include "layout/write_fields.h"

namespace layout {

// A layout text as a template argument.
template <std::size_t N>
struct LayoutText {
    char c[N]{};
    consteval LayoutText(const char (&text)[N]) {  // NOLINT: converting on purpose
        for (std::size_t i = 0; i < N; ++i) c[i] = text[i];
    }
};

namespace detail {

// One step of a compiled write.
struct Step {
    enum class Kind : std::uint8_t { Text, Field, Record };
    Kind kind = Kind::Text;
    Edit::Kind edit = Edit::Kind::X;
    std::uint16_t item = 0;               // Field: the value it takes
    std::uint16_t start = 0, length = 0;  // Text: in the plan's text
    std::int16_t width = 0, digits = 0, scale = 0;
};

inline constexpr std::size_t kMaxSteps = 512;
inline constexpr std::size_t kMaxPlanText = 4096;
inline constexpr std::size_t kMaxCompiledRecord = 512;  // characters, kept on the stack

template <std::size_t Steps, std::size_t Chars>
struct Plan {
    Step steps[Steps == 0 ? 1 : Steps]{};
    char text[Chars == 0 ? 1 : Chars]{};
    bool endLine = true;  // the last record is ended (no '\' last)
    std::size_t longestRecord = 0;
    static constexpr std::size_t kSteps = Steps;
};

// The walker's events, written down as steps: stretches of text between fields
// and record ends.
class PlanRecorder final {
public:
    static constexpr bool kTakesRuns = true;

    constexpr void literal(std::string_view text) {
        for (char c : text) put(c);
    }
    constexpr void skip(int n) {
        for (int k = 0; k < n; ++k) put(' ');
    }
    constexpr bool nextRecord() {
        close();
        add(Step{Step::Kind::Record});
        record_ = 0;
        return true;
    }
    constexpr void field(std::size_t item, const Edit& e, int scale) {
        close();
        if (e.kind == Edit::Kind::A && e.width == 0) fits_ = false;  // its width comes with the value
        Step s{Step::Kind::Field, e.kind};
        s.item = static_cast<std::uint16_t>(item);
        s.width = e.width;
        s.digits = e.digits;
        s.scale = static_cast<std::int16_t>(scale);
        add(s);
        grow(static_cast<std::size_t>(e.width));
    }
    constexpr void finish(bool endLine) {
        close();
        endLine_ = endLine;
    }

    constexpr bool fits() const { return fits_ && longest_ <= kMaxCompiledRecord; }
    constexpr std::size_t steps() const { return steps_; }
    constexpr std::size_t chars() const { return chars_; }

    template <std::size_t Steps, std::size_t Chars>
    constexpr Plan<Steps, Chars> plan() const {
        Plan<Steps, Chars> p;
        for (std::size_t k = 0; k < Steps; ++k) p.steps[k] = step_[k];
        for (std::size_t k = 0; k < Chars; ++k) p.text[k] = text_[k];
        p.endLine = endLine_;
        p.longestRecord = longest_;
        return p;
    }

private:
    constexpr void put(char c) {
        if (chars_ >= kMaxPlanText) {
            fits_ = false;
            return;
        }
        text_[chars_++] = c;
        ++open_;
        grow(1);
    }
    // Ends the stretch of text being gathered.
    constexpr void close() {
        if (open_ == 0) return;
        Step s{Step::Kind::Text};
        s.start = static_cast<std::uint16_t>(chars_ - open_);
        s.length = static_cast<std::uint16_t>(open_);
        open_ = 0;
        add(s);
    }
    constexpr void add(const Step& s) {
        if (steps_ >= kMaxSteps) {
            fits_ = false;
            return;
        }
        step_[steps_++] = s;
    }
    constexpr void grow(std::size_t n) {
        record_ += n;
        if (record_ > longest_) longest_ = record_;
    }

    Step step_[kMaxSteps]{};
    char text_[kMaxPlanText]{};
    std::size_t steps_ = 0, chars_ = 0, open_ = 0;
    std::size_t record_ = 0, longest_ = 0;
    bool endLine_ = true;
    bool fits_ = true;
};

// The walk of a write of `items` single values, as writeItems does it.
consteval PlanRecorder record(std::string_view text, std::size_t items) {
    const Layout layout(Layout::CompileTime{}, text);
    PlanRecorder recorder;
    BasicWalker<PlanRecorder> walker(layout, recorder);
    bool taken = true;
    for (std::size_t k = 0; k < items && taken; ++k) {
        const Edit* e = walker.next(true);
        if (e == nullptr) {
            taken = false;  // no data edit can take the rest
        } else {
            recorder.field(k, *e, walker.scale());
        }
    }
    if (taken) walker.next(false);
    recorder.finish(!walker.lineOpen());
    return recorder;
}

template <LayoutText S>
consteval PlanRecorder recordOf(std::size_t items) {
    return record(std::string_view(S.c, sizeof(S.c) - 1), items);
}

template <LayoutText S, std::size_t Items>
struct PlanOf {
    static constexpr bool kFits = recordOf<S>(Items).fits();
    static constexpr std::size_t kSteps = kFits ? recordOf<S>(Items).steps() : 0;
    static constexpr std::size_t kChars = kFits ? recordOf<S>(Items).chars() : 0;
    static constexpr Plan<kSteps, kChars> kPlan = recordOf<S>(Items).template plan<kSteps, kChars>();
};

// The single values a compiled write takes, by the kind OutItem gives them.
template <class T>
struct ScalarKind {
    static constexpr bool kScalar = false;
};
template <>
struct ScalarKind<std::int32_t> {
    static constexpr bool kScalar = true;
    static constexpr OutItem::Kind kKind = OutItem::Kind::Int;
};
template <>
struct ScalarKind<double> {
    static constexpr bool kScalar = true;
    static constexpr OutItem::Kind kKind = OutItem::Kind::Real;
};
template <>
struct ScalarKind<float> : ScalarKind<double> {};
template <>
struct ScalarKind<std::string_view> {
    static constexpr bool kScalar = true;
    static constexpr OutItem::Kind kKind = OutItem::Kind::Chars;
};
template <>
struct ScalarKind<const char*> : ScalarKind<std::string_view> {};
template <>
struct ScalarKind<char*> : ScalarKind<std::string_view> {};
template <std::size_t N>
struct ScalarKind<char[N]> : ScalarKind<std::string_view> {};
template <std::size_t N>
struct ScalarKind<Text<N>> : ScalarKind<std::string_view> {};

template <class T>
inline constexpr bool kIsScalar = ScalarKind<std::remove_cvref_t<T>>::kScalar;

template <Step S, class T>
[[gnu::always_inline]] inline char* putStep(char* o, const T& value) {
    const OutItem item(value);  // the conversions a write through the walker makes
    constexpr OutItem::Kind kind = ScalarKind<std::remove_cvref_t<T>>::kKind;
    if constexpr (kind == OutItem::Kind::Int) {
        return putIntField(o, S.edit, S.width, S.digits, S.scale, item.i);
    } else if constexpr (kind == OutItem::Kind::Real) {
        return putRealField(o, S.edit, S.width, S.digits, S.scale, item.r);
    } else {
        return putCharsField(o, S.edit, S.width, std::string_view(item.s, item.n));
    }
}

template <class P, class... Items>
void runPlan(Sink& out, const Items&... items) {
    char buffer[P::kPlan.longestRecord == 0 ? 1 : P::kPlan.longestRecord];
    char* o = buffer;
    const std::tuple<const Items&...> values(items...);
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (
            [&] {
                constexpr Step s = P::kPlan.steps[K];
                if constexpr (s.kind == Step::Kind::Text) {
                    copyChars(o, P::kPlan.text + s.start, s.length);
                    o += s.length;
                } else if constexpr (s.kind == Step::Kind::Record) {
                    out.put(std::string_view(buffer, static_cast<std::size_t>(o - buffer)), true);
                    o = buffer;
                } else {
                    o = putStep<s>(o, std::get<s.item>(values));
                }
            }(),
            ...);
    }
    (std::make_index_sequence<P::kSteps>{});
    out.put(std::string_view(buffer, static_cast<std::size_t>(o - buffer)), P::kPlan.endLine);
}

}  // namespace detail

// A layout literal compiled with the program. It is also a Layout, parsed once
// when first used, for reads and for the writes that go through the walker.
template <LayoutText S>
class Compiled {
public:
    const Layout& layout() const {
        static const Layout parsed(LayoutLiteral(S.c));
        return parsed;
    }
    operator const Layout&() const { return layout(); }  // NOLINT: a Compiled is a Layout
};

template <LayoutText S, class... Items>
void write(Sink& out, const Compiled<S>& layout, const Items&... items) {
    if constexpr ((detail::kIsScalar<Items> && ...)) {
        using P = detail::PlanOf<S, sizeof...(Items)>;
        if constexpr (P::kFits) {
            detail::runPlan<P>(out, items...);
            return;
        }
    }
    write(out, layout.layout(), items...);
}

}  // namespace layout
