#pragma once
// The pe source a sample is written with, settled the same way by
// zelkor-import, the library and the Python module's frames. The input file's
// own pe source (its PECALC) is never settled again: the model reads it as written.
#include <optional>

#include "format/coded_choices.h"

namespace input_format {

enum class PeSettled {
    AsChosen,
    FromEh,    // none was chosen, and an Eh is given: the pe comes from it
    FellBack,  // the one chosen needs a measurement the sample lacks: none
};

struct SettledPeSource {
    PeSource source;
    PeSettled how;
};

// chosen: from the sample (a cell, a keyword) or for every sample (an option);
// empty when neither chose one. An Eh is given when the corrected or the
// calomel Eh is; oxygen when the dissolved oxygen is above 0. EH without an
// Eh, or an oxygen source without oxygen, would leave the sample without a pe
// (its iron and manganese balances do not converge), so it falls back to none.
constexpr SettledPeSource settlePeSource(std::optional<PeSource> chosen, bool ehGiven, bool oxygenGiven) {
    if (!chosen)
        return ehGiven ? SettledPeSource{PeSource::Eh, PeSettled::FromEh}
                       : SettledPeSource{PeSource::None, PeSettled::AsChosen};
    const bool served = *chosen == PeSource::Eh                                          ? ehGiven
                        : *chosen == PeSource::Oxygen || *chosen == PeSource::OxygenSato ? oxygenGiven
                                                                                         : true;
    if (!served) return {PeSource::None, PeSettled::FellBack};
    return {*chosen, PeSettled::AsChosen};
}

}  // namespace input_format
