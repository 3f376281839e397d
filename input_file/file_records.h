#pragma once
// The records of the input file in file order, the one writer of them: the
// editor's display and save, the import and the library all write through
// here, so the screen shows exactly what the file will hold.
#include "layout/io.h"
#include "input_file/editor_document.h"

namespace input_file {

enum class RecordKind {
    Title,
    Analysis,
    Concentrations,  // two records: concentrations 1-6, then 7-12
    SpeciesList,     // one call per line of 16 keynumbers
    SaturationList,
    Option,  // CONC, EROR, DELH, TABL and LOGK records
    End,
};

// Hooks around each record; before() false leaves the record out, after()
// false stops the writing (the user's input ended during a pause).
class RecordGate {
public:
    virtual ~RecordGate() = default;
    virtual bool before(RecordKind) { return true; }
    virtual bool after(RecordKind) { return true; }
};

// Number of 16-keynumber lines of a list of count entries (0 for none).
int listLines(int count);

// Writes the records of the document in order; false when a gate stopped it.
bool writeFileRecords(layout::Sink& out, const EditorDocument& doc, RecordGate& gate);
void writeFileRecords(layout::Sink& out, const EditorDocument& doc);

// The whole file: the records, then the further samples as they were loaded.
void writeDocument(layout::Sink& out, const EditorDocument& doc);

}  // namespace input_file
