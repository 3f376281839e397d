// A file written by the editor, read the way the model reads its input.
#include <gtest/gtest.h>

#include <cmath>

#include "format/input_format.h"
#include "layout/io.h"
#include "layout/layout.h"
#include "input_file/editor_document.h"
#include "input_file/file_records.h"
#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;
using layout::ReadResult;

input_file::EditorDocument richDocument() {
    input_file::EditorDocument doc;
    doc.title.set(" MODEL READS THIS");
    doc.temperature = 18.5f;
    doc.ph = 6.75f;
    doc.correctedEh = 0.25f;
    doc.density = 1.0025f;
    doc.dissolvedOxygen = 8.5f;
    doc.concentrationUnits = 2;
    doc.alkalinityOption = 0;
    doc.peSource = 1;
    doc.errorCheckOff = 0;
    doc.deletedSections(1) = 1;
    doc.activityEquation = 0;
    for (int i = 1; i <= 12; ++i) doc.concentrations(i) = 0.5f * static_cast<float>(i);
    doc.concentrations(21) = 0.04f;  // BA, species 90
    doc.speciesListCount = 17;
    for (int k = 1; k <= 17; ++k) doc.speciesList(k) = 2 * k;
    doc.saturationListCount = 3;
    doc.saturationList(1) = 1;
    doc.saturationList(2) = 100;
    doc.saturationList(3) = 193;
    doc.convergenceAltered = 1;
    doc.convergenceCriteria(2) = 0.0001f;
    doc.enthalpyCount = 1;
    doc.enthalpyReactions(1) = 33;
    doc.enthalpyValues(1) = -2.75f;
    doc.logKCount = 1;
    doc.logKReactions(1) = 120;
    doc.logKValues(1) = 4.5f;
    doc.coefficientCount = 1;
    doc.coefficientReactions(1) = 7;
    for (int j = 1; j <= 6; ++j) doc.coefficients(j, 1) = static_cast<float>(j) - 3.5f;
    return doc;
}

bool near(double a, float b) { return std::fabs(a - b) <= 5e-6 * std::max(1.0, std::fabs(static_cast<double>(b))); }

TEST(ModelReading, EveryRecordReadsWithTheModelsLayouts) {
    const input_file::EditorDocument doc = richDocument();
    layout::StringSink sink;
    input_file::writeFileRecords(sink, doc);
    layout::StringSource file(sink.text());

    static const layout::Layout kTitle(input_format::kTitleRecord);
    static const layout::Layout kParameters(input_format::kParameterRecord);
    static const layout::Layout kConcentrations(input_format::kConcentrationRecord);
    static const layout::Layout kOption(input_format::kOptionPairs);
    static const layout::Layout kLogK(input_format::kLogKPairs);

    layout::Text<80> title;
    ASSERT_EQ(layout::read(file, kTitle, title), ReadResult::Ok);
    EXPECT_EQ(title, doc.title);

    double temp, ph, eh, ehcal, zobell, dens, dox;
    std::int32_t flag, coralk, pecalc, errchk, idel[4], idaves, nsrest, nmrest;
    ASSERT_EQ(layout::read(file, kParameters, temp, ph, eh, ehcal, zobell, dens, dox, flag, coralk, pecalc, errchk,
                           std::span<std::int32_t>(idel), idaves, nsrest, nmrest),
              ReadResult::Ok);
    EXPECT_DOUBLE_EQ(temp, 18.5);
    EXPECT_DOUBLE_EQ(ph, 6.75);
    EXPECT_DOUBLE_EQ(eh, 0.25);
    EXPECT_DOUBLE_EQ(ehcal, 99.0);
    EXPECT_DOUBLE_EQ(dens, 1.0025);
    EXPECT_DOUBLE_EQ(dox, 8.5);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(coralk, 0);
    EXPECT_EQ(pecalc, 1);
    EXPECT_EQ(errchk, 0);
    EXPECT_EQ(idel[0], 1);
    EXPECT_EQ(idaves, 0);
    ASSERT_EQ(nsrest, 17);
    ASSERT_EQ(nmrest, 3);

    double c[12];
    ASSERT_EQ(layout::read(file, kConcentrations, std::span<double>(c, 6)), ReadResult::Ok);
    ASSERT_EQ(layout::read(file, kConcentrations, std::span<double>(c + 6, 6)), ReadResult::Ok);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(near(c[i], doc.concentrations(i + 1))) << i;

    std::int32_t species[17], reactions[3];
    ASSERT_EQ(layout::listRead(file, std::span<std::int32_t>(species)), ReadResult::Ok);
    ASSERT_EQ(layout::listRead(file, std::span<std::int32_t>(reactions)), ReadResult::Ok);
    EXPECT_EQ(species[16], 34);
    EXPECT_EQ(reactions[2], 193);

    struct Expected {
        const char* key;
        std::int32_t index;
        double value;
    };
    const Expected options[] = {{"CONC", 90, 0.04}, {"EROR", 0, 0.001}, {"DELH", 33, -2.75}, {"TABL", 120, 4.5}};
    for (const Expected& e : options) {
        layout::Text<4> key;
        std::int32_t index[5];
        double value[5];
        ASSERT_EQ(layout::read(file, kOption, key, index[0], value[0], index[1], value[1], index[2], value[2], index[3],
                               value[3], index[4], value[4]),
                  ReadResult::Ok);
        EXPECT_EQ(key, e.key);
        EXPECT_EQ(index[0], e.index);
        EXPECT_TRUE(near(value[0], static_cast<float>(e.value))) << e.key;
        if (key == "EROR") {
            EXPECT_TRUE(near(value[1], 0.0001f));
        } else {
            for (int p = 1; p < 5; ++p) EXPECT_EQ(index[p], 0) << e.key;  // the other pairs are skipped
        }
    }
    layout::Text<4> key;
    std::int32_t index[6];
    double value[6];
    ASSERT_EQ(layout::read(file, kLogK, key, index[0], value[0], index[1], value[1], index[2], value[2], index[3],
                           value[3], index[4], value[4], index[5], value[5]),
              ReadResult::Ok);
    EXPECT_EQ(key, "LOGK");
    EXPECT_EQ(index[0], 7);
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(near(value[j], static_cast<float>(j + 1) - 3.5f)) << j;

    ASSERT_EQ(layout::read(file, kOption, key, index[0], value[0]), ReadResult::Ok);
    EXPECT_TRUE(key.blank());  // the end record
    std::string_view rest;
    EXPECT_FALSE(file.next(rest));
}

TEST(ModelReading, ZelkorRunsOnAFileTheEditorWrote) {
    const std::filesystem::path database = support::sourceFile("data/ZELKOR.DAT");
    if (!std::filesystem::exists(database)) GTEST_SKIP() << "no thermochemical database in data/";
    EditorRun edit = runEditor("A\nwater\nRIVER WATER ROUND TRIP\nN\n0\n0\n0\nA\n");
    ASSERT_TRUE(std::filesystem::exists(edit.dir / "water.IN"));
    std::filesystem::copy_file(database, edit.dir / "ZELKOR.DAT");
    support::ProgramRun model = support::runIn(edit.dir, support::binary("zelkor"), "water.IN\n", 60);
    EXPECT_NE(model.status, 124);
    ASSERT_TRUE(std::filesystem::exists(edit.dir / "water.OUT"));
    EXPECT_NE(support::readFile(edit.dir / "water.OUT").find("RIVER WATER ROUND TRIP"), std::string::npos);
}

}  // namespace
