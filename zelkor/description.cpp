#include "zelkor/report.h"

namespace zelkor {

// Placeholders until the report lands.
void print(RunState&) {}
void sat(RunState&) {}

}  // namespace zelkor
