#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

void drawMasterMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    screen.blankTemplate.clear();
    clearScreen(screen);
    putText(screen, 6, 6, "CREATING A FILE NAMED");
    if (doc.editingExisting) overwriteText(screen, 6, 6, " EDI");
    putText(screen, 6, 30, doc.fileName.view());
    putText(screen, 7, 6, "TITLE:");
    putText(screen, 8, 1, doc.title.view().substr(0, kScreenColumns));
    putText(screen, 9, 6, "MASTER MENU");
    putText(screen, 11, 6, "CHOOSE ANY ONE OF THE FOLLOWING FOR FILE FUNCTIONS, INITIAL ENTRIES,");
    putText(screen, 12, 10, "VERIFICATION, OR EDITING.");
    putText(screen, 14, 10, "0 - CLOSE THIS FILE (INCLUDES DISPLAY)");
    putText(screen, 15, 10, "1 - DISPLAY THIS FILE");
    putText(screen, 16, 10, "2 - OPTIONS MENU");
    putText(screen, 17, 10, "3 - REQUIRED NON-ANALYTICAL INFORMATION");
    putText(screen, 18, 10, "4 - REQUIRED ANALYTICAL DATA");
    putText(screen, 19, 10, "5 - OPTIONAL REDOX INFORMATION AND DATA");
    putText(screen, 20, 10, "6 - OPTIONAL ANALYTICAL DATA");
    putText(screen, 23, 6, "ENTER YOUR SELECTION:");
}

}  // namespace

MasterChoice masterMenu(const input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawMasterMenu(doc, screen);
    for (;;) {
        showScreen(screen, console);
        std::int32_t response = 0;
        if (!readInteger(console, response)) return MasterChoice::Close;
        if (response >= 0 && response <= 6) return static_cast<MasterChoice>(response);
        putText(screen, 22, 6, kErrorText);
    }
}

}  // namespace melvo
