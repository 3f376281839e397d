#pragma once
// The editor's main program: greeting, create or load, title check, the menu
// loop and the question whether to exit or go on with another file.
#include <csignal>

#include "layout/io.h"

namespace melvo {

// Runs the whole dialogue on the given console; returns the exit status: 0 for
// an orderly end, 1 after a fatal error, an answer too long to read, a stop
// signal (*stopped set), or when the document had to be kept beside its file.
// When the input ends or a signal stops it with work not written, the document
// goes beside its file (see writeRescueCopy).
int runEditor(layout::Source& in, layout::Sink& out, const volatile std::sig_atomic_t* stopped = nullptr);

}  // namespace melvo
