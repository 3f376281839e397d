#pragma once
// Filling and copying the few characters of a field. Most fields and gaps are
// short, so a couple of overlapping word stores beat a call into the C library.
#include <cstdint>
#include <cstring>

namespace layout {

inline void fillChars(char* out, std::size_t n, char c) {
    if (n >= 8) {
        if (n > 16) {
            std::memset(out, c, n);
            return;
        }
        const std::uint64_t word = 0x0101010101010101ULL * static_cast<unsigned char>(c);
        std::memcpy(out, &word, 8);
        std::memcpy(out + n - 8, &word, 8);
    } else if (n >= 4) {
        const std::uint32_t word = 0x01010101U * static_cast<unsigned char>(c);
        std::memcpy(out, &word, 4);
        std::memcpy(out + n - 4, &word, 4);
    } else if (n > 0) {
        out[0] = c;
        out[n / 2] = c;
        out[n - 1] = c;
    }
}

inline void copyChars(char* out, const char* from, std::size_t n) {
    if (n >= 8) {
        if (n > 16) {
            std::memcpy(out, from, n);
            return;
        }
        std::uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(out, &a, 8);
        std::memcpy(out + n - 8, &b, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(out, &a, 4);
        std::memcpy(out + n - 4, &b, 4);
    } else if (n > 0) {
        const char a = from[0], b = from[n / 2], c = from[n - 1];
        out[0] = a;
        out[n / 2] = b;
        out[n - 1] = c;
    }
}

}  // namespace layout
