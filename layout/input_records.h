#pragma once
// The free-form parts of an input file, read one way for the model and the
// editor alike: option records, keynumber lists and the rest of a sample that
// is passed over. The editor keeps what the model would read because both read
// through here.
#include <cstdint>
#include <limits>
#include <span>

#include "layout/io.h"
#include "layout/keyed.h"
#include "layout/layout.h"
#include "layout/text.h"

namespace layout {

// An option record as read: the key of columns 1-4 (four blanks after it), and
// the 3-column integer and 12-column number of each pair.
template <class Real>
struct BasicOptionRecord {
    Text<8> KEY;
    Keyed<std::int32_t, 6> IK;
    Keyed<Real, 6> VAL;
    int pairs = 0;  // pairs read completely (5, 6 for LOGK; fewer after a failure); the rest are 0
};

// Reads the next record with "(A4,1X,5(I3,E12.5))", a LOGK record again with
// "(A4,1X,6(I3,E12.5))". Failure: a field could not be read, and the pairs
// before it stand. End: no record was left; KEY is then blank, as for an end
// record. A key of blank characters (layout/blank_line.h) is cleared to
// blanks: the record is an end record.
template <class Real>
ReadResult readOptionRecord(Source& in, BasicOptionRecord<Real>& r);
extern template ReadResult readOptionRecord(Source&, BasicOptionRecord<float>&);
extern template ReadResult readOptionRecord(Source&, BasicOptionRecord<double>&);

// The count of a keynumber list is an I3 field, so a list holds at most 999.
inline constexpr int kMaxListed = 999;
// An entry of `given` that the list did not reach (a slash ended it).
inline constexpr std::int32_t kNotGiven = std::numeric_limits<std::int32_t>::min();

// Reads given.size() (at most kMaxListed) keynumbers in list form: blanks or
// commas between them, over as many records as they need, from a new record on.
ReadResult readListedKeynumbers(Source& in, std::span<std::int32_t> given);

struct KeynumberList {
    ReadResult result = ReadResult::Ok;
    std::int32_t stored = 0;      // keynumbers stored in the list, in order
    std::int32_t beyondRoom = 0;  // keynumbers in range left out for want of room
};

// A keynumber list of `count` entries: keynumbers 1..largest are stored while
// `list` has room; outOfRange(k) is told of every other one. Nothing is stored
// unless the whole list could be read.
template <class OutOfRange>
KeynumberList readKeynumberList(Source& in, std::int32_t count, std::span<std::int32_t> list, std::int32_t largest,
                                OutOfRange&& outOfRange) {
    std::int32_t given[kMaxListed];
    const std::span<std::int32_t> wanted(given, static_cast<std::size_t>(count < kMaxListed ? count : kMaxListed));
    KeynumberList out;
    out.result = readListedKeynumbers(in, wanted);
    if (out.result != ReadResult::Ok) return out;
    for (const std::int32_t key : wanted) {
        if (key == kNotGiven) continue;
        if (key < 1 || key > largest)
            outOfRange(key);
        else if (static_cast<std::size_t>(out.stored) >= list.size())
            ++out.beyondRoom;
        else
            list[static_cast<std::size_t>(out.stored++)] = key;
    }
    return out;
}

// Passes the rest of a sample that is not read: the concentration records
// still ahead and the keynumber lists by count (a list line may begin with
// four blanks itself, which would pass for the end record), then every record
// up to and including the end record (columns 1-4 blank characters).
void skipRestOfSample(Source& in, int concentrationRecords, std::int32_t speciesCount, std::int32_t reactionCount);

// Passes a sample from its parameter record on; the list counts are taken from
// their columns of that record, whatever the rest of it holds.
void skipFromParameterRecord(Source& in);

// Reads the title of the next sample with "(A80)". Blank lines after the last
// sample end the input (End), however many. A blank line right after a blank
// title starts no sample either: its parameter record would hold no density;
// the blank lines are passed and the next line that holds anything is the
// title. A blank title before a line that holds something is a sample's. The
// lines are read one at a time, so no number of them takes memory.
ReadResult readTitle(Source& in, Text<80>& title);

// Passes one whole sample from its title, as readTitle finds it. False when no
// title was left.
bool skipSample(Source& in);

}  // namespace layout
