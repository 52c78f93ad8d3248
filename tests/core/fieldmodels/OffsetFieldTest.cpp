// SPDX-License-Identifier: MIT
#include "fieldmodels/OffsetField.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace mirelon;

namespace {

// Drives an OffsetField the way a user would, by typing, stepping and leaving, and checks its
// text, its value and how often it reports a change. Typed text is kept as it is, even out of
// range; a step, or leaving with a value beyond ±100000000, clamps and rewrites it with two
// decimals. The fixture supplies a loaded field and a change counter, which many tests reset after
// typing so that only the action under test is counted. The key filter and the loading phase are
// tested on fields of their own.
class OffsetFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        offset.SetOnChange([this] { ++changes; });
        offset.EndLoading();
    }
    OffsetField offset;
    int changes = 0;
};

TEST_F(OffsetFieldTest, StartsAtZeroWithTwoDecimals) {
    EXPECT_EQ(offset.Text(), u"0.00");
    EXPECT_EQ(offset.Value(), 0.0L);
}

// Compares with long double literals. Where long double is wider than double, 0.1L differs from
// 0.1, so reading the text through a double would fail here.
TEST_F(OffsetFieldTest, TypedTextIsReadAtExtendedPrecision) {
    offset.TypeText(u"2.5");
    EXPECT_EQ(offset.Value(), 2.5L);
    offset.TypeText(u"0.1");
    EXPECT_EQ(offset.Value(), 0.1L);
    // Beginnings of a number read as zero instead of failing, since they occur while a user is
    // still typing.
    for (const std::u16string text : {u"", u"-", u"+", u".", u"-."}) {
        offset.TypeText(text);
        EXPECT_EQ(offset.Value(), 0.0L);
    }
    // Two numbers and five unfinished texts make seven changes; one more would mean that ending
    // the loading had raised one too.
    EXPECT_EQ(changes, 7);
}

struct KeyCase {
    const char* name;
    char16_t key;
    std::u16string text;
    // Index in the text where the key would be inserted; 0 is before the first character.
    std::size_t position;
    bool accepted;
};

class OffsetKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The answer depends on the text and position passed in, not on what the field holds, so a new
// field that is still loading will do.
TEST_P(OffsetKeyTest, FiltersKeys) {
    OffsetField field;
    const KeyCase& c = GetParam();
    EXPECT_EQ(field.AcceptsCharacter(c.key, c.text, c.position), c.accepted);
}

// The position matters as much as the key: a minus is taken at 0 in "12" but not at 1. In "-12"
// nothing may go before the sign, neither a separator nor another sign. The exponent letter is
// refused, so numbers are typed in plain decimal notation only.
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

// 2.3 + 1 is rewritten as 3.30. 99999999.5 + 1 would be 100000000.5 and is cut to the maximum. A
// lone minus counts as zero, so one step down gives -1.00.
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

// Leaving with a value in range does not even reformat: "2.5" stays as typed, without a second
// decimal. Typing never clamps, so Value() can be out of range until the field is left or stepped.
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

struct ChangeCase {
    const char* name;
    std::u16string typed;
    int step; // 0: leave the field
    std::u16string after;
    // Changes raised by the step or by leaving, without those raised by typing.
    int changes;
};

class OffsetChangeTest : public OffsetFieldTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OffsetChangeTest, RaisesOnChangeOnlyWhenTheTextChanges) {
    const ChangeCase& c = GetParam();
    offset.TypeText(c.typed);
    // Typing raises a change of its own, which must not be counted.
    changes = 0;
    if (c.step == 0) {
        offset.Leave();
    } else {
        offset.Step(c.step);
    }
    EXPECT_EQ(offset.Text(), c.after);
    EXPECT_EQ(changes, c.changes);
}

// What counts is the text, not the number: stepping up from "100000000" keeps the value but adds
// ".00", which is one change. The same step from "100000000.00" raises none.
INSTANTIATE_TEST_SUITE_P(
    Limits, OffsetChangeTest,
    ::testing::Values(ChangeCase{"upAtTheMaximum", u"100000000.00", 1, u"100000000.00", 0},
                      ChangeCase{"downAtTheMinimum", u"-100000000.00", -1, u"-100000000.00", 0},
                      ChangeCase{"upOnTheMaximumTypedWithoutDecimals", u"100000000", 1, u"100000000.00", 1},
                      ChangeCase{"downFromTheMaximum", u"100000000.00", -1, u"99999999.00", 1},
                      ChangeCase{"leaveAboveTheMaximum", u"100000000.01", 0, u"100000000.00", 1},
                      ChangeCase{"leaveAtTheMaximum", u"100000000.00", 0, u"100000000.00", 0}),
    CaseName());

TEST_F(OffsetFieldTest, StepsHeldAtALimitRaiseNothing) {
    offset.TypeText(u"99999998.5");
    changes = 0;
    for (int i = 0; i < 4; ++i) {
        offset.Step(1);
    }
    EXPECT_EQ(offset.Text(), u"100000000.00");
    // The steps give 99999999.50, then 100000000.00 after clamping; the third and fourth find the
    // text already there.
    EXPECT_EQ(changes, 2);
}

struct BeyondCase {
    const char* name;
    std::size_t nines;
    // 0 stands for no sign at all.
    char16_t sign;
    int step; // 0: leave the field
    std::u16string clamped;
};

class OffsetBeyondRangeTest : public OffsetFieldTest, public ::testing::WithParamInterface<BeyondCase> {};

// Nines enough to pass the double range, and enough to pass the extended one.
TEST_P(OffsetBeyondRangeTest, CountsAsBeyondTheLimit) {
    const BeyondCase& c = GetParam();
    std::u16string text(c.nines, u'9');
    if (c.sign != 0) {
        text.insert(text.begin(), c.sign);
    }
    offset.TypeText(text);
    // A value above the largest double shows that the text was not cut to the double range on
    // reading. The negative rows are negated first, so one comparison serves both signs.
    const long double beyondDoubles = std::numeric_limits<double>::max();
    EXPECT_GT(c.sign == u'-' ? -offset.Value() : offset.Value(), beyondDoubles);
    changes = 0;
    if (c.step == 0) {
        offset.Leave();
    } else {
        offset.Step(c.step);
    }
    EXPECT_EQ(offset.Text(), c.clamped);
    EXPECT_EQ(changes, 1);
}

// One step back from such a value is still far outside the range. Stepping down from 5000 nines
// therefore ends at the maximum itself and not at 99999999.00, and the negative rows mirror this.
INSTANTIATE_TEST_SUITE_P(Nines, OffsetBeyondRangeTest,
                         ::testing::Values(BeyondCase{"leave400", 400, 0, 0, u"100000000.00"},
                                           BeyondCase{"leave5000", 5000, 0, 0, u"100000000.00"},
                                           BeyondCase{"leaveNegative5000", 5000, u'-', 0, u"-100000000.00"},
                                           BeyondCase{"leavePlusSigned5000", 5000, u'+', 0, u"100000000.00"},
                                           BeyondCase{"stepDown5000", 5000, 0, -1, u"100000000.00"},
                                           BeyondCase{"stepUpNegative400", 400, u'-', 1, u"-100000000.00"},
                                           BeyondCase{"stepUpNegative5000", 5000, u'-', 1, u"-100000000.00"}),
                         CaseName());

// The text stands for 1e-5001, too small even for an 80-bit long double, and must read as zero
// rather than fail.
TEST_F(OffsetFieldTest, FractionBelowTheExtendedRangeReadsAsZero) {
    offset.TypeText(u"0." + std::u16string(5000, u'0') + u"1");
    EXPECT_EQ(offset.Value(), 0.0L);
}

// EndLoading is never called, so the step changes the text but raises nothing. The comma passed to
// the constructor is used when the text is written.
TEST(OffsetFieldLoadingTest, RaisesNothingBeforeLoadingEnds) {
    OffsetField field(NumberSeparators{u',', u' '});
    int changes = 0;
    field.SetOnChange([&] { ++changes; });
    field.Step(1);
    EXPECT_EQ(field.Text(), u"1,00");
    EXPECT_EQ(changes, 0);
}

} // namespace
