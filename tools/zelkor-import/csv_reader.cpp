#include "tools/zelkor-import/csv_reader.h"

#include <sstream>

#include "layout/io.h"

namespace zelkor_import {

int CsvReader::raw() {
    using Traits = std::streambuf::traits_type;
    if (!started_) {
        // A UTF-8 byte-order mark is dropped; other first bytes are kept.
        started_ = true;
        static constexpr int kMark[3] = {0xEF, 0xBB, 0xBF};
        while (pendingCount_ < 3) {
            const auto c = in_.sbumpc();
            if (Traits::eq_int_type(c, Traits::eof())) break;
            pending_[pendingCount_++] = Traits::to_char_type(c) & 0xFF;
            if (pending_[pendingCount_ - 1] != kMark[pendingCount_ - 1]) break;
        }
        if (pendingCount_ == 3 && pending_[2] == kMark[2]) pendingCount_ = 0;
    }
    if (pendingAt_ < pendingCount_) return pending_[pendingAt_++];
    const auto c = in_.sbumpc();
    return Traits::eq_int_type(c, Traits::eof()) ? -1 : Traits::to_char_type(c) & 0xFF;
}

int CsvReader::get() {
    const int c = peek();
    look_ = kNone;
    return c;
}

int CsvReader::peek() {
    if (look_ == kNone) look_ = raw();
    return look_;
}

CsvReader::Status CsvReader::next(CsvRow& row, std::string& error) {
    row.cells.clear();
    row.line = line_;
    if (peek() < 0) return Status::End;
    std::size_t length = 0;  // of the row so far, quoted line breaks included
    auto tooLong = [&]() {
        error = "line " + std::to_string(row.line) + ": a row longer than " + std::to_string(layout::kMaxLineLength) +
                " characters";
        return Status::Error;
    };
    // Consumes a line end (CRLF, LF or a lone CR) when one comes next.
    auto lineEnd = [&](std::string* keep) {
        const int c = peek();
        if (c != '\n' && c != '\r') return false;
        get();
        if (keep) keep->push_back(char(c));
        if (c == '\r' && peek() == '\n') {
            get();
            if (keep) keep->push_back('\n');
        }
        ++line_;
        return true;
    };
    for (;;) {  // one field per pass
        std::string cell;
        if (peek() == '"') {
            const int opened = line_;
            get();
            for (;;) {
                if (++length > layout::kMaxLineLength) return tooLong();
                const int c = peek();
                if (c < 0) {
                    error = "line " + std::to_string(opened) + ": a quoted field is not closed";
                    return Status::Error;
                }
                if (c == '"') {
                    get();
                    if (peek() == '"') {
                        get();
                        cell.push_back('"');
                        continue;
                    }
                    break;
                }
                if (lineEnd(&cell)) continue;
                cell.push_back(char(get()));
            }
            const int after = peek();
            if (after >= 0 && after != ',' && after != '\n' && after != '\r') {
                error = "line " + std::to_string(line_) + ": text after the closing quote of a field";
                return Status::Error;
            }
        } else {
            // An unquoted field runs to the next comma or line end; a quote
            // inside it is taken as an ordinary character.
            for (int c = peek(); c >= 0 && c != ',' && c != '\n' && c != '\r'; c = peek()) {
                if (++length > layout::kMaxLineLength) return tooLong();
                cell.push_back(char(get()));
            }
        }
        row.cells.push_back(std::move(cell));
        if (peek() == ',') {
            get();
            ++length;
            continue;
        }
        break;
    }
    lineEnd(nullptr);
    return Status::Row;
}

bool readCsv(std::string_view text, CsvTable& table, std::string& error) {
    table.rows.clear();
    std::stringbuf buffer{std::string(text)};
    CsvReader reader(buffer);
    CsvRow row;
    for (;;) {
        switch (reader.next(row, error)) {
            case CsvReader::Status::End: return true;
            case CsvReader::Status::Error: table.rows.clear(); return false;
            case CsvReader::Status::Row: table.rows.push_back(row); break;
        }
    }
}

}  // namespace zelkor_import
