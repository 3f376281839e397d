#include "zelkor/input/option_records.h"

#include "format/input_format.h"
#include "layout/layout.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/input/input_warnings.h"

namespace zelkor {

namespace {

void tellReadFailure(RunState& s) {
    static const layout::Layout kFailed("(5X,'FAILED IN SUBROUTINE READ')");
    layout::write(*s.files.console, kFailed);
}

bool is(const OptionRecord& r, std::string_view key) { return r.KEY == key; }

void concStage(RunState& s, OptionRecord& r) {
    while (is(r, input_format::kConcKey)) {
        for (int i = 1; i <= r.pairs && i <= 5; ++i) {
            const int k = r.IK(i);
            if (k == 0) continue;
            if (k < 1 || k > s.NUMSP) {
                warnKeynumberOutOfRange(s, "CONC RECORD", k);
                continue;
            }
            s.sample.CONCIN(k) = r.VAL(i);
        }
        read(s, r);
    }
}

void erorStage(RunState& s, OptionRecord& r) {
    while (is(r, input_format::kErorKey)) {
        for (int i = 1; i <= r.pairs && i <= 5; ++i) s.sample.CONVCR(i) = r.VAL(i);
        read(s, r);
    }
}

// A DELH or TABL change: the new value, the reaction noted as altered for the
// rest of the run, and the NEW DATA line.
struct Alteration {
    std::string_view key;
    std::string_view record;   // names the record in a warning
    std::string_view changes;  // for the warning when the run has no room left
    Keyed<double, kReactions> Database::*value;
    std::int32_t RunTables::*count;
    Keyed<std::int32_t, kMaxAlterations> RunTables::*list;
    const layout::Layout* line;
};

void alter(RunState& s, const Alteration& a, int k, double value) {
    if (k < 1 || k > s.NUMRX) {
        warnKeynumberOutOfRange(s, a.record, k);
        return;
    }
    std::int32_t& n = s.tables.*a.count;
    if (n >= kMaxAlterations) {
        warnTooManyChanges(s, a.changes, kMaxAlterations, k);
        return;
    }
    (s.db.*a.value)(k) = value;
    s.tables.EDITS += 1;
    n += 1;
    (s.tables.*a.list)(n) = k;
    layout::write(*s.files.report, *a.line, k, s.db.NREACT(k), value);
}

void alterationStage(RunState& s, OptionRecord& r, const Alteration& a) {
    while (is(r, a.key)) {
        for (int i = 1; i <= r.pairs && i <= 5; ++i) {
            const int k = r.IK(i);
            if (k != 0) alter(s, a, k, r.VAL(i));
        }
        read(s, r);
    }
}

const Alteration& enthalpyChange() {
    static const layout::Layout kDeltaH(
        "(1X,'NEW DATA *** DELTA H FOR REACTION ',I3,1X,A8,' HAS BEEN CHANGED TO ',F9.4)");
    static const Alteration kDelh{input_format::kDelhKey, "DELH RECORD",     "DELH CHANGES", &Database::DH,
                                  &RunTables::NDHALT,     &RunTables::DHALT, &kDeltaH};
    return kDelh;
}

const Alteration& logK25Change() {
    static const layout::Layout kLogKto(
        "(1X,'NEW DATA *** LOGKTO  FOR REACTION ',I3,1X,A8,' HAS BEEN CHANGED TO ',F9.4)");
    static const Alteration kTabl{input_format::kTablKey, "TABL RECORD",     "TABL CHANGES", &Database::LOGKTO,
                                  &RunTables::NLKALT,     &RunTables::LKALT, &kLogKto};
    return kTabl;
}

void logkStage(RunState& s, OptionRecord& r) {
    while (is(r, input_format::kLogKKey)) {
        const int k = r.IK(1);
        // An expression with a coefficient left unread would give a wrong log K.
        if (k != 0 && r.pairs == 6) changeExpression(s, k, std::span<const double, 6>(r.VAL.span().first<6>()));
        read(s, r);
    }
}

void endStage(RunState& s, OptionRecord& r) {
    static const layout::Layout kSearching("(/,2X,'WARNING--- INPUT ERROR, SEARCHING FOR BLANK CARD')");
    while (!r.KEY.blank()) {
        layout::write(*s.files.report, kSearching);
        read(s, r);
    }
}

}  // namespace

bool read(RunState& s, OptionRecord& r) {
    const layout::ReadResult res = layout::readOptionRecord(*s.files.input, r);
    // The rest of an end record is ignored, so its failure is not told.
    if (res == layout::ReadResult::Failure && !r.KEY.blank()) tellReadFailure(s);
    return res != layout::ReadResult::End;
}

void changeEnthalpy(RunState& s, int k, double value) { alter(s, enthalpyChange(), k, value); }

void changeLogK25(RunState& s, int k, double value) { alter(s, logK25Change(), k, value); }

void changeExpression(RunState& s, int k, std::span<const double, 6> coefficients) {
    static const layout::Layout kNewData(
        "(1X,'NEW DATA *** LOGKT   FOR REACTION ',I3,1X,A8,' = ',/1X,1PE15.8,'+',E15.8,'*T+',E15.8,'/T+',"
        "E15.8,'*T**2+',E15.8,'*T**2+',E15.8,'*LOG T')");
    RunTables& t = s.tables;
    if (k < 1 || k > s.NUMRX) {
        warnKeynumberOutOfRange(s, "LOGK RECORD", k);
        return;
    }
    if (!hasAnalyticalExpression(s, k) && t.NANAL >= kMaxExpressions) {
        warnTooManyChanges(s, "LOGK EXPRESSIONS", kMaxExpressions, k);
        return;
    }
    for (int j = 1; j <= 6; ++j) t.COEF(j, k) = coefficients[static_cast<std::size_t>(j - 1)];
    t.EDITS += 1;
    if (!hasAnalyticalExpression(s, k)) {
        t.NANAL += 1;
        t.ANLIST(t.NANAL) = k;
    }
    layout::write(*s.files.report, kNewData, k, s.db.NREACT(k), t.COEF(1, k), t.COEF(2, k), t.COEF(3, k), t.COEF(4, k),
                  t.COEF(5, k), t.COEF(6, k));
}

void applyOptionRecords(RunState& s) {
    OptionRecord r;
    read(s, r);
    concStage(s, r);
    erorStage(s, r);
    alterationStage(s, r, enthalpyChange());
    alterationStage(s, r, logK25Change());
    vantHoffCorrection(s);
    logkStage(s, r);
    endStage(s, r);
}

}  // namespace zelkor
