#include "zelkor/api/input_files.h"

#include <sys/stat.h>

#include <stdexcept>

#include "zelkor/api.h"

namespace zelkor::api {

namespace {

// A name as messages quote it, its NUL bytes shown as \0.
std::string shownName(const std::string& path) {
    std::string out;
    for (char c : path) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

}  // namespace

void openForReading(layout::FileSource& file, const std::string& path, std::string_view what) {
    if (path.find('\0') != std::string::npos)
        throw std::invalid_argument("path: \"" + shownName(path) + "\" holds a NUL byte");
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw FileError(std::string(what) + " " + path + " is a folder, not a file");
    if (!file.open(path)) throw FileError("cannot open " + std::string(what) + " " + path);
}

long long regularFileSize(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

void checkReadToTheEnd(const layout::Source& source, bool readError, const std::string& name, std::string_view what) {
    if (source.lineTooLong())
        throw FileError(std::string(what) + " " + name + ": line " + std::to_string(source.lineNumber()) +
                        " is longer than " + std::to_string(layout::kMaxLineLength) + " characters");
    if (readError) throw FileError("cannot read " + std::string(what) + " " + name);
}

}  // namespace zelkor::api
