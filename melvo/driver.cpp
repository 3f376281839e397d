#include "melvo/driver.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "layout/layout.h"
#include "melvo/console.h"
#include "melvo/display_and_close.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "melvo/input_loading.h"
#include "melvo/menu_screen.h"
#include "melvo/menus.h"
#include "melvo/responses.h"
#include "melvo/rescue_copy.h"

namespace melvo {

namespace {

const layout::Layout kStop("(A)");
const layout::Layout kBaseName("(8A1)");
const layout::Layout kSpacing("(/)");
const layout::Layout kGreeting("(2X,A,//,2X,A,/,5X,A,/,5X,A,/,2X,A)");
const layout::Layout kCurrent("(2X,A,/,5X,A,/,2X,A,/,2X,A)");
const layout::Layout kNewTitle("(2X,A,/,2X,A)");
const layout::Layout kChoices("(2X,A,/,5X,A,/,5X,A,/2X,A)");
const layout::Layout kLine("(2X,A)");
const layout::Layout kTitle("(A80)");
const layout::Layout kRescue("(2X,A,A,A)");

// Fatal: the program ends after a fatal error; Stop: in order, or at the end of the input.
enum class Step { Stop, Fatal, TitleCheck, MenuLoop, EndQuestion, StartFile };

// The editor's whole state: the document, the one screen, and what the driver
// keeps to tell whether the document holds work that is not on disk.
struct Editor {
    input_file::EditorDocument doc;
    MenuScreen screen;
    bool open = false;         // a document is created or loaded and not yet written
    std::string startRecords;  // its records as they stood when it was created or loaded
};

std::string recordsOf(const input_file::EditorDocument& doc) {
    layout::StringSink records;
    input_file::writeFileRecords(records, doc);
    return records.text();
}

void startEditing(Editor& e) {
    e.startRecords = recordsOf(e.doc);
    e.open = true;
}

bool unsaved(const Editor& e) { return e.open && recordsOf(e.doc) != e.startRecords; }

bool yes(char c) { return c == 'Y' || c == 'y'; }

// Reads the title; false at the end of the console input.
bool readTitle(input_file::EditorDocument& doc, Console& console) {
    if (layout::read(console.in, kTitle, doc.title) != layout::ReadResult::End) return true;
    console.ended = true;
    return false;
}

Step create(Editor& e, Console& console) {
    input_file::EditorDocument& doc = e.doc;
    layout::write(console.out, kLine, "GIVE A FILENAME (8 CHARACTERS MAXIMUM) TO THE FILE THAT YOU WISH TO CREATE");
    layout::Text<8> baseName;
    char* c = baseName.data();
    if (layout::read(console.in, kBaseName, std::span<char>(c, 1), std::span<char>(c + 1, 1), std::span<char>(c + 2, 1),
                     std::span<char>(c + 3, 1), std::span<char>(c + 4, 1), std::span<char>(c + 5, 1),
                     std::span<char>(c + 6, 1), std::span<char>(c + 7, 1)) == layout::ReadResult::End) {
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
    char text[9] = {' '};
    std::copy(stem.begin(), stem.end(), text + 1);
    const layout::Text<80> defaultTitle(std::string_view(text, stem.size() + 1));
    // A title typed is work of its own; the default is not.
    const layout::Text<80> typed = doc.title.blank() ? defaultTitle : doc.title;
    doc.title = defaultTitle;
    startEditing(e);
    doc.title = typed;
    doc.editingExisting = false;
    return Step::TitleCheck;
}

Step startFile(Editor& e, Console& console) {
    reset(e.doc);
    e.open = false;
    for (int i = 0; i < 16; ++i) layout::write(console.out, kSpacing);
    layout::write(console.out, kGreeting, "[MELVO   REV 2.1]",
                  "CHOOSE ONE OF THE FOLLOWING:", "(A)  CREATE A NEW ZELKOR INPUT FILE",
                  "(B)  EDIT AN EXISTING ZELKOR INPUT FILE", "ENTER CHOICE (A OR B)");
    char choice = ' ';
    if (!readCharacter(console, choice)) return Step::Stop;
    if (choice == 'B' || choice == 'b') {
        if (!loadInputFile(e.doc, console)) return console.ended ? Step::Stop : Step::Fatal;
        startEditing(e);
        return Step::TitleCheck;
    }
    if (choice == 'A' || choice == 'a') return create(e, console);
    layout::write(console.out, kLine, "*** FATAL ERROR -- YOU ENTERED NEITHER AN 'A' NOR A 'B'.***");
    return Step::Fatal;
}

Step titleCheck(input_file::EditorDocument& doc, Console& console) {
    for (;;) {
        layout::write(console.out, kCurrent, "THIS IS THE ONLY CHANCE THAT YOU WILL HAVE TO EDIT THE TITLE",
                      "THE CURRENT TITLE IS:", doc.title, "DO YOU WANT TO CHANGE IT?  (Y/N)");
        char answer = ' ';
        if (!readCharacter(console, answer)) return Step::Stop;
        if (!yes(answer)) return Step::MenuLoop;
        const layout::Text<80> current = doc.title;
        doc.title.clear();
        layout::write(console.out, kNewTitle, "ENTER NEW TITLE (80 CHARACTERS MAXIMUM).",
                      "IF YOU ENTER RETURN, DEFAULT IS FILENAME.");
        if (!readTitle(doc, console)) {
            doc.title = current;  // no new title came
            return Step::Stop;
        }
        if (doc.title.blank()) {
            char text[12] = {' '};
            std::copy_n(doc.fileName.data(), 11, text + 1);
            doc.title.set(std::string_view(text, 12));
        }
    }
}

Step endQuestion(Console& console) {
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
enum class Place {
    Master,
    Options,
    Information,
    Data,
    Redox,
    Optional,
    Restriction,
    Convergence,
    Alteration,
    Coefficient
};

// Where the options menu's choice leads, with the list or table it names.
struct OptionTarget {
    Place place;
    RestrictionList list = RestrictionList::Species;
    AlterationTable table = AlterationTable::Enthalpies;
};

OptionTarget optionTarget(OptionsChoice choice) {
    switch (choice) {
        case OptionsChoice::MasterMenu: return {Place::Master};
        case OptionsChoice::Again: return {Place::Options};
        case OptionsChoice::SpeciesList: return {Place::Restriction, RestrictionList::Species};
        case OptionsChoice::SaturationList: return {Place::Restriction, RestrictionList::Saturation};
        case OptionsChoice::Convergence: return {Place::Convergence};
        case OptionsChoice::Enthalpies: return {Place::Alteration, {}, AlterationTable::Enthalpies};
        case OptionsChoice::LogKValues: return {Place::Alteration, {}, AlterationTable::LogKValues};
        case OptionsChoice::Coefficients: return {Place::Coefficient};
    }
    return {Place::Restriction, RestrictionList::Species};
}

Place masterTarget(MasterChoice choice) {
    switch (choice) {
        case MasterChoice::Options: return Place::Options;
        case MasterChoice::RequiredInformation: return Place::Information;
        case MasterChoice::RequiredData: return Place::Data;
        case MasterChoice::Redox: return Place::Redox;
        case MasterChoice::OptionalData: return Place::Optional;
        case MasterChoice::Close:
        case MasterChoice::Display: break;
    }
    return Place::Master;
}

// Runs menus until the file has been written (EndQuestion) or the input ended.
Step menuLoop(Editor& e, Console& console) {
    input_file::EditorDocument& doc = e.doc;
    MenuScreen& screen = e.screen;
    OptionTarget at{Place::Master};
    for (;;) {
        NextStep next = NextStep::Back;
        switch (at.place) {
            case Place::Master: {
                const MasterChoice choice = masterMenu(doc, screen, console);
                if (console.ended) return Step::Stop;
                if (choice == MasterChoice::Display) {
                    displayAndClose(doc, console, Display::Show);
                } else if (choice == MasterChoice::Close) {
                    if (displayAndClose(doc, console, Display::Close) == CloseOutcome::Written) {
                        e.open = false;
                        return Step::EndQuestion;
                    }
                }
                if (console.ended) return Step::Stop;
                at = {masterTarget(choice)};
                continue;
            }
            case Place::Options: {
                const OptionsChoice choice = optionsMenu(doc, screen, console);
                if (console.ended) return Step::Stop;
                at = optionTarget(choice);
                continue;
            }
            case Place::Information: next = requiredInformationMenu(doc, screen, console); break;
            case Place::Data: next = requiredDataMenu(doc, screen, console); break;
            case Place::Redox: next = redoxMenu(doc, screen, console); break;
            case Place::Optional: next = optionalDataMenu(doc, screen, console); break;
            case Place::Restriction: next = restrictionMenu(doc, screen, console, at.list); break;
            case Place::Convergence: next = convergenceMenu(doc, screen, console); break;
            case Place::Alteration: next = alterationMenu(doc, screen, console, at.table); break;
            case Place::Coefficient: next = coefficientMenu(doc, screen, console); break;
        }
        if (console.ended) return Step::Stop;
        // A data-entry menu or an option sub-menu: again, or back to its parent.
        if (next == NextStep::Back) {
            const bool optionSubMenu = at.place == Place::Restriction || at.place == Place::Convergence ||
                                       at.place == Place::Alteration || at.place == Place::Coefficient;
            at = {optionSubMenu ? Place::Options : Place::Master};
        }
    }
}

// The program stops with the document not written: its work goes beside its
// file, under a name that nothing holds yet.
void keepUnsavedWork(const Editor& e, Console& console) {
    std::string path;
    if (writeRescueCopy(e.doc, path))
        layout::write(console.out, kRescue,
                      "*** MELVO STOPPED BEFORE THE FILE WAS CLOSED -- YOUR ENTRIES ARE SAVED IN ", path, " ***");
    else
        layout::write(console.out, kRescue, "*** MELVO STOPPED BEFORE THE FILE WAS CLOSED -- CAN'T WRITE ", path,
                      "; YOUR ENTRIES ARE LOST ***");
}

}  // namespace

int runEditor(layout::Source& in, layout::Sink& out, const volatile std::sig_atomic_t* stopped) {
    Editor e;
    Console console(in, out);
    Step step = Step::StartFile;
    while (step != Step::Stop && step != Step::Fatal) {
        switch (step) {
            case Step::StartFile: step = startFile(e, console); break;
            case Step::TitleCheck: step = titleCheck(e.doc, console); break;
            case Step::MenuLoop: step = menuLoop(e, console); break;
            case Step::EndQuestion: step = endQuestion(console); break;
            case Step::Stop:
            case Step::Fatal: break;
        }
    }
    int status = step == Step::Fatal ? 1 : 0;
    if (in.lineTooLong()) {
        const std::string limit = std::to_string(layout::kMaxLineLength);
        layout::write(console.out, kRescue, "*** ERROR -- AN ANSWER LONGER THAN ", limit,
                      " CHARACTERS CAN'T BE READ; MELVO STOPS ***");
        status = 1;
    }
    if (stopped != nullptr && *stopped != 0) status = 1;
    if (unsaved(e)) {
        keepUnsavedWork(e, console);
        status = 1;
    }
    layout::write(console.out, kStop, "Stop - Program terminated.");
    return status;
}

}  // namespace melvo
