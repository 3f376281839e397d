#include <algorithm>

#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kRow("(5(2X,I3,1X,F9.4))");
const layout::Layout kKeyPrompt("(2X,A,/,2X,A)");
const layout::Layout kValuePrompt("(2X,A,I5)");
const layout::Layout kKillPrompt("(2X,A,/,2X,A)");

constexpr int kErrorLine = 18;
constexpr int kErrorColumn = 6;
constexpr int kPerRow = 5;
constexpr int kShownEntries = 65;  // 13 rows, lines 7 to 19

// The table the menu edits: keynumbers and values share one count.
struct EditedTable {
    std::span<std::int32_t> reactions;
    std::span<float> values;
    std::int32_t& count;
};

EditedTable editedTable(input_file::EditorDocument& doc, AlterationTable which) {
    if (which == AlterationTable::Enthalpies)
        return {doc.enthalpyReactions.span(), doc.enthalpyValues.span(), doc.enthalpyCount};
    return {doc.logKReactions.span(), doc.logKValues.span(), doc.logKCount};
}

void drawAlterationMenu(input_file::EditorDocument& doc, MenuScreen& screen, AlterationTable which) {
    EditedTable table = editedTable(doc, which);
    startScreen(screen);
    putText(screen, 1, 6, "ALTER THERMOCHEMICAL DATABASE:  LOG K VALUES");
    if (which == AlterationTable::Enthalpies) {
        putText(screen, 1, 38, "ENTHALPIES");
        putText(screen, 3, 6, "ENTHALPY VALUES FOR ZELKOR ARE IN KCAL/MOLE AT 25 DEGREES C, 1 BAR");
    }
    putText(screen, 5, 6, "DATA ALTERED BY THE CURRENT FILE:");
    if (table.count <= 0) {
        putText(screen, 7, 10, "*** NO ALTERATIONS ***");
    } else {
        for (int column : {3, 18, 33, 48, 63}) overwriteText(screen, 6, column, "KEY     DATA");
        const int shown = std::min({table.count, kShownEntries, input_file::kReactionCount});
        for (int first = 1, line = 7; first <= shown; first += kPerRow, ++line) {
            const int last = std::min(first + kPerRow - 1, shown);
            layout::OutItem items[2 * kPerRow] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            int n = 0;
            for (int j = first; j <= last; ++j) {
                items[n++] = layout::OutItem(table.reactions[j - 1]);
                items[n++] = layout::OutItem(table.values[j - 1]);
            }
            LineBuffer buffer;
            layout::writeItems(buffer, kRow, std::span<const layout::OutItem>(items, n));
            putText(screen, line, 1, buffer.text());
        }
    }
    putText(screen, 20, 6, "CHOOSE ONE OF THE FOLLOWING:");
    putText(screen, 21, 6, "0 - RETURN TO THE OPTIONS MENU");
    putText(screen, 22, 6, "1 - ADD TO OR DELETE FROM THIS LIST");
    putText(screen, 23, 6, "2 - KILL THIS ENTIRE LIST");
}

// Removes the reaction's alteration when it has one, otherwise asks for the
// new value and adds it.
Outcome addOrDelete(input_file::EditorDocument& doc, Console& console, AlterationTable which) {
    layout::write(console.out, kKeyPrompt, "GIVE THE KEYNUMBER OF THE REACTION THAT YOU WISH TO",
                  "ADD TO OR DELETE FROM THE LIST");
    std::int32_t key = 0;
    Answer a = readOneInteger(console, key);
    if (a == Answer::Ended) return Outcome::Ended;
    // An invalid key is refused before any value is asked, whatever the count.
    if (a == Answer::Unreadable || key <= 0 || key > input_file::kReactionCount) return Outcome::Refused;
    EditedTable table = editedTable(doc, which);
    std::int32_t position = std::min(table.count, input_file::kReactionCount);
    bool found = false, error = false;
    findKeynumber(table.reactions, input_file::kReactionCount, position, key, found, error);
    if (error) return Outcome::Refused;
    if (found) {
        // Both deletions lower the shared count; it is restored once between them.
        deleteKeynumber(table.reactions, input_file::kReactionCount, table.count, position);
        ++table.count;
        deleteValue(table.values, input_file::kReactionCount, table.count, position);
        return Outcome::Done;
    }
    layout::write(
        console.out, kValuePrompt,
        which == AlterationTable::Enthalpies ? "ENTER NEW DELH FOR REACTION " : "ENTER NEW LOGK FOR REACTION ", key);
    float value = 0.0f;
    a = readReal(console, value);
    if (a == Answer::Ended) return Outcome::Ended;
    if (a == Answer::Unreadable) return Outcome::Refused;
    appendKeynumber(table.reactions, input_file::kReactionCount, input_file::kReactionCount, table.count, key, error);
    if (error) return Outcome::Refused;
    --table.count;
    appendValue(table.values, input_file::kReactionCount, table.count, value, error);
    return Outcome::Done;
}

}  // namespace

NextStep alterationMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console, AlterationTable which) {
    drawAlterationMenu(doc, screen, which);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response == 1) {
            Outcome outcome = addOrDelete(doc, console, which);
            if (editEnds(outcome)) return NextStep::Again;
        } else if (response == 2) {
            layout::write(console.out, kKillPrompt, "ENTER 7 TO VERIFY KILL THIS LIST (NO ALTERATIONS) OR",
                          "ENTER 0 TO RETURN TO OPTIONS MENU");
            std::int32_t verify = 0;
            Answer a = readOneInteger(console, verify);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok) {
                if (verify == 7) editedTable(doc, which).count = 0;
                return verify == 7 ? NextStep::Again : NextStep::Back;
            }
        }
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
