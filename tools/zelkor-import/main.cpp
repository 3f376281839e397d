// zelkor-import: a CSV table of water analyses to a model input file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/zelkor-import/analysis_import.h"
#include "tools/zelkor-import/cell_values.h"
#include "tools/zelkor-import/column_names.h"

namespace {

using namespace zelkor_import;

constexpr const char* kUsage = "usage: zelkor-import [options] ANALYSES.CSV > SAMPLES.IN\n";

void help() {
    std::cout << kUsage
              << "\nReads a CSV table of water analyses, one row per sample, and writes an input\n"
                 "file for zelkor holding every sample, in the records melvo writes. A header\n"
                 "row names the columns; case, blanks and underscores in names do not matter.\n"
                 "Empty concentration cells mean not analysed. ANALYSES.CSV may be - for\n"
                 "standard input.\n\n"
                 "Options (each value applies to every row whose own cell is empty):\n"
                 "  --units CODE        concentration units:"
              << "\n                      " << codeList(Field::Units)
              << "\n  --alkalinity CODE   alkalinity input:\n                      " << codeList(Field::Alkalinity)
              << "\n  --pe-source CODE    source of the pe (default 0):\n                      "
              << codeList(Field::PeSource)
              << "\n  --activity CODE     activity coefficients of charged ion pairs:\n                      "
              << codeList(Field::Activity)
              << "\n  --check             let the model check pH and the cation-anion balance\n"
                 "  -o, --output FILE   write the input file to FILE instead of standard output\n"
                 "  -h, --help          this text\n"
                 "  --version           the package version\n\n"
                 "Codes may be given as the digit or the name (MG/L, TOTAL C, DAVIES, ...).\n"
                 "The title and pH columns are required, and every row needs units, an\n"
                 "alkalinity option and an activity equation from a column or an option.\n"
                 "Temperature defaults to 25, density to 1.0; an empty Eh cell means no Eh.\n\n"
                 "Accepted column names:\n"
              << acceptedHeaders();
}

int usageError(const std::string& message) {
    std::cerr << "zelkor-import: " << message << "\n" << kUsage << "(zelkor-import --help tells more)\n";
    return 2;
}

bool readAll(const std::string& path, std::string& text) {
    std::ostringstream s;
    if (path == "-") {
        s << std::cin.rdbuf();
        text = s.str();
        return !std::cin.bad();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    ImportOptions options;
    std::string csvPath, outputPath;
    bool haveCsv = false;

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            help();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "zelkor-import " << ZELKOR_VERSION << "\n";
            return 0;
        }
        if (arg == "--check") {
            options.check = true;
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (arg.size() > 2 && arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
            hasValue = true;
        }
        const bool takesValue = arg == "--units" || arg == "--alkalinity" || arg == "--pe-source" ||
                                arg == "--activity" || arg == "-o" || arg == "--output";
        if (takesValue) {
            if (!hasValue) {
                if (i + 1 >= argc) return usageError(arg + " needs a value");
                value = argv[++i];
            }
            if (arg == "-o" || arg == "--output") {
                outputPath = value;
                continue;
            }
            const Field field = arg == "--units" ? Field::Units
                                : arg == "--alkalinity" ? Field::Alkalinity
                                : arg == "--pe-source" ? Field::PeSource
                                                       : Field::Activity;
            int code = 0;
            if (!parseCode(field, value, code))
                return usageError(arg + " " + value + ": not one of " + std::string(codeList(field)));
            (field == Field::Units ? options.units
             : field == Field::Alkalinity ? options.alkalinity
             : field == Field::PeSource ? options.peSource
                                        : options.activity) = code;
            continue;
        }
        if (hasValue || (arg.size() > 1 && arg[0] == '-')) return usageError("unknown option " + std::string(argv[i]));
        if (haveCsv) return usageError("one table at a time");
        csvPath = arg;
        haveCsv = true;
    }
    if (!haveCsv) return usageError("no table named");

    std::string csv;
    if (!readAll(csvPath, csv)) {
        std::cerr << "zelkor-import: cannot read " << csvPath << "\n";
        return 1;
    }
    ImportResult result;
    std::string error;
    if (!importAnalyses(csv, options, result, error)) {
        std::cerr << "zelkor-import: " << csvPath << " " << error << "\nzelkor-import: nothing written\n";
        return 1;
    }
    for (const std::string& note : result.notes) std::cerr << "zelkor-import: note: " << note << "\n";

    if (outputPath.empty()) {
        std::cout << result.input;
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "zelkor-import: cannot write to standard output\n";
            return 1;
        }
    } else {
        // Written beside the target and renamed over it, so a failure leaves no half file.
        const std::string temporary = outputPath + ".tmp";
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << result.input;
        out.close();
        if (!out || std::rename(temporary.c_str(), outputPath.c_str()) != 0) {
            std::remove(temporary.c_str());
            std::cerr << "zelkor-import: cannot write " << outputPath << "\n";
            return 1;
        }
    }
    std::cerr << "zelkor-import: wrote " << result.samples << (result.samples == 1 ? " sample" : " samples") << "\n";
    return 0;
}
