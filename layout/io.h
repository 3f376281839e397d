#pragma once
// Record-oriented text I/O under the layout engine. A record is one line;
// a carriage return ending a line (a file from another system) is not part of it.
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace layout {

// The longest line a source takes (file, console or text), far beyond any
// record people write; a longer line is an error, so no input can exhaust memory.
inline constexpr std::size_t kMaxLineLength = 65536;

// Where formatted records go.
class Sink {
public:
    virtual ~Sink() = default;
    // Writes one record's text; endLine false leaves the line open (a prompt
    // whose answer is typed on the same line).
    virtual void put(std::string_view text, bool endLine) = 0;
    // True once a write was lost: the file refused it, or it went through an invalid layout.
    bool failed() const { return failed_; }
    void markFailed() { failed_ = true; }

protected:
    bool failed_ = false;
};

// Where records come from.
class Source {
public:
    virtual ~Source() = default;
    // Next record, or false at the end of input (never blocks forever on a
    // closed input). The view stays valid until the next call.
    virtual bool next(std::string_view& record) = 0;
    // Steps back one record, so the next call returns the last record again.
    virtual void backspace() = 0;

    // True once reading stopped at a line longer than the bound; that call of
    // next() and every later one return false, as at the end of input.
    bool lineTooLong() const { return tooLong_; }
    // Number of the last line read, counted from 1 (the over-long one after
    // lineTooLong()); a backspace steps it back one.
    std::size_t lineNumber() const { return lineNumber_; }

protected:
    bool tooLong_ = false;
    std::size_t lineNumber_ = 0;
};

// Standard output (or another stream of the terminal, such as standard error);
// flushed after an open line, and before the console is read, so a prompt
// always shows before its answer is awaited.
class ConsoleSink final : public Sink {
public:
    explicit ConsoleSink(std::FILE* stream = stdout) : stream_(stream) {}
    void put(std::string_view text, bool endLine) override;

private:
    std::FILE* stream_;
};

// Standard input, one line per record, held to kMaxLineLength.
class ConsoleSource final : public Source {
public:
    bool next(std::string_view& record) override;
    void backspace() override;
    // Once *flag is nonzero (set by a signal handler) next() returns false, as
    // at the end of input, also for lines already buffered. A read that the
    // signal interrupts (EINTR) ends the same way.
    void stopWhen(const volatile std::sig_atomic_t* flag) { stop_ = flag; }

private:
    bool stopped();
    std::string line_;
    const volatile std::sig_atomic_t* stop_ = nullptr;
    bool haveLine_ = false;
    bool replay_ = false;
    bool interrupted_ = false;
};

// A text file created or truncated on open.
class FileSink final : public Sink {
public:
    FileSink() = default;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    ~FileSink() override;
    bool open(const std::string& path);
    // Creates the file; fails when the name is taken by anything (a file, a
    // symbolic link), so nothing existing is ever written over.
    bool openNew(const std::string& path);
    // Writes to standard output instead of a file; close flushes it and leaves it open.
    void openStandardOutput();
    // True when everything written so far reached the file.
    bool close();
    void put(std::string_view text, bool endLine) override;

private:
    std::FILE* file_ = nullptr;
    bool owned_ = true;
    // The stream's buffer: glibc takes a size only with a buffer of the caller's.
    std::unique_ptr<char[]> buffer_;
};

// An existing text file read from the start. A line longer than the bound ends
// the reading as the end of the file would, and is told apart by lineTooLong().
class FileSource final : public Source {
public:
    explicit FileSource(std::size_t maxLineLength = kMaxLineLength) : maxLineLength_(maxLineLength) {}
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;
    bool open(const std::string& path);
    // Reads standard input (a copy of its descriptor: close leaves it open).
    bool openStandardInput();
    void close();
    // True when reading stopped on an I/O error rather than at the end.
    bool failed() const { return failed_; }
    std::size_t maxLineLength() const { return maxLineLength_; }
    bool next(std::string_view& record) override;
    void backspace() override;

private:
    void restart();  // closed, at the start, no error
    std::FILE* file_ = nullptr;
    std::size_t maxLineLength_;
    std::string line_;
    bool haveLine_ = false;
    bool replay_ = false;
    bool failed_ = false;
};

// Collects records in memory: tests, and formatting into a line of text.
class StringSink final : public Sink {
public:
    void put(std::string_view text, bool endLine) override;
    const std::string& text() const { return text_; }
    // Empty again, and no write lost.
    void clear() {
        text_.clear();
        failed_ = false;
    }

private:
    std::string text_;
};

// Serves the lines of a text held in memory.
class StringSource final : public Source {
public:
    explicit StringSource(std::string text = {});
    void reset(std::string text);
    bool next(std::string_view& record) override;
    void backspace() override;
    // The text from the start of the next record on.
    std::string_view rest() const { return std::string_view(text_).substr(pos_); }

private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t lastStart_ = 0;
    bool haveLast_ = false;
};

}  // namespace layout
