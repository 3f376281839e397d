#pragma once
// The files the library reads, through the programs' own line-bounded reader:
// no file (a folder, /dev/zero, a file without line ends) can exhaust memory
// or be taken for another.
#include <string>
#include <string_view>

#include "layout/io.h"

namespace zelkor::api {

// Opens path for reading. what names it in messages ("the database"). Throws
// std::invalid_argument for a name holding a NUL byte (it would open the part
// before it), FileError for a folder or a file that cannot be opened.
void openForReading(layout::FileSource& file, const std::string& path, std::string_view what);

// The size of a regular file, or -1 for anything else (a device, a FIFO).
long long regularFileSize(const std::string& path);

// Throws FileError when the reading of source stopped short: at a line longer
// than the bound, or on a read error (readError). name is the file as messages give it.
void checkReadToTheEnd(const layout::Source& source, bool readError, const std::string& name, std::string_view what);

}  // namespace zelkor::api
