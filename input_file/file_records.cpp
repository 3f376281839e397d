#include "input_file/file_records.h"

#include <algorithm>
#include <tuple>

#include "format/input_format.h"
#include "layout/layout.h"

namespace input_file {

namespace {

namespace f = input_format;

const layout::Layout kTitle(f::kTitleRecord);
const layout::Layout kAnalysis(f::kParameterRecord);
const layout::Layout kConcentrations(f::kConcentrationRecord);
const layout::Layout kList(f::kKeynumberList);
const layout::Layout kPair(f::kPairRecord);
const layout::Layout kEror(f::kCriteriaRecord);
const layout::Layout kLogK(f::kExpressionRecord);
const layout::Layout kEnd(f::kEndRecord);

// Count of entries in use, never beyond what the array holds.
int inUse(int count, int capacity) { return std::clamp(count, 0, capacity); }

template <class List>
bool writeList(layout::Sink& out, RecordGate& gate, RecordKind kind, const List& list, int count) {
    count = inUse(count, List::size());
    for (int first = 1; first <= count; first += 16) {
        if (!gate.before(kind)) continue;
        layout::write(out, kList, list.span(first, std::min(first + 15, count)));
        if (!gate.after(kind)) return false;
    }
    return true;
}

}  // namespace

int listLines(int count) { return count > 0 ? (count + 15) / 16 : 0; }

bool writeFileRecords(layout::Sink& out, const EditorDocument& doc, RecordGate& gate) {
    using K = RecordKind;
    if (gate.before(K::Title)) {
        layout::write(out, kTitle, doc.title);
        if (!gate.after(K::Title)) return false;
    }
    if (gate.before(K::Analysis)) {
        const input_format::ParameterRecord<float> p = parameterRecord(doc);
        std::apply([&](const auto&... field) { layout::write(out, kAnalysis, field...); }, p.fields());
        if (!gate.after(K::Analysis)) return false;
    }
    for (int first = 1; first <= kRequiredCount; first += 6) {
        if (!gate.before(K::Concentrations)) continue;
        layout::write(out, kConcentrations, doc.concentrations.span(first, first + 5));
        if (!gate.after(K::Concentrations)) return false;
    }
    if (!writeList(out, gate, K::SpeciesList, doc.speciesList, doc.speciesListCount)) return false;
    if (!writeList(out, gate, K::SaturationList, doc.saturationList, doc.saturationListCount)) return false;

    for (int i = kRequiredCount + 1; i <= kConcentrationCount; ++i) {
        if (!(doc.concentrations(i) > 0.0f) || !gate.before(K::Option)) continue;
        layout::write(out, kPair, f::kConcKey, kOptionalKeynumbers(i - kRequiredCount), doc.concentrations(i));
        if (!gate.after(K::Option)) return false;
    }
    if (doc.convergenceAltered != 0 && gate.before(K::Option)) {
        layout::write(out, kEror, f::kErorKey, doc.convergenceCriteria.span());
        if (!gate.after(K::Option)) return false;
    }
    for (int k = 1; k <= inUse(doc.enthalpyCount, kReactionCount); ++k) {
        if (!gate.before(K::Option)) continue;
        layout::write(out, kPair, f::kDelhKey, doc.enthalpyReactions(k), doc.enthalpyValues(k));
        if (!gate.after(K::Option)) return false;
    }
    for (int k = 1; k <= inUse(doc.logKCount, kReactionCount); ++k) {
        if (!gate.before(K::Option)) continue;
        layout::write(out, kPair, f::kTablKey, doc.logKReactions(k), doc.logKValues(k));
        if (!gate.after(K::Option)) return false;
    }
    for (int k = 1; k <= inUse(doc.coefficientCount, kCoefficientCapacity); ++k) {
        if (!gate.before(K::Option)) continue;
        layout::write(out, kLogK, f::kLogKKey, doc.coefficientReactions(k), doc.coefficients.row(k));
        if (!gate.after(K::Option)) return false;
    }
    if (gate.before(K::End)) {
        layout::write(out, kEnd);
        if (!gate.after(K::End)) return false;
    }
    return true;
}

void writeFileRecords(layout::Sink& out, const EditorDocument& doc) {
    RecordGate plain;
    writeFileRecords(out, doc, plain);
}

void writeDocument(layout::Sink& out, const EditorDocument& doc) {
    writeFileRecords(out, doc);
    out.put(doc.furtherSamples, false);
}

}  // namespace input_file
