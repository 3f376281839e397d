#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/plausibility.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kPotentials("(10X,0PF7.3,19X,F7.3,19X,F7.3,9X)");
const layout::Layout kOxygen("(5X,'54  CONCENTRATION OF DISSOLVED OXYGEN: ',F6.3,' MG/L')");
const layout::Layout kPrompt("(2X,A)");
const layout::Layout kPotentialQuestion("(2X,A,F7.3,A)");
const layout::Layout kOxygenQuestion("(2X,A,F6.3,A)");

constexpr int kErrorLine = 5;
constexpr int kErrorColumn = 6;
constexpr float kNotGiven = input_file::kEhNotGiven;

constexpr CodeText kPeCodes[5] = {
    {0, ""}, {8, "1 - EH"}, {21, "2 - DOX(THEORETICAL)"}, {45, "3 - DOX(SATO)"}, {60, "4 - SULFATE/SULFIDE"}};

void drawWarnings(const input_file::EditorDocument& doc, MenuScreen& screen) {
    const bool noEh = doc.uncorrectedEh == kNotGiven && doc.correctedEh == kNotGiven;
    if (doc.peSource == 1 && noEh) putText(screen, 1, 6, "*** YOU NEED TO SPECIFY AN EH ***");
    if ((doc.peSource == 2 || doc.peSource == 3) && doc.dissolvedOxygen == 0.0f)
        putText(screen, 1, 6, "*** YOU NEED TO SPECIFY A D.O. CONCENTRATION ***");
    if (doc.zobellEmf != kNotGiven && doc.uncorrectedEh == kNotGiven)
        putText(screen, 2, 6, "*** YOU NEED TO SPECIFY AN UNCORRECTED EH ***");
    if (doc.correctedEh != kNotGiven && doc.uncorrectedEh != kNotGiven)
        putText(screen, 3, 6, "*** YOU CAN NOT SPECIFY BOTH CORRECTED AND UNCORRECTED EH VALUES ***");
}

void drawRedoxMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    drawWarnings(doc, screen);
    putText(screen, 9, 6, "OPTIONAL REDOX INFORMATION");
    putText(screen, 11, 6, "EH MEASUREMENTS");
    putText(screen, 12, 6, "51  CORRECTED EH");
    putText(screen, 12, 31, "52  UNCORRECTED EH");
    putText(screen, 12, 58, "53  ZOBELL'S EMF");
    putFormatted(screen, 13, 1, kPotentials, doc.correctedEh, doc.uncorrectedEh, doc.zobellEmf);
    putText(screen, 14, 28, "FOR CALOMEL-REFERENCED");
    putText(screen, 14, 59, "FOR CORRECTING");
    putText(screen, 15, 31, "MEASUREMENTS ONLY");
    putText(screen, 15, 61, "(52) ONLY");
    putFormatted(screen, 17, 1, kOxygen, doc.dissolvedOxygen);
    putText(screen, 19, 6, "55  CALCULATE PE FROM      *ENTER 56 FOR HELP*");
    // Code 0 has no text on the row: it shows as pe not calculated.
    const std::int32_t selected = doc.peSource >= 1 && doc.peSource <= 4 ? doc.peSource : -1;
    putCodeRow(screen, 20, kPeCodes, 5, selected, 28, "PE CURRENTLY SET TO 100.000");
    putText(screen, 23, 6, kStandardPrompt);
}

void drawPeHelp(MenuScreen& screen) {
    struct Line {
        int line, column;
        std::string_view text;
    };
    constexpr Line kHelp[] = {
        {1, 6, "[EXPLANATION OF CALCULATED PE SOURCE OPTIONS]"},
        {2, 6, "*** ENTER A ZERO FOR REDOX MENU ***"},
        {4, 6, "EH"},
        {5, 8, "SIMPLY CONVERTS EH TO PE"},
        {8, 6, "DOX(THEORETICAL)"},
        {9, 8, "USES THE NERNST EQUATION TO CALCULATE PE"},
        {10, 8, "FROM THE CONCENTRATION OF DISSOLVED OXYGEN."},
        {11, 8, "USES THE STANDARD STATE PE FOR OXYGEN/WATER"},
        {12, 8, "REDOX COUPLE, WHICH GENERALLY OVERESTIMATES PE"},
        {13, 6, "DOX(SATO)"},
        {14, 8, "AS ABOVE, EXCEPT USES SATO'S EMPIRICAL"},
        {15, 8, "RELATIONSHIP FOR PE AS A FUNCTION OF DISSOLVED"},
        {16, 8, "OXYGEN CONCENTRATION."},
        {17, 6, "SULFATE/SULFIDE"},
        {18, 8, "USES NERNST EQUATION TO CALCULATE PE FROM THE"},
        {19, 8, "RATIO OF SULFATE AND SULFIDE ACTIVITIES.  THE"},
        {20, 8, "RESULT WILL OFTEN BE DIFFERENT FROM A MEASURED"},
        {21, 8, "VALUE BECAUSE OF KINETIC CONSTRAINTS."},
    };
    startScreen(screen);
    for (const Line& l : kHelp) putText(screen, l.line, l.column, l.text);
}

// Reads a potential (51 to 53) or the dissolved oxygen (54), asking again
// while the user disowns an implausible value.
Outcome enterValue(input_file::EditorDocument& doc, Console& console, std::int32_t response) {
    float* field = &doc.dissolvedOxygen;
    std::string_view prompt = "CONCENTRATION OF DISSOLVED OXYGEN=??  MG/L";
    if (response == 51) {
        field = &doc.correctedEh;
        prompt = "EH=??  VOLTS";
    } else if (response == 52) {
        field = &doc.uncorrectedEh;
        prompt = "CALOMEL-REFERENCED EH=??  VOLTS";
    } else if (response == 53) {
        field = &doc.zobellEmf;
        prompt = "ZOBELL'S EMF=??  VOLTS";
    }
    for (;;) {
        layout::write(console.out, kPrompt, prompt);
        Answer a = readReal(console, *field);
        if (a == Answer::Ended) return Outcome::Ended;
        if (a == Answer::Unreadable) return Outcome::Refused;
        const float v = *field;
        if (response == 54) {
            if (!oxygenDoubtful(v)) return Outcome::Done;
            layout::write(console.out, kOxygenQuestion, "DO YOU MEAN D.O. TO BE", v, " MG/L?");
        } else {
            if (!potentialDoubtful(v, doc.temperature, doc.ph)) return Outcome::Done;
            layout::write(console.out, kPotentialQuestion, "DO YOU MEAN FOR THIS POTENTIAL TO BE", v, " VOLTS?  (Y/N)");
        }
        Confirmation c = readConfirmation(console);
        if (c == Confirmation::Ended) return Outcome::Ended;
        if (c == Confirmation::Yes) return Outcome::Done;
    }
}

}  // namespace

NextStep redoxMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawRedoxMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response == 56) {
            drawPeHelp(screen);
            if (!showUntilAnswered(screen, console)) return NextStep::Back;
            drawRedoxMenu(doc, screen);
            continue;
        }
        Outcome outcome = Outcome::Refused;
        if (response >= 51 && response <= 54) {
            outcome = enterValue(doc, console, response);
        } else if (response == 55) {
            layout::write(console.out, kPrompt, "ENTER CODE FOR SOURCE OF CALCULATED PE:");
            std::int32_t code = 0;
            Answer a = readOneInteger(console, code);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok) {
                doc.peSource = code < 0 || code > 4 ? 9 : code;
                outcome = Outcome::Done;
            }
        }
        if (editEnds(outcome)) return NextStep::Again;
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
