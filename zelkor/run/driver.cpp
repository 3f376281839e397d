#include "zelkor/run/driver.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "layout/file_replace.h"
#include "layout/layout.h"
#include "zelkor/int_text.h"
#include "zelkor/run/pipeline.h"
#include "zelkor/run/reaction_step.h"
#include "zelkor/run/report_name.h"
#include "zelkor/run/sample_steps.h"
#include "zelkor/thermo/database.h"
#include "zelkor/thermo/database_location.h"
#include "zelkor/thermo/run_tables.h"

namespace zelkor {

namespace {

void stopNotice(layout::Sink& console) { console.put("Stop - Program terminated.", true); }

int exitStatus(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::AllReported: return kExitAllReported;
        case RunOutcome::SomeNotReported: return kExitSomeNotReported;
        case RunOutcome::Failed: return kExitStopped;
    }
    return kExitStopped;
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
    std::string named;  // given on the command line; empty: looked for
    DatabaseLocation place;
    layout::FileSource file;  // closed after the load; it keeps where reading stopped
    bool folder = false;      // the place found is a folder: it opens, but holds no statements
    bool opened = false;
    DatabaseLoad load;

    bool ok() const { return opened && load.ok; }
};

void readDatabase(RunState& s, DatabaseRead& read) {
    read.place = findDatabase(read.named);
    struct stat st;
    read.folder = !read.place.path.empty() && ::stat(read.place.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    read.opened = !read.folder && !read.place.path.empty() && read.file.open(read.place.path);
    if (!read.opened) return;
    read.load = loadDatabase(s, read.file);
    read.file.close();
}

void reportDatabaseRead(layout::Sink& console, const DatabaseRead& read) {
    if (read.folder) {
        reportDatabaseFolder(console, read.place.path, read.place.fromEnvironment ? kDatabaseVariable : "");
    } else if (!read.opened) {
        reportMissingDatabase(console, read.place.lookedIn);
    } else if (read.file.lineTooLong()) {
        std::string_view name = read.place.path;
        if (name.starts_with("./")) name.remove_prefix(2);  // the current folder's: named as the dialogue names it
        reportLongLine(console, name, read.file);
    } else if (!read.named.empty() || read.place.fromEnvironment) {
        reportDatabaseFailure(console, read.load, read.place.path);
    } else {
        reportDatabaseFailure(console, read.load);
    }
}

// What one run reads and writes, and where its messages go.
struct RunPlan {
    std::string input;           // the input file
    std::string inputShown;      // the input's name in the open failure
    std::string report;          // the report file; empty: standard output
    std::string reportShown;     // the report line of the dialogue; empty: none
    std::string database;        // the database named on the command line; empty: looked for
    layout::Sink* console;       // per-sample lines
    layout::Sink* errors;        // messages of an error that stops the run
    bool dialogue = false;       // ends with the closing notice
    bool standardInput = false;  // the input is standard input, not a file named
    int jobs = 1;
    std::string equilibrate;  // the reaction after each sample (command line)
    std::optional<double> temperature;
};

// The report: standard output, or a file written beside its target and renamed
// over it once the run has written it whole.
class ReportFile {
public:
    bool open(const std::string& path) {
        if (!path.empty()) return file_.open(path);
        screen_.openStandardOutput();
        return true;
    }
    layout::Sink& sink() { return file_.isOpen() ? static_cast<layout::Sink&>(file_) : screen_; }
    // A run stopped by an error leaves the old report as it was.
    bool close(bool whole) {
        if (!file_.isOpen()) return screen_.close();
        if (whole) return file_.commit();
        file_.abandon();
        return true;
    }

private:
    layout::FileSink screen_;
    layout::FileReplacement file_;
};

// Opens the files, loads the database, runs the samples and closes the files.
// What can keep the run from starting is settled before the report file is
// created: such a run leaves an older report as it was.
int runPlan(RunState& s, const RunPlan& plan) {
    static const layout::Layout kOpenFailed(
        "(5X,'ERROR ON OPENING FILE ',A,'.',/,5X,                         "
        "'PERHAPS THE FILENAME WAS MISTYPED -- TRY AGAIN.')");
    static const layout::Layout kWouldReplace("(5X,'ERROR --- THE REPORT FILE ',A,' WOULD REPLACE THE INPUT FILE.')");
    static const layout::Layout kWouldReplaceDatabase(
        "(5X,'ERROR --- THE REPORT FILE ',A,' WOULD REPLACE THE DATABASE FILE.')");
    static const layout::Layout kCreateFailed("(5X,'ERROR ON CREATING FILE ',A,'.')");
    static const layout::Layout kWriteFailed("(5X,'ERROR ON WRITING FILE ',A,'.')");
    // The name takes 12 columns, right-aligned; a folder part may need more.
    static const layout::Layout kShowName("(10X,'OUTPUT WILL APPEAR IN A FILE NAMED ',A,'.')");

    layout::Sink& errors = *plan.errors;
    const auto stop = [&](int status) {
        if (plan.dialogue) stopNotice(errors);
        return status;
    };
    layout::FileSource input;
    const bool opened = plan.standardInput ? input.openStandardInput() : !plan.input.empty() && input.open(plan.input);
    if (!opened) {
        layout::write(errors, kOpenFailed, plan.inputShown);
        return stop(kExitStopped);
    }
    if (!plan.report.empty() && layout::sameFile(plan.input, plan.report)) {
        layout::write(errors, kWouldReplace, plan.report);
        return stop(kExitStopped);
    }
    const bool readable = inputReadable(input);
    DatabaseRead database;
    database.named = plan.database;
    readDatabase(s, database);
    if (!plan.report.empty() && database.opened && layout::sameFile(database.place.path, plan.report)) {
        layout::write(errors, kWouldReplaceDatabase, plan.report);
        return stop(kExitStopped);
    }
    ReactionRequest reaction;
    if (database.ok() && (!plan.equilibrate.empty() || plan.temperature)) {
        reaction.temperature = plan.temperature;
        if (const std::string why = readReactionRequest(s.db, plan.equilibrate, reaction); !why.empty()) {
            errors.put("zelkor: " + why, true);
            return stop(kExitBadCommandLine);
        }
        s.reaction = &reaction;
    }
    ReportFile report;
    if (readable && database.ok() && !report.open(plan.report)) {
        layout::write(errors, kCreateFailed, plan.report);
        return stop(kExitStopped);
    }
    if (!plan.reportShown.empty()) layout::write(*plan.console, kShowName, plan.reportShown);
    if (!database.ok()) {
        reportDatabaseRead(errors, database);
        return stop(kExitStopped);
    }
    if (!readable) {
        inputReadCleanly(input, plan.input, errors);
        return stop(kExitStopped);
    }

    s.files.console = plan.console;
    s.files.report = &report.sink();
    int status = exitStatus(runInputFile(s, input, plan.input, plan.jobs, &errors));
    if (!report.close(status != kExitStopped)) {
        layout::write(errors, kWriteFailed, plan.report.empty() ? "-" : plan.report);
        status = kExitStopped;
    }
    return stop(status);
}

// Why the input gives the report no name of its own, or empty when it does:
// standard input, and a device or FIFO (or a name of standard input such as
// /dev/stdin) have no name to give. A folder fails as it reads.
std::string withoutReportName(const std::string& input) {
    if (input == "-") return "standard input";
    struct stat st;
    if (::stat(input.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return {};
    if (!S_ISREG(st.st_mode) || layout::sameFile(input, "-")) return input + " is not a file of its own and";
    return {};
}

}  // namespace

void initRun(RunState& s) { setStartOfRun(s); }

RunOutcome runInputFile(RunState& s, layout::FileSource& input, const std::string& path, int jobs,
                        layout::Sink* errors) {
    s.files.input = &input;
    const RunOutcome outcome = jobs > 1 ? runPipeline(s, jobs) : runSamples(s);
    input.close();
    const bool clean = inputReadCleanly(input, path, errors != nullptr ? *errors : *s.files.console);
    return clean ? outcome : RunOutcome::Failed;
}

int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut) {
    RunState s;
    initRun(s);
    s.files.console = &consoleOut;
    if (!readInputName(consoleIn, consoleOut, s.files.INFILE)) {
        stopNotice(consoleOut);
        return kExitStopped;
    }
    const ReportName name = reportNameFor(s.files.INFILE);
    RunPlan plan;
    plan.input = s.files.INFILE.trimmed();
    plan.inputShown = s.files.INFILE.view();
    plan.report = name.file();
    plan.reportShown = name.shown();
    plan.console = plan.errors = &consoleOut;
    plan.dialogue = true;
    return runPlan(s, plan);
}

int runCommandLine(const CommandLine& line, layout::Sink& standardOutput, layout::Sink& standardError) {
    if (line.output.empty()) {
        if (const std::string why = withoutReportName(line.input); !why.empty()) {
            standardError.put(
                "zelkor: " + why + " gives the report no name: name it with -o FILE (-o - for standard output)", true);
            standardError.put(usageLine(), true);
            return kExitBadCommandLine;
        }
    }
    RunState s;
    initRun(s);
    s.files.INFILE.set(std::filesystem::path(line.input).filename().string());
    s.files.showProgress = !line.quiet;

    RunPlan plan;
    plan.input = plan.inputShown = line.input;
    plan.standardInput = line.input == "-";
    plan.report = line.output == "-"    ? std::string()
                  : line.output.empty() ? commandLineReportName(line.input)
                                        : line.output;
    plan.database = line.database;
    plan.console = line.output == "-" ? &standardError : &standardOutput;
    plan.errors = &standardError;
    plan.jobs = line.jobs > 0 ? line.jobs : usableCores();
    plan.equilibrate = line.equilibrate;
    plan.temperature = line.temperature;
    return runPlan(s, plan);
}

}  // namespace zelkor
