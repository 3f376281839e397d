#pragma once
// Showing the file page by page, and closing it: the close question, the
// missing-information warning and the save.
#include "melvo/console.h"
#include "melvo/editor_document.h"

namespace melvo {

struct MissingInformation {
    bool units = false;
    bool alkalinity = false;
    bool activityEquation = false;
    bool peSource = false;
    bool any() const { return units || alkalinity || activityEquation || peSource; }
};

// What the model may need that the document lacks.
MissingInformation missingInformation(const EditorDocument& doc);

// closing false: shows the file and returns, nextAction unchanged.
// closing true: shows it, asks the close question and returns with
// nextAction 1 (back to the master menu) or 2 (the file has been written).
void displayAndClose(EditorDocument& doc, Console& console);

}  // namespace melvo
