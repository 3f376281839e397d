#include "layout/io.h"

#include <unistd.h>

#include <cerrno>

namespace layout {

namespace {

constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;

// Drops the carriage return of a line written on another system.
void stripCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

enum class LineRead { Line, End, TooLong };

// Reads one line from a C stream into line. Past maxLength characters (not
// counting a carriage return before the newline) it stops reading: TooLong.
// A read interrupted by a signal goes on unless *stop is set.
LineRead readLine(std::FILE* f, std::string& line, bool& failed, std::size_t maxLength,
                  const volatile std::sig_atomic_t* stop = nullptr) {
    line.clear();
    // A stream is read by one thread at a time: its lock is taken once a line.
    flockfile(f);
    struct Unlock {
        std::FILE* f;
        ~Unlock() { funlockfile(f); }
    } unlock{f};
    for (;;) {
        const int c = getc_unlocked(f);
        if (c == EOF) {
            if (std::ferror(f) && errno == EINTR && (stop == nullptr || *stop == 0)) {
                std::clearerr(f);
                continue;
            }
            break;
        }
        if (c == '\n') {
            stripCarriageReturn(line);
            return line.size() > maxLength ? LineRead::TooLong : LineRead::Line;
        }
        if (line.size() > maxLength) return LineRead::TooLong;  // room was kept for a carriage return
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(f)) failed = true;
    if (line.empty()) return LineRead::End;
    stripCarriageReturn(line);  // a last line without its newline still counts
    return line.size() > maxLength ? LineRead::TooLong : LineRead::Line;
}

// A name holding a NUL byte would reach the system cut short, and open
// another file than the one named.
bool usableName(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

}  // namespace

void ConsoleSink::put(std::string_view text, bool endLine) {
    std::fwrite(text.data(), 1, text.size(), stream_);
    if (endLine) {
        std::fputc('\n', stream_);
    } else {
        std::fflush(stream_);  // a prompt shows before its answer is typed
    }
}

bool ConsoleSource::stopped() {
    if (stop_ != nullptr && *stop_ != 0) interrupted_ = true;
    return interrupted_ || tooLong_;
}

bool ConsoleSource::next(std::string_view& record) {
    // Whatever was written before the program waits for an answer is shown first.
    std::fflush(stdout);
    if (stopped()) return false;
    if (replay_ && haveLine_) {
        replay_ = false;
        ++lineNumber_;
        record = line_;
        return true;
    }
    bool failed = false;
    const LineRead got = readLine(stdin, line_, failed, kMaxLineLength, stop_);
    haveLine_ = got == LineRead::Line;
    if (got == LineRead::End) return false;
    ++lineNumber_;
    if (got == LineRead::TooLong) tooLong_ = true;
    if (stopped()) return false;
    record = line_;
    return true;
}

void ConsoleSource::backspace() {
    if (haveLine_ && !replay_) --lineNumber_;
    replay_ = haveLine_;
}

FileSink::~FileSink() { close(); }

bool FileSink::open(const std::string& path) {
    close();
    failed_ = false;
    if (!usableName(path)) return false;
    file_ = std::fopen(path.c_str(), "wb");
    owned_ = true;
    // Reports run to megabytes: large writes keep the system calls few.
    if (file_ != nullptr) {
        if (!buffer_) buffer_ = std::make_unique<char[]>(kWriteBuffer);
        std::setvbuf(file_, buffer_.get(), _IOFBF, kWriteBuffer);
    }
    return file_ != nullptr;
}

bool FileSink::openNew(const std::string& path) {
    close();
    failed_ = false;
    if (!usableName(path)) return false;
    file_ = std::fopen(path.c_str(), "wbx");  // exclusive: O_CREAT | O_EXCL, never through a link
    owned_ = true;
    return file_ != nullptr;
}

void FileSink::openStandardOutput() {
    close();
    failed_ = false;
    file_ = stdout;
    owned_ = false;
}

bool FileSink::close() {
    if (file_ == nullptr) return !failed_;
    if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
    if (owned_ && std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

void FileSink::put(std::string_view text, bool endLine) {
    if (file_ == nullptr) return;
    // One thread writes a sink at a time: the stream's lock is not needed.
    if (fwrite_unlocked(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
    if (endLine && putc_unlocked('\n', file_) == EOF) failed_ = true;
}

FileSource::~FileSource() { close(); }

void FileSource::restart() {
    close();
    failed_ = tooLong_ = false;
    haveLine_ = replay_ = false;
    lineNumber_ = 0;
}

bool FileSource::open(const std::string& path) {
    restart();
    if (!usableName(path)) return false;
    file_ = std::fopen(path.c_str(), "rb");
    return file_ != nullptr;
}

bool FileSource::openStandardInput() {
    restart();
    const int fd = ::dup(STDIN_FILENO);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) ::close(fd);
    return file_ != nullptr;
}

void FileSource::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool FileSource::next(std::string_view& record) {
    if (file_ == nullptr || tooLong_) return false;
    if (replay_ && haveLine_) {
        replay_ = false;
        ++lineNumber_;
        record = line_;
        return true;
    }
    const LineRead got = readLine(file_, line_, failed_, maxLineLength_);
    haveLine_ = got == LineRead::Line;
    if (got == LineRead::End) return false;
    ++lineNumber_;
    if (got == LineRead::TooLong) {
        tooLong_ = true;
        return false;
    }
    record = line_;
    return true;
}

void FileSource::backspace() {
    if (haveLine_ && !replay_) --lineNumber_;
    replay_ = haveLine_;
}

void StringSink::put(std::string_view text, bool endLine) {
    text_.append(text);
    if (endLine) text_.push_back('\n');
}

StringSource::StringSource(std::string text) : text_(std::move(text)) {}

void StringSource::reset(std::string text) {
    text_ = std::move(text);
    pos_ = lastStart_ = 0;
    haveLast_ = tooLong_ = false;
    lineNumber_ = 0;
}

bool StringSource::next(std::string_view& record) {
    if (pos_ >= text_.size() || tooLong_) return false;
    lastStart_ = pos_;
    haveLast_ = true;
    std::size_t end = text_.find('\n', pos_);
    std::size_t stop = end == std::string::npos ? text_.size() : end;
    pos_ = end == std::string::npos ? text_.size() : end + 1;
    record = std::string_view(text_).substr(lastStart_, stop - lastStart_);
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    ++lineNumber_;
    if (record.size() > kMaxLineLength) {
        tooLong_ = true;
        return false;
    }
    return true;
}

void StringSource::backspace() {
    if (haveLast_) {
        pos_ = lastStart_;
        --lineNumber_;
    }
    haveLast_ = false;
}

}  // namespace layout
