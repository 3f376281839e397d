#pragma once
// Replacing a file so that a failure never leaves it half written. The new
// text goes to a temporary file with an unpredictable name beside the target,
// created exclusively (never through a symbolic link), which is renamed over
// the target once it is whole. A target that is a symbolic link is replaced
// where the link points, and the link stays; a target that is not a regular
// file (a device such as /dev/null, a FIFO) is written directly, since
// renaming over it would replace the node itself. On every failure the
// temporary file is removed; one left by a killed process blocks nothing,
// since the next replacement picks another name. An existing target that the
// process may not write is refused, as writing it in place would be.
//
//   layout::FileReplacement file;
//   if (!file.open(path)) ...file.error()...
//   file.write(text);  // or layout::write(file, kLine, ...)
//   if (!file.commit()) ...file.error()...
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "layout/io.h"

namespace layout {

class FileReplacement final : public Sink {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement() override;  // abandons what is not committed

    // Starts the new text of the file at path. False with error() when the
    // place cannot take it (a folder, a missing folder, no permission).
    bool open(const std::string& path);
    void write(std::string_view text);
    void put(std::string_view text, bool endLine) override;
    // Makes the new text the file's; false with error() when that failed, and
    // then the file is as it was (a directly written target excepted).
    bool commit();
    // Drops the new text and removes the temporary file (a directly written
    // target keeps what was written to it).
    void abandon();

    bool isOpen() const { return file_ != nullptr; }
    // True when the target is written directly rather than replaced.
    bool direct() const { return direct_; }
    const std::string& error() const { return error_; }
    // The file that is replaced: the target, or where its symbolic link points.
    const std::string& target() const { return target_; }

private:
    friend bool commitAll(const std::vector<FileReplacement*>& files, std::string& error);
    bool finishWriting();  // flushes and closes the temporary (or direct) file
    bool fail(const std::string& what, int err);
    void forgetTemporary();

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::string target_, temporary_, error_;
    int pending_ = -1;  // the slot naming the temporary to a stop signal; -1: none
    bool direct_ = false;
    int failedErrno_ = 0;
};

// Commits several replacements as a set: every target gets its new text, or,
// on failure, every regular target is left as it was (those written directly
// excepted). False with a message naming the file that failed.
bool commitAll(const std::vector<FileReplacement*>& files, std::string& error);

// The whole text as the file's new contents; false with a message on failure.
bool replaceFile(const std::string& path, std::string_view text, std::string& error);

// True when both names lead to one regular file, compared by device and inode
// (so a link or a second name counts), or, for a file not made yet, to one
// name in one folder. "-" is standard input. Devices and FIFOs are never the
// same file: they are written directly and hold nothing to lose.
bool sameFile(const std::string& a, const std::string& b);

// For a program that replaces files: a stop signal (SIGHUP, SIGINT, SIGPIPE,
// SIGQUIT, SIGTERM, and SIGABRT, which ends a program out of memory) removes the temporaries open at that moment and then ends
// the program as it would have, and a file-size limit fails the write (as a
// full disk does) instead of ending the program. A signal that the program
// was started ignoring stays ignored.
void removeTemporariesOnSignals();

}  // namespace layout
