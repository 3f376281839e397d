#pragma once
// A lab sheet pasted into the page, computed the way the programs do it:
// zelkor-import's reading of the CSV into an input file, the library's run of
// its samples, and zelkor-export's reading of the report into the three CSV
// tables and the SI chart. The page shows what the report prints.
#include <emscripten/val.h>

#include <string>

#include "zelkor/api.h"

namespace zelkor_web {

// options: {units, below_detection ("zero"|"half"), alkalinity_as ("hco3"|"caco3"),
// ignore_unknown (true: pass over columns of unknown names)}, each empty for none. Returns {error} when the sheet cannot be imported
// (the import's message, naming row and column), else
// {notes, samples: [{title, outcome, reason, description, species, saturation}],
//  tables: {samples, species, saturation}, chart}.
emscripten::val computeSheet(const zelkor::api::Database& db, const std::string& csv, const emscripten::val& options);

}  // namespace zelkor_web
