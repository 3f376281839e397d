#include "melvo/rescue_copy.h"

#include <cerrno>
#include <cstdio>

#include "layout/io.h"
#include "input_file/file_records.h"

namespace melvo {

namespace {

// Names tried after NAME.save; a folder with this many copies is left alone.
constexpr int kMostCopies = 999;

}  // namespace

bool writeRescueCopy(const input_file::EditorDocument& doc, std::string& path) {
    const std::string base = std::string(doc.fileName.trimmed()) + ".save";
    layout::FileSink file;
    for (int n = 0; n <= kMostCopies; ++n) {
        path = n == 0 ? base : base + "." + std::to_string(n);
        errno = 0;
        if (file.openNew(path)) {
            input_file::writeDocument(file, doc);
            if (file.close()) return true;
            std::remove(path.c_str());  // a part of the work is no copy of it
            return false;
        }
        if (errno != EEXIST) return false;  // the folder takes no file at all
    }
    return false;
}

}  // namespace melvo
