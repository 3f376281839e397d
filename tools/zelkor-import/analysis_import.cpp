#include "tools/zelkor-import/analysis_import.h"

#include <cstdio>

#include "layout/io.h"
#include "melvo/editor_document.h"
#include "melvo/file_records.h"
#include "tools/zelkor-import/cell_values.h"
#include "tools/zelkor-import/column_names.h"
#include "tools/zelkor-import/csv_reader.h"

namespace zelkor_import {

namespace {

struct Column {
    ColumnRole role;
    std::string header;  // as written, trimmed
};

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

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
    RowReader(const std::vector<Column>& columns, const ImportOptions& options, ImportResult& result)
        : columns_(columns), options_(options), result_(result) {}

    bool read(const CsvRow& row, int rowNumber, melvo::EditorDocument& doc, std::string& error);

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
    bool code(Field field, std::optional<int> option, std::optional<int> fallback, std::int32_t& value);
    bool title(melvo::EditorDocument& doc);

    const std::vector<Column>& columns_;
    const ImportOptions& options_;
    ImportResult& result_;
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
    if (!parseNumber(text, value)) return fail(j, fieldName(field), quoted(text) + " is not a number");
    // The parameter record's fields are 7 columns wide; a wider value would be
    // written as asterisks, which the model cannot read.
    if (!(value > low && value < high))
        return fail(j, fieldName(field), quoted(text) + " does not fit its field of the input file");
    return true;
}

bool RowReader::code(Field field, std::optional<int> option, std::optional<int> fallback, std::int32_t& value) {
    const int j = find(field);
    const std::string_view text = cell(j);
    if (!text.empty()) {
        int c = 0;
        if (!parseCode(field, text, c))
            return fail(j, fieldName(field), quoted(text) + " is not one of " + std::string(codeList(field)));
        value = c;
        return true;
    }
    if (option) {
        value = *option;
        return true;
    }
    if (fallback) {
        value = *fallback;
        return true;
    }
    return fail(j, fieldName(field), "no value, and no " + std::string(optionName(field)) + " option for every row");
}

bool RowReader::title(melvo::EditorDocument& doc) {
    const int j = find(Field::Title);
    const std::string_view text = cell(j);
    if (text.empty()) return fail(j, fieldName(Field::Title), "no value");
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return fail(j, fieldName(Field::Title), "the title holds a line break or a control character");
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

bool RowReader::read(const CsvRow& row, int rowNumber, melvo::EditorDocument& doc, std::string& error) {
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

    melvo::reset(doc);
    if (!title(doc)) return false;

    // Limits of F7.3 and F7.4 fields once rounded.
    constexpr float kLow3 = -99.9995f, kHigh3 = 999.9995f, kLow4 = -9.99995f, kHigh4 = 99.99995f;
    if (!number(Field::Temperature, 25.0f, kLow3, kHigh3, doc.temperature)) return false;
    if (!number(Field::Ph, std::nullopt, kLow3, kHigh3, doc.ph)) return false;
    if (!number(Field::Eh, 99.0f, kLow3, kHigh3, doc.correctedEh)) return false;
    if (!number(Field::EhCalomel, 99.0f, kLow3, kHigh3, doc.uncorrectedEh)) return false;
    if (!number(Field::Zobell, 99.0f, kLow3, kHigh3, doc.zobellEmf)) return false;
    if (!number(Field::Density, 1.0f, kLow4, kHigh4, doc.density)) return false;
    if (!(doc.density > 0.0f)) return fail(find(Field::Density), "", "a density must be above 0");
    if (doc.density < 1.0f) {
        // The editor stores a density below 1 as 1.
        result_.notes.push_back("row " + std::to_string(row_) + ": density " + shortNumber(doc.density) +
                                " is written as 1.0, as the editor does");
        doc.density = 1.0f;
    }
    if (!number(Field::DissolvedOxygen, 0.0f, kLow4, kHigh4, doc.dissolvedOxygen)) return false;
    if (doc.dissolvedOxygen < 0.0f)
        return fail(find(Field::DissolvedOxygen), "", "a concentration cannot be negative");

    if (!code(Field::Units, options_.units, std::nullopt, doc.concentrationUnits)) return false;
    if (!code(Field::Alkalinity, options_.alkalinity, std::nullopt, doc.alkalinityOption)) return false;
    if (!code(Field::PeSource, options_.peSource, 0, doc.peSource)) return false;
    if (!code(Field::Activity, options_.activity, std::nullopt, doc.activityEquation)) return false;
    doc.errorCheckOff = options_.check ? 0 : 1;

    for (int k = 1; k <= kConstituents; ++k) {
        const int j = find(Field::Constituent, k);
        const std::string_view text = cell(j);
        if (text.empty()) continue;  // not analysed
        float v = 0;
        if (!parseNumber(text, v)) return fail(j, "", quoted(text) + " is not a number");
        if (v < 0.0f) return fail(j, "", "a concentration cannot be negative");
        doc.concentrations(k) = v;
    }

    const bool ehGiven = doc.correctedEh != 99.0f || doc.uncorrectedEh != 99.0f;
    if (doc.peSource == 1 && !ehGiven)
        result_.notes.push_back("row " + std::to_string(row_) + ": the pe source is EH but no Eh is given");
    if ((doc.peSource == 2 || doc.peSource == 3) && doc.dissolvedOxygen == 0.0f)
        result_.notes.push_back("row " + std::to_string(row_) +
                                ": the pe source is dissolved oxygen but no dissolved oxygen is given");
    return true;
}

}  // namespace

bool importAnalyses(std::string_view csv, const ImportOptions& options, ImportResult& result, std::string& error) {
    result = ImportResult();
    CsvTable table;
    if (!readCsv(csv, table, error)) return false;
    if (table.rows.empty()) {
        error = "the table is empty: a header row naming the columns is needed";
        return false;
    }

    std::vector<Column> columns;
    const CsvRow& header = table.rows[0];
    for (std::size_t j = 0; j < header.cells.size(); ++j) {
        Column c;
        c.header = std::string(trimmedCell(header.cells[j]));
        if (c.header.empty()) {
            error = "row 1, column " + std::to_string(j + 1) + ": the column has no name";
            return false;
        }
        const auto role = columnRole(c.header);
        if (!role) {
            error = "row 1, column " + quoted(c.header) + ": unknown column (zelkor-import --help lists the names)";
            if (header.cells.size() == 1 && c.header.find(';') != std::string::npos)
                error += "; the columns seem to be separated by semicolons, but they must be separated by commas";
            return false;
        }
        c.role = *role;
        for (const Column& before : columns)
            if (c.role.field != Field::Note && before.role.field == c.role.field &&
                before.role.constituent == c.role.constituent) {
                error = "row 1, column " + quoted(c.header) + ": the same as column " + quoted(before.header);
                return false;
            }
        columns.push_back(std::move(c));
    }
    for (Field required : {Field::Title, Field::Ph}) {
        bool present = false;
        for (const Column& c : columns) present = present || c.role.field == required;
        if (!present) {
            error = "row 1: no " + std::string(fieldName(required)) + " column";
            return false;
        }
    }

    melvo::EditorDocument doc;  // reset for every row
    layout::StringSink out;
    RowReader reader(columns, options, result);
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        bool blank = true;
        for (const std::string& c : row.cells) blank = blank && trimmedCell(c).empty();
        if (blank) continue;  // empty lines, often at the end of a spreadsheet export
        if (!reader.read(row, int(r) + 1, doc, error)) {
            result = ImportResult();
            return false;
        }
        melvo::writeFileRecords(out, doc);
        ++result.samples;
    }
    if (result.samples == 0) {
        error = "the table holds no analyses, only its header";
        return false;
    }
    result.input = out.text();
    return true;
}

}  // namespace zelkor_import
