#pragma once
// Files of the project tree that the harnesses start from.
#include <fstream>
#include <sstream>
#include <string>

namespace fuzz_targets {

// The text of a file of the source tree, such as "data/ZELKOR.DAT".
inline std::string sourceText(const std::string& relative) {
    std::ifstream in(std::string(ZELKOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace fuzz_targets
