#pragma once
// Showing the file page by page, and closing it: the close question, the
// missing-information warning and the save.
#include "melvo/console.h"
#include "input_file/editor_document.h"

namespace melvo {

struct MissingInformation {
    bool units = false;
    bool alkalinity = false;
    bool activityEquation = false;
    bool peSource = false;
    bool any() const { return units || alkalinity || activityEquation || peSource; }
};

// What the model may need that the document lacks.
MissingInformation missingInformation(const input_file::EditorDocument& doc);

// Show: shows the file and returns (MasterMenu).
// Close: shows it, asks the close question and returns where the driver goes:
// back to the master menu, or on, the file having been written.
enum class Display { Show, Close };
enum class CloseOutcome { MasterMenu = 1, Written = 2 };
CloseOutcome displayAndClose(const input_file::EditorDocument& doc, Console& console, Display mode);

}  // namespace melvo
