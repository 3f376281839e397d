#include "zelkor/run/command_line.h"

#include <sched.h>

#include <charconv>

#include "layout/decimal_real.h"

namespace zelkor {

namespace {

// A thread per job; far more than any machine's cores is a typing error.
constexpr int kMostJobs = 1024;

enum class Option { Help, Version, Output, Database, Jobs, Quiet, Equilibrate, Temperature, None };

struct OptionName {
    char shortName;
    std::string_view longName;
    Option option;
    bool takesValue;
};

constexpr OptionName kOptions[] = {
    {'h', "help", Option::Help, false},    {0, "version", Option::Version, false},
    {'o', "output", Option::Output, true}, {'d', "database", Option::Database, true},
    {'j', "jobs", Option::Jobs, true},     {'q', "quiet", Option::Quiet, false},
    {0, "equilibrate", Option::Equilibrate, true}, {0, "temperature", Option::Temperature, true},
};

const OptionName* byShort(char c) {
    for (const OptionName& o : kOptions)
        if (o.shortName != 0 && o.shortName == c) return &o;
    return nullptr;
}

const OptionName* byLong(std::string_view name) {
    for (const OptionName& o : kOptions)
        if (o.longName == name) return &o;
    return nullptr;
}

class Parser {
public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    CommandLine parse() {
        if (args_.empty()) return line_;
        line_.action = CommandLine::Action::Run;
        bool optionsEnded = false;
        for (next_ = 0; next_ < args_.size() && !failed();) {
            const std::string_view arg = args_[next_++];
            if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
                operand(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg.starts_with("--")) {
                longOption(arg.substr(2));
            } else {
                shortOptions(arg.substr(1));
            }
        }
        if (failed()) return line_;
        if (help_) {
            line_.action = CommandLine::Action::Help;
        } else if (version_) {
            line_.action = CommandLine::Action::Version;
        } else if (line_.input.empty()) {
            fail(haveInput_ ? "the input file name is empty" : "no input file given");
        }
        return line_;
    }

private:
    bool failed() const { return line_.action == CommandLine::Action::Error; }

    void fail(std::string reason) {
        line_.action = CommandLine::Action::Error;
        line_.error = std::move(reason);
    }

    void operand(std::string_view arg) {
        if (haveInput_) {
            fail("more than one input file given ('" + line_.input + "' and '" + std::string(arg) + "')");
            return;
        }
        haveInput_ = true;
        line_.input = arg;
    }

    void longOption(std::string_view text) {
        const std::size_t eq = text.find('=');
        const std::string_view name = text.substr(0, eq);
        const OptionName* o = byLong(name);
        if (o == nullptr) {
            fail("unknown option '--" + std::string(name) + "'");
            return;
        }
        if (!o->takesValue) {
            if (eq != std::string_view::npos)
                fail("option '--" + std::string(name) + "' takes no value");
            else
                apply(*o, {});
            return;
        }
        if (eq != std::string_view::npos) {
            apply(*o, text.substr(eq + 1));
        } else if (next_ < args_.size()) {
            apply(*o, args_[next_++]);
        } else {
            fail("option '--" + std::string(name) + "' needs a value");
        }
    }

    void shortOptions(std::string_view cluster) {
        for (std::size_t i = 0; i < cluster.size() && !failed(); ++i) {
            const OptionName* o = byShort(cluster[i]);
            if (o == nullptr) {
                fail("unknown option '-" + std::string(1, cluster[i]) + "'");
                return;
            }
            if (!o->takesValue) {
                apply(*o, {});
                continue;
            }
            // The rest of the cluster is the value, else the next argument.
            if (i + 1 < cluster.size()) {
                apply(*o, cluster.substr(i + 1));
            } else if (next_ < args_.size()) {
                apply(*o, args_[next_++]);
            } else {
                fail("option '-" + std::string(1, cluster[i]) + "' needs a value");
            }
            return;
        }
    }

    void apply(const OptionName& o, std::string_view value) {
        switch (o.option) {
            case Option::Help: help_ = true; break;
            case Option::Version: version_ = true; break;
            case Option::Quiet: line_.quiet = true; break;
            case Option::Output:
                if (value.empty())
                    fail("the report file name is empty");
                else
                    line_.output = value;
                break;
            case Option::Database:
                if (value.empty())
                    fail("the database file name is empty");
                else
                    line_.database = value;
                break;
            case Option::Jobs: jobs(value); break;
            case Option::Equilibrate:
                if (value.empty())
                    fail("the phases to equilibrate with are empty");
                else
                    line_.equilibrate = value;
                break;
            case Option::Temperature: temperature(value); break;
            case Option::None: break;
        }
    }

    void jobs(std::string_view value) {
        int n = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMostJobs) {
            fail("the number of jobs must be a whole number from 1 to " + std::to_string(kMostJobs) + ", not '" +
                 std::string(value) + "'");
            return;
        }
        line_.jobs = n;
    }

    // The model's water properties hold below the critical point.
    void temperature(std::string_view value) {
        double t = 0;
        const auto [end, ec] = layout::decimalToReal(value.data(), value.data() + value.size(), t);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !(t >= 0 && t <= 350)) {
            fail("the temperature must be a number of degrees C from 0 to 350, not '" + std::string(value) + "'");
            return;
        }
        line_.temperature = t;
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    CommandLine line_;
    bool haveInput_ = false;
    bool help_ = false;
    bool version_ = false;
};

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) { return Parser(args).parse(); }

std::string_view usageLine() { return "usage: zelkor [-h] [--version] [-q] [-j N] [-d FILE] [-o FILE] INPUT"; }

std::string_view helpText() {
    return "usage: zelkor [OPTIONS] INPUT\n"
           "       zelkor            (no arguments: asks for the input file name)\n"
           "\n"
           "Computes the speciation and saturation indices of every sample of the input\n"
           "file INPUT and writes the report. Without -o the report is written beside\n"
           "the input, named after the input's file name less its extension, then .OUT\n"
           "(groundwater_2024.in gives groundwater_2024.OUT). INPUT may be - for\n"
           "standard input; the report then needs -o, as it does for a device or FIFO.\n"
           "\n"
           "Options:\n"
           "  -o, --output FILE    write the report to FILE; '-' writes it to standard\n"
           "                       output, and the console lines then go to standard error\n"
           "  -d, --database FILE  the thermochemical database (default: ZELKOR.DAT in the\n"
           "                       current folder, else the file ZELKOR_DATABASE names,\n"
           "                       else the copy installed with the program)\n"
           "  -j, --jobs N         compute on N threads (default: the cores this process\n"
           "                       may use); the report is the same for every N\n"
           "  -q, --quiet          no \"MODEL RUNNING ... ITERATION\" lines; messages and\n"
           "                       errors still appear\n"
           "      --equilibrate PHASES  after each sample's report, the sample brought to\n"
           "                       equilibrium with minerals at a target SI and gases at a\n"
           "                       log partial pressure (atm), e.g. CALCITE=0,CO2=-3.5\n"
           "                       (CO2 and O2), and that water's report\n"
           "      --temperature T  the same at T degrees C (alone: the sample heated or\n"
           "                       cooled to T)\n"
           "  -h, --help           show this text and exit\n"
           "      --version        show the version and exit\n"
           "  --                   end of options: what follows is the input file\n"
           "\n"
           "Exit status:\n"
           "  0  every sample was reported\n"
           "  1  an error stopped the run (input or database missing or unreadable,\n"
           "     report not writable, an unreadable title); an older report is left\n"
           "     as it was. Also when the console could not be written.\n"
           "  2  wrong command line (also standard input, a device or a FIFO as the\n"
           "     input without -o)\n"
           "  3  the run completed, but at least one sample was rejected or did not\n"
           "     converge (the report says which)\n";
}

int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    const int n = CPU_COUNT(&set);
    return n > 0 ? n : 1;
}

}  // namespace zelkor
