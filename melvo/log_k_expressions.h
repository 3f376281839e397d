#pragma once
// The reactions whose log K the model computes by default from an analytical
// expression, with their default coefficients A to F, in the model's order.
#include <cstdint>

namespace melvo {

struct LogKExpression {
    std::int32_t reaction;
    float coefficients[6];  // A, B, C, D, E, F
};

inline constexpr int kBuiltInExpressionCount = 22;

// Row r (0-based) of the built-in table.
const LogKExpression& builtInExpression(int row);

// 0-based row of the reaction in the built-in table, or -1 when it has none.
int builtInExpressionRow(std::int32_t reaction);

}  // namespace melvo
