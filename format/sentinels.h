#pragma once
// The values that stand for "not there" in the input file, the database and
// the report. The model, the editor, the tools and the library test against
// these, so a value means the same thing everywhere.
namespace input_format {

// A pe of 100 or more is no pe: the model starts every pe source from it, and
// the report prints it for a pe that was not computed.
inline constexpr double kNoPe = 100;

// An Eh (or calomel Eh, or ZoBell reading) of 9 volts or more was not measured.
inline constexpr double kEhNotMeasured = 9;
// What the editor and zelkor-import write for a potential not given.
inline constexpr double kEhNotGiven = 99;

// The database's log K for a reaction it has no constant for.
inline constexpr double kPlaceholderLogK = 99;

}  // namespace input_format
