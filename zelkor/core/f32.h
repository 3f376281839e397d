#pragma once
// The constants of the model's formulas are single-precision numbers used in
// double arithmetic: f32(0.165) is the float nearest 0.165, widened exactly.
namespace zelkor {
constexpr double f32(double x) { return static_cast<double>(static_cast<float>(x)); }
}  // namespace zelkor
