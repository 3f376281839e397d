#pragma once
// The model's one shared state, grouped by how long each part lives.
// Every array is addressed by keynumber from 1 (see keyed.h).
#include <cstdint>
#include <limits>

#include "layout/io.h"
#include "layout/text.h"
#include "layout/keyed.h"
#include "format/input_format.h"
#include "format/log_k_expressions.h"
#include "zelkor/core/constants.h"
#include "zelkor/core/option_changes.h"
#include "zelkor/core/sizes.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/thermo_data.h"
#include "zelkor/core/water.h"

namespace zelkor {

using Database = core::ThermoData;
using Constants = core::PhysicalConstants;
using Speciation = core::Speciation;
using core::minusInfinity;
using core::ActivityEquation;
using core::Alkalinity;
using core::PeSource;
using input_format::digit;

// The option changes with the classic run's own tables: set at the start of a
// run, changed only by option records, kept for the rest of the run.
struct RunTables : core::OptionChanges {
    Keyed<std::int32_t, kInputSpecies> INSP;
    std::int32_t IDLDONE = 0;
    // Changes made by option records so far in this run: equal counts mean
    // equal tables, so a run that keeps copies of them knows when to refresh one.
    std::int64_t EDITS = 0;
};

// The sample as read from its records (reset per sample): the water, plus
// what only the records and the report know.
struct Sample : core::Water {
    layout::Text<80> TITLE;
    std::int32_t FLAG = 0;  // units code as read
    Keyed<std::int32_t, 4> IDEL;
    Keyed<double, kSpecies> CONCIN;
};

// The constants at the sample temperature (reset per sample).
struct Derived : core::Constants {};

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
    // The analytical and computed molalities as the mole ratios raise them, on
    // copies; the saturation indices after them read the raised ones too.
    Keyed<double, kSpecies> RAISEDANALM, RAISEDM;
    std::uint8_t RAISED = 0;  // 1 once this sample's mole ratios raised them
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

struct ReactionRequest;

struct RunState {
    // Run control.
    std::int32_t NUMSP = kSpecies;
    std::int32_t NUMRX = kReactions;
    std::int32_t ISKIP = 0;
    // A reaction applied to every converged sample after its report (the
    // command line's --equilibrate, --temperature); none: the report alone.
    const ReactionRequest* reaction = nullptr;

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
