#include "tests/tools/tool_run.h"

#include <filesystem>

#include "tools/zelkor-import/csv_reader.h"

namespace tablestest {

namespace fs = std::filesystem;

support::ProgramRun runTool(const fs::path& dir, const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> command{support::binary(program)};
    command.insert(command.end(), args.begin(), args.end());
    return support::runCommand(dir, command, "");
}

std::string runModel(const fs::path& dir, const std::string& inputName) {
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT", fs::copy_options::overwrite_existing);
    support::runIn(dir, support::binary("zelkor"), inputName + "\n");
    const std::string stem = inputName.substr(0, inputName.find('.'));
    return support::readFile(dir / (stem + ".OUT"));
}

std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    zelkor_import::CsvTable table;
    std::string error;
    std::vector<std::vector<std::string>> rows;
    if (!zelkor_import::readCsv(text, table, error)) return rows;
    for (auto& r : table.rows) rows.push_back(r.cells);
    return rows;
}

}  // namespace tablestest
