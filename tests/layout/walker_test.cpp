// The walker's order of events, recorded as text by a mock statement.
#include <gtest/gtest.h>

#include <string>

#include "layout/layout_walker.h"

namespace {

using layout::Edit;
using layout::Layout;
using layout::Walker;

class Recorder final : public layout::WalkerEvents {
public:
    std::string log;
    int recordsLeft = 1000;  // records a reader would still find
    void literal(std::string_view text) override { log += "'" + std::string(text) + "' "; }
    void skip(int n) override { log += std::to_string(n) + "X "; }
    bool nextRecord() override {
        if (recordsLeft-- <= 0) {
            log += "END ";
            return false;
        }
        log += "/ ";
        return true;
    }
};

std::string name(const Edit& e, int scale) {
    std::string s;
    if (scale != 0) s += std::to_string(scale) + "P";
    switch (e.kind) {
        case Edit::Kind::I: s += "I"; break;
        case Edit::Kind::F: s += "F"; break;
        case Edit::Kind::E: s += "E"; break;
        case Edit::Kind::A: s += "A"; break;
        default: s += "?"; break;
    }
    return s + std::to_string(e.width);
}

// Walks the layout for `items` data items and then finishes it.
std::string walk(const char* text, int items, int records = 1000) {
    Layout l(text);
    Recorder r;
    r.recordsLeft = records;
    Walker w(l, r);
    for (int k = 0; k < items; ++k) {
        const Edit* e = w.next(true);
        if (e == nullptr) {
            r.log += "STOP ";
            return r.log;
        }
        r.log += name(*e, w.scale()) + " ";
    }
    w.next(false);
    if (w.lineOpen()) r.log += "OPEN ";
    return r.log;
}

TEST(Walker, OrderOfEvents) {
    struct Case {
        const char* layout;
        int items;
        const char* events;
    } cases[] = {
        {"(1X,I3,'A',2X)", 1, "1X I3 'A' 2X "},
        {"(1X,I3,'A',2X,I4,'B')", 1, "1X I3 'A' 2X "},    // stops ahead of the next data edit
        {"(2I3)", 3, "I3 I3 / I3 "},                      // reversion to the first item
        {"(I1,2(I2,I3))", 7, "I1 I2 I3 I2 I3 / I2 I3 "},  // ... to the last outer group, repeat kept
        {"(I1,2(I2),I3)", 5, "I1 I2 I2 I3 / I2 "},
        {"(16(I5:))", 0, ""},
        {"(3(I5:))", 4, "I5 I5 I5 / I5 "},
        {"(2(I5),'X')", 2, "I5 I5 'X' "},  // after the group, up to the end
        {"(2(I5:),'X')", 2, "I5 I5 "},
        {"(/)", 0, "/ "},
        {"(//)", 0, "/ / "},
        {"(2/)", 0, "/ / "},
        {"(5X,A,\\)", 1, "5X A0 OPEN "},
        {"(A,\\,'B')", 1, "A0 'B' "},  // '\' not last: the line ends
        {"(1PE11.4,E11.4,0PF7.3,/,F7.3)", 4, "1PE11 1PE11 F7 / F7 "},
        {"(1PE11.4,/,F7.3)", 2, "1PE11 / 1PF7 "},   // 1P stays in force across '/'
        {"(1PE9.2,F5.1)", 3, "1PE9 1PF5 / 1PE9 "},  // ... and across reversion
        {"('A',:,'B')", 0, "'A' "},
        {"(80X)", 0, "80X "},
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.layout, c.items), c.events) << c.layout;
}

TEST(Walker, StopsWhenNoDataEditCanTakeAnItem) {
    EXPECT_EQ(walk("('ONLY TEXT')", 1), "'ONLY TEXT' STOP ");
    // The reverted part holds no data edit: one more pass, then it gives up.
    EXPECT_EQ(walk("(I3,(2X))", 2), "I3 2X / 2X STOP ");
}

TEST(Walker, StopsWhenNoRecordIsLeft) {
    EXPECT_EQ(walk("(I3,/,I3)", 2, 0), "I3 END STOP ");
    EXPECT_EQ(walk("(I3)", 2, 0), "I3 END STOP ");
}

}  // namespace
