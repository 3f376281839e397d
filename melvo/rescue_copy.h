#pragma once
// Keeping the user's work when the editor must stop before the file is closed.
#include <string>

#include "input_file/editor_document.h"

namespace melvo {

// Writes the whole document beside its file, as NAME.save or, when that name
// is taken, NAME.save.1, NAME.save.2, ...: never over anything that exists.
// path receives the name written (or the one tried last); false when nothing
// could be written.
bool writeRescueCopy(const input_file::EditorDocument& doc, std::string& path);

}  // namespace melvo
