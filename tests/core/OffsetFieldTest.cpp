#include "OffsetField.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelon;

namespace {

class OffsetFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        offset.OnChange = [this] { ++changes; };
        offset.EndLoading();
    }
    OffsetField offset;
    int changes = 0;
};

TEST_F(OffsetFieldTest, StartsAtZeroWithTwoDecimals) {
    EXPECT_EQ(offset.Text(), u"0.00");
    EXPECT_EQ(offset.Value(), 0.0L);
}

TEST_F(OffsetFieldTest, TypedTextIsReadAtExtendedPrecision) {
    offset.TypeText(u"2.5");
    EXPECT_EQ(offset.Value(), 2.5L);
    offset.TypeText(u"0.1");
    EXPECT_EQ(offset.Value(), 0.1L);
    for (const std::u16string text : {u"", u"-", u"+", u".", u"-."}) {
        offset.TypeText(text);
        EXPECT_EQ(offset.Value(), 0.0L);
    }
    EXPECT_EQ(changes, 7);
}

struct KeyCase {
    const char* name;
    char16_t key;
    std::u16string text;
    std::size_t position;
    bool accepted;
};

class OffsetKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OffsetKeyTest, FiltersKeys) {
    OffsetField field;
    const KeyCase& c = GetParam();
    EXPECT_EQ(field.AcceptsCharacter(c.key, c.text, c.position), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(KeyFilter, OffsetKeyTest,
                         ::testing::Values(KeyCase{"digit", u'7', u"12", 1, true},
                                           KeyCase{"letter", u'a', u"12", 2, false},
                                           KeyCase{"separator", u'.', u"12", 1, true},
                                           KeyCase{"secondSeparator", u'.', u"1.2", 3, false},
                                           KeyCase{"separatorBeforeSign", u'.', u"-12", 0, false},
                                           KeyCase{"signFirst", u'-', u"12", 0, true},
                                           KeyCase{"signInside", u'-', u"12", 1, false},
                                           KeyCase{"secondSign", u'+', u"-12", 0, false},
                                           KeyCase{"exponent", u'e', u"1", 1, false}),
                         CaseName());

TEST_F(OffsetFieldTest, StepsClampAndRewriteWithTwoDecimals) {
    offset.TypeText(u"2.3");
    offset.Step(1);
    EXPECT_EQ(offset.Text(), u"3.30");
    offset.TypeText(u"99999999.5");
    offset.Step(1);
    EXPECT_EQ(offset.Text(), u"100000000.00");
    offset.TypeText(u"-");
    offset.Step(-1);
    EXPECT_EQ(offset.Text(), u"-1.00");
}

TEST_F(OffsetFieldTest, LeavingClampsOnlyOutOfRangeValues) {
    offset.TypeText(u"2.5");
    changes = 0;
    offset.Leave();
    EXPECT_EQ(offset.Text(), u"2.5");
    EXPECT_EQ(changes, 0);
    offset.TypeText(u"-200000000");
    EXPECT_EQ(offset.Value(), -200000000.0L);
    offset.Leave();
    EXPECT_EQ(offset.Text(), u"-100000000.00");
    EXPECT_EQ(offset.Value(), -100000000.0L);
}

TEST(OffsetFieldLoadingTest, RaisesNothingBeforeLoadingEnds) {
    OffsetField field(NumberSeparators{u',', u' '});
    int changes = 0;
    field.OnChange = [&] { ++changes; };
    field.Step(1);
    EXPECT_EQ(field.Text(), u"1,00");
    EXPECT_EQ(changes, 0);
}

} // namespace
