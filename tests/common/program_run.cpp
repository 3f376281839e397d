#include "tests/common/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

namespace support {

namespace fs = std::filesystem;

namespace {

// The folders scratchDir handed out, removed when the test program ends: a
// test that stops at a failed assertion leaves nothing behind either.
class ScratchFolders {
public:
    ScratchFolders() = default;
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;
    ~ScratchFolders() {
        for (const fs::path& dir : dirs_) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }
    void add(const fs::path& dir) {
        const std::lock_guard<std::mutex> lock(mutex_);
        dirs_.push_back(dir);
    }

private:
    std::mutex mutex_;
    std::vector<fs::path> dirs_;
};

ScratchFolders& scratchFolders() {
    static ScratchFolders folders;
    return folders;
}

}  // namespace

fs::path scratchDir(const std::string& name) {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("zelkor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    scratchFolders().add(dir);
    return dir;
}

std::string binary(const std::string& name) { return std::string(ZELKOR_BIN_DIR) + "/" + name; }

fs::path sourceFile(const std::string& relative) { return fs::path(ZELKOR_SOURCE_DIR) / relative; }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

namespace {

std::string shellQuoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'')
            out += "'\\''";
        else
            out.push_back(c);
    }
    return out + "'";
}

}  // namespace

ProgramRun runCommand(const fs::path& dir, const std::vector<std::string>& command, const std::string& input,
                      int timeoutSeconds) {
    writeFile(dir / ".stdin", input);
    std::string cmd = "cd " + shellQuoted(dir.string()) + " && timeout " + std::to_string(timeoutSeconds);
    for (const std::string& word : command) cmd += " " + shellQuoted(word);
    cmd += " < .stdin > .stdout 2> .stderr";
    int raw = std::system(cmd.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(dir / ".stdout");
    run.err = readFile(dir / ".stderr");
    fs::remove(dir / ".stdin");
    fs::remove(dir / ".stdout");
    fs::remove(dir / ".stderr");
    return run;
}

ProgramRun runIn(const fs::path& dir, const std::string& program, const std::string& input, int timeoutSeconds) {
    return runCommand(dir, {program}, input, timeoutSeconds);
}

ScopedEnvironment::ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) before_ = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (before_)
        ::setenv(name_, before_->c_str(), 1);
    else
        ::unsetenv(name_);
}

}  // namespace support
