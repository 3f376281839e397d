#pragma once
// Writing the document to its file. The file is first written whole beside the
// old one and then renamed over it, so a failed write leaves the old file as it was.
#include "melvo/console.h"
#include "input_file/editor_document.h"

namespace melvo {

enum class SaveOutcome {
    Saved,     // the file holds the document
    Declined,  // the user chose not to replace a file: a new file's name was taken,
               // or the file edited was changed by another program since it was loaded
    Failed,    // the file could not be written (message given); nothing on disk changed
    Ended,     // the console input ended at the replace question
};

SaveOutcome saveDocument(const input_file::EditorDocument& doc, Console& console);

}  // namespace melvo
