#pragma once
// The model's one shared state, grouped by how long each part lives.
// Every array is addressed by keynumber from 1 (see keyed.h).
#include <cstdint>
#include <limits>

#include "layout/io.h"
#include "layout/text.h"
#include "layout/keyed.h"
#include "zelkor/totals.h"
#include "format/input_format.h"
#include "format/log_k_expressions.h"

namespace zelkor {

using layout::Keyed;
using layout::Keyed2;

constexpr int kSpecies = input_format::kSpecies;      // NUMSP
constexpr int kReactions = input_format::kReactions;  // NUMRX
constexpr int kInputSpecies = input_format::kInputSpeciesCount;
constexpr int kBuiltInExpressions = input_format::kBuiltInExpressionCount;
constexpr int kMaxExpressions = 50;
constexpr int kMaxAlterations = 52;
constexpr int kMaxSpeciesRestriction = 120;
constexpr int kMaxReactionRestriction = 200;

using Name = layout::Text<8>;

// Loaded once per run from ZELKOR.DAT; DELH and TABL records alter DH and LOGKTO.
struct Database {
    Keyed<Name, kSpecies> NSPEC;
    Keyed<std::int32_t, kSpecies> Z;
    Keyed<double, kSpecies> GFW;
    Keyed<double, kSpecies> DHA;
    Keyed<Name, kReactions> NREACT;
    Keyed<double, kReactions> DH;
    Keyed<double, kReactions> LOGKTO;
};

// Built-in tables and the run-wide alteration counters: set at the start of a
// run, changed only by option records, kept for the rest of the run.
struct RunTables {
    Keyed<std::int32_t, kInputSpecies> INSP;
    std::int32_t NANAL = kBuiltInExpressions;
    Keyed<std::int32_t, kMaxExpressions> ANLIST;
    Keyed2<double, 6, kReactions> COEF;
    std::int32_t NDHALT = 0;
    Keyed<std::int32_t, kMaxAlterations> DHALT;
    std::int32_t NLKALT = 0;
    Keyed<std::int32_t, kMaxAlterations> LKALT;
    std::int32_t IDLDONE = 0;
    // Changes made by option records so far in this run: equal counts mean
    // equal tables, so a run that keeps copies of them knows when to refresh one.
    std::int64_t EDITS = 0;
};

// Physical constants, set by the preparation of every sample.
struct Constants {
    double LN10 = 0, RGAS = 0, FARAD = 0;
};

// The sample as read from its records (reset per sample).
struct Sample {
    layout::Text<80> TITLE;
    double TEMP = 0, PH = 0, EH = 0, EHCAL = 0, ZOBELL = 0, DENS = 0, DOX = 0;
    std::int32_t FLAG = 0;  // units code as read
    std::int32_t CORALK = 0, PECALC = 0, ERRCHK = 0, IDAVES = 0;
    Keyed<std::int32_t, 4> IDEL;
    std::int32_t NSREST = 0;
    Keyed<std::int32_t, kMaxSpeciesRestriction> SREST;
    std::int32_t NMREST = 0;
    Keyed<std::int32_t, kMaxReactionRestriction> MREST;
    Keyed<double, 5> CONVCR;
    Keyed<double, kSpecies> CONCIN;
};

// Every entry minus infinity: ten to it is 0.
template <int N>
constexpr Keyed<double, N> minusInfinity() {
    Keyed<double, N> k;
    for (double& x : k.v) x = -std::numeric_limits<double>::infinity();
    return k;
}

// Derived from the sample by the preparation (reset per sample).
struct Derived {
    double TK = 0;
    Keyed<double, kReactions> LOGKT;
    // The log K that KT is ten to: LOGKT where it lay in range, else an
    // earlier sample's (minus infinity, K = 0, before any). The first step of a
    // sample sets it; the second raises KT from it.
    Keyed<double, kReactions> KTLOG = minusInfinity<kReactions>();
    Keyed<double, kReactions> KT;
    Keyed<std::int32_t, kReactions> KRANGE;
    double KW = 0;
    Keyed<double, kSpecies> ANALM;
    Keyed<double, kSpecies> LOGM;
    Keyed<double, kSpecies> MGL;
    double TDSPPM = 0, TDS = 0;
    double EPMCAT = 0, EPMAN = 0;
    double DHAA = 0, DHBB = 0;
    double PEEH = 100;
};

// State and results of the speciation iteration (per sample).
struct Speciation {
    Keyed<double, kSpecies> M;
    Keyed<double, kSpecies> ACT;
    Keyed<double, kSpecies> GAMMA;
    double AH2O = 1, LAH2O = 0, MU = 0;
    double AE = 0, AHINV = 0;
    double PE = 100, PES = 100, PEDOX = 100, PESATO = 100;
    double ALKIN = 0;
    ByTotal<double> TOT;
    double LOGACH4 = 0;
    Keyed<double, 5> RESID;
    std::int32_t ITER = 0;
    std::int32_t NOCONV = 1;
};

struct ReportState;

// Where a run that computes its samples apart, each in a state of its own,
// finds what earlier samples' reports left in LOGACT.
class EarlierLogActivities {
public:
    virtual ~EarlierLogActivities() = default;
    // Gives every LOGACT entry this sample's report has not set (LOGACTSET 0)
    // the value a run in one state would hold there.
    virtual void fill(ReportState& r) = 0;
};

// Values the report writer keeps from one report to the next.
struct ReportState {
    Keyed<double, kSpecies> LOGACT;           // a species below the listing floor keeps its old value
    Keyed<std::uint8_t, kSpecies> LOGACTSET;  // 1 where this sample's report set LOGACT
    EarlierLogActivities* earlier = nullptr;  // null: the old values are still in LOGACT
    Keyed<double, 8> UNRAISEDM;               // M of the ratio species as listed, before the mole ratios raised them
    std::int32_t DISREGARDED = 0;
};

// The files of a run. Not owned: the driver opens and closes them.
struct RunFiles {
    layout::Source* input = nullptr;  // unit 5, the input file
    layout::Sink* report = nullptr;   // unit 6, the report file
    layout::Sink* console = nullptr;  // the terminal
    bool showProgress = true;         // the "MODEL RUNNING" and "ITERATION" lines; off when quiet
    layout::Text<11> INFILE;          // the input name as typed
};

struct RunState {
    // Run control.
    std::int32_t NUMSP = kSpecies;
    std::int32_t NUMRX = kReactions;
    std::int32_t ISKIP = 0;

    Database db;
    RunTables tables;
    Constants constants;
    Sample sample;
    Derived derived;
    Speciation sp;
    ReportState report;
    RunFiles files;
};

}  // namespace zelkor
