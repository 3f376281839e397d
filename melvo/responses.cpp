#include "melvo/responses.h"

#include <limits>

namespace melvo {

namespace {

const layout::Layout kMessage("(A)");
const layout::Layout kOne("(A1)");

Answer fromResult(Console& console, layout::ReadResult r) {
    switch (r) {
        case layout::ReadResult::Ok: return Answer::Ok;
        case layout::ReadResult::Failure: return Answer::Unreadable;
        case layout::ReadResult::End: break;
    }
    console.ended = true;
    return Answer::Ended;
}

// One integer in free form. An answer that gives none (a slash, an empty value
// before a comma) leaves the variable as it was, so it is read with two
// different starting values: one of them shows that nothing was stored.
Answer readGivenInteger(Console& console, std::int32_t& value) {
    std::int32_t answer = std::numeric_limits<std::int32_t>::min();
    Answer a = fromResult(console, layout::listRead(console.in, answer));
    if (a != Answer::Ok) return a;
    if (answer == std::numeric_limits<std::int32_t>::min()) {
        console.in.backspace();
        answer = std::numeric_limits<std::int32_t>::max();
        a = fromResult(console, layout::listRead(console.in, answer));
        if (a != Answer::Ok) return a;
        if (answer == std::numeric_limits<std::int32_t>::max()) return Answer::Unreadable;
    }
    value = answer;
    return Answer::Ok;
}

}  // namespace

bool readInteger(Console& console, std::int32_t& value) {
    while (!console.ended) {
        Answer a = readGivenInteger(console, value);
        if (a == Answer::Ok) return true;
        if (a == Answer::Ended) break;
        layout::write(console.out, kMessage, "*** ERROR -- YOUR REPONSE COULD NOT BE READ PROPERLY ***");
        layout::write(console.out, kMessage, "    MAKE SURE YOU ONLY ENTER AN INTEGER AND TRY AGAIN:");
    }
    return false;
}

Answer readReals(Console& console, std::span<float> values) {
    if (console.ended) return Answer::Ended;
    if (values.empty()) return Answer::Ok;
    return fromResult(console, layout::listRead(console.in, values));
}

Answer readReal(Console& console, float& value) { return readReals(console, std::span<float>(&value, 1)); }

Answer readIntegers(Console& console, std::span<std::int32_t> values) {
    if (console.ended) return Answer::Ended;
    if (values.empty()) return Answer::Ok;
    return fromResult(console, layout::listRead(console.in, values));
}

Answer readOneInteger(Console& console, std::int32_t& value) {
    return readIntegers(console, std::span<std::int32_t>(&value, 1));
}

bool readCharacter(Console& console, char& answer) {
    if (console.ended) return false;
    layout::Text<1> c;
    if (fromResult(console, layout::read(console.in, kOne, c)) == Answer::Ended) return false;
    answer = c.c[0];
    return true;
}

bool readAnyLine(Console& console) {
    char ignored = ' ';
    return readCharacter(console, ignored);
}

}  // namespace melvo
