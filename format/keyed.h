#pragma once
// Fixed-size arrays addressed from 1, as keynumbers and list positions count.
// The model, its core and the engine all hold their tables in them.
#include <array>
#include <cassert>
#include <span>

namespace input_format {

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
    std::span<const T> span(int first, int last) const {
        return std::span<const T>(v).subspan(first - 1, last - first + 1);
    }
};

// Table of rows: (j, k) is value j of row k, both from 1; a row's J values lie together.
template <class T, int J, int K>
struct Keyed2 {
    std::array<T, J * K> v{};

    static constexpr int rowLength() { return J; }
    static constexpr int rows() { return K; }
    T& operator()(int j, int k) {
        assert(j >= 1 && j <= J && k >= 1 && k <= K);
        return v[(k - 1) * J + (j - 1)];
    }
    const T& operator()(int j, int k) const {
        assert(j >= 1 && j <= J && k >= 1 && k <= K);
        return v[(k - 1) * J + (j - 1)];
    }
    void fill(const T& x) { v.fill(x); }
    std::span<T> span() { return v; }
    std::span<const T> span() const { return v; }
    // The J values of row k.
    std::span<T> row(int k) { return std::span<T>(v).subspan((k - 1) * J, J); }
    std::span<const T> row(int k) const { return std::span<const T>(v).subspan((k - 1) * J, J); }
};

}  // namespace input_format
