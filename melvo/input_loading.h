#pragma once
// Loading the first sample of an existing input file into the document.
#include "layout/io.h"
#include "layout/layout.h"
#include "melvo/console.h"
#include "melvo/editor_document.h"

namespace melvo {

enum class LoadStatus {
    Complete,    // the chain ended at the end record (or a record it does not take)
    EndedEarly,  // the file ended before its end record
    Unreadable,  // a record could not be read with its layout
};

// Reads one option record into optionKey, optionIndex and optionValues.
// A key that is none of CONC, EROR, DELH, TABL and LOGK ends the chain, so the
// rest of such a record is not read.
layout::ReadResult readOptionRecord(EditorDocument& doc, layout::Source& file);

// Reads the records into a reset document; whatever was read before an early
// end or an unreadable record stays in it.
LoadStatus loadRecords(EditorDocument& doc, layout::Source& file);

// Asks for the name, loads the file and sets editingExisting. False when the
// program must stop: the file cannot be opened (after its message) or the
// console input ended.
bool loadInputFile(EditorDocument& doc, Console& console);

}  // namespace melvo
