// The records of a sample after its title, up to and including its end record.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

#include "format/input_format.h"
#include "format/parameter_record.h"
#include "layout/blank_line.h"
#include "layout/layout.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/core/f32.h"
#include "zelkor/input/input_warnings.h"
#include "zelkor/input/option_records.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void beginSample(RunState& s) {
    static const layout::Layout kSpacing("(//)");
    s.constants = core::kPhysicalConstants;
    s.sample.CONVCR.fill(f32(0.001));
    s.ISKIP = 0;
    s.sp.PES = s.sp.PEDOX = s.sp.PESATO = f32(100);
    s.sample.CONCIN.fill(0);
    s.sp.ACT.fill(0);
    s.sp.M.fill(0);
    s.sample.LOGM.fill(0);
    s.report.DISREGARDED = 0;
    s.report.LOGACTSET.fill(0);
    s.report.RAISED = 0;
    layout::write(*s.files.report, kSpacing);
}

void writeSampleHeading(RunState& s) {
    static const layout::Layout kTitle(report_layouts::kTitle);
    // The data list heads only the report of the run's first sample.
    if (s.tables.IDLDONE == 1) s.sample.IDEL(1) = 1;
    if (s.sample.IDEL(1) == 0) printDataList(s);
    s.tables.IDLDONE = 1;
    layout::write(*s.files.report, kTitle, s.sample.TITLE);
}

namespace {

// A record that could not be read: the sample is not computed from half-read data.
void reject(RunState& s, const layout::Layout& message, int concentrationRecords = 0, std::int32_t nsrest = 0,
            std::int32_t nmrest = 0) {
    layout::write(*s.files.console, message);
    s.ISKIP = 1;
    // Moves the input past the rest of the sample, so the run goes on with the next title.
    layout::skipRestOfSample(*s.files.input, concentrationRecords, nsrest, nmrest);
}

// One keynumber list read in list form; keynumbers outside 1..largest and
// entries beyond the room of the list are left out with a warning.
template <int N>
bool readKeynumberList(RunState& s, std::int32_t& count, Keyed<std::int32_t, N>& list, int largest,
                       std::string_view name) {
    const layout::KeynumberList read = layout::readKeynumberList(
        *s.files.input, count, list.span(), largest, [&](std::int32_t key) { warnKeynumberOutOfRange(s, name, key); });
    count = read.stored;
    if (read.result != layout::ReadResult::Ok) return false;
    if (read.beyondRoom > 0) warnListTooLong(s, name, count + read.beyondRoom, N);
    return true;
}

void takeParameters(Sample& x, const input_format::ParameterRecord<double>& p) {
    x.TEMP = p.temperature;
    x.PH = p.ph;
    x.EH = p.eh;
    x.EHCAL = p.ehCalomel;
    x.ZOBELL = p.zobell;
    x.DENS = p.density;
    x.DOX = p.dissolvedOxygen;
    x.FLAG = p.units;
    x.CORALK = static_cast<Alkalinity>(p.alkalinity);
    x.PECALC = static_cast<PeSource>(p.peSource);
    x.ERRCHK = p.errorCheckOff;
    for (int i = 1; i <= 4; ++i) x.IDEL(i) = p.sections[i - 1];
    x.IDAVES = static_cast<ActivityEquation>(p.activity);
    x.NSREST = p.speciesCount;
    x.NMREST = p.mineralCount;
}

}  // namespace

bool readSampleRecords(RunState& s) {
    static const layout::Layout kParameters(input_format::kParameterRecord);
    static const layout::Layout kParametersFailed("(5X,'FAILED AT READ TEMP, ETC.')");
    static const layout::Layout kConcentrations(input_format::kConcentrationRecord);
    static const layout::Layout kFirstFailed("(5X,'FAILED AT CUNITS1')");
    static const layout::Layout kSecondFailed("(5X,'FAILED AT CUNITS2')");
    static const layout::Layout kSpeciesListFailed("(5X,'FAILED AT READ SREST')");
    static const layout::Layout kMineralListFailed("(5X,'FAILED AT READ MREST')");

    Sample& x = s.sample;
    layout::Source& in = *s.files.input;
    beginSample(s);

    input_format::ParameterRecord<double> p;
    const layout::ReadResult parameters =
        std::apply([&](auto&&... field) { return layout::read(in, kParameters, field...); }, p.fields());
    takeParameters(x, p);
    // A blank line after the last end record is no sample: nothing to say.
    if (parameters == layout::ReadResult::End && layout::blankLine(x.TITLE.view())) {
        s.ISKIP = 1;
        return false;
    }
    if (parameters != layout::ReadResult::Ok) {
        layout::write(*s.files.console, kParametersFailed);
        s.ISKIP = 1;
        if (parameters == layout::ReadResult::Failure) {
            in.backspace();  // the list counts may still be readable in their own columns
            layout::skipFromParameterRecord(in);
        }
        return true;
    }

    writeSampleHeading(s);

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
