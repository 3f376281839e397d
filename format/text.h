#pragma once
// Fixed-length, blank-padded character values: titles, names, keys, as the
// records hold them.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace input_format {

template <std::size_t N>
struct Text {
    char c[N];

    Text() { std::fill(c, c + N, ' '); }
    Text(std::string_view s) { set(s); }  // NOLINT: converting on purpose

    // Stores s left-justified, blank-padded or cut to N characters.
    void set(std::string_view s) {
        std::size_t n = std::min(s.size(), N);
        std::copy(s.data(), s.data() + n, c);
        std::fill(c + n, c + N, ' ');
    }
    void clear() { std::fill(c, c + N, ' '); }
    std::string_view view() const { return {c, N}; }
    // The value without its trailing blanks.
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && c[n - 1] == ' ') --n;
        return {c, n};
    }
    bool blank() const { return trimmed().empty(); }
    static constexpr std::size_t size() { return N; }
    char* data() { return c; }
    const char* data() const { return c; }
    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    bool operator==(std::string_view s) const { return *this == Text(s); }
};

}  // namespace input_format
