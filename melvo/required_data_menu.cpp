#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/plausibility.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kValues("(10X,0PF7.4,19X,F7.3,20X,F6.3,9X)");
const layout::Layout kConcentrations("(6(0PE12.5,1X))");
const layout::Layout kPrompt("(2X,A)");
const layout::Layout kDensityQuestion("(2X,A,0PF7.4,A)");
const layout::Layout kQuestion("(2X,A,0PF7.3,A)");
const layout::Layout kOne("(2X,A,1X,A)");
const layout::Layout kSix("(2X,A,1X,A,1X,A,1X,A,1X,A,1X,A,1X,A)");

constexpr int kErrorLine = 4;
constexpr int kErrorColumn = 6;

// Names of the required constituents in the prompts (7 characters each).
constexpr std::string_view kNames[input_file::kRequiredCount] = {"CA     ", "MG     ", "NA     ", "K      ",
                                                                 "CL     ", "SO4    ", "HCO3   ", "SIO2   ",
                                                                 "FE(TOT)", "PO4    ", "SR     ", "F      "};

void drawRequiredDataMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 7, 6, "REQUIRED ANALYTICAL DATA");
    putText(screen, 9, 8, "410  DENSITY");
    putText(screen, 9, 32, "420  TEMPERATURE");
    putText(screen, 9, 61, "430  PH");
    putFormatted(screen, 10, 1, kValues, doc.density, doc.temperature, doc.ph);
    putText(screen, 11, 7, "(G/ML OR KG/L)");
    putText(screen, 11, 34, "(DEGREES C)");
    putText(screen, 13, 6, "440  CONCENTRATIONS IN UNITS OF");
    std::string_view unit = unitName(doc.concentrationUnits);
    putText(screen, 13, 39, unit.empty() ? std::string_view("*UNITS HAVE NOT BEEN SELECTED*") : unit);

    constexpr int kItemColumns[6] = {6, 19, 32, 45, 58, 71};
    constexpr std::string_view kFirstItems[6] = {"441", "442", "443", "444", "445", "446"};
    constexpr std::string_view kSecondItems[6] = {"451", "452", "453", "454", "455", "456"};
    constexpr int kFirstLabelColumns[6] = {7, 20, 33, 46, 59, 71};
    constexpr std::string_view kFirstLabels[6] = {"CA", "MG", "NA", "K", "CL", "SO4"};
    constexpr int kSecondLabelColumns[6] = {5, 16, 30, 45, 59, 72};
    constexpr std::string_view kSecondLabels[6] = {"HCO3", "SIO2(TOT)", "FE(TOT)", "PO4", "SR", "F"};
    for (int i = 0; i < 6; ++i) {
        overwriteText(screen, 14, kItemColumns[i], kFirstItems[i]);
        overwriteText(screen, 15, kFirstLabelColumns[i], kFirstLabels[i]);
        overwriteText(screen, 19, kItemColumns[i], kSecondItems[i]);
        overwriteText(screen, 20, kSecondLabelColumns[i], kSecondLabels[i]);
    }
    putFormatted(screen, 16, 1, kConcentrations, doc.concentrations.span(1, 6));
    screen.page(18) = screen.page(13);
    overwriteText(screen, 18, 7, "5");
    putFormatted(screen, 21, 1, kConcentrations, doc.concentrations.span(7, 12));
    putText(screen, 23, 6, kStandardPrompt);
}

Outcome fromAnswer(Answer a) {
    if (a == Answer::Ended) return Outcome::Ended;
    return a == Answer::Unreadable ? Outcome::Refused : Outcome::Done;
}

// Reads density, temperature or pH, asking again while the user disowns an
// implausible value.
Outcome enterValue(input_file::EditorDocument& doc, Console& console, std::int32_t response) {
    for (;;) {
        bool doubtful = false;
        if (response == 410) {
            layout::write(console.out, kPrompt, "DENSITY=??  G/ML");
            Answer a = readReal(console, doc.density);
            if (a != Answer::Ok) return fromAnswer(a);
            doc.density = clampDensity(doc.density);
            doubtful = densityDoubtful(doc.density);
            if (doubtful)
                layout::write(console.out, kDensityQuestion, "DO YOU MEAN DENSITY TO BE", doc.density, " ?  (Y/N)");
        } else if (response == 420) {
            layout::write(console.out, kPrompt, "TEMPERATURE=??  DEGREES C");
            Answer a = readReal(console, doc.temperature);
            if (a != Answer::Ok) return fromAnswer(a);
            doubtful = temperatureDoubtful(doc.temperature);
            if (doubtful)
                layout::write(console.out, kQuestion, "DO YOU MEAN TEMPERATURE TO BE", doc.temperature, " ?  (Y/N)");
        } else {
            layout::write(console.out, kPrompt, "PH=??");
            Answer a = readReal(console, doc.ph);
            if (a != Answer::Ok) return fromAnswer(a);
            doubtful = phDoubtful(doc.ph);
            if (doubtful) layout::write(console.out, kQuestion, "DO YOU MEAN PH TO BE", doc.ph, " ?  (Y/N)");
        }
        if (!doubtful) return Outcome::Done;
        Confirmation c = readConfirmation(console);
        if (c == Confirmation::Ended) return Outcome::Ended;
        if (c == Confirmation::Yes) return Outcome::Done;
    }
}

// Concentrations first..last, with the prompt naming them and the unit line.
Outcome enterConcentrations(input_file::EditorDocument& doc, Console& console, std::string_view heading, int first,
                            int last) {
    if (first == last)
        layout::write(console.out, kOne, heading, kNames[first - 1]);
    else
        layout::write(console.out, kSix, heading, kNames[first - 1], kNames[first], kNames[first + 1],
                      kNames[first + 2], kNames[first + 3], kNames[first + 4]);
    writeUnitsLine(console, doc.concentrationUnits);
    return fromAnswer(readConcentrations(console, doc.concentrations.span(first, last)));
}

}  // namespace

NextStep requiredDataMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawRequiredDataMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        Outcome outcome = Outcome::Refused;
        if (response == 410 || response == 420 || response == 430)
            outcome = enterValue(doc, console, response);
        else if (response == 440)
            outcome = enterConcentrations(doc, console, "ENTER CONCENTRATIONS OF", 1, 6);
        else if (response == 450)
            outcome = enterConcentrations(doc, console, "ENTER CONCENTRATIONS OF", 7, 12);
        else if (response >= 441 && response <= 446)
            outcome = enterConcentrations(doc, console, "ENTER CONCENTRATION OF", response - 440, response - 440);
        else if (response >= 451 && response <= 456)
            outcome = enterConcentrations(doc, console, "ENTER CONCENTRATIONS OF", response - 444, response - 444);
        if (editEnds(outcome)) return NextStep::Again;
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
