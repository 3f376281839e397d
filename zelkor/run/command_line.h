#pragma once
// The model's command line: what to run and how, read without side effects so
// that every case can be tested as a plain function.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelkor {

struct CommandLine {
    enum class Action {
        Dialogue,  // no arguments: the classic prompt
        Run,       // compute `input` without asking
        Help,      // print the usage text, exit 0
        Version,   // print the package version, exit 0
        Error,     // a wrong command line: `error` says why, exit 2
    };
    Action action = Action::Dialogue;
    std::string input;
    std::string output;    // empty: the report is named as the dialogue names it; "-": standard output
    std::string database;  // empty: the default database
    int jobs = 0;          // 0: as many threads as the process may use cores
    bool quiet = false;    // no progress lines on the console
    // A reaction after each sample's report: minerals and gases ("CALCITE=0,CO2=-3.5"),
    // and a temperature; neither: the report alone.
    std::string equilibrate;
    std::optional<double> temperature;
    std::string error;
};

// Reads the arguments after the program name. Short and long options, values
// attached (-j4, --jobs=4) or apart (-j 4), clustered flags (-qj4), "--" ending
// the options, and options and the input in any order.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The one-line usage shown after a command-line error, and the full help text.
std::string_view usageLine();
std::string_view helpText();

// Exit statuses of the model, dialogue and command line alike.
inline constexpr int kExitAllReported = 0;
inline constexpr int kExitStopped = 1;  // an error stopped the run
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitSomeNotReported = 3;  // a sample was rejected or did not converge

// The cores this process may run on (at least 1).
int usableCores();

}  // namespace zelkor
