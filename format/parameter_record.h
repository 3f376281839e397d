#pragma once
// The parameter record's fields in record order (kParameterRecord), once for
// every program: the model reads it into its sample, the editor reads and
// writes it from its document, zelkor-import writes it through the editor.
#include <cstdint>
#include <span>
#include <tuple>

#include "format/coded_choices.h"

namespace input_format {

// Real is the model's double or the editor's float.
template <class Real>
struct ParameterRecord {
    Real temperature = 0, ph = 0, eh = 0, ehCalomel = 0, zobell = 0, density = 0, dissolvedOxygen = 0;
    std::int32_t units = 0, alkalinity = 0, peSource = 0, errorCheckOff = 0;
    std::int32_t sections[4] = {};  // by ReportSection, from 1; kSectionPrinted prints it
    std::int32_t activity = 0;
    std::int32_t speciesCount = 0, mineralCount = 0;  // the lengths of the species and mineral lists

    // The fields as the record holds them, for a read or a write through its layout.
    auto fields() {
        using R = Real&;
        using I = std::int32_t&;
        return std::tuple<R, R, R, R, R, R, R, I, I, I, I, std::span<std::int32_t>, I, I, I>(
            temperature, ph, eh, ehCalomel, zobell, density, dissolvedOxygen, units, alkalinity, peSource,
            errorCheckOff, std::span<std::int32_t>(sections), activity, speciesCount, mineralCount);
    }
    auto fields() const {
        return std::make_tuple(temperature, ph, eh, ehCalomel, zobell, density, dissolvedOxygen, units, alkalinity,
                               peSource, errorCheckOff, std::span<const std::int32_t>(sections), activity,
                               speciesCount, mineralCount);
    }
};

}  // namespace input_format
