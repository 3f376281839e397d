#include "tools/zelkor-import/pe_source.h"

namespace zelkor_import {

SettledPeSource settlePeSource(std::optional<input_format::PeSource> chosen, bool ehGiven, bool oxygenGiven) {
    using input_format::PeSource;
    if (!chosen)
        return ehGiven ? SettledPeSource{PeSource::Eh, PeSettled::FromEh}
                       : SettledPeSource{PeSource::None, PeSettled::AsChosen};
    const bool served = *chosen == PeSource::Eh                                          ? ehGiven
                        : *chosen == PeSource::Oxygen || *chosen == PeSource::OxygenSato ? oxygenGiven
                                                                                         : true;
    if (!served) return {PeSource::None, PeSettled::FellBack};
    return {*chosen, PeSettled::AsChosen};
}

}  // namespace zelkor_import
