#pragma once
// The editor's harnesses: the loader on a file held in memory, and whole
// sessions on scripted console answers.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/source_files.h"
#include "layout/io.h"
#include "melvo/driver.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "melvo/input_loading.h"

namespace fuzz_targets {

struct EditorLoad {
    melvo::LoadStatus status = melvo::LoadStatus::Complete;
    std::string saved;  // the file the editor would write for what it loaded
    std::string kept;   // its end: the samples after the first, as loaded
};

// The editor's loader on an input file (its first sample read, the samples
// after it kept), and the file it would save.
inline EditorLoad loadEditorFile(std::string_view data) {
    static const std::unique_ptr<input_file::EditorDocument> doc = std::make_unique<input_file::EditorDocument>();
    input_file::reset(*doc);
    EditorLoad load;
    load.status = melvo::loadFileText(*doc, std::string(data)).status;
    layout::StringSink out;
    input_file::writeDocument(out, *doc);
    load.saved = out.text();
    load.kept = doc->furtherSamples;
    return load;
}

// A file the editor wrote reads back into a document that saves to the same
// records again. The first save may still round (a small negative temperature
// shows as "-.000" and reads back as zero), so the records are compared from
// the second save on. Files with a field too wide for its column (written as
// asterisks, which cannot be read back) or a carriage return in column 80 of
// the title (read back as a line end) are left out.
// The samples after the first are kept as they are: the saved file ends with
// them byte for byte. A file with a line too long for any record is refused.
inline bool editorSavesWhatItLoads(std::string_view data) {
    const EditorLoad first = loadEditorFile(data);
    if (first.status == melvo::LoadStatus::LineTooLong) return true;
    if (!first.saved.ends_with(first.kept)) return false;
    const std::string_view records = std::string_view(first.saved).substr(0, first.saved.size() - first.kept.size());
    if (records.find_first_of("*\r") != std::string_view::npos) return true;
    const std::string second = loadEditorFile(first.saved).saved;
    const EditorLoad third = loadEditorFile(second);
    return third.status == melvo::LoadStatus::Complete && third.saved == second && third.kept == first.kept;
}

inline constexpr std::string_view kSessionFolderPrefix = "melvo-fuzz-";

// Makes a fresh folder for editor sessions under the temporary folder and
// makes it the current one; false when that cannot be done.
inline bool enterSessionFolder() {
    std::string name = (std::filesystem::temp_directory_path() / std::string(kSessionFolderPrefix)).string() + "XXXXXX";
    return ::mkdtemp(name.data()) != nullptr && ::chdir(name.c_str()) == 0;
}

// A whole editor session on the console answers of the script, in the current
// folder, which must be one made by enterSessionFolder: it is emptied first and
// holds EDIT.IN (the bundled seawater example) for the edit path. Scripts that
// could name a file outside the folder are not run. Returns false when the
// session did not end with the stop notice, or a file other than one the
// session may write (NAME.IN, or NAME.IN.save and its numbered kin when the
// script ends with entries not written) appeared.
inline bool runEditorSession(std::string_view script) {
    namespace fs = std::filesystem;
    static const std::string editFile = sourceText("examples/SEAWATER.IN");
    if (!fs::current_path().filename().string().starts_with(kSessionFolderPrefix)) std::abort();
    if (script.find_first_of("/\\") != std::string_view::npos) return true;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::current_path(), ec)) fs::remove_all(e.path(), ec);
    {
        std::ofstream out("EDIT.IN", std::ios::binary);
        out << editFile;
    }
    layout::StringSource in{std::string(script)};
    layout::StringSink out;
    melvo::runEditor(in, out);
    if (out.text().find("Stop - Program terminated.") == std::string::npos) return false;
    for (const auto& e : fs::directory_iterator(fs::current_path(), ec)) {
        const std::string name = e.path().filename().string();
        const bool keptWork = name.find(".IN.save") != std::string::npos;
        if (!keptWork && (name.size() < 3 || name.compare(name.size() - 3, 3, ".IN") != 0)) return false;
    }
    return true;
}

}  // namespace fuzz_targets
