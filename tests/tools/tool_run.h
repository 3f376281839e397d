#pragma once
// Running the companion tools and the model from the tests.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace tablestest {

// Runs a built program with arguments in dir (each argument quoted for the shell).
support::ProgramRun runTool(const std::filesystem::path& dir, const std::string& program,
                            const std::vector<std::string>& args);

// Runs zelkor on the input file in dir with the bundled database; returns the report text.
std::string runModel(const std::filesystem::path& dir, const std::string& inputName);

using support::splitLines;

// The cells of each row of a CSV text written by the exporter (quotes undone).
std::vector<std::vector<std::string>> csvRows(const std::string& text);

}  // namespace tablestest
