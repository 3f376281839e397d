#include "melvo/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "layout/layout.h"
#include "melvo/file_records.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kQuestion("(2X,A,A,A)");
const layout::Layout kFailure("(2X,A,A,A,/,2X,A)");
const layout::Layout kPause("(2X,'*** ENTER ANY CHARACTER FOR MORE ***')");

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Writes the records to the temporary file and renames it over the file.
bool writeWhole(const EditorDocument& doc, const std::string& path) {
    const std::string temporary = path + ".tmp";
    layout::FileSink file;
    if (!file.open(temporary)) return false;
    writeDocument(file, doc);
    bool written = file.close();
    struct stat old;
    if (written && ::stat(path.c_str(), &old) == 0) ::chmod(temporary.c_str(), old.st_mode & 07777);  // keep its permissions
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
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
