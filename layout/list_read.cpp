// Free-form reading: values separated by blanks, commas or the end of a record,
// character values in apostrophes, r*c repeats, a slash ending the statement.
#include <string>

#include "layout/layout.h"
#include "layout/number_text.h"

namespace layout {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool endsValue(char c) { return isBlank(c) || c == ',' || c == '/'; }

struct Token {
    enum class Kind { Number, Chars, Null, Slash, End, Bad } kind = Kind::End;
    std::string_view text;  // a number's text or a character value
    long repeat = 1;
};

class Scanner {
public:
    Scanner(Source& in, std::string& chars) : in_(in), chars_(chars) {}

    bool start() { return in_.next(record_); }

    Token next() {
        // Passes blanks and record ends; the first comma after a value is its separator,
        // any further comma marks an empty (null) value.
        for (;;) {
            while (pos_ < record_.size() && isBlank(record_[pos_])) ++pos_;
            if (pos_ == record_.size()) {
                if (!in_.next(record_)) return {Token::Kind::End, {}, 1};
                pos_ = 0;
                continue;
            }
            if (record_[pos_] != ',') break;
            ++pos_;
            if (!commaAllowed_) return {Token::Kind::Null, {}, 1};
            commaAllowed_ = false;
        }
        if (record_[pos_] == '/') {
            ++pos_;
            return {Token::Kind::Slash, {}, 1};
        }
        Token t;
        // r*c: a repeat count ahead of the value.
        std::size_t q = pos_;
        while (q < record_.size() && isDigit(record_[q])) ++q;
        if (q > pos_ && q < record_.size() && record_[q] == '*') {
            long r = 0;
            for (std::size_t k = pos_; k < q; ++k) {
                r = r * 10 + (record_[k] - '0');
                if (r > 1000000000L) return {Token::Kind::Bad, {}, 1};
            }
            if (r == 0) return {Token::Kind::Bad, {}, 1};
            t.repeat = r;
            pos_ = q + 1;
            if (pos_ == record_.size() || endsValue(record_[pos_])) {
                t.kind = Token::Kind::Null;  // "r*" alone: r empty values
                afterValue();
                return t;
            }
        }
        if (record_[pos_] == '\'') {
            if (!quoted()) return {Token::Kind::End, {}, 1};
            if (pos_ < record_.size() && !endsValue(record_[pos_])) return {Token::Kind::Bad, {}, 1};
            t.kind = Token::Kind::Chars;
            t.text = chars_;
        } else {
            std::size_t start = pos_;
            while (pos_ < record_.size() && !endsValue(record_[pos_])) ++pos_;
            t.kind = Token::Kind::Number;
            t.text = record_.substr(start, pos_ - start);
        }
        afterValue();
        return t;
    }

private:
    // A character value; it may go on in the next record. False at the end of input.
    bool quoted() {
        chars_.clear();
        ++pos_;
        for (;;) {
            if (pos_ == record_.size()) {
                if (!in_.next(record_)) return false;
                pos_ = 0;
                continue;
            }
            char c = record_[pos_++];
            if (c == '\'') {
                if (pos_ < record_.size() && record_[pos_] == '\'') {
                    ++pos_;
                } else {
                    return true;
                }
            }
            chars_.push_back(c);
        }
    }

    // Takes the blanks and the one comma that end a value, within its record.
    void afterValue() {
        while (pos_ < record_.size() && isBlank(record_[pos_])) ++pos_;
        if (pos_ < record_.size() && record_[pos_] == ',') {
            ++pos_;
            commaAllowed_ = false;
        } else {
            commaAllowed_ = true;
        }
    }

    Source& in_;
    std::string& chars_;
    std::string_view record_;
    std::size_t pos_ = 0;
    bool commaAllowed_ = false;
};

// Stores a value in one variable; false when it is of the wrong kind.
bool assign(const Token& t, InItem::Kind kind, void* p, std::size_t length) {
    if (t.kind == Token::Kind::Null) return true;  // an empty value leaves the variable as it was
    if (kind == InItem::Kind::Chars) {
        if (t.kind != Token::Kind::Chars) return false;
        char* c = static_cast<char*>(p);
        std::size_t n = t.text.size() < length ? t.text.size() : length;
        for (std::size_t k = 0; k < n; ++k) c[k] = t.text[k];
        for (std::size_t k = n; k < length; ++k) c[k] = ' ';
        return true;
    }
    if (t.kind != Token::Kind::Number) return false;
    switch (kind) {
        case InItem::Kind::Int: return parseInteger(t.text, false, *static_cast<std::int32_t*>(p));
        case InItem::Kind::Double: return parseReal(t.text, false, 0, *static_cast<double*>(p));
        case InItem::Kind::Float: return parseReal(t.text, false, 0, *static_cast<float*>(p));
        default: return false;
    }
}

ReadResult listReadWith(Source& in, std::string& chars, std::span<const InItem> items) {
    Scanner scanner(in, chars);
    if (!scanner.start()) return ReadResult::End;
    Token t;
    long left = 0;  // further uses of the current value
    for (const InItem& item : items) {
        InItem::Kind kind = item.kind;
        std::size_t count = 1, stride = 0, length = item.n;
        switch (item.kind) {
            case InItem::Kind::IntArray:
                kind = InItem::Kind::Int;
                count = item.n;
                stride = sizeof(std::int32_t);
                break;
            case InItem::Kind::DoubleArray:
                kind = InItem::Kind::Double;
                count = item.n;
                stride = sizeof(double);
                break;
            case InItem::Kind::FloatArray:
                kind = InItem::Kind::Float;
                count = item.n;
                stride = sizeof(float);
                break;
            case InItem::Kind::CharsArray:
                kind = InItem::Kind::Chars;
                count = item.n;
                stride = length = item.length;
                break;
            default: break;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (left == 0) {
                t = scanner.next();
                switch (t.kind) {
                    case Token::Kind::End: return ReadResult::End;
                    case Token::Kind::Slash: return ReadResult::Ok;
                    case Token::Kind::Bad: return ReadResult::Failure;
                    default: break;
                }
                left = t.repeat;
            }
            --left;
            if (!assign(t, kind, static_cast<char*>(item.p) + k * stride, length)) return ReadResult::Failure;
        }
    }
    return ReadResult::Ok;
}

}  // namespace

ReadResult listReadItems(Source& in, std::span<const InItem> items) {
    thread_local std::string chars;
    return listReadWith(in, chars, items);
}

}  // namespace layout
