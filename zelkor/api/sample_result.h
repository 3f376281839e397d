#pragma once
// A sample's result, taken from the run state after its report was written,
// so that it holds what the report printed.
#include <string>

#include "zelkor/api.h"
#include "zelkor/run/sample_steps.h"

namespace zelkor::api {

Result sampleResult(const RunState& s, SampleStart start, SampleEnd end, std::string report, std::string console);

}  // namespace zelkor::api
