#pragma once
// Fixed-size arrays addressed from 1, as keynumbers count.
#include <array>
#include <cassert>
#include <span>

namespace zelkor {

template <class T, int N>
struct Keyed {
    std::array<T, N> v{};

    static constexpr int size() { return N; }
    static constexpr bool inRange(int k) { return k >= 1 && k <= N; }
    T& operator()(int k) {
        assert(inRange(k));
        return v[k - 1];
    }
    const T& operator()(int k) const {
        assert(inRange(k));
        return v[k - 1];
    }
    void fill(const T& x) { v.fill(x); }
    std::span<T> span() { return v; }
    std::span<const T> span() const { return v; }
    // Entries first..last, both counted from 1.
    std::span<T> span(int first, int last) { return std::span<T>(v).subspan(first - 1, last - first + 1); }
};

// Two-index table (j, k), both from 1; column k holds entries j = 1..J.
template <class T, int J, int K>
struct Keyed2 {
    std::array<T, J * K> v{};

    T& operator()(int j, int k) {
        assert(j >= 1 && j <= J && k >= 1 && k <= K);
        return v[(k - 1) * J + (j - 1)];
    }
    const T& operator()(int j, int k) const {
        assert(j >= 1 && j <= J && k >= 1 && k <= K);
        return v[(k - 1) * J + (j - 1)];
    }
    void fill(const T& x) { v.fill(x); }
};

}  // namespace zelkor
