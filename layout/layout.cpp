// Placeholder until the layout engine lands.
#include "layout/layout.h"

namespace layout {

Layout::Layout(std::string_view) : edits_{}, text_{} {}
void writeItems(Sink&, const Layout&, std::span<const OutItem>) {}
ReadResult readItems(Source&, const Layout&, std::span<const InItem>) { return ReadResult::End; }
ReadResult listReadItems(Source&, std::span<const InItem>) { return ReadResult::End; }

}  // namespace layout
