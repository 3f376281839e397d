#include "layout/input_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "format/input_format.h"
#include "layout/blank_line.h"

namespace layout {

namespace {

const Layout kFivePairs(input_format::kOptionPairs);
const Layout kSixPairs(input_format::kLogKPairs);
const Layout kListCounts("(59X,2I3)");  // the list counts of the parameter record

template <class Real>
void clear(BasicOptionRecord<Real>& r) {
    r.KEY.clear();
    r.IK.fill(0);
    r.VAL.fill(std::numeric_limits<Real>::quiet_NaN());  // marks a number left unread
    r.pairs = 0;
}

// Pairs before the first number left unread; a pair with an unread number is dropped whole.
template <class Real>
void countPairs(BasicOptionRecord<Real>& r, int most) {
    r.pairs = 0;
    while (r.pairs < most && !std::isnan(r.VAL(r.pairs + 1))) ++r.pairs;
    for (int i = r.pairs + 1; i <= 6; ++i) {
        r.IK(i) = 0;
        r.VAL(i) = 0;
    }
}

// As many items as the layout has fields: one more would make it read on in the next record.
template <class Real>
ReadResult readFivePairs(Source& in, BasicOptionRecord<Real>& r) {
    return read(in, kFivePairs, r.KEY, r.IK(1), r.VAL(1), r.IK(2), r.VAL(2), r.IK(3), r.VAL(3), r.IK(4), r.VAL(4),
                r.IK(5), r.VAL(5));
}

template <class Real>
ReadResult readSixPairs(Source& in, BasicOptionRecord<Real>& r) {
    return read(in, kSixPairs, r.KEY, r.IK(1), r.VAL(1), r.IK(2), r.VAL(2), r.IK(3), r.VAL(3), r.IK(4), r.VAL(4),
                r.IK(5), r.VAL(5), r.IK(6), r.VAL(6));
}

bool blankKey(std::string_view record) { return blankLine(record.substr(0, std::min<std::size_t>(4, record.size()))); }

enum class AfterBlankTitle {
    SampleFollows,  // the next line holds something: a sample with a blank title
    TitleAhead,     // blank lines were passed; the next line is a title
    OnlyBlanks,     // nothing but blank lines was left
};

AfterBlankTitle lookPastBlankTitle(Source& in) {
    std::string_view record;
    if (!in.next(record)) return AfterBlankTitle::OnlyBlanks;
    if (!blankLine(record)) {
        in.backspace();
        return AfterBlankTitle::SampleFollows;
    }
    do {
        if (!in.next(record)) return AfterBlankTitle::OnlyBlanks;
    } while (blankLine(record));
    in.backspace();
    return AfterBlankTitle::TitleAhead;
}

}  // namespace

template <class Real>
ReadResult readOptionRecord(Source& in, BasicOptionRecord<Real>& r) {
    clear(r);
    ReadResult res = readFivePairs(in, r);
    int most = 5;
    if (res == ReadResult::Ok && r.KEY == input_format::kLogKKey) {
        in.backspace();
        clear(r);
        res = readSixPairs(in, r);
        most = 6;
    }
    if (res == ReadResult::End) {
        clear(r);
        return res;
    }
    if (blankLine(r.KEY.view())) r.KEY.clear();
    countPairs(r, most);
    return res;
}

template ReadResult readOptionRecord(Source&, BasicOptionRecord<float>&);
template ReadResult readOptionRecord(Source&, BasicOptionRecord<double>&);

ReadResult readListedKeynumbers(Source& in, std::span<std::int32_t> given) {
    if (given.size() > static_cast<std::size_t>(kMaxListed)) given = given.first(kMaxListed);
    std::fill(given.begin(), given.end(), kNotGiven);
    const InItem items[] = {InItem(given)};
    return listReadItems(in, items);
}

void skipRestOfSample(Source& in, int concentrationRecords, std::int32_t speciesCount, std::int32_t reactionCount) {
    std::string_view record;
    for (int k = 0; k < concentrationRecords; ++k)
        if (!in.next(record)) return;
    std::int32_t ignored[kMaxListed];
    for (const std::int32_t n : {speciesCount, reactionCount}) {
        if (n <= 0) continue;
        if (readListedKeynumbers(in, std::span<std::int32_t>(
                                         ignored, static_cast<std::size_t>(std::min(n, kMaxListed)))) != ReadResult::Ok)
            break;
    }
    while (in.next(record))
        if (blankKey(record)) return;
}

void skipFromParameterRecord(Source& in) {
    std::int32_t speciesCount = 0, reactionCount = 0;
    const ReadResult counts = read(in, kListCounts, speciesCount, reactionCount);
    if (counts == ReadResult::End) return;
    if (counts != ReadResult::Ok) speciesCount = reactionCount = 0;
    skipRestOfSample(in, 2, speciesCount, reactionCount);
}

ReadResult readTitle(Source& in, Text<80>& title) {
    static const Layout kTitle(input_format::kTitleRecord);
    for (;;) {
        const ReadResult res = read(in, kTitle, title);
        if (res != ReadResult::Ok || !blankLine(title.view())) return res;
        const AfterBlankTitle next = lookPastBlankTitle(in);
        if (next == AfterBlankTitle::OnlyBlanks) return ReadResult::End;
        if (next == AfterBlankTitle::SampleFollows) return res;
    }
}

bool skipSample(Source& in) {
    Text<80> title;
    if (readTitle(in, title) == ReadResult::End) return false;
    skipFromParameterRecord(in);
    return true;
}

}  // namespace layout
