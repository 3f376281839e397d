#pragma once
// The model as a library: open a thermochemical database, describe a water
// (or hand over an input file), and get back what the report prints, as the
// doubles the model computed. Nothing here writes to the console; each result
// carries its own report text.
//
// Errors at this boundary are exceptions of three documented kinds:
//   std::invalid_argument  a field of a Water is wrong; the message starts with the field's name
//   zelkor::api::FileError a file could not be opened or read
//   zelkor::api::DatabaseError a database text could not be read as a database
// A sample that does not converge, or that the model rejects, is a Result
// with its status, not an exception.
//
// A Database is loaded once and may be shared by any number of threads: every
// computation copies what it needs into a run state of its own.
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelkor::api {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A loaded thermochemical database (ZELKOR.DAT form). Cheap to copy: copies
// share the loaded values, which never change.
class Database {
public:
    // The database built into the library (data/ZELKOR.DAT of the package).
    static Database bundled();
    static Database fromFile(const std::string& path);
    // name is used in messages ("<text>" when empty).
    static Database fromText(std::string_view text, std::string name = {});

    // Where it came from: "bundled", the path, or the name given with the text.
    const std::string& source() const;
    // The lines its statements were read from: fromText of it loads the same
    // database (how Python pickles one).
    const std::string& text() const;
    // Names of species keynumber 1..115 and reaction keynumber 1..193 ("" outside).
    std::string speciesName(int keynumber) const;
    std::string reactionName(int keynumber) const;
    // Keynumber of a species or reaction by its database name (case-blind), or 0.
    int speciesKeynumber(std::string_view name) const;
    int reactionKeynumber(std::string_view name) const;
    // Equal when their texts are.
    bool operator==(const Database& other) const;

    struct Loaded;
    const Loaded& loaded() const { return *loaded_; }

private:
    explicit Database(std::shared_ptr<const Loaded> loaded) : loaded_(std::move(loaded)) {}
    std::shared_ptr<const Loaded> loaded_;
};

// The changes the option records of an input file make, as named fields.
struct OptionChanges {
    // Convergence criteria of the carbonate, sulfate, fluoride, phosphate and
    // chloride balances, fractions of the analytical total (default 0.001 each).
    std::optional<std::array<double, 5>> convergence;
    // (reaction keynumber, enthalpy of reaction in kcal/mol)
    std::vector<std::pair<int, double>> enthalpies;
    // (reaction keynumber, log K at 25 degrees C)
    std::vector<std::pair<int, double>> logK25;
    // (reaction keynumber, coefficients A..F of the analytical log K expression)
    std::vector<std::pair<int, std::array<double, 6>>> expressions;
};

// One water to compute. Coded choices are given as zelkor-import accepts them:
// their digit or their name, case-blind ("mg/L", "2", "MOLE/KG", "davies").
struct Water {
    std::string title;         // at most 80 characters, no line breaks
    double temperature = 25;   // degrees C
    std::optional<double> ph;  // required
    // Eh in one of its three forms, volts: on the hydrogen scale, or measured
    // against a calomel electrode together with the reading of ZoBell's solution.
    std::optional<double> eh;
    std::optional<double> ehCalomel;
    std::optional<double> zobell;
    double density = 1;                       // g/mL
    double dissolvedOxygen = 0;               // mg/L; 0 = not measured
    std::string units = "mg/L";               // MMOLE/L, MEQ/L, MG/L, PPM, MOLE/KG
    std::string alkalinity = "correction a";  // CORRECTION A, NO CORRECTION, TOTAL C, CORRECTION B
    // NONE, EH, DOX(THEORETICAL), DOX(SATO), SULFATE/SULFIDE. Not chosen: EH
    // when an Eh is given, else none. One the water cannot serve (EH without
    // an Eh, DOX without dissolved oxygen) is none: it would leave no pe.
    std::optional<std::string> peSource;
    std::string activity = "debye-huckel";  // DEBYE-HUCKEL, DAVIES
    bool checkInput = false;                // reject a pH outside 3..11 or a charge imbalance over 30 %
    // Report sections: what the report text shows. The result's values are
    // the same either way.
    bool dataList = false;  // the thermochemical data list heads the report
    bool iterations = true;
    bool moleRatios = true;
    bool saturation = true;
    // Constituents by the names zelkor-import accepts ("Ca", "calcium", "HCO3",
    // "Fe(tot)", ...), in the units above; a constituent not given is not analysed.
    std::vector<std::pair<std::string, double>> constituents;
    // Species and minerals (reaction keynumbers) to report; empty = all.
    std::vector<int> species;
    std::vector<int> minerals;
    OptionChanges options;
};

enum class Status { Converged, NotConverged, Rejected };
std::string_view statusName(Status status);  // "converged", "not converged", "rejected"

// The description of solution. Absent values (no pe, Eh not measured) are empty.
struct Description {
    double waterActivity = 0;
    double epmcatAnalytical = 0, epmcatComputed = 0;  // meq/kg of solution
    double epmanAnalytical = 0, epmanComputed = 0;
    double ph = 0, temperature = 0, density = 0;
    double pco2 = 0, logPco2 = 0, po2 = 0, pch4 = 0;
    double co2Total = 0;  // mol/kg of water
    double ionicStrength = 0;
    double tds = 0;                                                              // mg/L
    double totalAlkalinity = 0, carbonateAlkalinity = 0, electricalBalance = 0;  // meq
    double specificConductance = 0;  // at 25 degrees C, uS/cm, after McCleskey and others (2012)
    // 100 (EPMCAT - EPMAN) / (EPMCAT + EPMAN) of the analytical sums, percent;
    // empty when both are 0.
    std::optional<double> chargeBalance;
    std::optional<double> eh;            // as given, volts
    std::optional<double> pe;            // the pe the speciation used
    std::optional<double> equivalentEh;  // the Eh of that pe, volts
    std::optional<double> peSulfide, peDissolvedOxygen, peSato;

    bool operator==(const Description&) const = default;
};

struct Species {
    int keynumber = 0;
    std::string name;
    int charge = 0;
    double ppm = 0, molality = 0, activity = 0, logActivity = 0, gamma = 0;

    bool operator==(const Species&) const = default;
};

struct Mineral {
    int keynumber = 0;
    std::string name;
    double logIap = 0, logKt = 0;
    std::optional<double> iap, kt;  // when the report prints them
    std::optional<double> si;       // log IAP/KT; empty when note says why
    std::string note;               // "no constant": the database's 99 placeholder log K (no report line)

    bool operator==(const Mineral&) const = default;
};

// A total of the input species, as the report's table of input totals lists it.
struct Total {
    int keynumber = 0;
    std::string name;
    int charge = 0;
    double molality = 0, logMolality = 0, mgL = 0;
    double formulaWeight = 0;  // g/mol, the database's

    bool operator==(const Total&) const = default;
};

// The mole-ratio block: name and value of each ratio, in the report's order.
struct MoleRatios {
    std::vector<std::pair<std::string, double>> analytical;  // CL/CA .. NA/K
    std::vector<std::pair<std::string, double>> computed;
    std::vector<std::pair<std::string, double>> logActivity;  // LOG CA/H2 .. LOG NA/K

    bool operator==(const MoleRatios&) const = default;
};

// A phase of a reaction: a mineral or a gas, its target (SI, or log partial
// pressure in atm) and the moles per kg of water dissolved (+) or
// precipitated or given off (-). Oxygen counts the dissolved oxygen gained.
struct Phase {
    std::string name;
    double target = 0;
    double moles = 0;
    double reached = 0;      // the SI or log pressure at the end
    bool exhausted = false;  // all that was available dissolved; it stays undersaturated
    bool operator==(const Phase&) const = default;
};

// The computed water a result holds for reactions (zelkor/api/reaction_start.h).
// It follows from the other fields, so results compare without it.
struct ReactionStart;
struct ReactionStartRef {
    std::shared_ptr<const ReactionStart> p;
    bool operator==(const ReactionStartRef&) const { return true; }
};

struct Result {
    Status status = Status::Rejected;
    // Why a sample was not reported in full: "no convergence within 25
    // iterations", "pH or cation-anion balance out of range", "negative
    // concentration of MG", ...; for a record that could not be read, the
    // console's line ("FAILED AT READ TEMP, ETC.").
    std::string message;
    std::string title;
    int iterations = 0;
    std::optional<Description> description;  // converged samples
    std::vector<Total> totals;               // samples that reached the totals
    std::vector<Species> species;            // the distribution of species, in the report's order
    std::vector<Mineral> saturation;         // the saturation indices, in the report's order
    std::optional<MoleRatios> moleRatios;
    std::string report;   // this sample's part of the report
    std::string console;  // what the model would have said on the console
    // The database it was computed with: the names a lookup by name may ask for.
    std::optional<Database> database;
    // After a reaction: what each phase moved (empty otherwise).
    std::vector<Phase> phases;
    // What a reaction starts from: the water as computed (converged results).
    ReactionStartRef reactionStart;

    bool operator==(const Result&) const = default;
};

// One water. Throws std::invalid_argument naming the field for bad input.
Result speciate(const Database& db, const Water& water);

// The same values without the report and console text (left empty), for
// computations that only want the numbers: such a result cannot be reacted.
Result speciateValues(const Database& db, const Water& water);

// The samples of an input file one at a time, in input order, as one run
// (option records carry over). The file is read as its samples are computed,
// and a result is handed over as soon as it is ready, so memory does not grow
// with the length of the file. One stream is used by one thread at a time.
class SampleStream {
public:
    // Opens the file: FileError when it is a folder or cannot be opened,
    // std::invalid_argument when the name holds a NUL byte.
    SampleStream(const Database& db, const std::string& path);
    static SampleStream ofText(const Database& db, std::string inputText);
    SampleStream(SampleStream&&) noexcept;
    SampleStream& operator=(SampleStream&&) noexcept;
    ~SampleStream();

    // The next sample's result, or empty once the input has ended. Throws
    // FileError when the reading stops short: at a line longer than 65536
    // characters or on a read error.
    std::optional<Result> next();

private:
    struct Run;
    explicit SampleStream(std::unique_ptr<Run> run);
    std::unique_ptr<Run> run_;
};

// Every sample of an input file, in order (one run: option records carry
// over); the results of a long file take memory of their own (their report
// texts), where a SampleStream takes none.
std::vector<Result> run(const Database& db, std::string_view inputText);
std::vector<Result> runFile(const Database& db, const std::string& path);

// The input file records a water is written as (the editor's layout; numbers
// there have 5 significant digits, while speciate computes with the full values).
std::string inputRecords(const Water& water);

// ---- Reactions of a computed water (zelkor/api/reactions.cpp). The water
// is a converged Result of speciate, run or an earlier reaction (else
// std::invalid_argument); bad names, formulas, fractions or amounts are
// std::invalid_argument naming what is wrong. A solve that does not converge
// is a Result with status NotConverged and a short message. The reacted
// water keeps the electrical balance of the water it came from and its pe
// source; its totals give carbon as total carbon in the HCO3 row.

struct MineralTarget {
    std::string name;                 // as the database spells it, case-blind ("calcite")
    double si = 0;                    // target saturation index
    std::optional<double> available;  // mol per kg of water that can dissolve; empty: unlimited
};
struct GasTarget {
    std::string name;  // "CO2" or "O2"
    double logP = 0;   // log10 partial pressure, atm
};

// Equilibrium with minerals and gases, at another temperature when one is given.
Result equilibrate(const Result& water, const std::vector<MineralTarget>& minerals,
                   const std::vector<GasTarget>& gases, std::optional<double> temperature = std::nullopt);

struct Reactant {
    std::string formula;  // "HCl", "CaCO3", "CaSO4:2H2O"
    double coefficient = 1;
};
// One result per amount (mol per kg of water of each reactant times its coefficient).
std::vector<Result> react(const Result& water, const std::vector<Reactant>& reactants,
                          const std::vector<double>& amounts, std::optional<double> temperature = std::nullopt);

// Waters mixed by fractions of their water mass, summing to 1.
Result mix(const std::vector<std::pair<Result, double>>& parts, std::optional<double> temperature = std::nullopt);

// One water with its computed charge balance made zero: by the total of a
// constituent ("Cl", "Na", "SO4", "HCO3", ... as Water.constituents names
// them), the pH staying, or by "pH".
Result speciate(const Database& db, const Water& water, std::string_view chargeBalance);

}  // namespace zelkor::api
