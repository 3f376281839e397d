#pragma once
// A sink that keeps nothing: it stands in for a report no one reads.
#include <string_view>

#include "layout/io.h"

namespace zelkor {

class DiscardSink final : public layout::Sink {
public:
    void put(std::string_view, bool) override {}
};

}  // namespace zelkor
