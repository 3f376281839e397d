#include "input_file/editor_document.h"

#include <functional>

namespace input_file {

EditorDocument::EditorDocument() { reset(*this); }

void reset(EditorDocument& doc) {
    doc.temperature = 25.0f;
    doc.ph = 7.0f;
    doc.correctedEh = kEhNotGiven;
    doc.uncorrectedEh = kEhNotGiven;
    doc.zobellEmf = kEhNotGiven;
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

    doc.fileName.clear();
    doc.title.clear();
    doc.furtherSamples.clear();
    doc.editingExisting = false;
    doc.loaded = {};
}

EditorDocument::Fingerprint fingerprintOf(std::string_view text) {
    return {text.size(), std::hash<std::string_view>{}(text)};
}

input_format::ParameterRecord<float> parameterRecord(const EditorDocument& doc) {
    input_format::ParameterRecord<float> p;
    p.temperature = doc.temperature;
    p.ph = doc.ph;
    p.eh = doc.correctedEh;
    p.ehCalomel = doc.uncorrectedEh;
    p.zobell = doc.zobellEmf;
    p.density = doc.density;
    p.dissolvedOxygen = doc.dissolvedOxygen;
    p.units = doc.concentrationUnits;
    p.alkalinity = doc.alkalinityOption;
    p.peSource = doc.peSource;
    p.errorCheckOff = doc.errorCheckOff;
    for (int i = 1; i <= 4; ++i) p.sections[i - 1] = doc.deletedSections(i);
    p.activity = doc.activityEquation;
    p.speciesCount = doc.speciesListCount;
    p.mineralCount = doc.saturationListCount;
    return p;
}

void setParameters(EditorDocument& doc, const input_format::ParameterRecord<float>& p) {
    doc.temperature = p.temperature;
    doc.ph = p.ph;
    doc.correctedEh = p.eh;
    doc.uncorrectedEh = p.ehCalomel;
    doc.zobellEmf = p.zobell;
    doc.density = p.density;
    doc.dissolvedOxygen = p.dissolvedOxygen;
    doc.concentrationUnits = p.units;
    doc.alkalinityOption = p.alkalinity;
    doc.peSource = p.peSource;
    doc.errorCheckOff = p.errorCheckOff;
    for (int i = 1; i <= 4; ++i) doc.deletedSections(i) = p.sections[i - 1];
    doc.activityEquation = p.activity;
    doc.speciesListCount = p.speciesCount;
    doc.saturationListCount = p.mineralCount;
}

}  // namespace input_file
