#include "zelkor/run/driver.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "layout/layout.h"
#include "zelkor/int_text.h"
#include "zelkor/thermo/database.h"
#include "zelkor/thermo/database_location.h"
#include "zelkor/run/report_name.h"
#include "zelkor/run/sample_steps.h"
#include "zelkor/thermo/run_tables.h"

namespace zelkor {

namespace {

void stopNotice(layout::Sink& console) {
    console.put("Stop - Program terminated.", true);
}

// True when both names lead to one existing file.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Asks for the input name and reads it into INFILE. The dialogue reads 11
// characters; a longer answer is refused rather than cut, so the run never
// opens a file other than the one named. False when the answer was refused.
bool readInputName(layout::Source& consoleIn, layout::Sink& consoleOut, layout::Text<11>& infile) {
    static const layout::Layout kPrompt("(10X,'NAME THE INPUT DATA FILE TO BE USED FOR THIS RUN:')");
    static const layout::Layout kName("(A11)");
    static const layout::Layout kTooLong("(5X,'ERROR --- THE FILE NAME IS LONGER THAN ',A,' CHARACTERS.')");
    layout::write(consoleOut, kPrompt);
    std::string_view answer;
    if (!consoleIn.next(answer)) {
        infile.clear();  // no answer at all: the open fails on a blank name
        return true;
    }
    if (answer.size() > infile.size() && answer.find_first_not_of(' ', infile.size()) != std::string_view::npos) {
        layout::write(consoleOut, kTooLong, IntText(infile.size()).view());
        return false;
    }
    consoleIn.backspace();
    if (layout::read(consoleIn, kName, infile) != layout::ReadResult::Ok) infile.clear();
    return true;
}

// A line beyond the bound of the file reader, named by file and line.
void reportLongLine(layout::Sink& console, std::string_view file, const layout::FileSource& source) {
    static const layout::Layout kLongLine(
        "(5X,'ERROR ON READING FILE ',A,': LINE ',A,' IS LONGER THAN ',A,' CHARACTERS.')");
    layout::write(console, kLongLine, file, IntText(static_cast<std::int64_t>(source.lineNumber())).view(),
                  IntText(static_cast<std::int64_t>(source.maxLineLength())).view());
}

// How reading the input stopped: false, with its console line, after a read
// error or an over-long line.
bool inputReadCleanly(const layout::FileSource& input, const std::string& path, layout::Sink& console) {
    static const layout::Layout kReadFailed("(5X,'ERROR ON READING FILE ',A,'.')");
    if (input.lineTooLong()) {
        reportLongLine(console, path, input);
        return false;
    }
    if (input.failed()) {
        layout::write(console, kReadFailed, path);
        return false;
    }
    return true;
}

// Reads the input's first record ahead: an input that opens but cannot be
// read (a folder) is known before the report file is touched.
bool inputReadable(layout::FileSource& input) {
    std::string_view first;
    if (input.next(first)) input.backspace();
    return !input.failed() && !input.lineTooLong();
}

// The database, loaded before the report file is touched; its console lines
// wait for their place after the report name.
struct DatabaseRead {
    DatabaseLocation place;
    layout::FileSource file;  // closed after the load; it keeps where reading stopped
    bool opened = false;
    DatabaseLoad load;

    bool ok() const { return opened && load.ok; }
};

void readDatabase(RunState& s, DatabaseRead& read) {
    // The command line's --database goes here: findDatabase(path).
    read.place = findDatabase();
    read.opened = !read.place.path.empty() && read.file.open(read.place.path);
    if (!read.opened) return;
    read.load = loadDatabase(s, read.file);
    read.file.close();
}

void reportDatabaseRead(layout::Sink& console, const DatabaseRead& read) {
    if (!read.opened) {
        reportMissingDatabase(console, read.place.lookedIn);
    } else if (read.file.lineTooLong()) {
        std::string_view name = read.place.path;
        if (name.starts_with("./")) name.remove_prefix(2);  // the current folder's: named as the dialogue names it
        reportLongLine(console, name, read.file);
    } else {
        reportDatabaseFailure(console, read.load);
    }
}

}  // namespace

void initRun(RunState& s) {
    setStartOfRun(s);
}

bool runInputFile(RunState& s, layout::FileSource& input, const std::string& path) {
    s.files.input = &input;
    const bool ended = runSamples(s);
    input.close();
    const bool clean = inputReadCleanly(input, path, *s.files.console);
    return ended && clean;
}

int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut) {
    static const layout::Layout kOpenFailed(
        "(5X,'ERROR ON OPENING FILE ',A11,'.',/,5X,                         "
        "'PERHAPS THE FILENAME WAS MISTYPED -- TRY AGAIN.')");
    static const layout::Layout kWouldReplace("(5X,'ERROR --- THE REPORT FILE ',A,' WOULD REPLACE THE INPUT FILE.')");
    static const layout::Layout kCreateFailed("(5X,'ERROR ON CREATING FILE ',A,'.')");
    static const layout::Layout kWriteFailed("(5X,'ERROR ON WRITING FILE ',A,'.')");
    // The name takes 12 columns, right-aligned; a folder part may need more.
    static const layout::Layout kShowName("(10X,'OUTPUT WILL APPEAR IN A FILE NAMED ',A,'.')");

    RunState s;
    initRun(s);
    s.files.console = &consoleOut;

    if (!readInputName(consoleIn, consoleOut, s.files.INFILE)) {
        stopNotice(consoleOut);
        return 1;
    }
    const ReportName name = reportNameFor(s.files.INFILE);
    const std::string inputPath(s.files.INFILE.trimmed());
    const std::string reportPath = name.file();

    layout::FileSource input;
    if (inputPath.empty() || !input.open(inputPath)) {
        layout::write(consoleOut, kOpenFailed, s.files.INFILE);
        stopNotice(consoleOut);
        return 1;
    }
    if (sameFile(inputPath, reportPath)) {
        layout::write(consoleOut, kWouldReplace, reportPath);
        stopNotice(consoleOut);
        return 1;
    }
    // What can keep the run from starting is settled before the report file
    // is created or truncated: such a run leaves an older report as it was.
    const bool readable = inputReadable(input);
    DatabaseRead database;
    readDatabase(s, database);
    layout::FileSink report;
    if (readable && database.ok() && !report.open(reportPath)) {
        layout::write(consoleOut, kCreateFailed, reportPath);
        stopNotice(consoleOut);
        return 1;
    }
    layout::write(consoleOut, kShowName, name.shown());
    if (!database.ok()) {
        reportDatabaseRead(consoleOut, database);
        stopNotice(consoleOut);
        return 1;
    }
    if (!readable) {
        inputReadCleanly(input, inputPath, consoleOut);
        stopNotice(consoleOut);
        return 1;
    }

    s.files.report = &report;
    bool ok = runInputFile(s, input, inputPath);
    if (!report.close()) {
        layout::write(consoleOut, kWriteFailed, reportPath);
        ok = false;
    }
    stopNotice(consoleOut);
    return ok ? 0 : 1;
}

}  // namespace zelkor
