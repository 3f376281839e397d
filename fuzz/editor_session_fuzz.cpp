// A whole editor session on arbitrary console answers, in a scratch folder of
// its own: it ends with the stop notice and leaves no stray files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "fuzz/editor_targets.h"

namespace {

std::filesystem::path sessionFolder;

void removeSessionFolder() {
    std::error_code ec;
    std::filesystem::remove_all(sessionFolder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!fuzz_targets::enterSessionFolder()) std::abort();
    sessionFolder = std::filesystem::current_path();
    std::atexit(removeSessionFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz_targets::runEditorSession(std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
    return 0;
}
