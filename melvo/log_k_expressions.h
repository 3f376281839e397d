#pragma once
// The editor's view of the built-in analytical expressions (the shared table of
// the input format), by 0-based row in the model's order.
#include <cstdint>

#include "format/log_k_expressions.h"

namespace melvo {

using input_format::kBuiltInExpressionCount;
using input_format::LogKExpression;

// Row r (0-based) of the built-in table.
inline const LogKExpression& builtInExpression(int row) { return input_format::kBuiltInExpressions[row]; }

// 0-based row of the reaction in the built-in table, or -1 when it has none.
int builtInExpressionRow(std::int32_t reaction);

}  // namespace melvo
