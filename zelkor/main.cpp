#include "zelkor/run/driver.h"

int main() {
    layout::ConsoleSource in;
    layout::ConsoleSink out;
    return zelkor::runProgram(in, out);
}
