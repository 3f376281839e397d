#include "melvo/input_loading.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>
#include <cstdio>
#include <span>
#include <cstring>
#include <string_view>

#include "format/input_format.h"
#include "layout/input_records.h"
#include "layout/layout.h"

namespace melvo {

namespace {

using layout::ReadResult;
using OptionRecord = layout::BasicOptionRecord<float>;

// Far beyond any file of analyses; it bounds what the editor holds in memory.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

const layout::Layout kAnalysis(input_format::kParameterRecord);
const layout::Layout kConcentrations(input_format::kConcentrationRecord);
const layout::Layout kLine("(2X,A)");
const layout::Layout kName("(A11)");
const layout::Layout kCannotOpen("(2X,A,A,A,/,A,/,A)");
const layout::Layout kNotice("(2X,A,A,A)");
const layout::Layout kFiveTexts("(2X,A,A,A,A,A)");

void takeConcentration(input_file::EditorDocument& doc, std::int32_t keynumber, float value) {
    for (int i = 1; i <= input_file::kOptionalCount; ++i) {
        if (keynumber == input_file::kOptionalKeynumbers(i)) {
            doc.concentrations(input_file::kRequiredCount + i) = value;
            return;
        }
    }
}

// Stores an alteration when its reaction and the table's room allow; else skips it.
template <class Keys, class Values>
void takeAlteration(std::int32_t& count, Keys& reactions, Values& values, std::int32_t reaction, float value) {
    if (reaction < 1 || reaction > input_file::kReactionCount || count >= Keys::size()) return;
    ++count;
    reactions(count) = reaction;
    values(count) = value;
}

void takeCoefficients(input_file::EditorDocument& doc, const OptionRecord& r) {
    const std::int32_t reaction = r.IK(1);
    if (reaction < 1 || reaction > input_file::kReactionCount ||
        doc.coefficientCount >= input_file::kCoefficientCapacity)
        return;
    ++doc.coefficientCount;
    doc.coefficientReactions(doc.coefficientCount) = reaction;
    for (int j = 1; j <= 6; ++j) doc.coefficients(j, doc.coefficientCount) = r.VAL(j);
}

// Reads a keynumber list in list form, as the model does, and takes its
// keynumbers as they stand, as many as the list has room for. One that the
// list record cannot write apart from its neighbour is passed over: saved, it
// would merge with the next and the file would read back otherwise.
template <class List>
ReadResult readList(layout::Source& file, List& list, std::int32_t& count) {
    std::int32_t given[layout::kMaxListed];
    const int wanted = std::clamp(count, 0, layout::kMaxListed);
    count = 0;
    if (wanted == 0) return ReadResult::Ok;
    const ReadResult r =
        layout::readListedKeynumbers(file, std::span<std::int32_t>(given, static_cast<std::size_t>(wanted)));
    if (r != ReadResult::Ok) return r;
    for (int k = 0; k < wanted && count < List::size(); ++k)
        if (given[k] != layout::kNotGiven && given[k] >= input_format::kListedMin &&
            given[k] <= input_format::kListedMax)
            list(++count) = given[k];
    return r;
}

// The option-record chain: CONC, EROR, DELH, TABL and LOGK stages, then the
// search for the end record.
LoadStatus loadOptionRecords(input_file::EditorDocument& doc, layout::Source& file) {
    OptionRecord r;
    bool failed = false;
    auto next = [&] {
        const ReadResult res = layout::readOptionRecord(file, r);
        if (res == ReadResult::Failure && !r.KEY.blank()) failed = true;  // the rest of an end record is ignored
        return res != ReadResult::End;
    };
    bool more = next();
    for (; more && r.KEY == input_format::kConcKey; more = next())
        for (int i = 1; i <= r.pairs; ++i)
            if (r.IK(i) != 0) takeConcentration(doc, r.IK(i), r.VAL(i));
    for (; more && r.KEY == input_format::kErorKey; more = next()) {
        doc.convergenceAltered = 1;
        for (int i = 1; i <= r.pairs && i <= 5; ++i) doc.convergenceCriteria(i) = r.VAL(i);
    }
    for (; more && r.KEY == input_format::kDelhKey; more = next())
        for (int i = 1; i <= r.pairs; ++i)
            if (r.IK(i) != 0)
                takeAlteration(doc.enthalpyCount, doc.enthalpyReactions, doc.enthalpyValues, r.IK(i), r.VAL(i));
    for (; more && r.KEY == input_format::kTablKey; more = next())
        for (int i = 1; i <= r.pairs; ++i)
            if (r.IK(i) != 0) takeAlteration(doc.logKCount, doc.logKReactions, doc.logKValues, r.IK(i), r.VAL(i));
    // An expression with a coefficient left unread would give a wrong log K.
    for (; more && r.KEY == input_format::kLogKKey; more = next())
        if (r.IK(1) != 0 && r.pairs == 6) takeCoefficients(doc, r);
    while (more && !r.KEY.blank()) more = next();
    if (failed) return LoadStatus::Unreadable;
    return more ? LoadStatus::Complete : LoadStatus::EndedEarly;
}

LoadStatus endedOrUnreadable(ReadResult r) {
    return r == ReadResult::End ? LoadStatus::EndedEarly : LoadStatus::Unreadable;
}

// Reads a whole file, up to the largest the editor keeps. Stops early at a line
// that no source would take, for the loading to name it.
enum class FileRead { Ok, CannotOpen, Unreadable, TooLarge };
FileRead readWholeFile(const std::string& path, std::string& text) {
    if (path.empty() || path.find('\0') != std::string::npos) return FileRead::CannotOpen;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return FileRead::CannotOpen;
    struct stat status;
    if (::fstat(::fileno(f), &status) != 0 || S_ISDIR(status.st_mode)) {  // a folder opens but holds no records
        std::fclose(f);
        return FileRead::CannotOpen;
    }
    char chunk[1 << 16];
    std::size_t lineLength = 0;
    FileRead result = FileRead::Ok;
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
        if (n == 0) break;
        if (text.size() + n > kLargestFile) {
            result = FileRead::TooLarge;
            break;
        }
        text.append(chunk, n);
        const void* newline = ::memrchr(chunk, '\n', n);
        lineLength = newline == nullptr ? lineLength + n
                                        : static_cast<std::size_t>(chunk + n - static_cast<const char*>(newline) - 1);
        if (lineLength > layout::kMaxLineLength + 1) break;
    }
    if (result == FileRead::Ok && std::ferror(f)) result = FileRead::Unreadable;
    std::fclose(f);
    return result;
}

}  // namespace

LoadStatus loadRecords(input_file::EditorDocument& doc, layout::Source& file) {
    ReadResult r = layout::readTitle(file, doc.title);
    if (r != ReadResult::Ok) return endedOrUnreadable(r);
    // A field the record does not reach keeps its value.
    input_format::ParameterRecord<float> p = input_file::parameterRecord(doc);
    r = std::apply([&](auto&&... field) { return layout::read(file, kAnalysis, field...); }, p.fields());
    input_file::setParameters(doc, p);
    if (r != ReadResult::Ok) {
        // The lists that a half-read record announces are not read.
        doc.speciesListCount = doc.saturationListCount = 0;
        if (r == ReadResult::Failure) {
            file.backspace();
            layout::skipFromParameterRecord(file);
        }
        return endedOrUnreadable(r);
    }
    for (int part = 0; part < 2; ++part) {
        r = layout::read(file, kConcentrations, doc.concentrations.span(6 * part + 1, 6 * part + 6));
        if (r != ReadResult::Ok) {
            if (r == ReadResult::Failure)
                layout::skipRestOfSample(file, 1 - part, doc.speciesListCount, doc.saturationListCount);
            doc.speciesListCount = doc.saturationListCount = 0;
            return endedOrUnreadable(r);
        }
    }
    r = readList(file, doc.speciesList, doc.speciesListCount);
    if (r != ReadResult::Ok) {
        if (r == ReadResult::Failure) layout::skipRestOfSample(file, 0, 0, doc.saturationListCount);
        doc.saturationListCount = 0;
        return endedOrUnreadable(r);
    }
    r = readList(file, doc.saturationList, doc.saturationListCount);
    if (r != ReadResult::Ok) {
        if (r == ReadResult::Failure) layout::skipRestOfSample(file, 0, 0, 0);
        return endedOrUnreadable(r);
    }
    return loadOptionRecords(doc, file);
}

FileLoad loadFileText(input_file::EditorDocument& doc, std::string text) {
    FileLoad load;
    layout::StringSource file(std::move(text));
    load.status = loadRecords(doc, file);
    load.samples = 1;
    doc.furtherSamples.assign(file.rest());
    while (layout::skipSample(file)) ++load.samples;
    if (file.lineTooLong()) {
        load.status = LoadStatus::LineTooLong;
        load.line = file.lineNumber();
    }
    return load;
}

bool loadInputFile(input_file::EditorDocument& doc, Console& console) {
    layout::write(console.out, kLine, "WHAT IS THE NAME OF THE FILE THAT YOU WISH TO EDIT?");
    if (layout::read(console.in, kName, doc.fileName) == ReadResult::End) {
        console.ended = true;
        return false;
    }
    const std::string_view name = doc.fileName.trimmed();
    std::string text;
    const FileRead read = readWholeFile(std::string(name), text);
    if (read == FileRead::CannotOpen) {
        layout::write(console.out, kCannotOpen, "*** FATAL ERROR -- CAN'T OPEN", doc.fileName, " ***",
                      "CHECK TO SEE THAT YOU ARE CORRECTLY TYPING THE FILENAME",
                      "AND BE SURE THAT THE FILE IS CLOSED.");
        return false;
    }
    if (read == FileRead::TooLarge) {
        layout::write(console.out, kFiveTexts, "*** FATAL ERROR -- ", name, " IS LARGER THAN ",
                      std::to_string(kLargestFile >> 20), " MIB; MELVO CANNOT KEEP ALL OF IT ***");
        return false;
    }
    const input_file::EditorDocument::Fingerprint loaded = input_file::fingerprintOf(text);
    const FileLoad load = loadFileText(doc, std::move(text));
    if (load.status == LoadStatus::LineTooLong) {
        layout::write(console.out, kFiveTexts, "*** FATAL ERROR -- LINE ", std::to_string(load.line), " OF ", name,
                      " IS LONGER THAN " + std::to_string(layout::kMaxLineLength) + " CHARACTERS ***");
        return false;
    }
    if (read == FileRead::Unreadable || load.status == LoadStatus::Unreadable)
        layout::write(console.out, kNotice, "*** WARNING -- A RECORD OF ", name,
                      " COULD NOT BE READ; WHAT WAS READ BEFORE IT IS KEPT ***");
    else if (load.status == LoadStatus::EndedEarly)
        layout::write(console.out, kNotice, "*** WARNING -- ", name,
                      " ENDS BEFORE ITS END RECORD; WHAT WAS READ IS KEPT ***");
    if (load.samples > 1)
        layout::write(console.out, kFiveTexts, "*** NOTE -- ", name, " HOLDS ", std::to_string(load.samples),
                      " SAMPLES; YOU EDIT THE FIRST, THE OTHERS ARE KEPT AS THEY ARE ***");
    doc.editingExisting = true;
    doc.loaded = loaded;
    return true;
}

}  // namespace melvo
