#pragma once
// Reading a CSV table (RFC 4180): a header row, commas, fields in double quotes
// that may hold commas, line breaks and doubled quotes, CRLF, LF or CR line
// ends. Bytes are kept as they are, so UTF-8 and Latin-1 text both pass
// through; a UTF-8 byte-order mark at the start is dropped. Rows are read one
// at a time, and none may be longer than layout::kMaxLineLength characters, so
// memory stays small whatever the input.
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor_import {

struct CsvRow {
    int line = 0;  // line of the file on which the row starts (1-based)
    std::vector<std::string> cells;
};

class CsvReader {
public:
    enum class Status { Row, End, Error };
    explicit CsvReader(std::streambuf& in) : in_(in) {}
    // The next row; Error with a message naming the line when the text is not
    // well-formed CSV (a quoted field never closed, text after a closing
    // quote) or a row is too long.
    Status next(CsvRow& row, std::string& error);

private:
    int get();   // next byte, or -1 at the end
    int peek();  // the byte get will return
    int raw();
    static constexpr int kNone = -2;
    int look_ = kNone;
    std::streambuf& in_;
    int line_ = 1;
    bool started_ = false;
    int pending_[3] = {};
    int pendingCount_ = 0, pendingAt_ = 0;
};

struct CsvTable {
    std::vector<CsvRow> rows;  // rows[0] is the header
};

// A whole text read into rows, for small tables and the tests.
bool readCsv(std::string_view text, CsvTable& table, std::string& error);

}  // namespace zelkor_import
