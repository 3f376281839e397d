#include "melvo/driver.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "layout/layout.h"
#include "melvo/console.h"
#include "melvo/display_and_close.h"
#include "melvo/editor_document.h"
#include "melvo/input_loading.h"
#include "melvo/menu_screen.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kLine("(2X,A)");
const layout::Layout kTitle("(A80)");

enum class Step { Stop, TitleCheck, MenuLoop, EndQuestion, StartFile };

void stopNotice(Console& console) {
    static const layout::Layout kStop("(A)");
    layout::write(console.out, kStop, "Stop - Program terminated.");
}

bool yes(char c) { return c == 'Y' || c == 'y'; }

// Reads the title; false at the end of the console input.
bool readTitle(EditorDocument& doc, Console& console) {
    if (layout::read(console.in, kTitle, doc.title) != layout::ReadResult::End) return true;
    console.ended = true;
    return false;
}

Step create(EditorDocument& doc, Console& console) {
    static const layout::Layout kBaseName("(8A1)");
    layout::write(console.out, kLine, "GIVE A FILENAME (8 CHARACTERS MAXIMUM) TO THE FILE THAT YOU WISH TO CREATE");
    char* c = doc.baseName.data();
    if (layout::read(console.in, kBaseName, std::span<char>(c, 1), std::span<char>(c + 1, 1),
                     std::span<char>(c + 2, 1), std::span<char>(c + 3, 1), std::span<char>(c + 4, 1),
                     std::span<char>(c + 5, 1), std::span<char>(c + 6, 1),
                     std::span<char>(c + 7, 1)) == layout::ReadResult::End) {
        console.ended = true;
        return Step::Stop;
    }
    // The name ends before the first blank after its first character.
    int length = 8;
    for (int i = 2; i <= 8; ++i) {
        if (c[i - 1] == ' ') {
            length = i - 1;
            break;
        }
    }
    const std::string_view stem(c, static_cast<std::size_t>(length));
    char name[11];
    std::copy(stem.begin(), stem.end(), name);
    std::copy_n(".IN", 3, name + length);
    doc.fileName.set(std::string_view(name, static_cast<std::size_t>(length + 3)));

    layout::write(console.out, kLine, "GIVE A TITLE (80 CHARACTERS MAXIMUM). IF YOU ENTER RETURN, DEFAULT IS FILENAME");
    if (!readTitle(doc, console)) return Step::Stop;
    if (doc.title == doc.blankLine) {
        char text[9] = {' '};
        std::copy(stem.begin(), stem.end(), text + 1);
        doc.title.set(std::string_view(text, stem.size() + 1));
    }
    doc.editingExisting = false;
    return Step::TitleCheck;
}

Step startFile(EditorDocument& doc, Console& console) {
    static const layout::Layout kSpacing("(/)");
    static const layout::Layout kGreeting("(2X,A,//,2X,A,/,5X,A,/,5X,A,/,2X,A)");
    static const layout::Layout kOne("(A1)");
    reset(doc);
    for (int i = 0; i < 16; ++i) layout::write(console.out, kSpacing);
    layout::write(console.out, kGreeting, "[MELVO   REV 2.1]", "CHOOSE ONE OF THE FOLLOWING:",
                  "(A)  CREATE A NEW ZELKOR INPUT FILE", "(B)  EDIT AN EXISTING ZELKOR INPUT FILE",
                  "ENTER CHOICE (A OR B)");
    char choice = ' ';
    if (!readCharacter(console, choice)) return Step::Stop;
    if (choice == 'B' || choice == 'b') return loadInputFile(doc, console) ? Step::TitleCheck : Step::Stop;
    if (choice == 'A' || choice == 'a') return create(doc, console);
    layout::write(console.out, kLine, "*** FATAL ERROR -- YOU ENTERED NEITHER AN 'A' NOR A 'B'.***");
    return Step::Stop;
}

Step titleCheck(EditorDocument& doc, Console& console) {
    static const layout::Layout kCurrent("(2X,A,/,5X,A,/,2X,A,/,2X,A)");
    static const layout::Layout kNewTitle("(2X,A,/,2X,A)");
    for (;;) {
        layout::write(console.out, kCurrent, "THIS IS THE ONLY CHANCE THAT YOU WILL HAVE TO EDIT THE TITLE",
                      "THE CURRENT TITLE IS:", doc.title, "DO YOU WANT TO CHANGE IT?  (Y/N)");
        char answer = ' ';
        if (!readCharacter(console, answer)) return Step::Stop;
        if (!yes(answer)) return Step::MenuLoop;
        doc.title = doc.blankLine;
        layout::write(console.out, kNewTitle, "ENTER NEW TITLE (80 CHARACTERS MAXIMUM).",
                      "IF YOU ENTER RETURN, DEFAULT IS FILENAME.");
        if (!readTitle(doc, console)) return Step::Stop;
        if (doc.title == doc.blankLine) {
            char text[12] = {' '};
            std::copy_n(doc.fileName.data(), 11, text + 1);
            doc.title.set(std::string_view(text, 12));
        }
    }
}

Step endQuestion(Console& console) {
    static const layout::Layout kChoices("(2X,A,/,5X,A,/,5X,A,/2X,A)");
    layout::write(console.out, kChoices, "CHOOSE ONE OF THE FOLLOWING:", "(A)  EXIT MELVO",
                  "(B)  CREATE OR EDIT ANOTHER FILE", "ENTER CHOICE");
    char choice = ' ';
    if (!readCharacter(console, choice)) return Step::Stop;
    if (choice == 'B' || choice == 'b') return Step::StartFile;
    if (choice != 'A' && choice != 'a')
        layout::write(console.out, kLine, "*** YOU ENTERED NEITHER AN 'A' NOR A 'B' -- DEFAULT IS EXIT ***");
    return Step::Stop;
}

// The menus the driver can be in.
enum class Place { Master, Options, Information, Data, Redox, Optional, Restriction, Convergence, Alteration,
                   Coefficient };

void show(EditorDocument& doc, Console& console) {
    doc.closing = false;
    displayAndClose(doc, console);
}

// Runs menus until the file has been written (EndQuestion) or the input ended.
Step menuLoop(EditorDocument& doc, MenuScreen& screen, Console& console) {
    Place place = Place::Master;
    for (;;) {
        switch (place) {
            case Place::Master:
                masterMenu(doc, screen, console);
                if (console.ended) return Step::Stop;
                switch (doc.nextAction) {
                    case 1:
                        show(doc, console);
                        break;
                    case 2: place = Place::Options; break;
                    case 3: place = Place::Information; break;
                    case 4: place = Place::Data; break;
                    case 5: place = Place::Redox; break;
                    case 6: place = Place::Optional; break;
                    default:
                        doc.closing = true;
                        displayAndClose(doc, console);
                        if (console.ended) return Step::Stop;
                        if (doc.nextAction == 2) return Step::EndQuestion;
                        if (doc.nextAction != 1) show(doc, console);
                        break;
                }
                if (console.ended) return Step::Stop;
                continue;
            case Place::Information: requiredInformationMenu(doc, screen, console); break;
            case Place::Data: requiredDataMenu(doc, screen, console); break;
            case Place::Redox: redoxMenu(doc, screen, console); break;
            case Place::Optional: optionalDataMenu(doc, screen, console); break;
            case Place::Options:
                optionsMenu(doc, screen, console);
                if (console.ended) return Step::Stop;
                switch (doc.nextAction) {
                    case 1: place = Place::Master; break;
                    case 2: break;
                    case 4: doc.restrictionListMode = 1; place = Place::Restriction; break;
                    case 5: place = Place::Convergence; break;
                    case 6: doc.alterationMode = 0; place = Place::Alteration; break;
                    case 7: doc.alterationMode = 1; place = Place::Alteration; break;
                    case 8: place = Place::Coefficient; break;
                    default: doc.restrictionListMode = 0; place = Place::Restriction; break;
                }
                continue;
            case Place::Restriction: restrictionMenu(doc, screen, console); break;
            case Place::Convergence: convergenceMenu(doc, screen, console); break;
            case Place::Alteration: alterationMenu(doc, screen, console); break;
            case Place::Coefficient: coefficientMenu(doc, screen, console); break;
        }
        if (console.ended) return Step::Stop;
        // A data-entry menu or an option sub-menu: 2 runs it again, anything else goes to its parent.
        if (doc.nextAction != 2) {
            bool optionSubMenu = place == Place::Restriction || place == Place::Convergence ||
                                 place == Place::Alteration || place == Place::Coefficient;
            place = optionSubMenu ? Place::Options : Place::Master;
        }
    }
}

}  // namespace

int runEditor(layout::Source& in, layout::Sink& out) {
    static EditorDocument doc;
    static MenuScreen screen;
    Console console(in, out);
    Step step = Step::StartFile;
    while (step != Step::Stop) {
        switch (step) {
            case Step::StartFile: step = startFile(doc, console); break;
            case Step::TitleCheck: step = titleCheck(doc, console); break;
            case Step::MenuLoop: step = menuLoop(doc, screen, console); break;
            case Step::EndQuestion: step = endQuestion(console); break;
            case Step::Stop: break;
        }
    }
    stopNotice(console);
    return 0;
}

}  // namespace melvo
