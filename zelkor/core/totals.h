#pragma once
// The analytical totals TOT(1..18) that the mass balances solve for. They have a
// numbering of their own, so they are indexed by Total and never by a species
// keynumber: TOT(Total::Sulfate), not TOT(6).
#include <array>
#include <cassert>

namespace zelkor {

enum class Total : int {
    Carbonate = 1,  // carbonate alkalinity
    Silica,
    Calcium,
    Magnesium,
    Potassium,
    Sodium,
    Sulfate,
    Iron,
    Phosphate,
    Aluminium,
    Fluoride,
    Boron,
    Lithium,
    Ammonium,
    Strontium,
    Barium,
    Chloride,
    Manganese,
};
inline constexpr int kTotals = 18;

// One value for each total.
template <class T>
struct ByTotal {
    std::array<T, kTotals> v{};

    T& operator()(Total t) {
        assert(static_cast<int>(t) >= 1 && static_cast<int>(t) <= kTotals);
        return v[static_cast<int>(t) - 1];
    }
    const T& operator()(Total t) const {
        assert(static_cast<int>(t) >= 1 && static_cast<int>(t) <= kTotals);
        return v[static_cast<int>(t) - 1];
    }
    void fill(const T& x) { v.fill(x); }
};

}  // namespace zelkor
