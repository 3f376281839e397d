// The keynumber lists and alteration tables: find, delete and append.
#include <gtest/gtest.h>

#include <vector>

#include "input_file/editor_document.h"
#include "melvo/responses.h"

namespace {

using input_file::EditorDocument;

struct FindCase {
    std::vector<std::int32_t> entries;
    std::int32_t keynumber;
    bool found;
    bool error;
    std::int32_t position;  // after the call
};

TEST(FindKeynumber, TableOfCases) {
    const FindCase cases[] = {
        {{}, -5, false, false, 0},  // empty list: nothing found, no error
        {{}, 500, false, false, 0},
        {{10, 20, 30}, 20, true, false, 2},
        {{10, 20, 30}, 10, true, false, 1},
        {{10, 20, 30}, 30, true, false, 3},
        {{10, 20, 20}, 20, true, false, 2},   // the first equal entry
        {{10, 20, 30}, 40, false, false, 3},  // not found: position still holds the count
        {{10, 20, 30}, 0, false, true, 3},
        {{10, 20, 30}, 116, false, true, 3},  // above the largest species keynumber
        {{10, 20, 30}, 115, false, false, 3},
    };
    for (const FindCase& c : cases) {
        EditorDocument doc;
        for (std::size_t i = 0; i < c.entries.size(); ++i) doc.speciesList(static_cast<int>(i) + 1) = c.entries[i];
        std::int32_t position = static_cast<std::int32_t>(c.entries.size());
        bool found = !c.found, error = !c.error;
        melvo::findKeynumber(doc.speciesList.span(), 115, position, c.keynumber, found, error);
        SCOPED_TRACE(c.keynumber);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(position, c.position);
    }
}

TEST(FindKeynumber, EntriesBeyondTheCountAreNotSearched) {
    EditorDocument doc;
    doc.saturationList(1) = 5;
    doc.saturationList(2) = 6;  // left over from an earlier list
    std::int32_t position = 1;
    bool found = true, error = true;
    melvo::findKeynumber(doc.saturationList.span(), 193, position, 6, found, error);
    EXPECT_FALSE(found);
    EXPECT_FALSE(error);
}

TEST(DeleteEntries, KeynumberValueAndRowMoveDownAndClearTheLast) {
    EditorDocument doc;
    doc.enthalpyReactions(1) = 10;
    doc.enthalpyReactions(2) = 20;
    doc.enthalpyReactions(3) = 30;
    doc.enthalpyValues(1) = 1.5f;
    doc.enthalpyValues(2) = 2.5f;
    doc.enthalpyValues(3) = 3.5f;
    std::int32_t count = 3;
    melvo::deleteKeynumber(doc.enthalpyReactions.span(), 193, count, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(doc.enthalpyReactions(1), 10);
    EXPECT_EQ(doc.enthalpyReactions(2), 30);
    EXPECT_EQ(doc.enthalpyReactions(3), 0);
    count = 3;
    melvo::deleteValue(doc.enthalpyValues.span(), 193, count, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(doc.enthalpyValues(1), 2.5f);
    EXPECT_EQ(doc.enthalpyValues(2), 3.5f);
    EXPECT_EQ(doc.enthalpyValues(3), 0.0f);

    for (int j = 1; j <= 6; ++j) {
        doc.coefficients(j, 1) = static_cast<float>(j);
        doc.coefficients(j, 2) = static_cast<float>(10 + j);
    }
    count = 2;
    melvo::deleteRow(doc.coefficients.span(), 135, 6, count, 1);
    EXPECT_EQ(count, 1);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(doc.coefficients(j, 1), static_cast<float>(10 + j));
        EXPECT_EQ(doc.coefficients(j, 2), 0.0f);
    }
}

TEST(DeleteEntries, LastEntryOfAFullList) {
    EditorDocument doc;
    for (int k = 1; k <= 115; ++k) doc.speciesList(k) = k;
    std::int32_t count = 115;
    melvo::deleteKeynumber(doc.speciesList.span(), 115, count, 115);
    EXPECT_EQ(count, 114);
    EXPECT_EQ(doc.speciesList(114), 114);
    EXPECT_EQ(doc.speciesList(115), 0);
}

struct AppendCase {
    std::int32_t largest, capacity, countBefore, keynumber;
    bool error;
};

TEST(AppendKeynumber, TableOfCases) {
    const AppendCase cases[] = {
        {115, 115, 0, 1, false},     {115, 115, 3, 115, false}, {115, 115, 3, 116, true},
        {115, 115, 3, 0, true},      {115, 115, 3, -2, true},   {193, 193, 193, 5, true},  // full saturation list
        {193, 135, 135, 193, true},  // 136th coefficient alteration: full although in range
        {193, 135, 134, 193, false},
    };
    for (const AppendCase& c : cases) {
        EditorDocument doc;
        std::int32_t count = c.countBefore;
        bool error = !c.error;
        melvo::appendKeynumber(doc.saturationList.span(), c.largest, c.capacity, count, c.keynumber, error);
        SCOPED_TRACE(testing::Message() << c.capacity << " " << c.countBefore << " " << c.keynumber);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(count, c.error ? c.countBefore : c.countBefore + 1);
        if (!c.error) {
            EXPECT_EQ(doc.saturationList(count), c.keynumber);
        } else if (c.countBefore < 193) {
            EXPECT_EQ(doc.saturationList(c.countBefore + 1), 0);
        }
    }
}

TEST(AppendValueAndRow, FillUpToCapacityThenRefuse) {
    EditorDocument doc;
    std::int32_t count = 192;
    bool error = true;
    melvo::appendValue(doc.logKValues.span(), 193, count, -4.25f, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(count, 193);
    EXPECT_EQ(doc.logKValues(193), -4.25f);
    melvo::appendValue(doc.logKValues.span(), 193, count, 1.0f, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(count, 193);

    const float row[6] = {1, 2, 3, 4, 5, 6};
    count = 134;
    melvo::appendRow(doc.coefficients.span(), 135, 6, count, row, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(count, 135);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(doc.coefficients(j, 135), static_cast<float>(j));
    melvo::appendRow(doc.coefficients.span(), 135, 6, count, row, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(count, 135);
}

// How a menu adds an alteration: keynumber and value land at the same index
// of a shared count.
TEST(AppendValueAndRow, SharedCountProtocol) {
    EditorDocument doc;
    bool error = false;
    for (std::int32_t reaction : {12, 40}) {
        melvo::appendKeynumber(doc.enthalpyReactions.span(), 193, 193, doc.enthalpyCount, reaction, error);
        ASSERT_FALSE(error);
        --doc.enthalpyCount;
        melvo::appendValue(doc.enthalpyValues.span(), 193, doc.enthalpyCount, static_cast<float>(reaction) / 4, error);
        ASSERT_FALSE(error);
    }
    EXPECT_EQ(doc.enthalpyCount, 2);
    EXPECT_EQ(doc.enthalpyReactions(2), 40);
    EXPECT_EQ(doc.enthalpyValues(2), 10.0f);
}

}  // namespace
