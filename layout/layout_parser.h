#pragma once
// The layout parser, usable both when a program compiles (a layout literal is
// checked there) and at run time (a Layout fills its edits with it).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "layout/edit.h"

namespace layout::detail {

inline constexpr std::size_t kMaxEdits = 256;
inline constexpr std::size_t kMaxText = 2048;
inline constexpr std::size_t kMaxDepth = 16;  // nesting of groups
inline constexpr int kMaxNumber = 32767;      // largest repeat count, width or digit count

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads the layout text; blanks between items and inside numbers mean nothing,
// blanks inside literals and H text are kept.
class Parser {
public:
    constexpr Parser(std::string_view text, Edit* edits, char* store) : text_(text), edits_(edits), store_(store) {}

    constexpr bool run(std::size_t& count, std::size_t& reversion, int& reversionRepeat) {
        skipBlanks();
        if (!take('(')) return false;
        if (!list(0)) return false;
        count = count_;
        reversion = 0;
        reversionRepeat = 1;
        if (lastOuterGroup_ >= 0) {
            reversion = static_cast<std::size_t>(lastOuterGroup_);
            reversionRepeat = edits_[reversion].repeat;
        }
        return true;
    }

private:
    // Items up to the closing bracket of the current level (already past the opening one).
    constexpr bool list(std::size_t depth) {
        bool needItem = true;  // at the start, and after a comma
        for (;;) {
            skipBlanks();
            if (atEnd()) return false;
            char c = text_[pos_];
            if (c == ')') {
                if (needItem && afterComma_) return false;  // "(I3,)"
                ++pos_;
                return true;
            }
            if (c == ',') {
                if (needItem) return false;  // "(,I3)" or "(I3,,I4)"
                ++pos_;
                needItem = true;
                afterComma_ = true;
                continue;
            }
            afterComma_ = false;
            if (!item(depth)) return false;
            needItem = false;
        }
    }

    constexpr bool item(std::size_t depth) {
        char c = text_[pos_];
        if (c == '\'') return quoted();
        if (c == '/') {
            ++pos_;
            return add(Edit::Kind::Slash, 1);
        }
        if (c == ':') {
            ++pos_;
            return add(Edit::Kind::Colon, 1);
        }
        if (c == '\\') {
            ++pos_;
            return add(Edit::Kind::Backslash, 1);
        }

        bool negative = false, signed_ = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            signed_ = true;
            ++pos_;
            skipBlanks();
        }
        int n = 0;
        bool haveNumber = number(n);
        if (signed_ && !haveNumber) return false;
        skipBlanks();
        if (atEnd()) return false;
        char d = upper(text_[pos_]);
        if (d == 'P') {
            if (!haveNumber) return false;
            ++pos_;
            Edit e;
            e.kind = Edit::Kind::Scale;
            e.digits = static_cast<std::int16_t>(negative ? -n : n);
            return push(e);
        }
        if (signed_) return false;  // a sign belongs only to a scale factor
        if (haveNumber && n == 0) return false;
        int repeat = haveNumber ? n : 1;
        switch (d) {
            case '(': return group(depth, repeat);
            case '/': ++pos_; return add(Edit::Kind::Slash, repeat);
            case 'X':
                if (!haveNumber) return false;
                ++pos_;
                return addSized(Edit::Kind::X, 1, n, 0);
            case 'H':
                if (!haveNumber) return false;
                ++pos_;
                return hollerith(static_cast<std::size_t>(n));
            case 'I': {
                ++pos_;
                int w = 0;
                if (!number(w) || w == 0) return false;
                return addSized(Edit::Kind::I, repeat, w, 0);
            }
            case 'F':
            case 'E': {
                ++pos_;
                int w = 0, digits = 0;
                if (!number(w) || w == 0) return false;
                skipBlanks();
                if (!take('.')) return false;
                if (!number(digits)) return false;
                return addSized(d == 'F' ? Edit::Kind::F : Edit::Kind::E, repeat, w, digits);
            }
            case 'A': {
                ++pos_;
                int w = 0;
                if (number(w) && w == 0) return false;
                return addSized(Edit::Kind::A, repeat, w, 0);
            }
            default: return false;
        }
    }

    constexpr bool group(std::size_t depth, int repeat) {
        if (depth + 1 >= kMaxDepth) return false;
        ++pos_;
        std::size_t open = count_;
        if (!add(Edit::Kind::GroupOpen, repeat)) return false;
        std::size_t before = count_;
        if (!list(depth + 1)) return false;
        if (count_ == before) return false;  // "()" holds nothing to repeat
        if (!add(Edit::Kind::GroupClose, repeat)) return false;
        edits_[open].match = static_cast<std::int16_t>(count_ - 1);
        edits_[count_ - 1].match = static_cast<std::int16_t>(open);
        if (depth == 0) lastOuterGroup_ = static_cast<int>(open);
        return true;
    }

    // 'text' with '' standing for one apostrophe.
    constexpr bool quoted() {
        ++pos_;
        std::size_t start = stored_;
        for (;;) {
            if (atEnd()) return false;
            char c = text_[pos_++];
            if (c == '\'') {
                if (!atEnd() && text_[pos_] == '\'') {
                    ++pos_;
                } else {
                    break;
                }
            }
            if (!store(c)) return false;
        }
        return addText(start);
    }

    // nHtext: exactly n characters, whatever they are.
    constexpr bool hollerith(std::size_t n) {
        if (text_.size() - pos_ < n) return false;
        std::size_t start = stored_;
        for (std::size_t k = 0; k < n; ++k)
            if (!store(text_[pos_++])) return false;
        return addText(start);
    }

    constexpr bool addText(std::size_t start) {
        Edit e;
        e.kind = Edit::Kind::Literal;
        e.textStart = static_cast<std::uint16_t>(start);
        e.textLength = static_cast<std::uint16_t>(stored_ - start);
        return push(e);
    }

    constexpr bool add(Edit::Kind kind, int repeat) { return addSized(kind, repeat, 0, 0); }

    constexpr bool addSized(Edit::Kind kind, int repeat, int width, int digits) {
        Edit e;
        e.kind = kind;
        e.repeat = static_cast<std::int16_t>(repeat);
        e.width = static_cast<std::int16_t>(width);
        e.digits = static_cast<std::int16_t>(digits);
        return push(e);
    }

    constexpr bool push(const Edit& e) {
        if (count_ >= kMaxEdits) return false;
        edits_[count_++] = e;
        return true;
    }

    constexpr bool store(char c) {
        if (stored_ >= kMaxText) return false;
        store_[stored_++] = c;
        return true;
    }

    // An unsigned number; false (and nothing consumed but blanks) when there is none
    // or it is larger than the engine allows.
    constexpr bool number(int& value) {
        skipBlanks();
        if (atEnd() || !isDigit(text_[pos_])) return false;
        long v = 0;
        while (!atEnd() && (isDigit(text_[pos_]) || text_[pos_] == ' ')) {
            if (text_[pos_] != ' ') {
                v = v * 10 + (text_[pos_] - '0');
                if (v > kMaxNumber) return false;
            }
            ++pos_;
        }
        value = static_cast<int>(v);
        return true;
    }

    constexpr bool take(char c) {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    constexpr void skipBlanks() {
        while (!atEnd() && text_[pos_] == ' ') ++pos_;
    }
    constexpr bool atEnd() const { return pos_ >= text_.size(); }

    std::string_view text_;
    std::size_t pos_ = 0;
    Edit* edits_;
    char* store_;
    std::size_t count_ = 0;
    std::size_t stored_ = 0;
    int lastOuterGroup_ = -1;
    bool afterComma_ = false;
};

// True when the text is a well-formed layout within the engine's limits.
constexpr bool parses(std::string_view text) {
    Edit edits[kMaxEdits]{};
    char store[kMaxText]{};
    std::size_t count = 0, reversion = 0;
    int reversionRepeat = 1;
    return Parser(text, edits, store).run(count, reversion, reversionRepeat);
}

}  // namespace layout::detail
