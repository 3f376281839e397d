#include "layout/read_edits.h"

#include "layout/number_text.h"

namespace layout {

bool readI(const Field& f, std::int32_t& value) { return parseInteger(f.text, true, value); }

bool readF(const Field& f, int d, double& value) { return parseReal(f.text, true, d, value); }

bool readF(const Field& f, int d, float& value) { return parseReal(f.text, true, d, value); }

void readA(const Field& f, char* variable, std::size_t length) {
    auto at = [&](std::size_t k) { return k < f.text.size() ? f.text[k] : ' '; };
    if (f.width < length) {
        for (std::size_t k = 0; k < f.width; ++k) variable[k] = at(k);
        for (std::size_t k = f.width; k < length; ++k) variable[k] = ' ';
    } else {
        const std::size_t from = f.width - length;
        for (std::size_t k = 0; k < length; ++k) variable[k] = at(from + k);
    }
}

}  // namespace layout
