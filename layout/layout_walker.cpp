#include "layout/layout_walker.h"

namespace layout {

// The walker of reads and of other statements that serve it through WalkerEvents.
template class BasicWalker<WalkerEvents>;

}  // namespace layout
