#include "melvo/log_k_expressions.h"

namespace melvo {

int builtInExpressionRow(std::int32_t reaction) {
    for (int r = 0; r < kBuiltInExpressionCount; ++r)
        if (builtInExpression(r).reaction == reaction) return r;
    return -1;
}

}  // namespace melvo
