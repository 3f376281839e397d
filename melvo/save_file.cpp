#include "melvo/save_file.h"

#include <unistd.h>

#include <string>

#include "layout/file_replace.h"
#include "layout/layout.h"
#include "melvo/file_records.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kQuestion("(2X,A,A,A)");
const layout::Layout kFailure("(2X,A,A,A,/,2X,A)");
const layout::Layout kPause("(2X,'*** ENTER ANY CHARACTER FOR MORE ***')");

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The records written whole beside the file and renamed over it.
bool writeWhole(const EditorDocument& doc, const std::string& path) {
    layout::FileReplacement file;
    if (!file.open(path)) return false;
    writeDocument(file, doc);
    return file.commit();
}

}  // namespace

SaveOutcome saveDocument(const EditorDocument& doc, Console& console) {
    const std::string path(doc.fileName.trimmed());
    if (!doc.editingExisting && !path.empty() && exists(path)) {
        layout::write(console.out, kQuestion, "FILE ", path, " ALREADY EXISTS -- REPLACE IT?  (Y/N)");
        char answer = ' ';
        if (!readCharacter(console, answer)) return SaveOutcome::Ended;
        if (answer != 'Y' && answer != 'y') return SaveOutcome::Declined;
    }
    if (!path.empty() && writeWhole(doc, path)) return SaveOutcome::Saved;

    layout::write(console.out, kFailure, "*** ERROR -- CAN'T WRITE ", path, " -- NOTHING HAS BEEN SAVED ***",
                  "YOUR ENTRIES ARE KEPT; YOU RETURN TO THE MASTER MENU.");
    layout::write(console.out, kPause);
    if (!readAnyLine(console)) return SaveOutcome::Ended;
    return SaveOutcome::Failed;
}

}  // namespace melvo
