// zelkor-export: a zelkor report to tidy CSV tables, and a chart of its saturation indices.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "layout/file_replace.h"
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
                 "  --svg FILE        also draw the saturation indices as an SVG chart (never\n"
                 "                    over the report or one of the tables)\n"
                 "  --minerals LIST   the minerals to draw, by reaction name or keynumber,\n"
                 "                    separated by commas (default: those of\n"
                 "                    ";
    for (std::size_t i = 0; i < commonMinerals().size(); ++i)
        std::cout << commonMinerals()[i]
                  << (i + 1 < commonMinerals().size() ? (i % 6 == 5 ? ",\n                    " : ", ") : "");
    std::cout << "\n                    that the report lists)\n"
                 "  -h, --help        this text\n"
                 "  --version         the package version\n";
}

int usageError(const std::string& message) {
    std::cerr << "zelkor-export: " << message << "\n" << kUsage << "(zelkor-export --help tells more)\n";
    return 2;
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(list);
    while (std::getline(in, item, ','))
        if (item.find_first_not_of(' ') != std::string::npos) items.push_back(item);
    return items;
}

// The rows of the tables, gathered and handed to the files in pieces.
class TableFiles {
public:
    bool open(const fs::path (&names)[3], std::string& error) {
        for (int i = 0; i < 3; ++i)
            if (!files_[i].open(names[i].string())) {
                error = files_[i].error();
                return false;
            }
        rows_[0] = samplesHeader();
        rows_[1] = speciesHeader();
        rows_[2] = saturationHeader();
        return true;
    }
    void add(const SampleReport& s) {
        addSampleRow(rows_[0], s);
        addSpeciesRows(rows_[1], s);
        addSaturationRows(rows_[2], s);
        for (int i = 0; i < 3; ++i)
            if (rows_[i].size() > kPiece) flush(i);
    }
    std::vector<layout::FileReplacement*> files() {
        for (int i = 0; i < 3; ++i) flush(i);
        return {&files_[0], &files_[1], &files_[2]};
    }

private:
    static constexpr std::size_t kPiece = 1 << 16;
    void flush(int i) {
        files_[i].write(rows_[i]);
        rows_[i].clear();
    }
    layout::FileReplacement files_[3];
    std::string rows_[3];
};

int exportReport(const std::string& reportPath, const fs::path& dir, const std::string& svgPath,
                 const std::vector<std::string>& named) {
    std::error_code ec;
    if (fs::is_directory(reportPath, ec)) {
        std::cerr << "zelkor-export: " << reportPath << " is a folder, not a report\n";
        return 1;
    }
    std::filebuf in;
    if (!in.open(reportPath, std::ios::in | std::ios::binary)) {
        std::cerr << "zelkor-export: cannot read " << reportPath << "\n";
        return 1;
    }
    const fs::path tableNames[] = {dir / "samples.csv", dir / "species.csv", dir / "saturation.csv"};
    for (const fs::path& out : {fs::path(svgPath), tableNames[0], tableNames[1], tableNames[2]})
        if (!out.empty() && layout::sameFile(out, reportPath)) {
            std::cerr << "zelkor-export: " << out.string() << " is the report itself; it is not written over\n";
            return 1;
        }

    const bool made = !fs::exists(dir, ec);
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "zelkor-export: cannot make the folder " << dir.string() << "\n";
        return 1;
    }
    auto tables = std::make_unique<TableFiles>();
    layout::FileReplacement svg;
    // A failed export changes no file and leaves no folder it made.
    auto failed = [&](const std::string& message) {
        std::cerr << "zelkor-export: " << message << "\n";
        tables.reset();
        svg.abandon();
        if (made) fs::remove(dir, ec);
        return 1;
    };
    // Once the folder is there, a chart named as a table is known by its place.
    for (const fs::path& table : tableNames)
        if (!svgPath.empty() && layout::sameFile(svgPath, table))
            return failed(svgPath + " is the table " + table.string() + "; the chart is not written over it");
    std::string error;
    if (!tables->open(tableNames, error)) return failed(error);

    Report chart;  // the samples with the saturation lines the chart may draw
    long samples = 0, converged = 0;
    const bool read = readReport(
        in,
        [&](SampleReport& s) {
            ++samples;
            converged += s.outcome == Outcome::Converged;
            tables->add(s);
            if (!svgPath.empty()) {
                keepDrawable(s, named);
                chart.samples.push_back(std::move(s));
            }
            return true;
        },
        error);
    if (!read) return failed(reportPath + " is not a zelkor report (" + error + ")");

    std::vector<layout::FileReplacement*> set = tables->files();
    if (!svgPath.empty()) {
        std::vector<std::string> minerals;
        if (!chooseMinerals(chart, named, minerals, error)) return failed(error);
        if (minerals.empty())
            std::cerr << "zelkor-export: none of the common minerals is in the report; the chart is empty\n";
        if (!svg.open(svgPath)) return failed(svg.error());
        svg.write(saturationChart(chart, minerals));
        set.push_back(&svg);
    }
    if (!layout::commitAll(set, error)) return failed(error);
    std::cerr << "zelkor-export: " << samples << (samples == 1 ? " sample" : " samples") << ", " << converged
              << " converged\n";
    return 0;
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
    return exportReport(reportPath, dir, svgPath, splitList(mineralList));
}
