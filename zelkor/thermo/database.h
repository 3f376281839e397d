#pragma once
// Loading the thermochemical database ZELKOR.DAT: NUMSP species statements,
// then NUMRX reaction statements, each read in list form.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "layout/io.h"
#include "zelkor/run_state.h"

namespace zelkor {

struct DatabaseLoad {
    bool ok = true;
    bool inSpecies = false;  // where it failed: a species or a reaction statement
    int statement = 0;       // keynumber of the statement that failed
    std::size_t line = 0;    // the line of the file where reading stopped
    bool ended = false;      // the file ended before that statement was whole
};

DatabaseLoad loadDatabase(RunState& s, layout::Source& file);

// The console lines for a database that is missing or could not be read,
// then nothing else: the caller ends the run. lookedIn: the places looked in.
// name: the database file as the user knows it.
void reportMissingDatabase(layout::Sink& console, const std::vector<std::string>& lookedIn);
void reportDatabaseFailure(layout::Sink& console, const DatabaseLoad& load, std::string_view name = "ZELKOR.DAT");
// A database place that is a folder; variable: the environment variable that
// named it, empty when it was not named that way.
void reportDatabaseFolder(layout::Sink& console, std::string_view folder, std::string_view variable);

}  // namespace zelkor
