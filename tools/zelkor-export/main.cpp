// zelkor-export: a zelkor report to tidy CSV tables, and a chart of its saturation indices.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/zelkor-export/csv_tables.h"
#include "tools/zelkor-export/report_reader.h"
#include "tools/zelkor-export/si_chart.h"

namespace {

namespace fs = std::filesystem;
using namespace zelkor_export;

constexpr const char* kUsage = "usage: zelkor-export [--svg FILE [--minerals LIST]] REPORT.OUT DIR\n";

void help() {
    std::cout << kUsage
              << "\nReads a report written by zelkor and writes three CSV tables into DIR (made\n"
                 "when missing):\n"
                 "  samples.csv     one row per sample: title, status (converged, not converged,\n"
                 "                  rejected) and reason, temperature, pH, iterations and the\n"
                 "                  description-of-solution values\n"
                 "  species.csv     the distribution of species of every converged sample\n"
                 "  saturation.csv  the saturation indices of every converged sample\n"
                 "Numbers are as the report prints them; a value the report shows as asterisks\n"
                 "(too wide for its field) is an empty cell.\n\n"
                 "Options:\n"
                 "  --svg FILE        also draw the saturation indices as an SVG chart\n"
                 "  --minerals LIST   the minerals to draw, by reaction name or keynumber,\n"
                 "                    separated by commas (default: those of\n"
                 "                    ";
    for (std::size_t i = 0; i < commonMinerals().size(); ++i)
        std::cout << commonMinerals()[i] << (i + 1 < commonMinerals().size() ? (i % 6 == 5 ? ",\n                    " : ", ") : "");
    std::cout << "\n                    that the report lists)\n"
                 "  -h, --help        this text\n"
                 "  --version         the package version\n";
}

int usageError(const std::string& message) {
    std::cerr << "zelkor-export: " << message << "\n" << kUsage << "(zelkor-export --help tells more)\n";
    return 2;
}

bool writeWhole(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(list);
    while (std::getline(in, item, ','))
        if (item.find_first_not_of(' ') != std::string::npos) items.push_back(item);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    std::string svgPath, mineralList;
    bool haveMinerals = false;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            help();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "zelkor-export " << ZELKOR_VERSION << "\n";
            return 0;
        }
        std::string value;
        bool hasValue = false;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
            hasValue = true;
        }
        if (arg == "--svg" || arg == "--minerals") {
            if (!hasValue) {
                if (i + 1 >= argc) return usageError(arg + " needs a value");
                value = argv[++i];
            }
            if (arg == "--svg") {
                if (value.empty()) return usageError("--svg needs a file name");
                svgPath = value;
            } else {
                mineralList = value;
                haveMinerals = true;
            }
            continue;
        }
        if (hasValue || (arg.size() > 1 && arg[0] == '-')) return usageError("unknown option " + std::string(argv[i]));
        operands.push_back(arg);
    }
    if (operands.size() != 2) return usageError("a report and a folder are needed");
    if (haveMinerals && svgPath.empty()) return usageError("--minerals chooses what --svg draws; give --svg too");
    const std::string reportPath = operands[0];
    const fs::path dir = operands[1];

    std::string text;
    {
        std::ifstream in(reportPath, std::ios::binary);
        if (!in) {
            std::cerr << "zelkor-export: cannot read " << reportPath << "\n";
            return 1;
        }
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    Report report;
    std::string error;
    if (!readReport(text, report, error)) {
        std::cerr << "zelkor-export: " << reportPath << " is not a zelkor report (" << error << ")\n";
        return 1;
    }
    std::vector<std::string> minerals;
    if (!svgPath.empty() && !chooseMinerals(report, splitList(mineralList), minerals, error)) {
        std::cerr << "zelkor-export: " << error << "\n";
        return 1;
    }

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        std::cerr << "zelkor-export: cannot make the folder " << dir.string() << "\n";
        return 1;
    }
    const std::pair<const char*, std::string> tables[] = {
        {"samples.csv", samplesTable(report)},
        {"species.csv", speciesTable(report)},
        {"saturation.csv", saturationTable(report)},
    };
    for (const auto& [name, table] : tables)
        if (!writeWhole(dir / name, table)) {
            std::cerr << "zelkor-export: cannot write " << (dir / name).string() << "\n";
            return 1;
        }
    if (!svgPath.empty()) {
        if (minerals.empty()) std::cerr << "zelkor-export: none of the common minerals is in the report; the chart is empty\n";
        if (!writeWhole(svgPath, saturationChart(report, minerals))) {
            std::cerr << "zelkor-export: cannot write " << svgPath << "\n";
            return 1;
        }
    }
    int converged = 0;
    for (const SampleReport& s : report.samples) converged += s.outcome == Outcome::Converged;
    std::cerr << "zelkor-export: " << report.samples.size() << (report.samples.size() == 1 ? " sample" : " samples")
              << ", " << converged << " converged\n";
    return 0;
}
