#pragma once
// The layout reader's harness: records through the programs' input layouts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "format/input_format.h"
#include "layout/io.h"
#include "layout/layout.h"
#include "input_file/editor_document.h"
#include "zelkor/run_state.h"

namespace fuzz_targets {

// Records read through every input layout of both programs, each layout with
// the variables the programs read through it, until the text runs out.
inline void readThroughLayouts(std::string_view data) {
    static const layout::Layout kName("(A11)");
    static const layout::Layout kTitle(input_format::kTitleRecord);
    static const layout::Layout kParameters(input_format::kParameterRecord);
    static const layout::Layout kConcentrations(input_format::kConcentrationRecord);
    static const layout::Layout kFivePairs(input_format::kOptionPairs);
    static const layout::Layout kSixPairs(input_format::kLogKPairs);
    static const layout::Layout kOne("(A1)");
    static const layout::Layout kBaseName("(8A1)");
    static const layout::Layout kList(input_format::kKeynumberList);
    static const layout::Layout kKey(input_format::kOptionKey);
    static const layout::Layout kEror(input_format::kCriteriaRecord);
    static const layout::Layout kLogK(input_format::kExpressionRecord);
    static const layout::Layout kPair(input_format::kPairRecord);
    static const layout::Layout kLine("(A)");

    const std::string text(data);
    // Bounded by the records a text can hold: a read either takes a record or ends.
    const int maxReads = static_cast<int>(text.size()) + 2;
    auto each = [&](auto&& readOne) {
        layout::StringSource in(text);
        for (int n = 0; n < maxReads; ++n)
            if (readOne(in) == layout::ReadResult::End) break;
    };

    // The model, in doubles.
    each([](layout::Source& in) {
        layout::Text<11> v;
        return layout::read(in, kName, v);
    });
    each([](layout::Source& in) {
        layout::Text<80> v;
        return layout::read(in, kTitle, v);
    });
    each([](layout::Source& in) {
        double r[7] = {};
        std::int32_t i[4] = {}, idel[4] = {}, n[3] = {};
        return layout::read(in, kParameters, r[0], r[1], r[2], r[3], r[4], r[5], r[6], i[0], i[1], i[2], i[3],
                            std::span<std::int32_t>(idel), n[0], n[1], n[2]);
    });
    each([](layout::Source& in) {
        double c[6] = {};
        return layout::read(in, kConcentrations, std::span<double>(c));
    });
    each([](layout::Source& in) {
        layout::Text<8> key;
        std::int32_t ik[6] = {};
        double v[6] = {};
        layout::ReadResult r =
            layout::read(in, kFivePairs, key, ik[0], v[0], ik[1], v[1], ik[2], v[2], ik[3], v[3], ik[4], v[4]);
        if (r == layout::ReadResult::End) return r;
        in.backspace();
        layout::read(in, kSixPairs, key, ik[0], v[0], ik[1], v[1], ik[2], v[2], ik[3], v[3], ik[4], v[4], ik[5], v[5]);
        return r;
    });
    each([](layout::Source& in) {
        std::int32_t list[zelkor::kMaxReactionRestriction] = {};
        return layout::listRead(in, std::span<std::int32_t>(list));
    });
    each([](layout::Source& in) {
        zelkor::Name name;
        std::int32_t z = 0;
        double gfw = 0, dha = 0;
        return layout::listRead(in, name, z, gfw, dha);
    });

    // The editor, in floats.
    each([](layout::Source& in) {
        layout::Text<1> c;
        return layout::read(in, kOne, c);
    });
    each([](layout::Source& in) {
        char c[8];
        return layout::read(in, kBaseName, std::span<char>(c, 1), std::span<char>(c + 1, 1), std::span<char>(c + 2, 1),
                            std::span<char>(c + 3, 1), std::span<char>(c + 4, 1), std::span<char>(c + 5, 1),
                            std::span<char>(c + 6, 1), std::span<char>(c + 7, 1));
    });
    each([](layout::Source& in) {
        float r[7] = {};
        std::int32_t i[4] = {}, idel[4] = {}, n[3] = {};
        return layout::read(in, kParameters, r[0], r[1], r[2], r[3], r[4], r[5], r[6], i[0], i[1], i[2], i[3],
                            std::span<std::int32_t>(idel), n[0], n[1], n[2]);
    });
    each([](layout::Source& in) {
        float c[6] = {};
        return layout::read(in, kConcentrations, std::span<float>(c));
    });
    each([](layout::Source& in) {
        std::int32_t list[input_file::kReactionCount] = {};
        return layout::read(in, kList, std::span<std::int32_t>(list));
    });
    each([](layout::Source& in) {
        layout::Text<4> key;
        std::int32_t index = 0;
        float v[6] = {};
        layout::ReadResult r = layout::read(in, kKey, key);
        if (r != layout::ReadResult::Ok) return r;
        in.backspace();
        layout::read(in, kEror, key, std::span<float>(v, 5));
        in.backspace();
        layout::read(in, kLogK, key, index, std::span<float>(v));
        in.backspace();
        return layout::read(in, kPair, key, index, v[0]);
    });
    each([](layout::Source& in) {
        char line[95];
        return layout::read(in, kLine, std::span<char>(line));
    });
    each([](layout::Source& in) {
        float v[6] = {};
        std::int32_t k[3] = {};
        layout::ReadResult r = layout::listRead(in, std::span<float>(v));
        if (r == layout::ReadResult::End) return r;
        return layout::listRead(in, std::span<std::int32_t>(k));
    });
}

}  // namespace fuzz_targets
