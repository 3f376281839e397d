#include "layout/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace layout {

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows in one path

// Reports run to megabytes: large writes keep the system calls few.
constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;

// The temporaries open now, by name, for a stop signal to remove. A slot is
// read by the handler only once its name is whole.
constexpr int kMostPending = 16;
enum : int { kFree, kFilling, kNamed };
struct PendingTemporary {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
PendingTemporary pendingTemporaries[kMostPending];

// Creates the temporary from its template (mkostemp) inside a slot that the
// handler already reads, so that no signal can come between the file's making
// and its name's keeping. A signal meanwhile meets a name still being tried,
// which no file holds, or the template itself. Without a free slot, or for a
// name too long, that temporary alone may outlive a signal, as any outlives
// SIGKILL. Sets pending to the slot, or -1.
int makeTemporary(std::string& name, int& pending) {
    pending = -1;
    for (int i = 0; i < kMostPending && name.size() < PATH_MAX; ++i) {
        int expected = kFree;
        PendingTemporary& slot = pendingTemporaries[i];
        if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(slot.path, name.c_str(), name.size() + 1);
        slot.state.store(kNamed);
        const int fd = ::mkostemp(slot.path, O_CLOEXEC);
        if (fd < 0) {
            slot.state.store(kFree);
            return fd;
        }
        name = slot.path;
        pending = i;
        return fd;
    }
    return ::mkostemp(name.data(), O_CLOEXEC);
}

constexpr int kStopSignals[] = {SIGABRT, SIGHUP, SIGINT, SIGPIPE, SIGQUIT, SIGTERM};

// Only async-signal-safe calls. The default action was put back on entry, so
// the signal raised again ends the program as it would have without us.
extern "C" void onSignalRemoveTemporaries(int signal) {
    const int saved = errno;
    for (PendingTemporary& slot : pendingTemporaries)
        if (slot.state.load() == kNamed) ::unlink(slot.path);
    errno = saved;
    ::raise(signal);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file they name (which may not exist yet).
bool resolveLinks(std::string path, std::string& target, int& err) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    err = ELOOP;
    return false;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::fail(const std::string& what, int err) {
    error_ = what + " " + target_ + (err != 0 ? std::string(": ") + std::strerror(err) : std::string());
    return false;
}

bool FileReplacement::open(const std::string& path) {
    abandon();
    error_.clear();
    failed_ = false;
    failedErrno_ = 0;
    direct_ = false;
    target_ = path;
    if (path.empty()) return fail("cannot write a file without a name", 0);
    int err = 0;
    if (!resolveLinks(path, target_, err)) return fail("cannot follow the link", err);

    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return fail("cannot write over the folder", 0);
    if (exists && S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        return fail("cannot write", errno);
    if (exists && !S_ISREG(st.st_mode)) {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 || (file_ = ::fdopen(fd, "wb")) == nullptr) {
            err = errno;
            if (fd >= 0) ::close(fd);
            return fail("cannot write", err);
        }
        direct_ = true;
        return true;
    }

    std::string name = folderOf(target_) + "/." + nameOf(target_) + ".XXXXXX";
    const int fd = makeTemporary(name, pending_);
    if (fd < 0) return fail("cannot write", errno);
    temporary_ = name;
    ::fchmod(fd, exists ? (st.st_mode & 07777) : newFileMode());  // keep its permissions
    if ((file_ = ::fdopen(fd, "wb")) == nullptr) {
        err = errno;
        ::close(fd);
        abandon();
        return fail("cannot write", err);
    }
    if (!buffer_) buffer_ = std::make_unique<char[]>(kWriteBuffer);
    std::setvbuf(file_, buffer_.get(), _IOFBF, kWriteBuffer);
    return true;
}

// One thread writes a replacement at a time: the stream's lock is not needed.
void FileReplacement::write(std::string_view text) {
    if (file_ == nullptr || failed_) return;
    if (fwrite_unlocked(text.data(), 1, text.size(), file_) != text.size()) {
        failed_ = true;
        failedErrno_ = errno;
    }
}

void FileReplacement::put(std::string_view text, bool endLine) {
    write(text);
    if (endLine && !failed_ && file_ != nullptr && putc_unlocked('\n', file_) == EOF) {
        failed_ = true;
        failedErrno_ = errno;
    }
}

bool FileReplacement::finishWriting() {
    if (file_ == nullptr) return !failed_ && !target_.empty() && error_.empty();
    if (!failed_ && std::fflush(file_) != 0) failed_ = true, failedErrno_ = errno;
    // The new text reaches the disk before its name replaces the old file's.
    if (!failed_ && !direct_ && ::fsync(::fileno(file_)) != 0) failed_ = true, failedErrno_ = errno;
    if (std::fclose(file_) != 0 && !failed_) failed_ = true, failedErrno_ = errno;
    file_ = nullptr;
    if (failed_) return fail("cannot write", failedErrno_);
    return true;
}

bool FileReplacement::commit() {
    std::vector<FileReplacement*> one{this};
    std::string error;
    return commitAll(one, error);
}

void FileReplacement::abandon() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    forgetTemporary();
}

void FileReplacement::forgetTemporary() {
    temporary_.clear();
    if (pending_ >= 0) pendingTemporaries[pending_].state.store(kFree);
    pending_ = -1;
}

bool commitAll(const std::vector<FileReplacement*>& files, std::string& error) {
    auto abandonAll = [&](FileReplacement* failed) {
        error = failed->error_;
        for (FileReplacement* f : files) f->abandon();
        return false;
    };
    for (FileReplacement* f : files)
        if (!f->finishWriting()) return abandonAll(f);

    // The old files stay reachable under a second name until every new one is
    // in place, so that a failure half-way can put them back.
    std::vector<std::string> backups(files.size());
    std::vector<bool> existed(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileReplacement& f = *files[i];
        if (f.direct_ || files.size() == 1) continue;
        existed[i] = ::access(f.target_.c_str(), F_OK) == 0;
        const std::string backup = f.temporary_ + ".old";
        if (existed[i] && ::link(f.target_.c_str(), backup.c_str()) == 0) backups[i] = backup;
    }
    std::size_t done = 0;
    for (; done < files.size(); ++done) {
        FileReplacement& f = *files[done];
        if (f.direct_) continue;
        if (std::rename(f.temporary_.c_str(), f.target_.c_str()) != 0) {
            f.fail("cannot replace", errno);
            break;
        }
        f.forgetTemporary();
    }
    const bool whole = done == files.size();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!whole && i < done && !files[i]->direct_) {
            if (!backups[i].empty())
                std::rename(backups[i].c_str(), files[i]->target_.c_str());
            else if (!existed[i])
                ::unlink(files[i]->target_.c_str());
        }
        if (!backups[i].empty()) ::unlink(backups[i].c_str());
    }
    if (!whole) return abandonAll(files[done]);
    return true;
}

bool replaceFile(const std::string& path, std::string_view text, std::string& error) {
    FileReplacement file;
    if (file.open(path)) {
        file.write(text);
        if (file.commit()) return true;
    }
    error = file.error();
    return false;
}

namespace {

// Where a name leads: a regular file by device and inode, or a name not yet
// taken by its folder's device and inode and the name itself.
struct FilePlace {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;
    bool operator==(const FilePlace&) const = default;
};

FilePlace placeOf(const std::string& path) {
    FilePlace place;
    struct stat st;
    const bool found = path == "-" ? ::fstat(STDIN_FILENO, &st) == 0 : ::stat(path.c_str(), &st) == 0;
    if (found) {
        place.known = S_ISREG(st.st_mode);
    } else if (path != "-" && errno == ENOENT) {
        std::string target;
        int err = 0;
        if (!resolveLinks(path, target, err) || ::stat(folderOf(target).c_str(), &st) != 0) return place;
        place.known = true;
        place.name = nameOf(target);
    }
    place.device = st.st_dev;
    place.inode = st.st_ino;
    return place;
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    const FilePlace first = placeOf(a);
    return first.known && first == placeOf(b);
}

void removeTemporariesOnSignals() {
    struct sigaction action {};
    action.sa_handler = onSignalRemoveTemporaries;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : kStopSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace layout
