#include "melvo/input_loading.h"

#include <string>

#include "format/input_format.h"

namespace melvo {

namespace {

bool isStageKey(const EditorDocument& doc, const layout::Text<4>& key) {
    for (int i = 1; i <= 5; ++i)
        if (key == doc.optionKeys(i)) return true;
    return false;
}

// Entries read before a list read stopped: keynumbers are positive, and the
// entries not reached still hold the zeros of the reset.
template <class List>
std::int32_t entriesRead(const List& list, std::int32_t count) {
    std::int32_t n = 0;
    while (n < count && list(n + 1) != 0) ++n;
    return n;
}

template <class List>
LoadStatus readList(layout::Source& file, List& list, std::int32_t& count) {
    static const layout::Layout kList(input_format::kKeynumberList);
    if (count <= 0) return LoadStatus::Complete;
    if (count > List::size()) {  // no room for it: the record cannot be taken
        count = 0;
        return LoadStatus::Unreadable;
    }
    layout::ReadResult r = layout::read(file, kList, list.span(1, count));
    if (r == layout::ReadResult::Ok) return LoadStatus::Complete;
    count = entriesRead(list, count);
    return r == layout::ReadResult::End ? LoadStatus::EndedEarly : LoadStatus::Unreadable;
}

LoadStatus statusOf(layout::ReadResult r) {
    switch (r) {
        case layout::ReadResult::Ok: return LoadStatus::Complete;
        case layout::ReadResult::End: return LoadStatus::EndedEarly;
        case layout::ReadResult::Failure: break;
    }
    return LoadStatus::Unreadable;
}

// Stores an alteration when its reaction and the table's room allow; else skips it.
template <class Keys, class Values>
void takeAlteration(EditorDocument& doc, std::int32_t& count, Keys& reactions, Values& values) {
    if (doc.optionIndex < 1 || doc.optionIndex > kReactionCount || count >= Keys::size()) return;
    ++count;
    reactions(count) = doc.optionIndex;
    values(count) = doc.optionValues(1);
}

}  // namespace

layout::ReadResult readOptionRecord(EditorDocument& doc, layout::Source& file) {
    static const layout::Layout kKey(input_format::kOptionKey);
    static const layout::Layout kEror(input_format::kCriteriaRecord);
    static const layout::Layout kLogK(input_format::kExpressionRecord);
    static const layout::Layout kPair(input_format::kPairRecord);
    layout::ReadResult r = layout::read(file, kKey, doc.optionKey);
    if (r != layout::ReadResult::Ok || !isStageKey(doc, doc.optionKey)) return r;
    file.backspace();
    if (doc.optionKey == input_format::kErorKey) return layout::read(file, kEror, doc.optionKey, doc.optionValues.span(1, 5));
    if (doc.optionKey == input_format::kLogKKey)
        return layout::read(file, kLogK, doc.optionKey, doc.optionIndex, doc.optionValues.span());
    return layout::read(file, kPair, doc.optionKey, doc.optionIndex, doc.optionValues(1));
}

LoadStatus loadRecords(EditorDocument& doc, layout::Source& file) {
    static const layout::Layout kTitle(input_format::kTitleRecord);
    static const layout::Layout kAnalysis(input_format::kParameterRecord);
    static const layout::Layout kConcentrations(input_format::kConcentrationRecord);

    LoadStatus s = statusOf(layout::read(file, kTitle, doc.title));
    if (s != LoadStatus::Complete) return s;
    s = statusOf(layout::read(file, kAnalysis, doc.temperature, doc.ph, doc.correctedEh, doc.uncorrectedEh,
                              doc.zobellEmf, doc.density, doc.dissolvedOxygen, doc.concentrationUnits,
                              doc.alkalinityOption, doc.peSource, doc.errorCheckOff, doc.deletedSections.span(),
                              doc.activityEquation, doc.speciesListCount, doc.saturationListCount));
    if (s != LoadStatus::Complete) {
        // The lists that a half-read record announces are not there to be read.
        doc.speciesListCount = 0;
        doc.saturationListCount = 0;
        return s;
    }
    for (int first = 1; first <= kRequiredCount; first += 6) {
        s = statusOf(layout::read(file, kConcentrations, doc.concentrations.span(first, first + 5)));
        if (s != LoadStatus::Complete) {
            doc.speciesListCount = 0;
            doc.saturationListCount = 0;
            return s;
        }
    }
    s = readList(file, doc.speciesList, doc.speciesListCount);
    if (s != LoadStatus::Complete) {
        doc.saturationListCount = 0;
        return s;
    }
    s = readList(file, doc.saturationList, doc.saturationListCount);
    if (s != LoadStatus::Complete) return s;

    layout::ReadResult r = readOptionRecord(doc, file);
    while (r == layout::ReadResult::Ok && doc.optionKey == input_format::kConcKey) {
        for (int i = 1; i <= kOptionalCount; ++i) {
            if (doc.optionIndex == doc.optionalKeynumbers(i)) {
                doc.concentrations(kRequiredCount + i) = doc.optionValues(1);
                break;
            }
        }
        r = readOptionRecord(doc, file);
    }
    while (r == layout::ReadResult::Ok && doc.optionKey == input_format::kErorKey) {
        doc.convergenceAltered = 1;
        for (int j = 1; j <= 5; ++j) doc.convergenceCriteria(j) = doc.optionValues(j);
        r = readOptionRecord(doc, file);
    }
    while (r == layout::ReadResult::Ok && doc.optionKey == input_format::kDelhKey) {
        takeAlteration(doc, doc.enthalpyCount, doc.enthalpyReactions, doc.enthalpyValues);
        r = readOptionRecord(doc, file);
    }
    while (r == layout::ReadResult::Ok && doc.optionKey == input_format::kTablKey) {
        takeAlteration(doc, doc.logKCount, doc.logKReactions, doc.logKValues);
        r = readOptionRecord(doc, file);
    }
    while (r == layout::ReadResult::Ok && doc.optionKey == input_format::kLogKKey) {
        if (doc.optionIndex >= 1 && doc.optionIndex <= kReactionCount && doc.coefficientCount < kCoefficientCapacity) {
            ++doc.coefficientCount;
            doc.coefficientReactions(doc.coefficientCount) = doc.optionIndex;
            for (int j = 1; j <= 6; ++j) doc.coefficients(j, doc.coefficientCount) = doc.optionValues(j);
        }
        r = readOptionRecord(doc, file);
    }
    return statusOf(r);
}

bool loadInputFile(EditorDocument& doc, Console& console) {
    static const layout::Layout kLine("(2X,A)");
    static const layout::Layout kName("(A11)");
    static const layout::Layout kCannotOpen("(2X,A,A,A,/,A,/,A)");
    static const layout::Layout kNotice("(2X,A,A,A)");

    layout::write(console.out, kLine, "WHAT IS THE NAME OF THE FILE THAT YOU WISH TO EDIT?");
    if (layout::read(console.in, kName, doc.fileName) == layout::ReadResult::End) {
        console.ended = true;
        return false;
    }
    std::string path(doc.fileName.trimmed());
    layout::FileSource file;
    if (path.empty() || !file.open(path)) {
        layout::write(console.out, kCannotOpen, "*** FATAL ERROR -- CAN'T OPEN", doc.fileName, " ***",
                      "CHECK TO SEE THAT YOU ARE CORRECTLY TYPING THE FILENAME", "AND BE SURE THAT THE FILE IS CLOSED.");
        return false;
    }
    LoadStatus status = loadRecords(doc, file);
    if (status == LoadStatus::EndedEarly && file.failed()) status = LoadStatus::Unreadable;
    file.close();
    if (status == LoadStatus::EndedEarly)
        layout::write(console.out, kNotice, "*** WARNING -- ", doc.fileName.trimmed(),
                      " ENDS BEFORE ITS END RECORD; WHAT WAS READ IS KEPT ***");
    else if (status == LoadStatus::Unreadable)
        layout::write(console.out, kNotice, "*** WARNING -- A RECORD OF ", doc.fileName.trimmed(),
                      " COULD NOT BE READ; WHAT WAS READ BEFORE IT IS KEPT ***");
    doc.editingExisting = true;
    return true;
}

}  // namespace melvo
