// The document's initial values and its reset.
#include <gtest/gtest.h>

#include "input_file/editor_document.h"

namespace {

void expectInitial(const input_file::EditorDocument& d) {
    EXPECT_EQ(d.temperature, 25.0f);
    EXPECT_EQ(d.ph, 7.0f);
    EXPECT_EQ(d.correctedEh, 99.0f);
    EXPECT_EQ(d.uncorrectedEh, 99.0f);
    EXPECT_EQ(d.zobellEmf, 99.0f);
    EXPECT_EQ(d.density, 1.0f);
    EXPECT_EQ(d.dissolvedOxygen, 0.0f);
    EXPECT_EQ(d.concentrationUnits, 9);
    EXPECT_EQ(d.alkalinityOption, 9);
    EXPECT_EQ(d.peSource, 0);
    EXPECT_EQ(d.errorCheckOff, 1);
    EXPECT_EQ(d.activityEquation, 9);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.deletedSections(i), 0);
    EXPECT_EQ(d.speciesListCount, 0);
    EXPECT_EQ(d.saturationListCount, 0);
    EXPECT_EQ(d.convergenceAltered, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.convergenceCriteria(i), 0.001f);
    EXPECT_EQ(d.enthalpyCount, 0);
    EXPECT_EQ(d.logKCount, 0);
    EXPECT_EQ(d.coefficientCount, 0);
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(d.concentrations(i), 0.0f);
    for (int k = 1; k <= 115; ++k) EXPECT_EQ(d.speciesList(k), 0);
    for (int k = 1; k <= 193; ++k) {
        EXPECT_EQ(d.saturationList(k), 0);
        EXPECT_EQ(d.enthalpyReactions(k), 0);
        EXPECT_EQ(d.logKValues(k), 0.0f);
    }
    for (int k = 1; k <= 135; ++k)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(d.coefficients(j, k), 0.0f);
    const int optional[] = {17, 18, 39, 51, 81, 85, 86, 87, 90, 98, 101};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(input_file::kOptionalKeynumbers(i), optional[i - 1]);
    EXPECT_TRUE(d.fileName.blank());
    EXPECT_TRUE(d.title.blank());
    EXPECT_TRUE(d.furtherSamples.empty());
    EXPECT_FALSE(d.editingExisting);
}

TEST(EditorDocument, StartsAtItsInitialValues) { expectInitial(input_file::EditorDocument{}); }

TEST(EditorDocument, ResetForgetsEverythingOfTheLastFile) {
    input_file::EditorDocument d;
    d.temperature = 12;
    d.concentrationUnits = 2;
    d.deletedSections(3) = 1;
    d.speciesListCount = 4;
    d.speciesList(115) = 9;
    d.saturationList(193) = 9;
    d.coefficients(6, 135) = 1;
    d.convergenceCriteria(5) = 0.5f;
    d.concentrations(23) = 3;
    d.fileName.set("old.IN");
    d.title.set("old");
    d.furtherSamples = "OLD SAMPLE\n";
    d.editingExisting = true;
    d.enthalpyCount = 3;
    d.logKCount = 2;
    d.coefficientCount = 1;
    input_file::reset(d);
    expectInitial(d);
}

}  // namespace
