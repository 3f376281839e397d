// melvo: without arguments, the editor's menus on the console.
#include <cstdio>
#include <string_view>

#include "layout/file_replace.h"
#include "melvo/driver.h"
#include "melvo/stop_signals.h"

namespace {

constexpr const char* kUsage = "usage: melvo [--help | --version]\n";

constexpr const char* kHelp =
    "\nCreates and edits input files of zelkor through numbered menus on the\n"
    "console. Without arguments it starts the editor, which works on files of the\n"
    "current folder: it asks whether to create a new file or change an existing\n"
    "one, and writes the file when it is closed.\n\n"
    "Options:\n"
    "  -h, --help   this text\n"
    "  --version    the package version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (argc == 2 && (arg == "-h" || arg == "--help")) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (argc == 2 && arg == "--version") {
            std::printf("melvo %s\n", ZELKOR_VERSION);
            return 0;
        }
        const bool known = arg == "-h" || arg == "--help" || arg == "--version";
        std::fprintf(stderr, "melvo: unexpected argument %s\n%s", argv[known ? 2 : 1], kUsage);
        return 2;
    }
    layout::ConsoleSource in;
    layout::ConsoleSink out;
    in.stopWhen(&melvo::stopSignal);
    // The signals that would end the editor at once remove a save's temporary;
    // the stop signals then keep the work instead.
    layout::removeTemporariesOnSignals();
    melvo::catchStopSignals();
    return melvo::runEditor(in, out, &melvo::stopSignal);
}
