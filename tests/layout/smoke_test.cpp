#include <gtest/gtest.h>

#include "layout/io.h"

TEST(StringSource, DropsCarriageReturnAndStepsBack) {
    layout::StringSource src("AB\r\nCD\n");
    std::string_view r;
    ASSERT_TRUE(src.next(r));
    EXPECT_EQ(r, "AB");
    src.backspace();
    ASSERT_TRUE(src.next(r));
    EXPECT_EQ(r, "AB");
    ASSERT_TRUE(src.next(r));
    EXPECT_EQ(r, "CD");
    EXPECT_FALSE(src.next(r));
}
