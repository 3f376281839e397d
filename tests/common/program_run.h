#pragma once
// Helpers for end-to-end tests: run a built program in a scratch folder with a
// script on standard input, and read back what it printed and wrote.
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct ProgramRun {
    int status = -1;  // exit status; 124 when the time limit ended it
    std::string out;  // standard output
    std::string err;  // standard error
};

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the test program ends.
std::filesystem::path scratchDir(const std::string& name);

// A scratch folder removed with everything in it when the test is done.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name) : path(scratchDir(name)) {}
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    std::size_t entries() const { return std::size_t(std::distance(std::filesystem::directory_iterator(path), {})); }
    const std::filesystem::path path;
};

// Path of a built program ("zelkor", "melvo") and of a file in the source tree.
std::string binary(const std::string& name);
std::filesystem::path sourceFile(const std::string& relative);

// Runs the program with dir as its current folder and input as standard input.
ProgramRun runIn(const std::filesystem::path& dir, const std::string& program, const std::string& input,
                 int timeoutSeconds = 60);
// The same with arguments: command is the program (a path, or a name found on
// PATH), then its arguments.
ProgramRun runCommand(const std::filesystem::path& dir, const std::vector<std::string>& command,
                      const std::string& input, int timeoutSeconds = 60);

// Sets (or, with no value, unsets) an environment variable that the programs
// run by the test inherit, until the end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

// The lines of a text, without their newlines; a last line without one counts.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace support
