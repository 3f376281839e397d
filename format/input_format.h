#pragma once
// The model's input file, as the model reads it and the editor and zelkor-import
// write it: its record layouts, the species its records carry, the sizes of the
// database it refers to, and the keys of its option records. Every program takes
// them from here, so a change here changes them all.
#include <array>
#include <cstdint>

#include "format/coded_choices.h"
#include "format/keynumbers.h"

namespace input_format {

// Keynumbers run 1..kSpecies and 1..kReactions (the database's statements).
inline constexpr int kSpecies = 115;
inline constexpr int kReactions = 193;

// ---- Record layouts, in the order of a sample's records.
inline constexpr char kTitleRecord[] = "(A80)";
// Temperature, pH, Eh, calomel Eh, ZoBell reading, density, dissolved oxygen; units,
// alkalinity option, pe source, error check, four section switches, activity equation;
// the lengths of the species and mineral lists.
inline constexpr char kParameterRecord[] = "(5F7.3,2F7.4,1X,9I1,2I3,15X)";
// Two records of six concentrations, of kRecordSpecies in order.
inline constexpr char kConcentrationRecord[] = "(6E12.5,8X)";
// The species list, then the mineral list: sixteen keynumbers a record. The model
// reads them in list form, so hand-typed lists need not keep the columns.
inline constexpr char kKeynumberList[] = "(16(I5:))";
// The keynumbers a list record writes with a blank before each, so that they
// read back as written: a wider one would run into its neighbour.
inline constexpr int kListedMin = -999;
inline constexpr int kListedMax = 9999;
// Option records as the model reads them: a key and up to five (keynumber, value)
// pairs; a LOGK record is read again with six, its six coefficients.
inline constexpr char kOptionPairs[] = "(A4,1X,5(I3,E12.5))";
inline constexpr char kLogKPairs[] = "(A4,1X,6(I3,E12.5))";
// Option records as the editor writes and reads them: one keynumber and value (CONC,
// DELH, TABL); five criteria (EROR); a reaction and its six coefficients (LOGK).
inline constexpr char kOptionKey[] = "(A4)";
inline constexpr char kPairRecord[] = "(A4,1X,I3,E12.5,60X)";
inline constexpr char kCriteriaRecord[] = "(A4,1X,5(3X,E12.5))";
inline constexpr char kExpressionRecord[] = "(A4,1X,I3,E12.5,5(3X,E12.5))";
// The end record: columns 1-4 blank (layout/blank_line.h says what counts as blank).
inline constexpr char kEndRecord[] = "(80X)";

// ---- The values the fields hold, once rounded to them (open bounds); a value
// beyond would be written as asterisks, which the model cannot read. F7.3 holds
// temperature, pH and the Eh forms, F7.4 density and dissolved oxygen. E12.5
// values (concentrations, option values) pass through the editor's 32-bit
// float (at most 3.4E+38), and are taken well inside it.
inline constexpr double kF73Low = -99.9995, kF73High = 999.9995;
inline constexpr double kF74Low = -9.99995, kF74High = 99.99995;
inline constexpr double kE125Largest = 1e30;

// ---- The coded choices of the parameter record (PeSource among them).

// ---- Option-record keys, in the order the records must come.
inline constexpr char kConcKey[] = "CONC";  // a concentration for any species
inline constexpr char kErorKey[] = "EROR";  // the five convergence criteria
inline constexpr char kDelhKey[] = "DELH";  // a reaction's enthalpy
inline constexpr char kTablKey[] = "TABL";  // a reaction's log K at 25 C
inline constexpr char kLogKKey[] = "LOGK";  // a reaction's analytical expression
inline constexpr const char* kOptionKeys[5] = {kConcKey, kErorKey, kDelhKey, kTablKey, kLogKKey};

// ---- Species.
// The species of the two concentration records, in record order.
inline constexpr std::int32_t kRecordSpecies[12] = {
    species::CA,   species::MG,       species::NA, species::K,   species::CL, species::SO4,
    species::HCO3, species::SIO2_TOT, species::FE, species::PO4, species::SR, species::F,
};
// The editor's optional concentrations, each written as a CONC record, in the editor's order.
// H2CO3 is among them: the model stores a CONC value for it and does not use it.
inline constexpr std::int32_t kOptionalSpecies[11] = {
    species::H2S_TOT, species::CO3,   species::NH4, species::AL, species::LI, species::NO3,
    species::H2CO3,   species::B_TOT, species::BA,  species::BR, species::MN,
};
// The model's 22 input species: the record species, then the optional ones it uses.
inline constexpr int kInputSpeciesCount = 22;
inline constexpr std::array<std::int32_t, kInputSpeciesCount> kInputSpecies = [] {
    std::array<std::int32_t, kInputSpeciesCount> keys{};
    std::size_t n = 0;
    for (std::int32_t k : kRecordSpecies) keys[n++] = k;
    for (std::int32_t k : kOptionalSpecies)
        if (k != species::H2CO3) keys[n++] = k;
    return keys;
}();

}  // namespace input_format
