// Placeholder until the record reading lands.
#include "zelkor/prep.h"

namespace zelkor {

void readSampleRecords(RunState&) {}

}  // namespace zelkor
