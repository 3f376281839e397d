#pragma once
// The bundled database source table, read and evaluated once for the tests.
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tools/dbgen_table.h"

namespace dbtest {

struct LoadedTable {
    dbgen::Table table;
    std::vector<std::string> errors;
};

inline const LoadedTable& bundledTable() {
    static const LoadedTable loaded = [] {
        LoadedTable l;
        std::string text = support::readFile(support::sourceFile("data/zelkor-database.tsv"));
        l.table = dbgen::readTable(text, l.errors);
        dbgen::evaluate(l.table, l.errors);
        return l;
    }();
    return loaded;
}

inline const dbgen::Species& species(int key) { return bundledTable().table.species.at(key - 1); }
inline const dbgen::Reaction& reaction(int key) { return bundledTable().table.reactions.at(key - 1); }

}  // namespace dbtest
