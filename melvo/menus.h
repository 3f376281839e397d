#pragma once
// Every menu of the editor. Each draws on the one screen, reads its answers
// through the console and returns where the driver goes next. The values are
// the numbers of the menus' protocol.
// When a read reports the end of the console input, a menu returns at once
// (its return value then means nothing); the driver then stops the program
// (see console.h).
#include "melvo/console.h"
#include "input_file/editor_document.h"
#include "melvo/menu_screen.h"

namespace melvo {

// The master menu's choices.
enum class MasterChoice {
    Close = 0,
    Display = 1,
    Options = 2,
    RequiredInformation = 3,
    RequiredData = 4,
    Redox = 5,
    OptionalData = 6,
};

// The options menu's choices.
enum class OptionsChoice {
    MasterMenu = 1,
    Again = 2,
    SpeciesList = 3,
    SaturationList = 4,
    Convergence = 5,
    Enthalpies = 6,
    LogKValues = 7,
    Coefficients = 8,
};

// Where a data-entry menu or an option sub-menu goes next.
enum class NextStep {
    Back = 1,   // its parent menu
    Again = 2,  // the same menu again
};

// The list the restriction menu edits, and the table the alteration menu edits.
enum class RestrictionList { Species, Saturation };
enum class AlterationTable { Enthalpies, LogKValues };

MasterChoice masterMenu(const input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
OptionsChoice optionsMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep requiredInformationMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep requiredDataMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep redoxMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep optionalDataMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep restrictionMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console, RestrictionList list);
NextStep convergenceMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);
NextStep alterationMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console, AlterationTable table);
NextStep coefficientMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console);

}  // namespace melvo
