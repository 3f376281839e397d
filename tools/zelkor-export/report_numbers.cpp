#include "tools/zelkor-export/report_numbers.h"

#include <charconv>

namespace zelkor_export {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool reportNumber(std::string_view field, std::string& out) {
    const std::string_view t = trimmed(field);
    out.clear();
    if (t.empty()) return false;
    if (t.find_first_not_of('*') == std::string_view::npos) return true;

    // sign, mantissa digits with one point, then an exponent: E and a signed
    // integer, or a signed integer alone.
    std::size_t i = 0;
    if (t[i] == '-' || t[i] == '+') out.push_back(t[i++]);
    std::size_t digits = 0;
    if (i < t.size() && t[i] == '.') out.push_back('0');
    bool point = false;
    while (i < t.size() && (isDigit(t[i]) || (t[i] == '.' && !point))) {
        point = point || t[i] == '.';
        digits += isDigit(t[i]);
        out.push_back(t[i++]);
    }
    if (digits == 0) return false;
    if (i < t.size()) {
        out.push_back('E');
        if (t[i] == 'E' || t[i] == 'D') ++i;
        if (i >= t.size() || (t[i] != '+' && t[i] != '-')) {
            if (i >= t.size() || !isDigit(t[i])) return false;
        } else {
            out.push_back(t[i++]);
        }
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            out.push_back(t[i++]);
            ++expDigits;
        }
        if (expDigits == 0 || i != t.size()) return false;
    }
    return true;
}

bool reportInteger(std::string_view field, int& value) {
    const std::string_view t = trimmed(field);
    if (t.empty()) return false;
    const char* first = t.data();
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size();
}

}  // namespace zelkor_export
