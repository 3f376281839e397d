#include "tools/zelkor-import/csv_reader.h"

namespace zelkor_import {

namespace {

// Length of the line end at text[i]: CRLF, LF or a lone CR; 0 when none.
std::size_t lineEnd(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    if (text[i] == '\n') return 1;
    if (text[i] == '\r') return (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    return 0;
}

}  // namespace

bool readCsv(std::string_view text, CsvTable& table, std::string& error) {
    table.rows.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        for (;;) {  // one field per pass
            std::string cell;
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        error = "line " + std::to_string(opened) + ": a quoted field is not closed";
                        return false;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (std::size_t n = lineEnd(text, i)) {
                        cell.append(text.substr(i, n));
                        i += n;
                        ++line;
                        continue;
                    }
                    cell.push_back(text[i++]);
                }
                if (i < text.size() && text[i] != ',' && lineEnd(text, i) == 0) {
                    error = "line " + std::to_string(line) + ": text after the closing quote of a field";
                    return false;
                }
            } else {
                // An unquoted field runs to the next comma or line end; a quote
                // inside it is taken as an ordinary character.
                while (i < text.size() && text[i] != ',' && lineEnd(text, i) == 0) cell.push_back(text[i++]);
            }
            row.cells.push_back(std::move(cell));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (std::size_t n = lineEnd(text, i)) {
            i += n;
            ++line;
        }
        table.rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace zelkor_import
