#include <cstdio>
#include <string_view>
#include <vector>

#include "layout/file_replace.h"
#include "zelkor/run/command_line.h"
#include "zelkor/run/driver.h"

namespace {

bool written(std::FILE* stream) { return std::fflush(stream) == 0 && !std::ferror(stream); }

// A run whose console could not be written (a full disk, /dev/full) lost its
// messages: it fails, saying so on standard error while that still takes it.
int consoleChecked(int status) {
    if (written(stdout) && written(stderr)) return status;
    std::fputs("     ERROR ON WRITING THE CONSOLE.\n", stderr);
    return status == zelkor::kExitBadCommandLine ? status : zelkor::kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const zelkor::CommandLine line = zelkor::parseCommandLine(args);
    layout::ConsoleSink out;
    layout::ConsoleSink err(stderr);
    // A report half written when a signal ends the run is no report: it goes.
    layout::removeTemporariesOnSignals();
    switch (line.action) {
        case zelkor::CommandLine::Action::Dialogue: {
            layout::ConsoleSource in;
            return consoleChecked(zelkor::runProgram(in, out));
        }
        case zelkor::CommandLine::Action::Help:
            std::fputs(zelkor::helpText().data(), stdout);
            return std::fflush(stdout) == 0 ? zelkor::kExitAllReported : zelkor::kExitStopped;
        case zelkor::CommandLine::Action::Version:
            std::printf("zelkor %s\n", ZELKOR_VERSION);
            return std::fflush(stdout) == 0 ? zelkor::kExitAllReported : zelkor::kExitStopped;
        case zelkor::CommandLine::Action::Error:
            std::fprintf(stderr, "zelkor: %s\n%.*s\n", line.error.c_str(), static_cast<int>(zelkor::usageLine().size()),
                         zelkor::usageLine().data());
            return zelkor::kExitBadCommandLine;
        case zelkor::CommandLine::Action::Run: return consoleChecked(zelkor::runCommandLine(line, out, err));
    }
    return zelkor::kExitStopped;
}
