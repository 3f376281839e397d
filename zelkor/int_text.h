#pragma once
// An integer as its shortest decimal text, for messages that name a number
// without a fixed field width.
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace zelkor {

class IntText {
public:
    explicit IntText(std::int64_t v) { n_ = std::snprintf(c_, sizeof c_, "%lld", static_cast<long long>(v)); }
    std::string_view view() const { return {c_, static_cast<std::size_t>(n_)}; }
    operator std::string_view() const { return view(); }  // NOLINT: used as a layout item

private:
    char c_[24];
    int n_ = 0;
};

}  // namespace zelkor
