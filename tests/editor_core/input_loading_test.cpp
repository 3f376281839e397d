// Loading a file's records into the document: the option-record chain and the
// files that end early or hold a record that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "layout/io.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "melvo/input_loading.h"
#include "tests/common/blank_lines.h"

namespace {

using melvo::LoadStatus;

std::string padded(std::string s, std::size_t width = 80) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

const std::string kHead = padded(" SAMPLE ONE") + "\n" +
                          padded(" 12.500  7.250 99.000 99.000 99.000 1.0020  .0000 202100001  0  0") + "\n" +
                          padded("  .10000E+01  .20000E+01  .30000E+01  .40000E+01  .50000E+01  .60000E+01") + "\n" +
                          padded("  .70000E+01  .80000E+01  .90000E+01  .10000E+02  .11000E+02  .12000E+02") + "\n";
const std::string kEnd = std::string(80, ' ') + "\n";

struct Loaded {
    input_file::EditorDocument doc;
    LoadStatus status;
};

Loaded load(const std::string& text) {
    Loaded l;
    layout::StringSource source(text);
    l.status = melvo::loadRecords(l.doc, source);
    return l;
}

std::string pair(const char* key, int index, const char* value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s %3d%12s", key, index, value);
    return padded(buffer) + "\n";
}

TEST(LoadRecords, ReadsTheFixedRecords) {
    Loaded l = load(kHead + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    EXPECT_EQ(l.doc.title.trimmed(), " SAMPLE ONE");
    EXPECT_FLOAT_EQ(l.doc.temperature, 12.5f);
    EXPECT_FLOAT_EQ(l.doc.ph, 7.25f);
    EXPECT_FLOAT_EQ(l.doc.density, 1.002f);
    EXPECT_EQ(l.doc.concentrationUnits, 2);
    EXPECT_EQ(l.doc.alkalinityOption, 0);
    EXPECT_EQ(l.doc.peSource, 2);
    EXPECT_EQ(l.doc.errorCheckOff, 1);
    EXPECT_EQ(l.doc.activityEquation, 1);
    for (int i = 1; i <= 12; ++i) EXPECT_FLOAT_EQ(l.doc.concentrations(i), static_cast<float>(i));
}

TEST(LoadRecords, WrittenFileLoadsAndRewritesTheSameRecords) {
    input_file::EditorDocument doc;
    doc.title.set(" ROUND TRIP");
    doc.temperature = 18.25f;
    doc.concentrationUnits = 4;
    doc.deletedSections(2) = 1;
    doc.concentrations(3) = 123.456f;
    doc.concentrations(23) = 0.0125f;
    doc.concentrations(19) = 1.5f;
    doc.speciesListCount = 18;
    for (int k = 1; k <= 18; ++k) doc.speciesList(k) = 115 - k;
    doc.saturationListCount = 2;
    doc.saturationList(1) = 4;
    doc.saturationList(2) = 193;
    doc.convergenceAltered = 1;
    doc.convergenceCriteria(3) = 0.0005f;
    doc.enthalpyCount = 2;
    doc.enthalpyReactions(1) = 9;
    doc.enthalpyValues(1) = -5.5f;
    doc.enthalpyReactions(2) = 190;
    doc.enthalpyValues(2) = 3.0f;
    doc.logKCount = 1;
    doc.logKReactions(1) = 44;
    doc.logKValues(1) = -8.48f;
    doc.coefficientCount = 1;
    doc.coefficientReactions(1) = 60;
    for (int j = 1; j <= 6; ++j) doc.coefficients(j, 1) = static_cast<float>(j) * 0.5f;

    layout::StringSink first;
    input_file::writeFileRecords(first, doc);
    Loaded l = load(first.text());
    EXPECT_EQ(l.status, LoadStatus::Complete);
    layout::StringSink second;
    input_file::writeFileRecords(second, l.doc);
    EXPECT_EQ(second.text(), first.text());
    EXPECT_EQ(l.doc.speciesList(18), 97);
    EXPECT_EQ(l.doc.enthalpyCount, 2);
    EXPECT_FLOAT_EQ(l.doc.coefficients(6, 1), 3.0f);
}

TEST(LoadRecords, ConcRecordsMapTheirKeynumbers) {
    Loaded l = load(kHead + pair("CONC", 90, ".25000E+01") + pair("CONC", 96, ".10000E+01") +
                    pair("CONC", 1, ".10000E+01") + pair("CONC", 17, ".50000E+00") + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    EXPECT_FLOAT_EQ(l.doc.concentrations(21), 2.5f);  // BA
    EXPECT_FLOAT_EQ(l.doc.concentrations(13), 0.5f);  // H2S(AQ)
    EXPECT_FLOAT_EQ(l.doc.concentrations(1), 1.0f);   // from the concentration record, not the CONC 1
}

// Every pair of a record counts, as the model takes it (a pair with keynumber
// 0 is passed over); the save writes one pair to a record, as it always has.
TEST(LoadRecords, EveryPairOfARecordCounts) {
    const std::string five = "CONC  87  .10000E+01 90  .20000E+01  0  .70000E+01101  .40000E+01 39  .50000E+01\n";
    const std::string delh = "DELH  12  .40000E+01 13 -.20000E+01\n";
    const std::string tabl = "TABL   5  .10000E+01  6  .20000E+01  7  .30000E+01\n";
    Loaded l = load(kHead + five + delh + tabl + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    EXPECT_FLOAT_EQ(l.doc.concentrations(20), 1.0f);  // B(TOT)
    EXPECT_FLOAT_EQ(l.doc.concentrations(21), 2.0f);  // BA
    EXPECT_EQ(l.doc.concentrations(22), 0.0f);        // BR: not given
    EXPECT_FLOAT_EQ(l.doc.concentrations(23), 4.0f);  // MN(TOT)
    EXPECT_FLOAT_EQ(l.doc.concentrations(15), 5.0f);  // NH4
    ASSERT_EQ(l.doc.enthalpyCount, 2);
    EXPECT_EQ(l.doc.enthalpyReactions(2), 13);
    EXPECT_FLOAT_EQ(l.doc.enthalpyValues(2), -2.0f);
    ASSERT_EQ(l.doc.logKCount, 3);
    EXPECT_EQ(l.doc.logKReactions(3), 7);
    layout::StringSink saved;
    input_file::writeFileRecords(saved, l.doc);
    EXPECT_NE(saved.text().find(pair("DELH", 12, ".40000E+01") + pair("DELH", 13, "-.20000E+01")), std::string::npos);
    EXPECT_NE(saved.text().find(pair("CONC", 101, ".40000E+01")), std::string::npos);
}

TEST(LoadRecords, AKindAfterALaterKindEndsTheChain) {
    Loaded l = load(kHead + pair("DELH", 12, ".40000E+01") + pair("CONC", 90, ".10000E+01") +
                    pair("TABL", 5, ".10000E+01") + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    EXPECT_EQ(l.doc.enthalpyCount, 1);
    EXPECT_EQ(l.doc.enthalpyReactions(1), 12);
    EXPECT_EQ(l.doc.concentrations(21), 0.0f);
    EXPECT_EQ(l.doc.logKCount, 0);
}

TEST(LoadRecords, TheLastEroRecordStands) {
    std::string eror1 = "EROR      .10000E-01     .20000E-01     .30000E-01     .40000E-01     .50000E-01\n";
    std::string eror2 = "EROR      .50000E-03     .10000E-02     .10000E-02     .10000E-02     .20000E-02\n";
    Loaded l = load(kHead + eror1 + eror2 + kEnd);
    EXPECT_EQ(l.doc.convergenceAltered, 1);
    EXPECT_FLOAT_EQ(l.doc.convergenceCriteria(1), 0.0005f);
    EXPECT_FLOAT_EQ(l.doc.convergenceCriteria(5), 0.002f);
}

TEST(LoadRecords, AlterationsOutOfRangeOrBeyondCapacityAreSkipped) {
    std::string text = kHead;
    for (int k = 1; k <= 194; ++k) text += pair("DELH", k <= 193 ? k : 7, ".10000E+01");
    text += pair("TABL", 0, ".10000E+01") + pair("TABL", 194, ".10000E+01") + pair("TABL", 3, ".20000E+01");
    text += "LOGK   0  .10000E+01\n";
    text += "LOGK 194  .10000E+01\n";
    text += "LOGK  10  .10000E+01     .20000E+01\n";  // the missing pairs read as zeros
    Loaded l = load(text + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    EXPECT_EQ(l.doc.enthalpyCount, 193);
    EXPECT_EQ(l.doc.enthalpyReactions(193), 193);
    EXPECT_EQ(l.doc.logKCount, 1);
    EXPECT_EQ(l.doc.logKReactions(1), 3);
    EXPECT_EQ(l.doc.coefficientCount, 1);
    EXPECT_EQ(l.doc.coefficientReactions(1), 10);
    EXPECT_FLOAT_EQ(l.doc.coefficients(2, 1), 2.0f);
    EXPECT_EQ(l.doc.coefficients(3, 1), 0.0f);
}

TEST(LoadRecords, OnlyTheFirstSampleIsLoaded) {
    std::string second = kHead;
    second.replace(0, 11, " SAMPLE TWO");
    Loaded l = load(kHead + pair("DELH", 2, ".10000E+01") + kEnd + second + pair("DELH", 3, ".10000E+01") + kEnd);
    EXPECT_EQ(l.doc.title.trimmed(), " SAMPLE ONE");
    EXPECT_EQ(l.doc.enthalpyCount, 1);
}

// A line of other blank characters ends the sample, stands between samples
// or after the last one as a line of blanks does; the samples after the first
// are kept byte for byte.
TEST(LoadFileText, OtherBlankCharactersCountAsBlanks) {
    std::string second = kHead;
    second.replace(0, 11, " SAMPLE TWO");
    for (const std::string& line : support::kLinesOfOtherBlanks) {
        SCOPED_TRACE(line.size());
        const std::string further = line + "\n" + line + "\n" + second + kEnd + line + "\n" + line;
        input_file::EditorDocument doc;
        const melvo::FileLoad load = melvo::loadFileText(doc, kHead + pair("DELH", 2, ".10000E+01") + line + "\n" + further);
        EXPECT_EQ(load.status, LoadStatus::Complete);
        EXPECT_EQ(load.samples, 2);
        EXPECT_EQ(doc.enthalpyCount, 1);
        EXPECT_EQ(doc.furtherSamples, further);
    }
}

TEST(LoadRecords, EndRecordTextAfterTheKeyIsIgnored) {
    Loaded l = load(kHead + "     END OF SAMPLE, NOT A NUMBER\n");
    EXPECT_EQ(l.status, LoadStatus::Complete);
}

TEST(LoadRecords, FileEndingEarlyKeepsWhatWasRead) {
    struct Case {
        std::string text;
        bool concentrationsRead;
    };
    const std::string withList = kHead.substr(0, 81 + 63) + " 3" + kHead.substr(81 + 65);  // NMREST 3, no list follows
    for (const Case& c : {Case{kHead.substr(0, 2 * 81), false}, Case{kHead, true}, Case{withList, true},
                          Case{kHead + pair("DELH", 4, ".10000E+01"), true}}) {
        Loaded l = load(c.text);
        EXPECT_EQ(l.status, LoadStatus::EndedEarly);
        EXPECT_EQ(l.doc.title.trimmed(), " SAMPLE ONE");
        EXPECT_FLOAT_EQ(l.doc.temperature, 12.5f);
        EXPECT_EQ(l.doc.concentrations(12), c.concentrationsRead ? 12.0f : 0.0f);
        EXPECT_EQ(l.doc.speciesListCount, 0);  // no list was read
    }
    EXPECT_EQ(load("").status, LoadStatus::EndedEarly);
}

TEST(LoadRecords, UnreadableRecordKeepsWhatWasReadBeforeIt) {
    // Letters in the pH field: the temperature before it is kept, the rest stays initial.
    std::string bad = kHead;
    bad.replace(81 + 7, 7, "  SEVEN");
    Loaded l = load(bad + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Unreadable);
    EXPECT_FLOAT_EQ(l.doc.temperature, 12.5f);
    EXPECT_EQ(l.doc.concentrations(1), 0.0f);

    Loaded d = load(kHead + pair("DELH", 4, ".10000E+01") + "DELH   5  ONE POINT 5\n" + kEnd);
    EXPECT_EQ(d.status, LoadStatus::Unreadable);
    EXPECT_EQ(d.doc.enthalpyCount, 1);
}

// The lists are read in list form, as the model reads them: blanks or commas
// between the keynumbers, over as many records as the count needs.
TEST(LoadRecords, KeynumberListsAreReadInListForm) {
    std::string head = kHead;
    head.replace(81 + 59, 6, "  4  3");
    const std::string own = "    1    2    3    4\n   10   20   30\n";  // as the editor writes them
    for (const std::string& lists : {own, std::string("1 2 3 4\n10,20,30\n"), std::string("1,2\n3 4\n10 20\n30\n")}) {
        SCOPED_TRACE(lists);
        Loaded l = load(head + lists + pair("DELH", 4, ".10000E+01") + kEnd);
        EXPECT_EQ(l.status, LoadStatus::Complete);
        ASSERT_EQ(l.doc.speciesListCount, 4);
        EXPECT_EQ(l.doc.speciesList(4), 4);
        ASSERT_EQ(l.doc.saturationListCount, 3);
        EXPECT_EQ(l.doc.saturationList(3), 30);
        EXPECT_EQ(l.doc.enthalpyCount, 1);  // the records after the lists are read as option records
        layout::StringSink saved;
        input_file::writeFileRecords(saved, l.doc);
        EXPECT_NE(saved.text().find("\n" + own + pair("DELH", 4, ".10000E+01")), std::string::npos);
    }

    // More keynumbers than the list holds: the list is read whole, the first 115 are kept.
    head.replace(81 + 59, 6, "120  0");
    std::string many;
    for (int k = 1; k <= 120; ++k) many += std::to_string(k > 115 ? k - 115 : k) + (k % 16 == 0 ? "\n" : " ");
    Loaded tooMany = load(head + many + "\n" + pair("DELH", 4, ".10000E+01") + kEnd);
    EXPECT_EQ(tooMany.status, LoadStatus::Complete);
    EXPECT_EQ(tooMany.doc.speciesListCount, 115);
    EXPECT_EQ(tooMany.doc.speciesList(115), 115);
    EXPECT_EQ(tooMany.doc.enthalpyCount, 1);
}

// A keynumber of more than four digits (or a negative one of more than three)
// fills its whole I5 field: saved, it would run into the one before it and
// the file would read back as other numbers, so it is passed over.
TEST(LoadRecords, AKeynumberTooWideForTheListFieldIsPassedOver) {
    std::string head = kHead;
    head.replace(81 + 59, 6, "  0  4");
    Loaded l = load(head + "9999 20 30000 -999 -1000\n" + kEnd);
    EXPECT_EQ(l.status, LoadStatus::Complete);
    ASSERT_EQ(l.doc.saturationListCount, 3);
    EXPECT_EQ(l.doc.saturationList(1), 9999);
    EXPECT_EQ(l.doc.saturationList(2), 20);
    EXPECT_EQ(l.doc.saturationList(3), -999);

    layout::StringSink saved;
    input_file::writeFileRecords(saved, l.doc);
    EXPECT_NE(saved.text().find("\n 9999   20 -999\n"), std::string::npos) << saved.text();
    Loaded again = load(saved.text());
    EXPECT_EQ(again.status, LoadStatus::Complete);
    ASSERT_EQ(again.doc.saturationListCount, 3);
    EXPECT_EQ(again.doc.saturationList(3), -999);
}

}  // namespace
