#pragma once
// What a loaded database holds behind the library's Database handle.
#include <string>
#include <string_view>

#include "zelkor/api.h"
#include "zelkor/run_state.h"

namespace zelkor::api {

struct Database::Loaded {
    std::string source;
    zelkor::Database db;
};

// The text of the database built into the library (generated from data/ZELKOR.DAT).
std::string_view bundledDatabaseText();

// A whole file's text; FileError naming what it is ("the database") when it cannot be read.
std::string readWholeFile(const std::string& path, std::string_view what);

}  // namespace zelkor::api
