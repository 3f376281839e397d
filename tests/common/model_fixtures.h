#pragma once
// Fixtures of the spine tests: a small made-up database whose values follow
// simple rules, so expected numbers can be worked out by hand, and builders
// for the records of an input file.
#include <initializer_list>
#include <string>
#include <utility>

#include "layout/io.h"
#include "zelkor/run_state.h"

namespace spine {

// Species i: name Si, charge i%3 - 1, gram formula weight i + 0.5, ion size 4.0.
// Reaction i: name Ri, enthalpy i%7 - 3, log K at 25 C -(i%13) - 0.5.
int fixtureZ(int i);
double fixtureGfw(int i);
double fixtureDH(int i);
double fixtureLogKto(int i);

// The database as a ZELKOR.DAT text: one statement per line.
std::string fixtureDatabase();
// The same values put straight into the run state.
void fillFixtureDatabase(zelkor::RunState& s);

// Parameter record. flags holds the nine one-digit fields FLAG, CORALK,
// PECALC, ERRCHK, IDEL(1..4), IDAVES.
std::string parameterRecord(double temp, double ph, const std::string& flags, int nsrest = 0, int nmrest = 0);
// A concentration record of six values.
std::string concentrationRecord(std::initializer_list<double> values);
// An option record: the key and its pairs (keynumber, value).
std::string optionRecord(const std::string& key, std::initializer_list<std::pair<int, double>> pairs);
// The end record as the editor writes it.
std::string endRecord();

// Flags used by most tests: units MMOLE/L, no checks, every report section left out.
inline const std::string kQuiet = "000111110";
// As kQuiet, but with the thermochemical data list.
inline const std::string kWithDataList = "000101110";

// A sample: title, parameter record, two zero concentration records, then extra records and the end record.
std::string sample(const std::string& title, const std::string& parameters, const std::string& extra = "");

// A run state with the fixture database, start-of-run tables and in-memory files.
struct Bench {
    zelkor::RunState s;
    layout::StringSource input;
    layout::StringSink report;
    layout::StringSink console;

    explicit Bench(const std::string& inputText = "");
};

// The lines of a text, without their line ends.
std::string line(const std::string& text, std::size_t index);
int countLines(const std::string& text, const std::string& wanted);
bool hasLine(const std::string& text, const std::string& wanted);
// Index of the first line equal to wanted, or -1.
long findLine(const std::string& text, const std::string& wanted);
// Index of the first line that holds part, or -1.
long findLineWith(const std::string& text, const std::string& part);

}  // namespace spine
