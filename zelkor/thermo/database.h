#pragma once
// Loading the thermochemical database ZELKOR.DAT: NUMSP species statements,
// then NUMRX reaction statements, each read in list form.
#include <string>
#include <vector>
#include <string_view>

#include "layout/io.h"
#include "zelkor/run_state.h"

namespace zelkor {

struct DatabaseLoad {
    bool ok = true;
    bool inSpecies = false;  // where it failed: a species or a reaction statement
    int statement = 0;       // keynumber of the statement that failed
};

DatabaseLoad loadDatabase(RunState& s, layout::Source& file);

// The console lines for a database that is missing or could not be read,
// then nothing else: the caller ends the run. lookedIn: the places looked in.
// name: the database file as the user knows it.
void reportMissingDatabase(layout::Sink& console, const std::vector<std::string>& lookedIn);
void reportDatabaseFailure(layout::Sink& console, const DatabaseLoad& load, std::string_view name = "ZELKOR.DAT");

}  // namespace zelkor
