#pragma once
// Report text made fit for an SVG file, which is UTF-8 XML.
#include <string>
#include <string_view>

namespace zelkor_export {

// Text as UTF-8: bytes that are not UTF-8 are read as Latin-1, control characters become blanks.
std::string toUtf8(std::string_view text);
// Text made safe for XML, in UTF-8 as toUtf8 makes it.
std::string xmlText(std::string_view text);

}  // namespace zelkor_export
