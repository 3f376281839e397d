#pragma once
// The convergence-iterations table of a result's report, found by the
// heading the report writer writes it under.
#include <optional>
#include <string>
#include <string_view>

namespace zelkor_python {

// The heading, the column names and one line per iteration; empty when the
// report has no such table (iterations=False, no report text, no iteration).
std::optional<std::string> iterationsTable(std::string_view report);

}  // namespace zelkor_python
