// zelkor-import: a CSV table of water analyses to a model input file.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "layout/file_replace.h"
#include "tools/zelkor-import/analysis_import.h"
#include "zelkor/api/sheet_cells.h"
#include "zelkor/api/sheet_headers.h"

namespace {

using namespace zelkor_import;
using namespace lab_sheet;

constexpr const char* kUsage = "usage: zelkor-import [options] ANALYSES.CSV > SAMPLES.IN\n";

void help() {
    std::cout << kUsage
              << "\nReads a CSV table of water analyses, one row per sample, and writes an input\n"
                 "file for zelkor holding every sample, in the records melvo writes. A header\n"
                 "row names the columns; case, blanks and underscores in names do not matter.\n"
                 "Empty concentration cells mean not analysed. ANALYSES.CSV may be - for\n"
                 "standard input.\n\n"
                 "Options (each value applies to every row whose own cell is empty):\n"
                 "  --units CODE        concentration units (no default):"
              << "\n                      " << codeList(Field::Units)
              << "\n  --alkalinity CODE   alkalinity input (default " << kDefaultAlkalinity << " "
              << input_format::codeName(input_format::kAlkalinityNames, kDefaultAlkalinity)
              << "):\n                      " << codeList(Field::Alkalinity)
              << "\n  --pe-source CODE    source of the pe (default 1 for a row with an Eh, else 0):"
                 "\n                      "
              << codeList(Field::PeSource)
              << "\n                      a row without the source's measurement (an Eh for 1,"
                 "\n                      dissolved oxygen for 2 and 3) takes 0"
              << "\n  --activity CODE     activity coefficients of charged ion pairs\n                      (default "
              << kDefaultActivity << " " << input_format::codeName(input_format::kActivityNames, kDefaultActivity)
              << "): " << codeList(Field::Activity)
              << "\n  --check             let the model check pH and the cation-anion balance\n"
                 "  --ignore COLUMN[,COLUMN...]\n"
                 "                      pass over these columns (dates, lab ids, ...)\n"
                 "  --ignore-unknown    pass over every column whose name is not accepted\n"
                 "  --below-detection MODE\n"
                 "                      cells such as <0.01, n.d. or bdl: zero (default), not\n"
                 "                      analysed, or half, half the limit they give\n"
                 "  --alkalinity-as AS  what a column headed only Alkalinity holds: hco3 or caco3\n"
                 "  -o, --output FILE   write the input file to FILE instead of standard output\n"
                 "                      (never the table read, by any name)\n"
                 "  -h, --help          this text\n"
                 "  --version           the package version\n\n"
                 "Codes may be given as the digit or the name (MG/L, TOTAL C, DAVIES, ...).\n"
                 "The title and pH columns are required, and every row needs its units, from\n"
                 "a column, a header or --units. The alkalinity option defaults to CORRECTION\n"
                 "A and the activity equation to DEBYE-HUCKEL, as in the Python module; a row\n"
                 "with an Eh and no pe source takes the pe from its Eh. Temperature defaults\n"
                 "to 25, density to 1.0; an empty Eh cell means no Eh. Standard error counts\n"
                 "the rows whose pe source was settled so, and the columns passed over.\n"
                 "Units may stand in a header, as in Ca (mg/L) or SO4 [mmol/l]. Nitrate as\n"
                 "nitrogen (NO3-N, nitrate as N) becomes NO3, alkalinity as CaCO3 (Alkalinity\n"
                 "(as CaCO3)) becomes HCO3. H2CO3 is refused: the model does not use it.\n\n"
                 "Accepted column names:\n"
              << acceptedHeaders();
}

int usageError(const std::string& message) {
    std::cerr << "zelkor-import: " << message << "\n" << kUsage << "(zelkor-import --help tells more)\n";
    return 2;
}

// Records kept in an unnamed temporary file until the whole table is read,
// so that standard output gets all of them or nothing.
class HeldSink final : public layout::Sink {
public:
    HeldSink() : file_(std::tmpfile()) {}
    ~HeldSink() override {
        if (file_) std::fclose(file_);
    }
    HeldSink(const HeldSink&) = delete;
    HeldSink& operator=(const HeldSink&) = delete;
    bool ok() const { return file_ != nullptr && !failed_; }
    void put(std::string_view text, bool endLine) override {
        if (!file_) return;
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
        if (endLine && std::fputc('\n', file_) == EOF) failed_ = true;
    }
    bool copyTo(std::FILE* out) {
        if (!ok() || std::fflush(file_) != 0) return false;
        std::rewind(file_);
        char buffer[1 << 16];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            if (std::fwrite(buffer, 1, n, out) != n) return false;
        return !std::ferror(file_) && std::fflush(out) == 0;
    }

private:
    std::FILE* file_;
    bool failed_ = false;
};

int failure(const std::string& message) {
    std::cerr << "zelkor-import: " << message << "\nzelkor-import: nothing written\n";
    return 1;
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
        if (arg == "--ignore-unknown") {
            options.ignoreUnknown = true;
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
                                arg == "--activity" || arg == "-o" || arg == "--output" || arg == "--below-detection" ||
                                arg == "--alkalinity-as" || arg == "--ignore";
        if (takesValue) {
            if (!hasValue) {
                if (i + 1 >= argc) return usageError(arg + " needs a value");
                value = argv[++i];
            }
            if (arg == "-o" || arg == "--output") {
                outputPath = value;
                continue;
            }
            if (arg == "--ignore") {
                for (std::size_t from = 0; from <= value.size();) {
                    const std::size_t comma = std::min(value.find(',', from), value.size());
                    const std::string name(trimmedCell(std::string_view(value).substr(from, comma - from)));
                    if (name.empty()) return usageError("--ignore " + value + ": a column name is empty");
                    options.ignore.push_back(name);
                    from = comma + 1;
                }
                continue;
            }
            if (arg == "--below-detection") {
                if (value != "zero" && value != "half")
                    return usageError("--below-detection " + value + ": not zero or half");
                options.belowDetection = value == "half" ? BelowDetection::HalfLimit : BelowDetection::NotAnalysed;
                continue;
            }
            if (arg == "--alkalinity-as") {
                std::string as = value;
                for (char& c : as) c = char(std::tolower(static_cast<unsigned char>(c)));
                if (as != "hco3" && as != "caco3")
                    return usageError("--alkalinity-as " + value + ": not hco3 or caco3");
                options.alkalinityAs = as == "caco3" ? AlkalinityAs::CaCO3 : AlkalinityAs::HCO3;
                continue;
            }
            const Field field = arg == "--units"        ? Field::Units
                                : arg == "--alkalinity" ? Field::Alkalinity
                                : arg == "--pe-source"  ? Field::PeSource
                                                        : Field::Activity;
            int code = 0;
            if (!parseCode(field, value, code))
                return usageError(arg + " " + value + ": not one of " + std::string(codeList(field)));
            (field == Field::Units        ? options.units
             : field == Field::Alkalinity ? options.alkalinity
             : field == Field::PeSource   ? options.peSource
                                          : options.activity) = code;
            continue;
        }
        if (hasValue || (arg.size() > 1 && arg[0] == '-')) return usageError("unknown option " + std::string(argv[i]));
        if (haveCsv) return usageError("one table at a time");
        csvPath = arg;
        haveCsv = true;
    }
    if (!haveCsv) return usageError("no table named");

    struct stat st;
    if (csvPath != "-" && ::stat(csvPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return failure(csvPath + " is a folder, not a table");
    std::filebuf file;
    if (csvPath != "-" && !file.open(csvPath, std::ios::in | std::ios::binary))
        return failure("cannot read " + csvPath);
    std::streambuf& in = csvPath == "-" ? *std::cin.rdbuf() : file;

    if (!outputPath.empty() && layout::sameFile(csvPath, outputPath))
        return failure(outputPath + " is the table being read; it is not written over");
    layout::FileReplacement output;
    HeldSink held;
    if (!outputPath.empty() && !output.open(outputPath)) return failure(output.error());
    if (outputPath.empty() && !held.ok()) return failure("cannot hold the records before writing them");
    layout::Sink& out = outputPath.empty() ? static_cast<layout::Sink&>(held) : output;

    ImportCounts counts;
    std::string error;
    const auto note = [](const std::string& n) { std::cerr << "zelkor-import: note: " << n << "\n"; };
    if (!importAnalyses(in, out, options, note, counts, error)) return failure(csvPath + " " + error);
    for (const std::string& n : countNotes(counts, options.belowDetection)) note(n);

    if (outputPath.empty()) {
        if (!held.copyTo(stdout)) {
            std::cerr << "zelkor-import: cannot write to standard output\n";
            return 1;
        }
    } else if (!output.commit()) {
        return failure(output.error());
    }
    std::cerr << "zelkor-import: wrote " << counts.samples << (counts.samples == 1 ? " sample" : " samples") << "\n";
    return 0;
}
