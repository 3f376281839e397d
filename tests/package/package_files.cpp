#include "tests/package/package_files.h"

#include <cstdlib>

namespace packagetest {

bool onPath(const std::string& tool) {
    return std::system(("command -v '" + tool + "' > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace packagetest
