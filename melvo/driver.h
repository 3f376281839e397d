#pragma once
// The editor's main program: greeting, create or load, title check, the menu
// loop and the question whether to exit or go on with another file.
#include "layout/io.h"

namespace melvo {

// Runs the whole dialogue on the given console; returns the exit status.
int runEditor(layout::Source& in, layout::Sink& out);

}  // namespace melvo
