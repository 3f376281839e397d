// The records the editor writes, worked out column by column from their layouts.
#include <gtest/gtest.h>

#include <string>

#include "layout/io.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"

namespace {

std::string padded(std::string s, std::size_t width = 80) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

std::string written(const input_file::EditorDocument& doc) {
    layout::StringSink sink;
    input_file::writeFileRecords(sink, doc);
    return sink.text();
}

// "(5F7.3,2F7.4,1X,9I1,2I3,15X)" with 25, 7, 99, 99, 99 (F7.3), 1 and 0 (F7.4,
// no zero ahead of the point), a blank, the codes 9 9 0 1 0 0 0 0 9, two I3 zeros
// and 15 blanks.
const std::string kFreshAnalysis = padded(" 25.000  7.000 99.000 99.000 99.000 1.0000  .0000 990100009  0  0");
// "(6E12.5,8X)" of zeros: each field two blanks and .00000E+00.
const std::string kZeros = padded("  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00");
const std::string kEnd = std::string(80, ' ');

TEST(FileRecords, FreshDocumentHoldsTitleAnalysisZerosAndEnd) {
    input_file::EditorDocument doc;
    doc.title.set(" test");
    EXPECT_EQ(written(doc),
              padded(" test") + "\n" + kFreshAnalysis + "\n" + kZeros + "\n" + kZeros + "\n" + kEnd + "\n");
}

TEST(FileRecords, KeynumberListsTakeSixteenToALine) {
    struct Case {
        int species, saturation;
        int lines;
    };
    for (Case c : {Case{20, 0, 2}, Case{16, 0, 1}, Case{0, 0, 0}, Case{0, 17, 2}, Case{3, 33, 4}}) {
        input_file::EditorDocument doc;
        doc.speciesListCount = c.species;
        doc.saturationListCount = c.saturation;
        for (int k = 1; k <= c.species; ++k) doc.speciesList(k) = k;
        for (int k = 1; k <= c.saturation; ++k) doc.saturationList(k) = 100 + k;
        std::string text = written(doc);
        // title, analysis, two concentration records, the list lines, the end record
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + c.lines) << c.species << " " << c.saturation;
        EXPECT_EQ(input_file::listLines(c.species) + input_file::listLines(c.saturation), c.lines);
    }
    input_file::EditorDocument doc;
    doc.speciesListCount = 20;
    for (int k = 1; k <= 20; ++k) doc.speciesList(k) = k;
    doc.saturationListCount = 1;
    doc.saturationList(1) = 193;
    std::string text = written(doc);
    std::string first;
    for (int k = 1; k <= 16; ++k) first += std::string(k < 10 ? "    " : "   ") + std::to_string(k);
    EXPECT_NE(text.find(" 20  1               \n"), std::string::npos);  // the counts in the analysis record
    EXPECT_NE(text.find("\n" + first + "\n   17   18   19   20\n  193\n"), std::string::npos);
}

TEST(FileRecords, OptionRecordsInTheirOrderAndLayouts) {
    input_file::EditorDocument doc;
    doc.concentrations(21) = 2.0f;  // BA, keynumber 90
    doc.concentrations(19) = 1.5f;  // H2CO3, keynumber 86
    doc.concentrations(13) = 0.0f;  // H2S(AQ) not given: no record
    doc.convergenceAltered = 1;
    doc.enthalpyCount = 1;
    doc.enthalpyReactions(1) = 5;
    doc.enthalpyValues(1) = -3.25f;
    doc.logKCount = 1;
    doc.logKReactions(1) = 193;
    doc.logKValues(1) = 12.345f;
    doc.coefficientCount = 1;
    doc.coefficientReactions(1) = 150;
    doc.coefficients(1, 1) = -2.5f;
    doc.coefficients(2, 1) = 0.01f;
    std::string text = written(doc);
    std::string options = text.substr(4 * 81);
    // "(A4,1X,I3,E12.5,60X)"; "(A4,1X,5(3X,E12.5))"; "(A4,1X,I3,E12.5,5(3X,E12.5))"
    EXPECT_EQ(options, padded("CONC  86  .15000E+01") + "\n" + padded("CONC  90  .20000E+01") + "\n" +
                           "EROR      .10000E-02     .10000E-02     .10000E-02     .10000E-02     .10000E-02\n" +
                           padded("DELH   5 -.32500E+01") + "\n" + padded("TABL 193  .12345E+02") + "\n" +
                           "LOGK 150 -.25000E+01     .10000E-01     .00000E+00     .00000E+00     .00000E+00"
                           "     .00000E+00\n" +
                           kEnd + "\n");
}

TEST(FileRecords, ListRestartedFromZeroSavesOnlyItsNewEntry) {
    input_file::EditorDocument doc;
    for (int k = 1; k <= 5; ++k) doc.speciesList(k) = 50 + k;  // old entries beyond the count
    doc.speciesListCount = 1;
    doc.speciesList(1) = 7;
    std::string text = written(doc);
    EXPECT_NE(text.find("\n    7\n"), std::string::npos);
    EXPECT_EQ(text.find("52"), std::string::npos);
}

}  // namespace
