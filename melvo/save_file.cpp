#include "melvo/save_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "layout/file_replace.h"
#include "layout/layout.h"
#include "input_file/file_records.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kQuestion("(2X,A,A,A)");
const layout::Layout kFailure("(2X,A,A,A,/,2X,A)");
const layout::Layout kPause("(2X,'*** ENTER ANY CHARACTER FOR MORE ***')");

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// True when the file no longer holds what was loaded from it. A file gone is
// not: replacing it loses nothing. One that cannot be read may have changed.
bool changedSinceLoaded(const input_file::EditorDocument& doc, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return errno != ENOENT;
    // One byte more than was loaded tells a longer file.
    std::string text(doc.loaded.length + 1, '\0');
    const std::size_t n = std::fread(text.data(), 1, text.size(), f);
    const bool unreadable = std::ferror(f) != 0;
    std::fclose(f);
    text.resize(n);
    return unreadable || input_file::fingerprintOf(text) != doc.loaded;
}

// The records written whole beside the file and renamed over it.
bool writeWhole(const input_file::EditorDocument& doc, const std::string& path) {
    layout::FileReplacement file;
    if (!file.open(path)) return false;
    input_file::writeDocument(file, doc);
    return file.commit();
}

}  // namespace

SaveOutcome saveDocument(const input_file::EditorDocument& doc, Console& console) {
    const std::string path(doc.fileName.trimmed());
    const char* why = nullptr;
    if (!doc.editingExisting && !path.empty() && exists(path))
        why = " ALREADY EXISTS -- REPLACE IT?  (Y/N)";
    else if (doc.editingExisting && !path.empty() && changedSinceLoaded(doc, path))
        why = " HAS CHANGED SINCE IT WAS LOADED -- REPLACE IT?  (Y/N)";
    if (why != nullptr) {
        layout::write(console.out, kQuestion, "FILE ", path, why);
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
