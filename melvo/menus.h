#pragma once
// Every menu of the editor. Each draws on the one screen, reads its answers
// through the console and sets doc.nextAction before it returns:
//   master menu: the choice 0..6;
//   options menu: 1 master menu, 2 the options menu again, 3..8 a sub-menu;
//   every other menu: 1 back to its parent menu, 2 the same menu again.
// When a read reports the end of the console input, a menu returns at once;
// the driver then stops the program (see console.h).
#include "melvo/console.h"
#include "melvo/editor_document.h"
#include "melvo/menu_screen.h"

namespace melvo {

void masterMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void optionsMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void requiredInformationMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void requiredDataMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void redoxMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void optionalDataMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
// Edits speciesList (restrictionListMode 0) or saturationList (1).
void restrictionMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void convergenceMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
// Edits the enthalpy (alterationMode 0) or the log K (1) alterations.
void alterationMenu(EditorDocument& doc, MenuScreen& screen, Console& console);
void coefficientMenu(EditorDocument& doc, MenuScreen& screen, Console& console);

}  // namespace melvo
