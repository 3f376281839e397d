#include "tools/zelkor-import/analysis_import.h"

#include <cstdio>
#include <functional>
#include <sstream>

#include "format/input_format.h"
#include "format/pe_source.h"
#include "format/sentinels.h"
#include "layout/io.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "zelkor/api/sheet_cells.h"
#include "zelkor/api/sheet_headers.h"
#include "tools/zelkor-import/csv_reader.h"

namespace zelkor_import {

using namespace lab_sheet;

namespace {

struct Column {
    ColumnRole role;
    std::string header;                  // as written, trimmed
    std::optional<int> units;            // from the header
    double factor[5] = {1, 1, 1, 1, 1};  // to the constituent the model reads, by units code
};

void setFactors(Column& c, Conversion conversion) {
    for (int units = 0; units < 5; ++units) c.factor[units] = conversionFactor(conversion, units);
}

// A cell as messages quote it: cut to a readable length, whole characters kept.
std::string quoted(std::string_view s) {
    constexpr std::size_t kShown = 40;
    if (s.size() <= kShown) return "\"" + std::string(s) + "\"";
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) >> 6) == 2) --cut;
    return "\"" + std::string(s.substr(0, cut)) + "...\" (" + std::to_string(s.size()) + " characters)";
}

std::string_view optionName(Field field) {
    switch (field) {
        case Field::Units: return "--units";
        case Field::Alkalinity: return "--alkalinity";
        case Field::PeSource: return "--pe-source";
        default: return "--activity";
    }
}

std::string shortNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Reads one data row into the document, or says what is wrong with it.
class RowReader {
public:
    RowReader(const std::vector<Column>& columns, const ImportOptions& options,
              const std::function<void(const std::string&)>& note, ImportCounts& counts)
        : columns_(columns), options_(options), note_(note), counts_(counts) {}

    bool read(const CsvRow& row, int rowNumber, input_file::EditorDocument& doc, std::string& error);

private:
    // The column of a field, or -1.
    int find(Field field, int constituent = 0) const {
        for (std::size_t j = 0; j < columns_.size(); ++j)
            if (columns_[j].role.field == field && columns_[j].role.constituent == constituent) return int(j);
        return -1;
    }
    std::string_view cell(int j) const { return j < 0 ? std::string_view() : trimmedCell((*cells_)[j]); }
    bool fail(int j, std::string_view columnName, const std::string& what) {
        *error_ = "row " + std::to_string(row_) + ", column " +
                  quoted(j >= 0 ? std::string_view(columns_[j].header) : columnName) + ": " + what;
        return false;
    }
    // A number of the parameter record; empty cells take the fallback (none = required).
    bool number(Field field, std::optional<float> fallback, float low, float high, float& value);
    // A coded choice from the row's cell, else the option; empty when neither gives one.
    bool choice(Field field, std::optional<int> option, std::optional<int>& chosen);
    bool code(Field field, std::optional<int> option, std::optional<int> fallback, std::int32_t& value);
    bool peSource(input_file::EditorDocument& doc);
    bool title(input_file::EditorDocument& doc);
    bool unitsAgree(std::int32_t units, bool fromCell);
    bool constituent(int k, int units, input_file::EditorDocument& doc);

    const std::vector<Column>& columns_;
    const ImportOptions& options_;
    const std::function<void(const std::string&)>& note_;
    ImportCounts& counts_;
    const std::vector<std::string>* cells_ = nullptr;
    std::string* error_ = nullptr;
    int row_ = 0;
};

bool RowReader::number(Field field, std::optional<float> fallback, float low, float high, float& value) {
    const int j = find(field);
    const std::string_view text = cell(j);
    if (text.empty()) {
        if (!fallback) return fail(j, fieldName(field), "no value");
        value = *fallback;
        return true;
    }
    switch (readNumber(text, value)) {
        case NumberForm::Number: break;
        case NumberForm::OutOfRange: return fail(j, fieldName(field), quoted(text) + " is out of range");
        case NumberForm::NotANumber: return fail(j, fieldName(field), quoted(text) + " is not a number");
    }
    if (!(value > low && value < high))
        return fail(j, fieldName(field), quoted(text) + " does not fit its field of the input file");
    return true;
}

bool RowReader::choice(Field field, std::optional<int> option, std::optional<int>& chosen) {
    const int j = find(field);
    const std::string_view text = cell(j);
    chosen = option;
    if (text.empty()) return true;
    int c = 0;
    if (!parseCode(field, text, c))
        return fail(j, fieldName(field), quoted(text) + " is not one of " + std::string(codeList(field)));
    chosen = c;
    return true;
}

bool RowReader::code(Field field, std::optional<int> option, std::optional<int> fallback, std::int32_t& value) {
    std::optional<int> chosen;
    if (!choice(field, option, chosen)) return false;
    if (!chosen) chosen = fallback;
    if (!chosen)
        return fail(find(field), fieldName(field),
                    "no value, and no " + std::string(optionName(field)) + " option for every row");
    value = *chosen;
    return true;
}

bool RowReader::title(input_file::EditorDocument& doc) {
    const int j = find(Field::Title);
    const std::string_view text = cell(j);
    if (text.empty()) return fail(j, fieldName(Field::Title), "no value");
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            return fail(j, fieldName(Field::Title), "the title holds a line break or a control character");
    }
    if (text.size() > 80) {
        bool ascii = true;
        for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        return fail(j, fieldName(Field::Title),
                    "the title is " + std::to_string(text.size()) + (ascii ? " characters" : " bytes") +
                        " long; a title holds at most 80");
    }
    doc.title.set(text);
    return true;
}

// A header's units must be the row's, from its cell or the option.
bool RowReader::unitsAgree(std::int32_t units, bool fromCell) {
    for (std::size_t j = 0; j < columns_.size(); ++j) {
        const Column& c = columns_[j];
        if (!c.units || *c.units == units) continue;
        const std::string_view names = codeList(Field::Units);
        auto name = [&](int code) {
            const std::size_t at = names.find(std::to_string(code) + " ");
            const std::size_t end = names.find(',', at);
            return std::string(names.substr(at, end == std::string_view::npos ? end : end - at));
        };
        return fail(int(j), "",
                    "the header gives the units " + name(*c.units) + ", but " +
                        (fromCell ? "the units column " : "--units ") + "gives " + name(units));
    }
    return true;
}

bool RowReader::constituent(int k, int units, input_file::EditorDocument& doc) {
    const int j = find(Field::Constituent, k);
    const std::string_view text = cell(j);
    if (text.empty()) return true;  // not analysed
    float v = 0, limit = 0;
    if (belowDetection(text, limit)) {
        ++counts_.belowDetection;
        v = options_.belowDetection == BelowDetection::HalfLimit ? limit / 2 : 0.0f;
    } else {
        switch (readNumber(text, v)) {
            case NumberForm::Number: break;
            case NumberForm::OutOfRange: return fail(j, "", quoted(text) + " is out of range");
            case NumberForm::NotANumber: return fail(j, "", quoted(text) + " is not a number");
        }
        if (v < 0.0f) return fail(j, "", "a concentration cannot be negative");
    }
    const double converted = double(v) * columns_[std::size_t(j)].factor[units];
    if (!(converted < input_format::kE125Largest)) return fail(j, "", quoted(text) + " is out of range");
    doc.concentrations(k) = static_cast<float>(converted);
    return true;
}

bool RowReader::read(const CsvRow& row, int rowNumber, input_file::EditorDocument& doc, std::string& error) {
    cells_ = &row.cells;
    error_ = &error;
    row_ = rowNumber;
    if (row.cells.size() < columns_.size())
        return fail(int(row.cells.size()), "",
                    "the row ends before this column (it has " + std::to_string(row.cells.size()) +
                        " cells, the header " + std::to_string(columns_.size()) + ")");
    for (std::size_t j = columns_.size(); j < row.cells.size(); ++j)
        if (!trimmedCell(row.cells[j]).empty()) {
            error = "row " + std::to_string(rowNumber) + ", column " + std::to_string(j + 1) +
                    ": a value beyond the last column of the header";
            return false;
        }

    input_file::reset(doc);
    if (!title(doc)) return false;

    constexpr auto kLow3 = float(input_format::kF73Low), kHigh3 = float(input_format::kF73High);
    constexpr auto kLow4 = float(input_format::kF74Low), kHigh4 = float(input_format::kF74High);
    if (!number(Field::Temperature, 25.0f, kLow3, kHigh3, doc.temperature)) return false;
    if (!number(Field::Ph, std::nullopt, kLow3, kHigh3, doc.ph)) return false;
    if (!number(Field::Eh, input_file::kEhNotGiven, kLow3, kHigh3, doc.correctedEh)) return false;
    if (!number(Field::EhCalomel, input_file::kEhNotGiven, kLow3, kHigh3, doc.uncorrectedEh)) return false;
    if (!number(Field::Zobell, input_file::kEhNotGiven, kLow3, kHigh3, doc.zobellEmf)) return false;
    if (!number(Field::Density, 1.0f, kLow4, kHigh4, doc.density)) return false;
    if (!(doc.density > 0.0f)) return fail(find(Field::Density), "", "a density must be above 0");
    if (doc.density < 1.0f) {
        // The editor stores a density below 1 as 1.
        note_("row " + std::to_string(row_) + ": density " + shortNumber(doc.density) +
              " is written as 1.0, as the editor does");
        doc.density = 1.0f;
    }
    if (!number(Field::DissolvedOxygen, 0.0f, kLow4, kHigh4, doc.dissolvedOxygen)) return false;
    if (doc.dissolvedOxygen < 0.0f) return fail(find(Field::DissolvedOxygen), "", "a concentration cannot be negative");

    // Units in the headers stand for a units column or option when there is none.
    std::optional<int> headerUnits;
    for (const Column& c : columns_)
        if (c.units) headerUnits = c.units;
    const int unitsColumn = find(Field::Units);
    const bool unitsCell = !cell(unitsColumn).empty();
    if (!code(Field::Units, options_.units ? options_.units : headerUnits, std::nullopt, doc.concentrationUnits))
        return false;
    if ((unitsCell || options_.units) && !unitsAgree(doc.concentrationUnits, unitsCell)) return false;
    if (!code(Field::Alkalinity, options_.alkalinity, kDefaultAlkalinity, doc.alkalinityOption)) return false;
    if (!code(Field::Activity, options_.activity, kDefaultActivity, doc.activityEquation)) return false;
    doc.errorCheckOff = options_.check ? 0 : 1;

    for (int k = 1; k <= kConstituents; ++k)
        if (!constituent(k, doc.concentrationUnits, doc)) return false;

    return peSource(doc);
}

bool RowReader::peSource(input_file::EditorDocument& doc) {
    std::optional<int> chosen;
    if (!choice(Field::PeSource, options_.peSource, chosen)) return false;
    const bool ehGiven =
        doc.correctedEh < input_format::kEhNotMeasured || doc.uncorrectedEh < input_format::kEhNotMeasured;
    const input_format::SettledPeSource settled = input_format::settlePeSource(
        chosen ? std::optional(static_cast<input_format::PeSource>(*chosen)) : std::nullopt, ehGiven,
        doc.dissolvedOxygen > 0.0f);
    doc.peSource = input_format::digit(settled.source);
    if (settled.how == input_format::PeSettled::FromEh) ++counts_.peFromEh;
    if (settled.how == input_format::PeSettled::FellBack) ++counts_.peFellBack;
    return true;
}

// A header that --ignore names.
bool ignored(const ImportOptions& options, const std::string& header) {
    for (const std::string& name : options.ignore)
        if (normalHeader(name) == normalHeader(header)) return true;
    return false;
}

// What the header row lacks, all of it in one message: the title and pH
// columns, and the units (a column, units in a header, or the option).
bool nothingMissing(const std::vector<Column>& columns, const ImportOptions& options, std::string& error) {
    const auto has = [&](Field f) {
        for (const Column& c : columns)
            if (c.role.field == f) return true;
        return false;
    };
    bool headerUnits = false;
    for (const Column& c : columns) headerUnits = headerUnits || c.units.has_value();
    std::vector<std::string> missing;
    for (Field required : {Field::Title, Field::Ph})
        if (!has(required)) missing.push_back("no " + std::string(fieldName(required)) + " column");
    if (!has(Field::Units) && !headerUnits && !options.units)
        missing.push_back("no units (a units column, units in a header as in Ca (mg/L), or --units)");
    if (missing.empty()) return true;
    error = "row 1: ";
    for (std::size_t i = 0; i < missing.size(); ++i)
        error += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return false;
}

// The columns named by the header row.
bool readColumns(const CsvRow& header, const ImportOptions& options,
                 const std::function<void(const std::string&)>& note, std::vector<Column>& columns,
                 std::string& error) {
    std::vector<std::string> passedOver;
    for (std::size_t j = 0; j < header.cells.size(); ++j) {
        Column c;
        c.header = std::string(trimmedCell(header.cells[j]));
        if (c.header.empty()) {
            error = "row 1, column " + std::to_string(j + 1) + ": the column has no name";
            return false;
        }
        const std::string where = "row 1, column " + quoted(c.header) + ": ";
        HeaderColumn h;
        std::string why;
        const bool byName = ignored(options, c.header);
        const HeaderRead read = byName ? HeaderRead::Unknown : readHeader(c.header, h, why);
        if (byName || (read == HeaderRead::Unknown && options.ignoreUnknown)) {
            passedOver.push_back(quoted(c.header));
            columns.push_back(std::move(c));  // kept as a note: its cells are never read
            continue;
        }
        if (read != HeaderRead::Known) {
            error = where + why;
            if (header.cells.size() == 1 && c.header.find(';') != std::string::npos)
                error += "; the columns seem to be separated by semicolons, but they must be separated by commas";
            else if (read == HeaderRead::Unknown)
                error += "; --ignore " + c.header + " or --ignore-unknown passes it over";
            return false;
        }
        if (h.role.field == Field::Constituent && constituentLabel(h.role.constituent) == "H2CO3") {
            error = where +
                    "the model does not use H2CO3 (it would be stored and never read); give the carbonate as "
                    "alkalinity (HCO3) or as total carbon (--alkalinity 2) instead";
            return false;
        }
        if (h.conversion == Conversion::AlkalinityUnstated) {
            if (!options.alkalinityAs) {
                error = where +
                        "is it alkalinity as HCO3 or as CaCO3? Name the column \"Alkalinity as HCO3\" or "
                        "\"Alkalinity (as CaCO3)\", or give --alkalinity-as hco3 or caco3";
                return false;
            }
            h.conversion =
                *options.alkalinityAs == AlkalinityAs::CaCO3 ? Conversion::AlkalinityAsCaCO3 : Conversion::None;
        }
        c.role = h.role;
        c.units = h.units;
        setFactors(c, h.conversion);
        for (const Column& before : columns) {
            if (c.role.field != Field::Note && before.role.field == c.role.field &&
                before.role.constituent == c.role.constituent) {
                error = where + "the same as column " + quoted(before.header);
                return false;
            }
            if (c.units && before.units && *c.units != *before.units) {
                error = where + "its units are not those of column " + quoted(before.header) +
                        "; a sample's concentrations are all in one unit";
                return false;
            }
        }
        columns.push_back(std::move(c));
    }
    if (!passedOver.empty()) {
        std::string list;
        for (const std::string& name : passedOver) list += (list.empty() ? "" : ", ") + name;
        note("passed over " + std::to_string(passedOver.size()) +
             (passedOver.size() == 1 ? " column: " : " columns: ") + list);
    }
    for (const std::string& name : options.ignore) {
        bool found = false;
        for (const Column& c : columns) found = found || normalHeader(c.header) == normalHeader(name);
        if (!found) note("--ignore " + name + ": the table has no such column");
    }
    return nothingMissing(columns, options, error);
}

}  // namespace

bool importAnalyses(std::streambuf& csv, layout::Sink& out, const ImportOptions& options,
                    const std::function<void(const std::string&)>& note, ImportCounts& counts, std::string& error) {
    counts = ImportCounts();
    CsvReader reader(csv);
    CsvRow row;
    CsvReader::Status status = reader.next(row, error);
    if (status == CsvReader::Status::Error) return false;
    if (status == CsvReader::Status::End) {
        error = "the table is empty: a header row naming the columns is needed";
        return false;
    }
    std::vector<Column> columns;
    if (!readColumns(row, options, note, columns, error)) return false;

    input_file::EditorDocument doc;  // reset for every row
    RowReader rows(columns, options, note, counts);
    for (int r = 2; (status = reader.next(row, error)) == CsvReader::Status::Row; ++r) {
        bool blank = true;
        for (const std::string& c : row.cells) blank = blank && trimmedCell(c).empty();
        if (blank) continue;  // empty lines, often at the end of a spreadsheet export
        if (!rows.read(row, r, doc, error)) return false;
        input_file::writeFileRecords(out, doc);
        ++counts.samples;
    }
    if (status == CsvReader::Status::Error) return false;
    if (counts.samples == 0) {
        error = "the table holds no analyses, only its header";
        return false;
    }
    return true;
}

bool importAnalyses(std::string_view csv, const ImportOptions& options, ImportResult& result, std::string& error) {
    result = ImportResult();
    std::stringbuf in{std::string(csv)};
    layout::StringSink out;
    ImportCounts counts;
    const bool ok = importAnalyses(
        in, out, options, [&](const std::string& n) { result.notes.push_back(n); }, counts, error);
    if (!ok) {
        result = ImportResult();
        return false;
    }
    for (std::string& n : countNotes(counts, options.belowDetection)) result.notes.push_back(std::move(n));
    result.input = out.text();
    result.samples = counts.samples;
    return true;
}

std::vector<std::string> countNotes(const ImportCounts& counts, BelowDetection mode) {
    std::vector<std::string> notes;
    const auto rows = [](int n) { return std::to_string(n) + (n == 1 ? " row" : " rows"); };
    if (counts.belowDetection > 0)
        notes.push_back(std::to_string(counts.belowDetection) + (counts.belowDetection == 1 ? " cell" : " cells") +
                        " below a detection limit taken as " +
                        (mode == BelowDetection::HalfLimit ? "half the limit (not analysed where none is given)"
                                                           : "not analysed (0)"));
    if (counts.peFromEh > 0)
        notes.push_back("pe from the Eh (pe source 1 EH) for " + rows(counts.peFromEh) +
                        " with an Eh and no pe source chosen");
    if (counts.peFellBack > 0)
        notes.push_back("pe source 0 NONE for " + rows(counts.peFellBack) +
                        " without the measurement of the one chosen (an Eh for EH, dissolved oxygen for DOX)");
    return notes;
}

}  // namespace zelkor_import
