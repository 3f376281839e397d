#include <algorithm>

#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kRow("(19(I4:))");
const layout::Layout kPrompt("(2X,A,A)");
const layout::Layout kKillPrompt("(2X,A,A,/,2X,A)");

constexpr int kErrorLine = 2;
constexpr int kErrorColumn = 6;
constexpr int kPerRow = 19;

// The list the menu edits; its capacity is also its largest keynumber.
struct EditedList {
    std::span<std::int32_t> keys;
    std::int32_t& count;
    std::int32_t capacity;
};

EditedList editedList(input_file::EditorDocument& doc, RestrictionList which) {
    if (which == RestrictionList::Species)
        return {doc.speciesList.span(), doc.speciesListCount, input_file::kSpeciesCount};
    return {doc.saturationList.span(), doc.saturationListCount, input_file::kReactionCount};
}

void drawRestrictionMenu(input_file::EditorDocument& doc, MenuScreen& screen, RestrictionList which) {
    EditedList list = editedList(doc, which);
    startScreen(screen);
    putText(
        screen, 1, 6,
        which == RestrictionList::Species ? "SPECIES DISTRIBUTION LIST IN OUTPUT" : "SATURATION INDEX LIST IN OUTPUT");
    putText(screen, 5, 6, "THIS LIST IS RESTRICTED TO THE FOLLOWING KEYNUMBERS");
    if (list.count <= 0) {
        putText(screen, 8, 6, "*** NO RESTRICTIONS ***");
    } else {
        // Full rows while they last, then one row of the rest (blank when none is left).
        const int shown = std::min(list.count, list.capacity);
        int row = 1;
        for (; shown >= kPerRow * row; ++row)
            putFormatted(screen, row + 5, 1, kRow,
                         std::span<const std::int32_t>(list.keys.subspan((row - 1) * kPerRow, kPerRow)));
        const int first = (row - 1) * kPerRow;
        putFormatted(screen, row + 5, 1, kRow, std::span<const std::int32_t>(list.keys.subspan(first, shown - first)));
    }
    putText(screen, 18, 6, "CHOOSE FROM THE FOLLOWING:");
    putText(screen, 19, 10, "0 - RETURN TO OPTIONS MENU");
    putText(screen, 20, 10, "1 - ADD TO OR DELETE FROM THIS LIST");
    putText(screen, 21, 10, "2 - KILL THIS ENTIRE LIST");
}

// Slots beyond a list's count hold nothing.
void clearUnused(std::span<std::int32_t> keys, std::int32_t count) {
    const std::size_t used =
        static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(keys.size())));
    std::fill(keys.begin() + static_cast<std::ptrdiff_t>(used), keys.end(), 0);
}

// Adds the key when it is not in the list, removes it when it is.
Outcome addOrDelete(input_file::EditorDocument& doc, Console& console, RestrictionList which) {
    layout::write(console.out, kPrompt, "GIVE THE KEYNUMBER OF THE SPECIES OR MINERAL ",
                  "THAT YOU ARE ADDING OR DELETING");
    std::int32_t key = 0;
    Answer a = readOneInteger(console, key);
    if (a == Answer::Ended) return Outcome::Ended;
    if (a == Answer::Unreadable) return Outcome::Refused;
    EditedList list = editedList(doc, which);
    std::int32_t position = std::min(list.count, list.capacity);
    bool found = false, error = false;
    findKeynumber(list.keys, list.capacity, position, key, found, error);
    if (error) return Outcome::Refused;
    if (found) {
        deleteKeynumber(list.keys, list.capacity, list.count, position);
    } else {
        appendKeynumber(list.keys, list.capacity, list.capacity, list.count, key, error);
        if (error) return Outcome::Refused;
    }
    clearUnused(doc.speciesList.span(), doc.speciesListCount);
    clearUnused(doc.saturationList.span(), doc.saturationListCount);
    return Outcome::Done;
}

}  // namespace

NextStep restrictionMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console, RestrictionList which) {
    drawRestrictionMenu(doc, screen, which);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response == 1) {
            Outcome outcome = addOrDelete(doc, console, which);
            if (editEnds(outcome)) return NextStep::Again;
        } else if (response == 2) {
            layout::write(console.out, kKillPrompt, "ENTER 7 TO VERIFY KILL THIS LIST (RETURN TO NO ",
                          "RESTRICTIONS) OR", "ENTER 0 TO RETURN TO OPTIONS MENU");
            std::int32_t verify = 0;
            Answer a = readOneInteger(console, verify);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok) {
                // The keys stay in their slots but are no longer in use.
                if (verify == 7) editedList(doc, which).count = 0;
                return verify == 7 ? NextStep::Again : NextStep::Back;
            }
        }
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
