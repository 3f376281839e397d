#pragma once
// SIGHUP, SIGINT and SIGTERM stop the editor the way the end of its input
// does, so that work not yet written is kept (see runEditor). One that comes
// during a save lets the save finish: no temporary is left behind.
#include <csignal>

namespace melvo {

// The number of the stop signal that arrived, 0 while none has.
extern volatile std::sig_atomic_t stopSignal;

// Installs the handlers. A read the signal interrupts ends, and so does one
// about to start: the handler makes standard input read from /dev/null.
void catchStopSignals();

}  // namespace melvo
