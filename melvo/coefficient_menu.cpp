#include <algorithm>

#include "melvo/log_k_expressions.h"
#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kRow("(15(I4,A1))");
const layout::Layout kFirstThree("(8X,I4,13X,F10.4,9X,F12.9,8X,F11.4,3X)");
const layout::Layout kLastThree("(25X,E11.4,8X,E13.6,6X,E14.7,1X)");
const layout::Layout kPrompt("(2X,A)");

constexpr int kErrorLine = 15;
constexpr int kErrorColumn = 6;
constexpr int kPerRow = 15;
constexpr int kShownRows = 9;

// What the menu shows: the built-in expressions, each with the file's set when
// it has one, then the file's sets for other reactions. Rebuilt on every entry.
struct CoefficientView {
    struct Entry {
        std::int32_t reaction = 0;
        float coefficients[6] = {};
        bool altered = false;
    };
    Entry entries[kBuiltInExpressionCount + input_file::kCoefficientCapacity];
    int size = 0;

    const Entry* find(std::int32_t reaction) const {
        for (int i = 0; i < size; ++i)
            if (entries[i].reaction == reaction) return &entries[i];
        return nullptr;
    }
};

// Position (1-based) of the reaction's set in the document, or 0.
std::int32_t setPosition(const input_file::EditorDocument& doc, std::int32_t reaction) {
    std::int32_t position = std::min(doc.coefficientCount, input_file::kCoefficientCapacity);
    bool found = false, error = false;
    findKeynumber(doc.coefficientReactions.span(), input_file::kReactionCount, position, reaction, found, error);
    return found ? position : 0;
}

void buildView(const input_file::EditorDocument& doc, CoefficientView& view) {
    view.size = 0;
    for (int r = 0; r < kBuiltInExpressionCount; ++r) {
        const LogKExpression& e = builtInExpression(r);
        CoefficientView::Entry& entry = view.entries[view.size++];
        entry.reaction = e.reaction;
        const std::int32_t k = setPosition(doc, e.reaction);
        entry.altered = k > 0;
        for (int j = 0; j < 6; ++j) entry.coefficients[j] = k > 0 ? doc.coefficients(j + 1, k) : e.coefficients[j];
    }
    const int count = std::clamp(doc.coefficientCount, 0, input_file::kCoefficientCapacity);
    for (int k = 1; k <= count; ++k) {
        const std::int32_t reaction = doc.coefficientReactions(k);
        if (builtInExpressionRow(reaction) >= 0) continue;
        CoefficientView::Entry& entry = view.entries[view.size++];
        entry.reaction = reaction;
        entry.altered = true;
        for (int j = 0; j < 6; ++j) entry.coefficients[j] = doc.coefficients(j + 1, k);
    }
}

void drawCoefficientMenu(const CoefficientView& view, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 1, 6, "ALTER THERMOCHEMICAL DATABASE:  LOG K COEFFICIENTS");
    putText(screen, 3, 6, "THESE COEFFICIENTS ARE FOR TEMPERATURE-DEPENDENCE EXPRESSIONS OF THE FORM");
    putText(screen, 4, 4, "LOG K = A + B*T + C/T + D*T**2 + E/T**2 + F*LOG(T)       (T IN DEGREES C)");
    putText(screen, 5, 6, "THE FOLLOWING REACTIONS USE AN EXPRESSION OF THIS FORM.  THOSE");
    putText(screen, 6, 6, "MARKED * HAVE BEEN ALTERED OR ADDED BY THE CURRENT FILE.");
    for (int row = 1; row <= kShownRows && (row - 1) * kPerRow < view.size; ++row) {
        const int first = (row - 1) * kPerRow;
        const int last = std::min(row * kPerRow, view.size);
        layout::OutItem items[2 * kPerRow] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        int n = 0;
        for (int i = first; i < last; ++i) {
            items[n++] = layout::OutItem(view.entries[i].reaction);
            items[n++] = layout::OutItem(view.entries[i].altered ? "*" : " ");
        }
        LineBuffer buffer;
        layout::writeItems(buffer, kRow, std::span<const layout::OutItem>(items, n));
        putText(screen, row + 6, 1, buffer.text());
    }
    putText(screen, 19, 6, "CHOOSE ONE OF THE FOLLOWING:");
    putText(screen, 20, 8, "0 - RETURN TO OPTIONS MENU");
    putText(screen, 21, 8, "1 - DISPLAY THE COEFFICIENTS OF ONE OF THE ABOVE REACTIONS");
    putText(screen, 22, 8, "2 - ELIMINATE AN ALTERATION AND RETURN TO THE DEFAULT VALUE");
    putText(screen, 23, 8, "3 - ALTER OR ADD A SET OF COEFFICIENTS");
}

bool validKey(std::int32_t key) { return key >= 1 && key <= input_file::kReactionCount; }

// Writes the coefficients of one reaction into lines 15 to 18 of the shown screen.
void showCoefficients(const CoefficientView& view, MenuScreen& screen, std::int32_t key) {
    for (int line = 15; line <= 18; ++line) putText(screen, line, 1, "");
    overwriteText(screen, 15, 7, "REACTION");
    overwriteText(screen, 15, 31, "A");
    overwriteText(screen, 15, 51, "B");
    overwriteText(screen, 15, 71, "C");
    overwriteText(screen, 17, 31, "D");
    overwriteText(screen, 17, 51, "E");
    overwriteText(screen, 17, 71, "F");
    if (!validKey(key)) {
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
        return;
    }
    const CoefficientView::Entry* entry = view.find(key);
    if (entry == nullptr) {
        putText(screen, 16, 2, "*** ERROR -- YOU DIDN'T SELECT ONE OF THE ABOVE KEYNUMBERS ***");
        return;
    }
    const float* c = entry->coefficients;
    putFormatted(screen, 16, 1, kFirstThree, key, c[0], c[1], c[2]);
    putFormatted(screen, 18, 1, kLastThree, c[3], c[4], c[5]);
}

// Removes the file's set for the reaction; the shared count is restored once
// between the two deletions.
void removeSet(input_file::EditorDocument& doc, std::int32_t position) {
    deleteKeynumber(doc.coefficientReactions.span(), input_file::kCoefficientCapacity, doc.coefficientCount, position);
    ++doc.coefficientCount;
    deleteRow(doc.coefficients.span(), input_file::kCoefficientCapacity, 6, doc.coefficientCount, position);
}

Outcome alterOrAdd(input_file::EditorDocument& doc, Console& console) {
    layout::write(console.out, kPrompt, "ENTER KEYNUMBER OF REACTION TO ADD OR ALTER");
    std::int32_t key = 0;
    Answer a = readOneInteger(console, key);
    if (a == Answer::Ended) return Outcome::Ended;
    if (a == Answer::Unreadable || key < 0 || key > input_file::kReactionCount) return Outcome::Refused;
    float row[6] = {};
    layout::write(console.out, kPrompt, "ENTER FIRST THREE COEFFICIENTS (A-C)");
    a = readReals(console, std::span<float>(row, 3));
    if (a == Answer::Ended) return Outcome::Ended;
    if (a == Answer::Unreadable) return Outcome::Refused;
    layout::write(console.out, kPrompt, "ENTER LAST THREE COEFFICIENTS (D-F)");
    a = readReals(console, std::span<float>(row + 3, 3));
    if (a == Answer::Ended) return Outcome::Ended;
    if (a == Answer::Unreadable) return Outcome::Refused;
    const std::int32_t position = key > 0 ? setPosition(doc, key) : 0;
    if (position > 0) {
        for (int j = 0; j < 6; ++j) doc.coefficients(j + 1, position) = row[j];
        return Outcome::Done;
    }
    bool error = false;
    appendKeynumber(doc.coefficientReactions.span(), input_file::kReactionCount, input_file::kCoefficientCapacity,
                    doc.coefficientCount, key, error);
    if (error) return Outcome::Refused;
    --doc.coefficientCount;
    appendRow(doc.coefficients.span(), input_file::kCoefficientCapacity, 6, doc.coefficientCount, row, error);
    return Outcome::Done;
}

}  // namespace

NextStep coefficientMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    CoefficientView view;
    buildView(doc, view);
    drawCoefficientMenu(view, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response == 1) {
            layout::write(console.out, kPrompt, "ENTER KEYNUMBER OF REACTION TO BE DISPLAYED");
            std::int32_t key = 0;
            Answer a = readOneInteger(console, key);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok) {
                showCoefficients(view, screen, key);
                continue;
            }
        } else if (response == 2) {
            layout::write(console.out, kPrompt, "ENTER KEYNUMBER OF REACTION TO BE ELIMINATED");
            std::int32_t key = 0;
            Answer a = readOneInteger(console, key);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok && validKey(key)) {
                if (view.find(key) == nullptr) {
                    putText(screen, 18, 2, "*** ERROR -- YOU DIDN'T SPECIFY ONE OF THE ABOVE KEYNUMBERS ***");
                    continue;
                }
                // A built-in reaction without a set of the file keeps its defaults.
                if (const std::int32_t position = setPosition(doc, key); position > 0) removeSet(doc, position);
                return NextStep::Again;
            }
        } else if (response == 3) {
            Outcome outcome = alterOrAdd(doc, console);
            if (editEnds(outcome)) return NextStep::Again;
        }
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
