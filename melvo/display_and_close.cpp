#include "melvo/display_and_close.h"

#include "layout/layout.h"
#include "input_file/file_records.h"
#include "melvo/responses.h"
#include "melvo/save_file.h"

namespace melvo {

namespace {

const layout::Layout kTwoLines("(2X,A,/,6X,A)");
const layout::Layout kChoices("(/,2X,A,/,5X,A,/,5X,A,/,2X,A)");
const layout::Layout kWarning("(2X,A,/,2X,A)");
const layout::Layout kMasterMenu("(/,2X,A)");

const layout::Layout kSpacing("(/)");
const layout::Layout kHeader("(2X,'FILENAME:  ',A)");
const layout::Layout kIndent("(1X,\\)");
const layout::Layout kMore("(2X,'*** ENTER ANY CHARACTER FOR MORE ***')");
const layout::Layout kLine("(2X,A)");

bool pause(Console& console) {
    layout::write(console.out, kMore);
    return readAnyLine(console);
}

// Indents each record one column and breaks the option records into pages.
class DisplayGate final : public input_file::RecordGate {
public:
    DisplayGate(const input_file::EditorDocument& doc, Console& console, int pageLength)
        : doc_(doc), console_(console), pageLength_(pageLength), linesLeft_(pageLength) {}

    int linesLeft() const { return linesLeft_; }

    bool before(input_file::RecordKind kind) override {
        if (kind == input_file::RecordKind::End) return false;
        if (kind == input_file::RecordKind::SpeciesList && !speciesStarted_) {
            speciesStarted_ = true;
            linesLeft_ = pageLength_ - input_file::listLines(doc_.speciesListCount);
        }
        if (kind == input_file::RecordKind::SaturationList && !saturationStarted_) {
            saturationStarted_ = true;
            linesLeft_ = pageLength_ - input_file::listLines(doc_.saturationListCount);
        }
        layout::write(console_.out, kIndent);
        return true;
    }

    bool after(input_file::RecordKind kind) override {
        if (kind == input_file::RecordKind::Concentrations && ++concentrationRecords_ == 2) {
            layout::write(console_.out, kIndent);
            linesLeft_ = pageLength_ - 4;
        }
        if (kind != input_file::RecordKind::Option) return true;
        if (--linesLeft_ > 0) return true;
        if (!pause(console_)) return false;
        linesLeft_ = pageLength_;
        layout::write(console_.out, kHeader, doc_.fileName);
        return true;
    }

private:
    const input_file::EditorDocument& doc_;
    Console& console_;
    int pageLength_;
    int linesLeft_;
    int concentrationRecords_ = 0;
    bool speciesStarted_ = false;
    bool saturationStarted_ = false;
};

void reportMissing(const MissingInformation& m, Console& console) {
    if (m.units) layout::write(console.out, kLine, "CONCENTRATION UNITS HAVE NOT BEEN SPECIFIED");
    if (m.alkalinity) layout::write(console.out, kLine, "ALKALINITY INPUT OPTION HAS NOT BEEN SELECTED");
    if (m.activityEquation)
        layout::write(console.out, kTwoLines, "EQUATION FOR CALCULATING ACTIVITY COEFFICIENTS",
                      "OF UNCHARGED SPECIES HAS NOT BEEN SPECIFIED");
    if (m.peSource) layout::write(console.out, kLine, "SOURCE OF CALCULATED PE NOT SPECIFIED");
    layout::write(console.out, kLine, "ENTER 0 TO CLOSE OR 1 FOR MASTER MENU");
}

CloseOutcome save(const input_file::EditorDocument& doc, Console& console) {
    return saveDocument(doc, console) == SaveOutcome::Saved ? CloseOutcome::Written : CloseOutcome::MasterMenu;
}

CloseOutcome closeQuestion(const input_file::EditorDocument& doc, Console& console, int linesLeft) {
    constexpr const char* kError = "*** ERROR -- YOU MUST ENTER AN '0' OR A '1' -- TRY AGAIN ***";

    if (linesLeft <= 3 && !pause(console)) return CloseOutcome::MasterMenu;
    layout::write(console.out, kChoices, "CHOOSE ONE OF THE FOLLOWING:", "0 - CLOSE THE FILE",
                  "1 - RETURN TO MASTER MENU", "ENTER CHOICE");
    bool warned = false;
    for (;;) {
        std::int32_t response = -1;
        Answer a = readOneInteger(console, response);
        if (a == Answer::Ended) return CloseOutcome::MasterMenu;
        if (a == Answer::Unreadable || (response != 0 && response != 1)) {
            layout::write(console.out, kLine, kError);
            continue;
        }
        if (response == 1) return CloseOutcome::MasterMenu;
        MissingInformation missing = missingInformation(doc);
        if (!missing.any() || warned) return save(doc, console);
        layout::write(console.out, kWarning,
                      "*** WARNING -- ZELKOR MAY NEED MORE INFORMATION THAN YOU HAVE PROVIDED ***",
                      "VERIFY -0- TO CLOSE ANYWAY OR SELECT -1- FOR A DISPLAY OF MISSING INFORMATION");
        std::int32_t second = -1;
        a = readOneInteger(console, second);
        if (a == Answer::Ended) return CloseOutcome::MasterMenu;
        if (a == Answer::Unreadable) {
            layout::write(console.out, kLine, kError);
            continue;
        }
        if (second == 0) return save(doc, console);
        if (second == 1) reportMissing(missing, console);
        warned = true;
    }
}

}  // namespace

MissingInformation missingInformation(const input_file::EditorDocument& doc) {
    MissingInformation m;
    m.units = doc.concentrationUnits == 9;
    m.alkalinity = doc.alkalinityOption == 9;
    m.activityEquation = doc.activityEquation == 9;
    m.peSource =
        doc.peSource == 9 && (doc.correctedEh != input_file::kEhNotGiven || doc.uncorrectedEh != input_file::kEhNotGiven || doc.dissolvedOxygen != 0.0f);
    return m;
}

CloseOutcome displayAndClose(const input_file::EditorDocument& doc, Console& console, Display mode) {
    const int pageLength = mode == Display::Close ? 18 : 21;

    for (int i = 0; i < 21; ++i) layout::write(console.out, kSpacing);
    layout::write(console.out, kHeader, doc.fileName);
    DisplayGate gate(doc, console, pageLength);
    if (!input_file::writeFileRecords(console.out, doc, gate)) return CloseOutcome::MasterMenu;

    if (mode == Display::Close) return closeQuestion(doc, console, gate.linesLeft());
    if (gate.linesLeft() == 0 && !pause(console)) return CloseOutcome::MasterMenu;
    layout::write(console.out, kMasterMenu, "*** ENTER A ZERO FOR MASTER MENU ***");
    std::int32_t ignored = 0;
    readOneInteger(console, ignored);  // any answer, readable or not, goes back to the master menu
    return CloseOutcome::MasterMenu;
}

}  // namespace melvo
