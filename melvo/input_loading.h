#pragma once
// Loading an existing input file: its first sample into the document, the
// samples after it kept as they are.
#include <cstddef>
#include <string>

#include "layout/io.h"
#include "melvo/console.h"
#include "input_file/editor_document.h"

namespace melvo {

enum class LoadStatus {
    Complete,     // the first sample was read up to its end record
    EndedEarly,   // the file ended before its end record
    Unreadable,   // a record could not be read with its layout
    LineTooLong,  // a line is longer than any record may be (layout::kMaxLineLength)
};

// Reads the first sample into a reset document, as the model reads it: the
// keynumber lists in list form, every pair of an option record. Leaves the
// source after the sample's end record; a record the chain does not take
// (an unknown key, a kind after a later kind) is left out with every record
// after it up to the end record, and after a record that cannot be read the
// rest of the sample is passed over as the model passes it.
LoadStatus loadRecords(input_file::EditorDocument& doc, layout::Source& file);

struct FileLoad {
    LoadStatus status = LoadStatus::Complete;
    int samples = 0;       // samples of the file, the edited one included
    std::size_t line = 0;  // the line that is too long
};

// Loads the first sample of a file's text and keeps the text after its end
// record, byte for byte, as the document's further samples.
FileLoad loadFileText(input_file::EditorDocument& doc, std::string text);

// Asks for the name, loads the file and says what the load found. False when
// the program must stop: the console input ended, or the file cannot be opened
// or kept (after its message).
bool loadInputFile(input_file::EditorDocument& doc, Console& console);

}  // namespace melvo
