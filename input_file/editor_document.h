#pragma once
// One in-memory input file: what the editor edits and saves, and what the
// import and the library fill to write a sample. The sample field by field,
// and the samples after it as they were loaded. The editor's menus' hand-over
// (melvo/menus.h), the screen and the loader's work keep apart.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "layout/text.h"
#include "layout/keyed.h"
#include "format/input_format.h"
#include "format/parameter_record.h"
#include "format/sentinels.h"

namespace input_file {

using layout::Keyed;
using layout::Keyed2;

inline constexpr int kSpeciesCount = input_format::kSpecies;     // largest species keynumber
inline constexpr int kReactionCount = input_format::kReactions;  // largest reaction keynumber
inline constexpr int kCoefficientCapacity = 135;
inline constexpr int kConcentrationCount = 23;
inline constexpr int kRequiredCount = 12;  // concentrations 1..12 are required
inline constexpr int kOptionalCount = 11;  // concentrations 13..23 are optional

// Species keynumber of the CONC record of concentrations 13..23.
static_assert(std::size(input_format::kOptionalSpecies) == kOptionalCount);
inline constexpr Keyed<std::int32_t, kOptionalCount> kOptionalKeynumbers = [] {
    Keyed<std::int32_t, kOptionalCount> keys{};
    for (int i = 0; i < kOptionalCount; ++i) keys.v[static_cast<std::size_t>(i)] = input_format::kOptionalSpecies[i];
    return keys;
}();

// A potential not given, as the editor holds and writes it.
inline constexpr float kEhNotGiven = static_cast<float>(input_format::kEhNotGiven);

struct EditorDocument {
    // Analysis values.
    float temperature = 25.0f;
    float ph = 7.0f;
    float correctedEh = kEhNotGiven;
    float uncorrectedEh = kEhNotGiven;
    float zobellEmf = kEhNotGiven;
    float density = 1.0f;
    float dissolvedOxygen = 0.0f;  // 0.0 = not given

    // Coded choices, in the order of the analysis record; 9 = no selection.
    std::int32_t concentrationUnits = 9;
    std::int32_t alkalinityOption = 9;
    std::int32_t peSource = 0;
    std::int32_t errorCheckOff = 1;
    Keyed<std::int32_t, 4> deletedSections{};
    std::int32_t activityEquation = 9;

    // Output restrictions.
    std::int32_t speciesListCount = 0;
    std::int32_t saturationListCount = 0;
    Keyed<std::int32_t, kSpeciesCount> speciesList{};
    Keyed<std::int32_t, kReactionCount> saturationList{};

    // Concentrations: 1..12 required, 13..23 optional, in the unit of concentrationUnits.
    Keyed<float, kConcentrationCount> concentrations{};

    // Alterations.
    std::int32_t convergenceAltered = 0;
    Keyed<float, 5> convergenceCriteria{};
    std::int32_t enthalpyCount = 0;
    Keyed<std::int32_t, kReactionCount> enthalpyReactions{};
    Keyed<float, kReactionCount> enthalpyValues{};
    std::int32_t logKCount = 0;
    Keyed<std::int32_t, kReactionCount> logKReactions{};
    Keyed<float, kReactionCount> logKValues{};
    std::int32_t coefficientCount = 0;
    Keyed<std::int32_t, kCoefficientCapacity> coefficientReactions{};
    Keyed2<float, 6, kCoefficientCapacity> coefficients{};  // (j, k): coefficient j (A..F) of alteration k

    // Name and title, always blank-padded.
    layout::Text<11> fileName;
    layout::Text<80> title;

    // The text after the edited sample's end record, byte for byte as loaded:
    // the file's other samples, written back after the edited one.
    std::string furtherSamples;

    // Loaded from an existing file (saved over it) rather than created (the
    // save asks before it replaces a file of the same name).
    bool editingExisting = false;

    // What the file held when it was loaded, for the save to tell whether
    // another program changed it since.
    struct Fingerprint {
        std::size_t length = 0;
        std::size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    } loaded;

    EditorDocument();
};

// Sets every field of the file, the name and the title to its initial value,
// and drops the further samples.
void reset(EditorDocument& doc);

// The fingerprint of a file's whole text.
EditorDocument::Fingerprint fingerprintOf(std::string_view text);

// The parameter record of the edited sample, and the document's fields set from one.
input_format::ParameterRecord<float> parameterRecord(const EditorDocument& doc);
void setParameters(EditorDocument& doc, const input_format::ParameterRecord<float>& p);

}  // namespace input_file
