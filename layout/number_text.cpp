#include "layout/number_text.h"

#include <charconv>
#include <system_error>

#include "layout/decimal_real.h"
#include "layout/scratch.h"

namespace layout {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Steps through the text, passing over blanks when they mean nothing.
class Cursor {
public:
    Cursor(std::string_view text, bool ignoreBlanks) : text_(text), ignoreBlanks_(ignoreBlanks) { settle(); }
    bool done() const { return pos_ >= text_.size(); }
    char peek() const { return done() ? '\0' : text_[pos_]; }
    void advance() {
        ++pos_;
        settle();
    }
    bool take(char c) {
        if (peek() != c) return false;
        advance();
        return true;
    }

private:
    void settle() {
        if (ignoreBlanks_)
            while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ignoreBlanks_;
};

bool sign(Cursor& c, bool& negative) {
    negative = false;
    if (c.take('-')) {
        negative = true;
        return true;
    }
    return c.take('+');
}

// Normalises the text into "[-]digits e exponent" for decimalToReal; false when it is
// not a number. An all-blank field gives "0".
bool normalise(std::string_view text, bool ignoreBlanks, int impliedDecimals, const char*& begin, const char*& end) {
    char* out = scratch(text.size() + 32);
    char* o = out;
    Cursor c(text, ignoreBlanks);
    if (c.done()) {
        if (!ignoreBlanks) return false;
        *o++ = '0';
        begin = out;
        end = o;
        return true;
    }
    bool negative = false;
    sign(c, negative);
    if (negative) *o++ = '-';
    std::size_t digits = 0;
    long long fraction = 0;  // digits after the point
    bool point = false;
    for (;;) {
        char ch = c.peek();
        if (isDigit(ch)) {
            *o++ = ch;
            ++digits;
            if (point) ++fraction;
            c.advance();
        } else if (ch == '.' && !point) {
            point = true;
            c.advance();
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    long long exponent = 0;
    if (!c.done()) {
        char ch = c.peek();
        bool letter = ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd';
        if (letter) c.advance();
        bool expNegative = false;
        bool hasSign = sign(c, expNegative);
        if (!letter && !hasSign) return false;
        if (!isDigit(c.peek())) return false;
        while (isDigit(c.peek())) {
            if (exponent < 1000000) exponent = exponent * 10 + (c.peek() - '0');
            c.advance();
        }
        if (!c.done()) return false;
        if (expNegative) exponent = -exponent;
    }
    exponent -= point ? fraction : impliedDecimals;
    *o++ = 'e';
    auto r = std::to_chars(o, out + text.size() + 32, exponent);
    begin = out;
    end = r.ptr;
    return true;
}

template <class T>
bool parseRealAs(std::string_view text, bool ignoreBlanks, int impliedDecimals, T& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!normalise(text, ignoreBlanks, impliedDecimals, begin, end)) return false;
    T v{};
    auto r = decimalToReal(begin, end, v);
    if (r.ec != std::errc() || r.ptr != end) return false;
    value = v;
    return true;
}

}  // namespace

bool parseInteger(std::string_view text, bool ignoreBlanks, std::int32_t& value) {
    Cursor c(text, ignoreBlanks);
    if (c.done()) {
        if (!ignoreBlanks) return false;
        value = 0;
        return true;
    }
    bool negative = false;
    sign(c, negative);
    if (!isDigit(c.peek())) return false;
    long long v = 0;
    while (isDigit(c.peek())) {
        v = v * 10 + (c.peek() - '0');
        if (v > 2147483648LL) return false;
        c.advance();
    }
    if (!c.done()) return false;
    if (negative) v = -v;
    if (v > 2147483647LL) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

bool parseReal(std::string_view text, bool ignoreBlanks, int impliedDecimals, double& value) {
    return parseRealAs(text, ignoreBlanks, impliedDecimals, value);
}

bool parseReal(std::string_view text, bool ignoreBlanks, int impliedDecimals, float& value) {
    return parseRealAs(text, ignoreBlanks, impliedDecimals, value);
}

}  // namespace layout
