#include "melvo/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace melvo {

volatile std::sig_atomic_t stopSignal = 0;

namespace {

// Only async-signal-safe calls: the flag, and standard input put at its end so
// that no read waits for an answer that is not needed any more.
extern "C" void onStopSignal(int signal) {
    const int saved = errno;
    stopSignal = signal;
    const int empty = ::open("/dev/null", O_RDONLY);
    if (empty >= 0) {
        ::dup2(empty, STDIN_FILENO);
        ::close(empty);
    }
    errno = saved;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting read returns with EINTR
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace melvo
