#pragma once
// The console the editor talks through, and how the end of its input is handled.
//
// End of input: once the console input has ended no answer can ever come, so
// every read below then returns false (or Answer::Ended) and sets `ended`. A
// menu that gets false returns to the driver at once, without writing or asking
// anything more; the driver sees `ended` and stops the program in order with
// "Stop - Program terminated.". Once `ended` is set every later read returns
// false at once, so a menu never waits on a closed input.
#include "layout/io.h"

namespace melvo {

struct Console {
    layout::Source& in;
    layout::Sink& out;
    bool ended = false;

    Console(layout::Source& source, layout::Sink& sink) : in(source), out(sink) {}
};

}  // namespace melvo
