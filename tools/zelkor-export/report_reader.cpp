#include "tools/zelkor-export/report_reader.h"

#include "format/input_format.h"
#include "tools/zelkor-export/report_numbers.h"

namespace zelkor_export {

namespace {

// Texts the model writes, compared without the blanks at the ends of the line.
constexpr std::string_view kUnitsError = "INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN";
constexpr std::string_view kCheckWarning = "WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE";
constexpr std::string_view kNoConvergence = "CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,";
constexpr std::string_view kIterationHeading = "ITERATION  S1-ANALCO3   S2-SO4TOT    S3-FTOT     S4-PTOT    S5-CLTOT";
constexpr std::string_view kDescriptionHeading = "****DESCRIPTION OF SOLUTION ****";
constexpr std::string_view kPeLineHeading = "IN COMPUTING THE DISTRIBUTION OF SPECIES,";
constexpr std::string_view kSpeciesHeading = "I  SPECIES         PPM       MOLALITY   ACTIVITY    LOG ACT    GAMMA";
constexpr std::string_view kSaturationHeading = "PHASE      IAP       KT      LOG IAP  LOG KT    IAP/KT  LOG IAP/KT";
constexpr std::string_view kDisregarded = "PE IS GREATER THAN 20 OR LESS THAN -20";

// A value of the description block: line (0 = the line after the heading's
// empty line), first column (1-based) and width; the pe line is line 10.
struct Cell {
    std::string_view column;
    int line, col, width;
};
constexpr Cell kDescription[kDescriptionValues] = {
    {"activity_h2o", 0, 63, 7},   {"epmcat_computed", 1, 19, 8}, {"epman_computed", 2, 19, 8},
    {"pco2", 1, 54, 13},          {"log_pco2", 2, 59, 8},        {"po2", 3, 54, 13},
    {"pch4", 4, 55, 13},          {"eh", 4, 7, 6},               {"pe", 4, 20, 7},
    {"equivalent_eh", 10, 34, 7}, {"pe_calc_s", 5, 14, 8},       {"pe_calc_dox", 6, 14, 7},
    {"pe_sato_dox", 7, 14, 7},    {"co2_tot", 5, 58, 13},        {"ionic_strength", 7, 30, 13},
    {"density", 6, 58, 8},        {"tds_mg_l", 7, 54, 9},        {"tot_alk_meq", 8, 12, 10},
    {"carb_alk_meq", 8, 59, 10},  {"elect_meq", 9, 12, 10},
};
// Texts that stand at fixed places in the block; they tell the block is what it seems.
struct Label {
    int line, col;
    std::string_view text;
};
constexpr Label kDescriptionLabels[] = {
    {0, 48, "ACTIVITY H2O = "}, {1, 2, "EPMCAT "},      {1, 48, "PCO2= "},     {2, 2, "EPMAN  "},
    {2, 48, "LOG PCO2 = "},     {3, 31, "TEMPERATURE"}, {3, 48, "PO2 = "},     {4, 2, "EH = "},
    {4, 15, "PE = "},           {4, 48, "PCH4 = "},     {5, 2, "PE CALC S = "}, {5, 48, "CO2 TOT = "},
    {6, 2, "PE CALC DOX="},     {6, 30, "IONIC STRENGTH"}, {6, 48, "DENSITY = "}, {7, 2, "PE SATO DOX="},
    {7, 48, "TDS = "},          {8, 2, "TOT ALK = "},   {8, 48, "CARB ALK"},   {9, 2, "ELECT   = "},
    {10, 2, "PE = "},           {10, 19, "EQUIVALENT EH ="},
};

// Columns 'first' to first + width - 1 of the line (1-based), blanks beyond its end.
std::string_view cut(std::string_view line, int first, int width) {
    const std::size_t start = std::size_t(first - 1);
    if (start >= line.size()) return {};
    return line.substr(start, std::size_t(width));
}

bool blank(std::string_view s) { return trimmed(s).empty(); }

class Reader {
public:
    Reader(std::vector<std::string_view> lines, std::string& error) : lines_(std::move(lines)), error_(error) {}
    bool run(Report& report);

private:
    bool fail(std::size_t lineIndex, const std::string& what) {
        error_ = "line " + std::to_string(lineIndex + 1) + ": " + what;
        return false;
    }
    std::string_view line(std::size_t i) const { return i < lines_.size() ? lines_[i] : std::string_view(); }
    bool preamble(std::size_t end);
    bool sample(std::size_t first, std::size_t end, SampleReport& s);
    bool number(std::size_t i, int col, int width, std::string& out) {
        if (reportNumber(cut(line(i), col, width), out)) return true;
        return fail(i, "a number was expected in columns " + std::to_string(col) + " to " +
                           std::to_string(col + width - 1));
    }
    bool description(std::size_t heading, std::size_t end, SampleReport& s);
    bool speciesLine(std::size_t i, SampleReport& s);
    bool saturationLine(std::size_t i, SampleReport& s);

    std::vector<std::string_view> lines_;
    std::string& error_;
};

// Before the first sample stand empty lines and, for a run's first sample,
// the thermochemical data list.
bool Reader::preamble(std::size_t end) {
    std::size_t i = 0;
    while (i < end && blank(line(i))) ++i;
    if (i == end) return true;
    if (trimmed(line(i)) == "----" && trimmed(line(i + 1)) == "DATA" && trimmed(line(i + 2)) == "----") return true;
    return fail(i, "neither a sample title nor the data list");
}

bool Reader::description(std::size_t heading, std::size_t end, SampleReport& s) {
    const std::size_t top = heading + 2;
    std::size_t peLine = top + 10;
    for (std::size_t i = top + 10; i < end; ++i)
        if (trimmed(line(i)) == kPeLineHeading) {
            peLine = i + 1;
            break;
        }
    auto at = [&](int l) { return l == 10 ? peLine : top + std::size_t(l); };
    for (const Label& label : kDescriptionLabels)
        if (cut(line(at(label.line)), label.col, int(label.text.size())) != label.text)
            return fail(at(label.line), "the description of solution is not in its usual form");
    for (int k = 0; k < kDescriptionValues; ++k) {
        const Cell& c = kDescription[k];
        if (!number(at(c.line), c.col, c.width, s.description[std::size_t(k)])) return false;
    }
    return true;
}

// "(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4,1X,0PF7.3,1X,1PE11.4)"
bool Reader::speciesLine(std::size_t i, SampleReport& s) {
    const std::string_view l = line(i);
    SpeciesLine sp;
    if (!reportInteger(cut(l, 2, 3), sp.keynumber) || sp.keynumber < 1 || sp.keynumber > input_format::kSpecies)
        return fail(i, "a species line was expected");
    sp.name = std::string(trimmed(cut(l, 6, 8)));
    if (!number(i, 14, 3, sp.charge) || !number(i, 18, 11, sp.ppm) || !number(i, 30, 11, sp.molality) ||
        !number(i, 42, 11, sp.activity) || !number(i, 54, 7, sp.logActivity) || !number(i, 62, 11, sp.gamma))
        return false;
    s.species.push_back(std::move(sp));
    return true;
}

// Full line "(1H ,I3,1X,A8,2(1PE10.3),2(1X,0PF8.3),1X,1PE10.3,1X,0PF8.3)", or
// short line "(1H ,I3,1X,A8,21X,2(F8.3,1X),9X,F10.3)" with the IAP, KT and
// IAP/KT columns blank.
bool Reader::saturationLine(std::size_t i, SampleReport& s) {
    const std::string_view l = line(i);
    SaturationLine sa;
    if (!reportInteger(cut(l, 2, 3), sa.keynumber) || sa.keynumber < 1 || sa.keynumber > input_format::kReactions)
        return fail(i, "a saturation-index line was expected");
    sa.name = std::string(trimmed(cut(l, 6, 8)));
    const bool shortLine = blank(cut(l, 14, 21));
    if (!number(i, 35, 8, sa.logIap) || !number(i, 44, 8, sa.logKt)) return false;
    if (!(shortLine ? number(i, 62, 10, sa.logRatio) : number(i, 64, 8, sa.logRatio))) return false;
    s.saturation.push_back(std::move(sa));
    return true;
}

bool Reader::sample(std::size_t first, std::size_t end, SampleReport& s) {
    s.title = std::string(trimmed(line(first).substr(1)));
    bool units = false, check = false, noConvergence = false, described = false;
    bool opened = false;  // the sample's opening blocks were written
    for (std::size_t i = first + 1; i < end; ++i) {
        const std::string_view t = trimmed(line(i));
        if (t == kUnitsError) {
            units = true;
        } else if (t.starts_with("TEMPERATURE = ") && cut(line(i), 11, 14) == "TEMPERATURE = ") {
            opened = true;
            if (!number(i, 25, 6, s.temperature) || !number(i, 50, 6, s.ph) || !number(i + 1, 31, 8, s.epmcatAnalytical) ||
                !number(i + 1, 62, 8, s.epmanAnalytical))
                return false;
        } else if (t == kIterationHeading) {
            opened = true;
            s.iterations = 0;
            std::size_t j = i + 1;
            if (j < end && blank(line(j))) ++j;
            int n = 0;
            for (; j < end && !blank(line(j)) && reportInteger(cut(line(j), 5, 3), n); ++j) s.iterations = n;
            i = j - 1;
        } else if (t == kCheckWarning) {
            check = true;
        } else if (t == kNoConvergence) {
            noConvergence = true;
        } else if (t == kDescriptionHeading) {
            if (!description(i, end, s)) return false;
            described = true;
        } else if (t == kSpeciesHeading) {
            std::size_t j = i + 1;
            if (j < end && blank(line(j))) ++j;
            for (; j < end && !blank(line(j)); ++j)
                if (!speciesLine(j, s)) return false;
            i = j - 1;
        } else if (t == kSaturationHeading) {
            s.hasSaturationIndices = true;
            std::size_t j = i + 1;
            if (j < end && blank(line(j))) ++j;
            for (; j < end && !blank(line(j)); ++j)
                if (!saturationLine(j, s)) return false;
            i = j - 1;
        } else if (t == kDisregarded) {
            s.redoxDisregarded = true;
        }
    }
    if (units) {
        s.outcome = Outcome::Rejected;
        s.reason = "units of concentration not known";
        s.iterations = -1;
    } else if (check) {
        s.outcome = Outcome::Rejected;
        s.reason = "pH or cation-anion balance out of range";
        s.iterations = -1;
    } else if (noConvergence) {
        s.outcome = Outcome::NotConverged;
        s.reason = "no convergence within 25 iterations";
        s.iterations = 25;
    } else if (described) {
        s.outcome = Outcome::Converged;
    } else if (!opened) {
        // The model names a record it could not read on its console only; the
        // report holds the title and nothing of the sample.
        s.outcome = Outcome::Rejected;
        s.reason = "its records could not be read";
    } else {
        return fail(end == 0 ? 0 : end - 1, "the report ends before the result of sample " + std::to_string(s.number));
    }
    return true;
}

bool Reader::run(Report& report) {
    // A sample starts at its title, written with a 1 in column 1.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].empty() && lines_[i][0] == '1') starts.push_back(i);
    if (starts.empty()) return fail(0, "no sample title found");
    if (!preamble(starts[0])) return false;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        SampleReport s;
        s.number = int(k) + 1;
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : lines_.size();
        if (!sample(starts[k], end, s)) return false;
        report.samples.push_back(std::move(s));
    }
    return true;
}

}  // namespace

std::string_view descriptionColumn(int i) { return kDescription[i].column; }

bool readReport(std::string_view text, Report& report, std::string& error) {
    report = Report();
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view l = text.substr(pos, nl - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.find('\0') != std::string_view::npos) {
            error = "line " + std::to_string(lines.size() + 1) + ": binary data";
            return false;
        }
        lines.push_back(l);
        pos = nl + 1;
    }
    Reader reader(std::move(lines), error);
    if (reader.run(report)) return true;
    report = Report();
    return false;
}

}  // namespace zelkor_export
