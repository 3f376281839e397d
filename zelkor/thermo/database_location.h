#pragma once
// Where the model finds its thermochemical database, so that nobody has to
// copy it into every folder: ZELKOR.DAT in the current folder first (the
// dialogue's place), then the file named by ZELKOR_DATABASE, then the copy
// installed with the program, found from the program's own path so that a
// moved installation (or a build tree) still finds its own copy.
#include <string>
#include <string_view>
#include <vector>

namespace zelkor {

inline constexpr std::string_view kDialogueDatabase = "./ZELKOR.DAT";
inline constexpr const char* kDatabaseVariable = "ZELKOR_DATABASE";

struct DatabaseLocation {
    std::string path;                   // the file to read; empty when none was found
    std::vector<std::string> lookedIn;  // every place looked in, in order, ending at path
    bool fromEnvironment = false;       // path is the one ZELKOR_DATABASE names
};

// What the search depends on. A host that is not one of the programs (the
// Python module) fills installedCopy from its own location.
struct DatabaseSearch {
    std::string explicitPath;   // named by the user (--database): the only place looked in
    std::string environment;    // the value of ZELKOR_DATABASE; empty when unset
    std::string installedCopy;  // the copy installed with the program; empty when unknown
};

// The first place that holds a file. A file named by the user, or by
// ZELKOR_DATABASE, that is missing ends the search: another database is
// never read in its stead.
DatabaseLocation findDatabaseIn(const DatabaseSearch& search);

// The installed copy for a program file: the relative path that CMake's
// install layout gives, from the program's folder.
std::string installedDatabaseFor(std::string_view programPath);

// The search of the running program: ZELKOR_DATABASE from the environment and
// the program's own path from /proc/self/exe.
DatabaseLocation findDatabase(std::string_view explicitPath = {});

}  // namespace zelkor
