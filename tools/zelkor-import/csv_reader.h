#pragma once
// Reading a CSV table (RFC 4180): a header row, commas, fields in double quotes
// that may hold commas, line breaks and doubled quotes, CRLF or LF line ends.
// Bytes are kept as they are, so UTF-8 and Latin-1 text both pass through; a
// UTF-8 byte-order mark at the start is dropped.
#include <string>
#include <string_view>
#include <vector>

namespace zelkor_import {

struct CsvRow {
    int line = 0;  // line of the file on which the row starts (1-based)
    std::vector<std::string> cells;
};

struct CsvTable {
    std::vector<CsvRow> rows;  // rows[0] is the header
};

// False with a message naming the line when the text is not well-formed CSV
// (a quoted field never closed, text after a closing quote).
bool readCsv(std::string_view text, CsvTable& table, std::string& error);

}  // namespace zelkor_import
