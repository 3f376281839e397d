// Random layout texts and records: whatever they hold, nothing crashes or hangs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "layout/io.h"
#include "layout/layout.h"

namespace {

TEST(Robustness, RandomLayoutsWriteAndReadSafely) {
    const std::string alphabet = "()IFEAXPH0123456789.,'/:\\ -(()IFE12";
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    int valid = 0;
    for (int k = 0; k < 20000; ++k) {
        std::string text = "(";
        for (int n = length(gen); n > 0; --n) text += alphabet[pick(gen)];
        if (k % 2 == 0) text += ")";
        layout::Layout l(text);
        if (l.valid()) ++valid;
        layout::StringSink sink;
        layout::write(sink, l, std::int32_t{-12}, 3.25, "NAME", 1e300, -0.0);
        if (!l.valid()) {
            EXPECT_EQ(sink.text(), "") << text;
        }
        EXPECT_LT(sink.text().size(), 5000000u) << text;
        layout::StringSource in("12 3.5E+2 NAME\n-7 .25\n\n'X'\n");
        std::int32_t i = 0;
        double d = 0;
        float f = 0;
        layout::Text<4> t;
        layout::ReadResult r = layout::read(in, l, i, d, t, f);
        if (!l.valid()) {
            EXPECT_EQ(r, layout::ReadResult::Failure) << text;
        }
    }
    EXPECT_GT(valid, 100);  // the generator does reach well-formed layouts
}

TEST(Robustness, RandomRecordsThroughListReading) {
    const std::string alphabet = "0123456789 ,/*'.+-EDabc\t";
    std::mt19937 gen(11);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int k = 0; k < 20000; ++k) {
        std::string text;
        for (int n = 0; n < 40; ++n) text += (n % 13 == 12) ? '\n' : alphabet[pick(gen)];
        layout::StringSource in(text);
        layout::Text<8> name;
        std::int32_t z = 0;
        double v[3] = {};
        float f = 0;
        layout::listRead(in, name, z, std::span<double>(v), f);
        layout::listRead(in, z, name);
    }
}

}  // namespace
