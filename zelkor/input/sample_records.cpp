// The records of a sample after its title, up to and including its end record.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "format/input_format.h"
#include "layout/layout.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/f32.h"
#include "zelkor/input/input_warnings.h"
#include "zelkor/input/option_records.h"
#include "zelkor/input/sample_input.h"

namespace zelkor {

namespace {

// The count of a keynumber list is an I3 field, so a list holds at most 999.
constexpr int kMaxListed = 999;
constexpr std::int32_t kLeftUnread = std::numeric_limits<std::int32_t>::min();

void resetSample(RunState& s) {
    s.constants.LN10 = f32(2.3025851);
    s.constants.FARAD = f32(23.0603);
    s.constants.RGAS = f32(0.00198719);
    s.sample.CONVCR.fill(f32(0.001));
    s.ISKIP = 0;
    s.sp.PES = s.sp.PEDOX = s.sp.PESATO = f32(100);
    s.sample.CONCIN.fill(0);
    s.sp.ACT.fill(0);
    s.sp.M.fill(0);
    s.derived.LOGM.fill(0);
    s.report.DISREGARDED = 0;
}

// Moves the input past the rest of a rejected sample, so the run goes on with
// the next title. The concentration records and keynumber lists still ahead
// are passed by count first: they may begin with four blanks themselves (a
// hand-typed value, any list the editor writes), which would pass for the end
// record. Then every record up to the end record (columns 1-4 blank).
void skipRestOfSample(RunState& s, int concentrationRecords, std::int32_t nsrest, std::int32_t nmrest) {
    layout::Source& in = *s.files.input;
    std::string_view record;
    for (int k = 0; k < concentrationRecords; ++k)
        if (!in.next(record)) return;
    std::int32_t ignored[kMaxListed];
    for (const std::int32_t n : {nsrest, nmrest}) {
        if (n <= 0) continue;
        const layout::InItem items[] = {layout::InItem(std::span<std::int32_t>(ignored, std::min(n, kMaxListed)))};
        if (layout::listReadItems(in, items) != layout::ReadResult::Ok) break;
    }
    while (in.next(record)) {
        const std::string_view key = record.substr(0, std::min<std::size_t>(4, record.size()));
        if (key.find_first_not_of(' ') == std::string_view::npos) return;
    }
}

// A record that could not be read: the sample is not computed from half-read data.
void reject(RunState& s, const layout::Layout& message, int concentrationRecords = 0, std::int32_t nsrest = 0,
            std::int32_t nmrest = 0) {
    layout::write(*s.files.console, message);
    s.ISKIP = 1;
    skipRestOfSample(s, concentrationRecords, nsrest, nmrest);
}

// One keynumber list read in list form; keynumbers outside 1..largest and
// entries beyond the room of the list are left out with a warning.
template <int N>
bool readKeynumberList(RunState& s, std::int32_t& count, Keyed<std::int32_t, N>& list, int largest,
                       std::string_view name) {
    const int wanted = std::min(count, kMaxListed);
    std::int32_t given[kMaxListed];
    std::fill(given, given + wanted, kLeftUnread);
    const layout::InItem items[] = {layout::InItem(std::span<std::int32_t>(given, wanted))};
    const layout::ReadResult res = layout::listReadItems(*s.files.input, items);
    count = 0;
    if (res != layout::ReadResult::Ok) return false;
    int beyondRoom = 0;
    for (int k = 0; k < wanted; ++k) {
        const std::int32_t key = given[k];
        if (key == kLeftUnread) continue;  // a slash ended the list early
        if (key < 1 || key > largest) {
            warnKeynumberOutOfRange(s, name, key);
        } else if (count >= N) {
            ++beyondRoom;
        } else {
            count += 1;
            list(count) = key;
        }
    }
    if (beyondRoom > 0) warnListTooLong(s, name, count + beyondRoom, N);
    return true;
}

}  // namespace

bool readSampleRecords(RunState& s) {
    static const layout::Layout kSpacing("(//)");
    static const layout::Layout kParameters(input_format::kParameterRecord);
    static const layout::Layout kParametersFailed("(5X,'FAILED AT READ TEMP, ETC.')");
    static const layout::Layout kTitle("(1H1,(A80),//)");
    static const layout::Layout kConcentrations(input_format::kConcentrationRecord);
    static const layout::Layout kFirstFailed("(5X,'FAILED AT CUNITS1')");
    static const layout::Layout kSecondFailed("(5X,'FAILED AT CUNITS2')");
    static const layout::Layout kSpeciesListFailed("(5X,'FAILED AT READ SREST')");
    static const layout::Layout kMineralListFailed("(5X,'FAILED AT READ MREST')");

    Sample& x = s.sample;
    layout::Source& in = *s.files.input;
    resetSample(s);
    layout::write(*s.files.report, kSpacing);

    const layout::ReadResult parameters =
        layout::read(in, kParameters, x.TEMP, x.PH, x.EH, x.EHCAL, x.ZOBELL, x.DENS, x.DOX, x.FLAG, x.CORALK, x.PECALC,
                     x.ERRCHK, x.IDEL.span(), x.IDAVES, x.NSREST, x.NMREST);
    // A blank line after the last end record is no sample: nothing to say.
    if (parameters == layout::ReadResult::End && x.TITLE.blank()) {
        s.ISKIP = 1;
        return false;
    }
    if (parameters != layout::ReadResult::Ok) {
        // The list counts may still be readable in their own columns.
        static const layout::Layout kCounts("(59X,2I3)");
        std::int32_t nsrest = 0, nmrest = 0;
        if (parameters == layout::ReadResult::Failure) {
            in.backspace();
            if (layout::read(in, kCounts, nsrest, nmrest) != layout::ReadResult::Ok) nsrest = nmrest = 0;
        }
        reject(s, kParametersFailed, 2, nsrest, nmrest);
        return true;
    }

    // The data list heads only the report of the run's first sample.
    if (s.tables.IDLDONE == 1) x.IDEL(1) = 1;
    if (x.IDEL(1) == 0) printDataList(s);
    s.tables.IDLDONE = 1;

    layout::write(*s.files.report, kTitle, x.TITLE);

    double c[6];
    for (int part = 0; part < 2; ++part) {
        std::fill(c, c + 6, 0.0);
        if (layout::read(in, kConcentrations, std::span<double>(c, 6)) != layout::ReadResult::Ok) {
            reject(s, part == 0 ? kFirstFailed : kSecondFailed, 1 - part, x.NSREST, x.NMREST);
            return true;
        }
        for (int k = 1; k <= 6; ++k) x.CONCIN(s.tables.INSP(6 * part + k)) = c[k - 1];
    }

    if (x.NSREST > 0) {
        if (!readKeynumberList(s, x.NSREST, x.SREST, s.NUMSP, "SPECIES LIST")) {
            reject(s, kSpeciesListFailed, 0, 0, x.NMREST);
            return true;
        }
    } else {
        x.NSREST = 0;
    }
    if (x.NMREST > 0) {
        if (!readKeynumberList(s, x.NMREST, x.MREST, s.NUMRX, "MINERAL LIST")) {
            reject(s, kMineralListFailed);
            return true;
        }
    } else {
        x.NMREST = 0;
    }

    applyOptionRecords(s);
    applyAnalyticalExpressions(s);
    return true;
}

}  // namespace zelkor
