#include "melvo/driver.h"

int main() {
    layout::ConsoleSource in;
    layout::ConsoleSink out;
    return melvo::runEditor(in, out);
}
