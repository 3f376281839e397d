#include "zelkor/thermo/database_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zelkor {

namespace fs = std::filesystem;

namespace {

bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

DatabaseLocation findDatabaseIn(const DatabaseSearch& search) {
    DatabaseLocation found;
    // Each place is looked in; the search ends at the first one that holds a
    // file or that the user chose, present or not.
    auto lookIn = [&](const std::string& place, bool chosen) {
        found.lookedIn.push_back(place);
        if (present(place)) found.path = place;
        return chosen || !found.path.empty();
    };
    if (!search.explicitPath.empty()) {
        lookIn(search.explicitPath, true);
        return found;
    }
    if (lookIn(std::string(kDialogueDatabase), false)) return found;
    if (!search.environment.empty() && lookIn(search.environment, true)) {
        found.fromEnvironment = true;
        return found;
    }
    if (!search.installedCopy.empty()) lookIn(search.installedCopy, false);
    return found;
}

std::string installedDatabaseFor(std::string_view programPath) {
#ifdef ZELKOR_DATABASE_FROM_BIN
    if (programPath.empty()) return {};
    return (fs::path(programPath).parent_path() / ZELKOR_DATABASE_FROM_BIN).lexically_normal().string();
#else
    // Built without the install layout (the fuzzers): no installed copy.
    (void)programPath;
    return {};
#endif
}

DatabaseLocation findDatabase(std::string_view explicitPath) {
    DatabaseSearch search;
    search.explicitPath = explicitPath;
    if (const char* named = std::getenv(kDatabaseVariable)) search.environment = named;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) search.installedCopy = installedDatabaseFor(program.string());
    return findDatabaseIn(search);
}

}  // namespace zelkor
