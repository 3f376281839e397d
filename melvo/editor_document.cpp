#include "melvo/editor_document.h"

#include <iterator>

namespace melvo {

EditorDocument::EditorDocument() { reset(*this); }

void reset(EditorDocument& doc) {
    for (int i = 1; i <= 5; ++i) doc.optionKeys(i).set(input_format::kOptionKeys[i - 1]);
    doc.optionKeys(6).set("    ");
    doc.blankLine.clear();

    static_assert(std::size(input_format::kOptionalSpecies) == kOptionalCount);
    for (int i = 1; i <= kOptionalCount; ++i) doc.optionalKeynumbers(i) = input_format::kOptionalSpecies[i - 1];

    doc.temperature = 25.0f;
    doc.ph = 7.0f;
    doc.correctedEh = 99.0f;
    doc.uncorrectedEh = 99.0f;
    doc.zobellEmf = 99.0f;
    doc.density = 1.0f;
    doc.dissolvedOxygen = 0.0f;

    doc.concentrationUnits = 9;
    doc.alkalinityOption = 9;
    doc.peSource = 0;
    doc.errorCheckOff = 1;
    doc.deletedSections.fill(0);
    doc.activityEquation = 9;

    doc.speciesListCount = 0;
    doc.saturationListCount = 0;
    doc.speciesList.fill(0);
    doc.saturationList.fill(0);

    doc.concentrations.fill(0.0f);

    doc.convergenceAltered = 0;
    doc.convergenceCriteria.fill(0.001f);
    doc.enthalpyCount = 0;
    doc.enthalpyReactions.fill(0);
    doc.enthalpyValues.fill(0.0f);
    doc.logKCount = 0;
    doc.logKReactions.fill(0);
    doc.logKValues.fill(0.0f);
    doc.coefficientCount = 0;
    doc.coefficientReactions.fill(0);
    doc.coefficients.fill(0.0f);

    doc.baseName.clear();
    doc.fileName.clear();
    doc.title.clear();

    doc.optionKey.clear();
    doc.optionIndex = 0;
    doc.optionValues.fill(0.0f);
}

}  // namespace melvo
