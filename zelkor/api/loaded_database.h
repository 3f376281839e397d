#pragma once
// What a loaded database holds behind the library's Database handle.
#include <string>
#include <string_view>

#include "zelkor/api.h"
#include "zelkor/run_state.h"

namespace zelkor::api {

struct Database::Loaded {
    std::string source;
    std::string text;  // the lines the statements were read from
    zelkor::Database db;
};

// The text of the database built into the library (generated from data/ZELKOR.DAT).
std::string_view bundledDatabaseText();

}  // namespace zelkor::api
