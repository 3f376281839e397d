#include "tools/zelkor-export/report_reader.h"

#include <cstdlib>
#include <sstream>

#include "format/input_format.h"
#include "format/sentinels.h"
#include "layout/layout.h"
#include "layout/layout_places.h"
#include "layout/line_reader.h"
#include "tools/zelkor-export/report_numbers.h"
#include "zelkor/report/report_layouts.h"
#include "zelkor/report/report_tables.h"

namespace zelkor_export {

namespace {

namespace rl = zelkor::report_layouts;
using layout::LayoutPlaces;

LayoutPlaces places(const char* text, std::size_t items = 0) { return layout::placesOf(layout::Layout(text), items); }

std::string_view rtrimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool blank(std::string_view s) { return trimmed(s).empty(); }

// Where a value of the description comes from: an item of the block or of the
// pe line, and whether the report marks "not there" with a large value.
enum class Missing { Never, NoPe, NoEh };
struct Cell {
    std::string_view column;
    bool peLine;
    int item;
    Missing missing;
};
constexpr Cell kDescription[kDescriptionValues] = {
    {"activity_h2o", false, rl::kAH2O, Missing::Never},
    {"epmcat_computed", false, rl::kEPMCATC, Missing::Never},
    {"epman_computed", false, rl::kEPMANC, Missing::Never},
    {"pco2", false, rl::kPCO2, Missing::Never},
    {"log_pco2", false, rl::kLOGPCO2, Missing::Never},
    {"po2", false, rl::kPO2, Missing::Never},
    {"pch4", false, rl::kPCH4, Missing::Never},
    {"eh", false, rl::kEH, Missing::NoEh},
    {"pe", false, rl::kPE, Missing::NoPe},
    {"equivalent_eh", true, 1, Missing::NoPe},
    {"pe_calc_s", false, rl::kPES, Missing::NoPe},
    {"pe_calc_dox", false, rl::kPEDOX, Missing::NoPe},
    {"pe_sato_dox", false, rl::kPESATO, Missing::NoPe},
    {"co2_tot", false, rl::kCO2TOT, Missing::Never},
    {"ionic_strength", false, rl::kMU, Missing::Never},
    {"density", false, rl::kDENS, Missing::Never},
    {"tds_mg_l", false, rl::kTDS, Missing::Never},
    {"tot_alk_meq", false, rl::kTOTALK, Missing::Never},
    {"carb_alk_meq", false, rl::kCARBALK, Missing::Never},
    {"elect_meq", false, rl::kELECT, Missing::Never},
};

using input_format::kNoPe;
constexpr double kNoEh = input_format::kEhNotMeasured;

// A message after which a sample has no more report, as the model writes it.
struct Ending {
    std::string message;     // the message line, without blanks at its ends
    std::string suffix;      // for a message that names something: its text after the name
    std::string terminated;  // the line that must follow it, or empty
    int blanksAfter = 0;     // empty records the model writes after it
    Outcome outcome = Outcome::Rejected;
    std::string_view reason;
    std::string named;  // what a naming message named
};

// Headings, texts and columns, found once from the writer's layouts.
struct ReportTexts {
    LayoutPlaces conditions = places(rl::kConditions, 4);
    LayoutPlaces iterationLine = places(rl::kIterationLine, 1);
    LayoutPlaces description = places(rl::kDescription, rl::kDescriptionItems);
    LayoutPlaces peLine = places(rl::kPeLine, 2);
    LayoutPlaces speciesHeading = places(rl::kSpeciesHeading);
    LayoutPlaces speciesLine = places(rl::kSpeciesLine, 8);
    LayoutPlaces saturationLine = places(rl::kSaturationLine, 8);
    LayoutPlaces saturationShortLine = places(rl::kSaturationShortLine, 5);
    LayoutPlaces disregarded = places(rl::kDisregarded);
    LayoutPlaces disregardedName = places(rl::kDisregardedName, 1);

    std::string dataList = places(rl::kDataListHeading).recordText(2);
    std::string iterationHeading = places(rl::kIterationHeading).recordText(2);
    std::string descriptionHeading = description.recordText(2);
    int descriptionHeadingRecord = 2;
    std::string saturationHeading = places(rl::kSaturationHeading).recordText(2);
    std::vector<Ending> endings;
    std::string inputErrorPrefix, warningPrefix;

    ReportTexts() {
        auto message = [](const char* layoutText, int messageRecord, Outcome outcome, std::string_view reason) {
            const LayoutPlaces p = places(layoutText);
            Ending e;
            e.message = std::string(trimmed(p.recordText(messageRecord)));
            const std::string next = std::string(trimmed(p.recordText(messageRecord + 1)));
            e.terminated = next;
            e.blanksAfter = p.records - messageRecord - (next.empty() ? 1 : 2);
            e.outcome = outcome;
            e.reason = reason;
            return e;
        };
        // A message that names a constituent: the texts before and after the name.
        auto naming = [&](const char* layoutText, std::string_view reason) {
            Ending e = message(layoutText, 0, Outcome::Rejected, reason);
            const LayoutPlaces p = places(layoutText, 1);
            e.message = std::string(trimmed(p.literals.front().text));
            e.message.push_back(' ');
            e.suffix = p.literals[1].text;
            return e;
        };
        endings = {
            message(rl::kUnknownUnits, 0, Outcome::Rejected, "units of concentration not known"),
            message(rl::kNoDensity, 0, Outcome::Rejected, "density not positive"),
            message(rl::kNoWater, 0, Outcome::Rejected, "dissolved solids leave no water"),
            message(rl::kCheckFailed, 1, Outcome::Rejected, "pH or cation-anion balance out of range"),
            message(rl::kWaterNotPositive, 1, Outcome::Rejected, "activity of water not positive"),
            message(rl::kNoConvergence, 0, Outcome::NotConverged, "no convergence within 25 iterations"),
            naming(rl::kNegativeConcentration, "negative concentration of "),
        };
        // Messages of the same two kinds that this reader does not know by name.
        const std::string& units = endings[0].message;
        inputErrorPrefix = units.substr(0, units.find("---") + 3);
        const std::string& check = endings[3].message;
        warningPrefix = check.substr(0, check.find("---") + 3);
    }

    // The known ending of the line, or one made from a message of a known kind.
    bool ending(std::string_view line, Ending& e) const {
        const std::string_view t = trimmed(line);
        for (const Ending& known : endings) {
            if (known.suffix.empty() ? t == known.message
                                     : t.size() > known.message.size() + known.suffix.size() &&
                                           t.starts_with(known.message) && t.ends_with(known.suffix)) {
                e = known;
                if (!known.suffix.empty()) {
                    const std::string_view name =
                        t.substr(known.message.size(), t.size() - known.message.size() - known.suffix.size());
                    e.named = std::string(trimmed(name));
                }
                return true;
            }
        }
        for (const Ending* like : {&endings[0], &endings[3]}) {
            const std::string& prefix = like == &endings[0] ? inputErrorPrefix : warningPrefix;
            if (t.size() > prefix.size() && t.starts_with(prefix) && t[prefix.size()] != ' ') {
                e = *like;
                e.message = std::string(t);
                e.reason = {};
                return true;
            }
        }
        return false;
    }
};

const ReportTexts& texts() {
    static const ReportTexts kTexts;
    return kTexts;
}

// Follows one report, line by line, through the blocks of its samples.
class Reader {
public:
    Reader(const std::function<bool(SampleReport&)>& each, std::string& error) : each_(each), error_(error) {}

    bool line(std::string_view l, long n);
    bool end(long lastLine, bool lastLineEnded);

private:
    enum class State {
        Preamble,          // before the first title
        Opening,           // after a title: option-record lines, or an input error
        Conditions,        // the second line of the initial solution's conditions
        Opened,            // the initial solution's blocks
        Iterating,         // the convergence iterations
        Pending,           // a line that repeats the title or ends the sample; the next says which
        Description,       // the lines of the description of solution
        BeforeSpecies,     // up to the heading of the distribution of species
        SpeciesBlank,      // the empty line under that heading
        Species,           // the species lines
        AfterSpecies,      // mole ratios, then the title again
        BeforeSaturation,  // after the title again: the saturation indices, if any
        SaturationBlank,
        Saturation,
        AfterSaturation,
        DisregardedText,
        DisregardedNames,
        Blanks,  // the empty records after an ending message
        Done,
    };

    bool fail(long n, const std::string& what) {
        error_ = "line " + std::to_string(n) + ": " + what;
        return false;
    }
    bool number(std::string_view field, long n, const layout::FieldPlace& place, std::string& out) {
        if (reportNumber(field, out)) return true;
        return fail(n, "a number was expected in columns " + std::to_string(place.column) + " to " +
                           std::to_string(place.column + place.width - 1));
    }
    bool field(const LayoutPlaces& p, std::string_view l, long n, std::size_t item, std::string& out) {
        return number(p.field(l, item), n, p.fields[item], out);
    }
    bool startSample(std::string_view l, long n);
    bool finishSample(long n, bool atEnd);
    bool complete() const;
    bool endWith(const Ending& e);
    bool candidate(std::string_view l, long n);
    bool description();
    bool speciesLine(std::string_view l, long n);
    bool saturationLine(std::string_view l, long n);
    std::string lastWhole() const {
        return sample_.number > 1 ? "; sample " + std::to_string(sample_.number - 1) + " is the last whole one" : "";
    }

    const std::function<bool(SampleReport&)>& each_;
    std::string& error_;
    const ReportTexts& t_ = texts();
    State state_ = State::Preamble;
    SampleReport sample_;
    int samples_ = 0;
    std::string echo_;      // the title as the report repeats it
    long badPreamble_ = 0;  // first line before the first title that is no data list
    bool dataList_ = false;
    int blanksAfterTitle_ = 0;
    bool content_ = false;  // lines other than empty ones since the title
    Ending pending_;        // the ending a Pending line would be
    bool pendingEnding_ = false, pendingEcho_ = false;
    int blanksLeft_ = 0;
    int count_ = 0;                                    // lines of the current block so far
    std::vector<std::pair<std::string, long>> block_;  // the description's lines
};

bool Reader::startSample(std::string_view l, long n) {
    if (state_ == State::Preamble) {
        if (badPreamble_ != 0) return fail(badPreamble_, "neither a sample title nor the data list");
    } else if (!finishSample(n, false)) {
        return false;
    }
    sample_ = SampleReport();
    sample_.number = ++samples_;
    const std::string_view title80 = l.substr(1);
    sample_.title = std::string(trimmed(title80));
    echo_ = std::string(rtrimmed(" " + std::string(title80)));
    state_ = State::Opening;
    blanksAfterTitle_ = 0;
    content_ = false;
    return true;
}

// A sample is whole when it ended as the model ends one: after a message and
// its empty records, after the saturation indices (or the title that heads
// them, when they are left out), or, for a record that could not be read,
// after its title alone.
bool Reader::complete() const {
    switch (state_) {
        case State::Done:
        case State::BeforeSaturation:
        case State::Saturation:
        case State::AfterSaturation: return true;
        case State::Opening: return !content_ && blanksAfterTitle_ >= 2;
        default: return false;
    }
}

bool Reader::finishSample(long n, bool atEnd) {
    if (!complete()) {
        if (atEnd)
            return fail(n,
                        "the report ends before the result of sample " + std::to_string(sample_.number) + lastWhole());
        return fail(n, "sample " + std::to_string(sample_.number) + " stops before its result");
    }
    if (state_ == State::Opening) {
        // The model names a record it could not read on its console only; the
        // report holds the title and nothing of the sample.
        sample_.outcome = Outcome::Rejected;
        sample_.reason = "its records could not be read";
    } else if (sample_.outcome != Outcome::Converged) {
        sample_.species.clear();
        sample_.saturation.clear();
    }
    return each_(sample_);
}

bool Reader::endWith(const Ending& e) {
    sample_.outcome = e.outcome;
    if (!e.reason.empty()) {
        sample_.reason = std::string(e.reason) + e.named;
    } else {
        // A message of a known kind in words this reader does not know: its own words.
        sample_.reason = e.message.substr(e.message.find("---") + 3);
        for (char& c : sample_.reason)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    sample_.iterations = e.outcome == Outcome::NotConverged ? 25 : -1;
    blanksLeft_ = e.blanksAfter;
    state_ = blanksLeft_ > 0 ? State::Blanks : State::Done;
    return true;
}

// A line in the initial solution or the iterations that may end the sample
// or repeat its title above the description; which it is, the next line says.
bool Reader::candidate(std::string_view l, long n) {
    Ending e;
    const bool ends = t_.ending(l, e);
    const bool echo = state_ != State::Opening && rtrimmed(l) == echo_;
    if (ends && e.terminated.empty() && !echo) return endWith(e);
    if (!ends && !echo) {
        if (state_ == State::Iterating) return fail(n, "an iteration line was expected");
        content_ = true;
        return true;
    }
    pending_ = e;
    pendingEnding_ = ends;
    pendingEcho_ = echo;
    state_ = State::Pending;
    return true;
}

bool Reader::description() {
    const ReportTexts& t = t_;
    const int blockLines = t.description.records - 1 - t.descriptionHeadingRecord;
    auto recordOf = [&](int i) { return i < blockLines ? t.descriptionHeadingRecord + 1 + i : i - blockLines; };
    for (int i = 0; i < int(block_.size()); ++i) {
        const LayoutPlaces& p = i < blockLines ? t.description : t.peLine;
        if (!p.literalsMatch(block_[std::size_t(i)].first, recordOf(i)))
            return fail(block_[std::size_t(i)].second, "the description of solution is not in its usual form");
    }
    for (int k = 0; k < kDescriptionValues; ++k) {
        const Cell& c = kDescription[k];
        const LayoutPlaces& p = c.peLine ? t.peLine : t.description;
        const int record = p.fields[std::size_t(c.item)].record;
        const int i = c.peLine ? blockLines + record : record - t.descriptionHeadingRecord - 1;
        const auto& [text, n] = block_[std::size_t(i)];
        std::string& out = sample_.description[std::size_t(k)];
        if (!number(p.field(text, std::size_t(c.item)), n, p.fields[std::size_t(c.item)], out)) return false;
    }
    // Values that stand for "not there" leave their cells empty.
    const std::string pe = sample_.description[8];
    for (int k = 0; k < kDescriptionValues; ++k) {
        const Cell& c = kDescription[k];
        std::string& v = sample_.description[std::size_t(k)];
        const std::string& judged = c.peLine ? pe : v;
        if (judged.empty()) continue;
        const double x = std::strtod(judged.c_str(), nullptr);
        if ((c.missing == Missing::NoPe && x >= kNoPe) || (c.missing == Missing::NoEh && x >= kNoEh)) v.clear();
    }
    return true;
}

bool Reader::speciesLine(std::string_view l, long n) {
    const LayoutPlaces& p = t_.speciesLine;
    SpeciesLine sp;
    if (!reportInteger(p.field(l, 0), sp.keynumber) || sp.keynumber < 1 || sp.keynumber > input_format::kSpecies)
        return fail(n, "a species line was expected");
    sp.name = std::string(trimmed(p.field(l, 1)));
    if (!field(p, l, n, 2, sp.charge) || !field(p, l, n, 3, sp.ppm) || !field(p, l, n, 4, sp.molality) ||
        !field(p, l, n, 5, sp.activity) || !field(p, l, n, 6, sp.logActivity) || !field(p, l, n, 7, sp.gamma))
        return false;
    sample_.species.push_back(std::move(sp));
    return true;
}

// A full line, or a short one with the IAP, KT and IAP/KT columns blank.
bool Reader::saturationLine(std::string_view l, long n) {
    const LayoutPlaces& full = t_.saturationLine;
    const LayoutPlaces& brief = t_.saturationShortLine;
    SaturationLine sa;
    if (!reportInteger(full.field(l, 0), sa.keynumber) || sa.keynumber < 1 || sa.keynumber > input_format::kReactions)
        return fail(n, "a saturation-index line was expected");
    sa.name = std::string(trimmed(full.field(l, 1)));
    const bool shortLine = blank(full.field(l, 2)) && blank(full.field(l, 3));
    if (shortLine) {
        if (!field(brief, l, n, 2, sa.logIap) || !field(brief, l, n, 3, sa.logKt) ||
            !field(brief, l, n, 4, sa.logRatio))
            return false;
        // Reports written before the model left these minerals out list them.
        if (std::strtod(sa.logKt.c_str(), nullptr) == input_format::kPlaceholderLogK) {
            sa.logKt.clear();
            sa.logRatio.clear();
            sa.reason = "no constant";
        }
    } else if (!field(full, l, n, 4, sa.logIap) || !field(full, l, n, 5, sa.logKt) ||
               !field(full, l, n, 7, sa.logRatio)) {
        return false;
    }
    sample_.saturation.push_back(std::move(sa));
    return true;
}

bool Reader::line(std::string_view l, long n) {
    if (l.find('\0') != std::string_view::npos) return fail(n, "binary data");
    // Only a title has a 1 in column 1.
    if (!l.empty() && l[0] == '1') return startSample(l, n);
    const bool empty = blank(l);
    const ReportTexts& t = t_;
    switch (state_) {
        case State::Preamble:
            if (empty || dataList_) return true;
            if (badPreamble_ == 0 && rtrimmed(l) == t.dataList) {
                dataList_ = true;
                return true;
            }
            if (badPreamble_ == 0) badPreamble_ = n;
            return true;
        case State::Opening:
            if (empty) {
                ++blanksAfterTitle_;
                return true;
            }
            if (t.conditions.literalsMatch(l, 0) && !blank(t.conditions.field(l, 0))) {
                if (!field(t.conditions, l, n, 0, sample_.temperature) || !field(t.conditions, l, n, 1, sample_.ph))
                    return false;
                state_ = State::Conditions;
                return true;
            }
            return candidate(l, n);
        case State::Conditions:
            if (!t.conditions.literalsMatch(l, 1))
                return fail(n, "the analytical sums of the initial solution were expected");
            if (!field(t.conditions, l, n, 2, sample_.epmcatAnalytical) ||
                !field(t.conditions, l, n, 3, sample_.epmanAnalytical))
                return false;
            state_ = State::Opened;
            return true;
        case State::Opened:
            if (empty) return true;
            if (rtrimmed(l) == t.iterationHeading) {
                sample_.iterations = 0;
                state_ = State::Iterating;
                return true;
            }
            return candidate(l, n);
        case State::Iterating: {
            if (empty) return true;
            int k = 0;
            if (reportInteger(t.iterationLine.field(l, 0), k) && rtrimmed(l) != echo_) {
                sample_.iterations = k;
                return true;
            }
            return candidate(l, n);
        }
        case State::Pending:
            if (empty) return true;
            if (pendingEnding_ && trimmed(l) == pending_.terminated) return endWith(pending_);
            if (pendingEcho_ && rtrimmed(l) == t.descriptionHeading) {
                block_.clear();
                state_ = State::Description;
                return true;
            }
            return fail(n, "the result of sample " + std::to_string(sample_.number) + " was expected");
        case State::Description:
            block_.emplace_back(std::string(l), n);
            if (int(block_.size()) == t.description.records - 1 - t.descriptionHeadingRecord + 2) {
                if (!description()) return false;
                block_.clear();
                sample_.outcome = Outcome::Converged;
                state_ = State::BeforeSpecies;
            }
            return true;
        case State::BeforeSpecies: {
            if (empty) return true;
            const std::string_view r = rtrimmed(l);
            const LayoutPlaces& h = t.speciesHeading;
            if (r == h.recordText(h.records - 2)) {
                state_ = State::SpeciesBlank;
                return true;
            }
            for (int record = 0; record < h.records - 2; ++record)
                if (!h.recordText(record).empty() && r == h.recordText(record)) return true;
            return fail(n, "the distribution of species was expected");
        }
        case State::SpeciesBlank:
            state_ = State::Species;
            if (empty) return true;
            return fail(n, "an empty line was expected under the heading");
        case State::Species:
            if (empty) {
                state_ = State::AfterSpecies;
                count_ = 0;
                return true;
            }
            return speciesLine(l, n);
        case State::AfterSpecies:
            if (empty) return true;
            if (rtrimmed(l) == echo_) {
                state_ = State::BeforeSaturation;
                return true;
            }
            // The mole ratios: a block of a fixed size, passed over.
            if (++count_ > 64) return fail(n, "the title above the saturation indices was expected");
            return true;
        case State::BeforeSaturation:
            if (empty) return true;
            if (rtrimmed(l) != t.saturationHeading) return fail(n, "the saturation indices were expected");
            sample_.hasSaturationIndices = true;
            state_ = State::SaturationBlank;
            return true;
        case State::SaturationBlank:
            if (!empty) return fail(n, "an empty line was expected under the heading");
            state_ = State::Saturation;
            return true;
        case State::Saturation:
            if (empty) {
                state_ = State::AfterSaturation;
                return true;
            }
            return saturationLine(l, n);
        case State::AfterSaturation: {
            if (empty) return true;
            const LayoutPlaces& d = t.disregarded;
            if (rtrimmed(l) != d.recordText(d.records - 3)) return fail(n, "text after the saturation indices");
            state_ = State::DisregardedText;
            return true;
        }
        case State::DisregardedText: {
            const LayoutPlaces& d = t.disregarded;
            if (rtrimmed(l) != d.recordText(d.records - 2)) return fail(n, "the disregarded minerals were expected");
            sample_.redoxDisregarded = true;
            state_ = State::DisregardedNames;
            count_ = 0;
            return true;
        }
        case State::DisregardedNames:
            if (empty && count_ == 0) return true;
            if (empty || blank(t.disregardedName.field(l, 0))) return fail(n, "a disregarded mineral was expected");
            if (++count_ == int(zelkor::REDOXPHASES.size())) state_ = State::Done;
            return true;
        case State::Blanks:
            if (!empty) return fail(n, "text after the end of sample " + std::to_string(sample_.number));
            if (--blanksLeft_ == 0) state_ = State::Done;
            return true;
        case State::Done:
            if (empty) return true;
            return fail(n, "text after the end of sample " + std::to_string(sample_.number));
    }
    return true;
}

bool Reader::end(long lastLine, bool lastLineEnded) {
    const long n = lastLine == 0 ? 1 : lastLine;
    if (state_ == State::Preamble) return fail(1, "no sample title found");
    if (!lastLineEnded)
        return fail(n, "the report ends inside a line of sample " + std::to_string(sample_.number) + lastWhole());
    return finishSample(n, true);
}

}  // namespace

std::string_view descriptionColumn(int i) { return kDescription[i].column; }

bool readReport(std::streambuf& in, const std::function<bool(SampleReport&)>& each, std::string& error) {
    error.clear();
    Reader reader(each, error);
    layout::LineReader lines(in);
    std::string_view l;
    for (;;) {
        const layout::LineReader::Status status = lines.next(l);
        if (status == layout::LineReader::Status::End) break;
        if (status == layout::LineReader::Status::TooLong) {
            error = "line " + std::to_string(lines.number()) + ": longer than " +
                    std::to_string(layout::kMaxLineLength) + " characters";
            return false;
        }
        if (!reader.line(l, lines.number())) return false;
    }
    return reader.end(lines.number(), lines.ended());
}

bool readReport(std::string_view text, Report& report, std::string& error) {
    report = Report();
    std::stringbuf buffer{std::string(text)};
    const bool ok = readReport(
        buffer,
        [&](SampleReport& s) {
            report.samples.push_back(std::move(s));
            return true;
        },
        error);
    if (!ok) report = Report();
    return ok;
}

}  // namespace zelkor_export
