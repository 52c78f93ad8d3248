// SPDX-License-Identifier: MIT
// What the sheet would lose if the program ended now: every text a user typed, and nothing else.
#include "calibration/CalibrationSheet.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mirelon;

namespace {

// Builds a new calibration sheet for each case, applies the case's edits and checks whether the
// sheet says it holds typed texts. The edits travel as a function inside the test parameter, so a
// single test body serves all cases and a new case needs just a name, its edits and the expected
// answer. Nothing is shared between cases except the separators and the scales, 4 to 20 in and 0
// to 250 out.
constexpr NumberSeparators kDot{u'.', u','};
constexpr Scales kMilliampToBar{4, 20, 0, 250};

struct TypedCase {
    const char* name;
    std::function<void(CalibrationSheet&)> use;
    bool holdsTypedTexts;
};

class SheetTypedTextsTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SheetTypedTextsTest, CountsWhatWasTyped) {
    CalibrationSheet sheet(kMilliampToBar, kDot);
    GetParam().use(sheet);
    EXPECT_EQ(sheet.HoldsTypedTexts(), GetParam().holdsTypedTexts);
}

// Row 1 is the 25 % point, whose applied input is 4 + 0.25 * 16 = 8. Typing 8.1 there moves it and
// counts, while typing 8 leaves it at its set point and does not.
INSTANTIATE_TEST_SUITE_P(
    Uses, SheetTypedTextsTest,
    ::testing::Values(
        TypedCase{"fresh", [](CalibrationSheet&) {}, false},
        TypedCase{"readingBefore",
                  [](CalibrationSheet& s) { s.SetCellText(2, SheetColumn::ReadingBefore, u"125"); }, true},
        TypedCase{"readingAfter",
                  [](CalibrationSheet& s) { s.SetCellText(4, SheetColumn::ReadingAfter, u"x"); }, true},
        TypedCase{"appliedInputMoved",
                  [](CalibrationSheet& s) { s.SetCellText(1, SheetColumn::Applied, u"8.1"); }, true},
        TypedCase{"appliedInputTypedAsItsSetPoint",
                  [](CalibrationSheet& s) { s.SetCellText(1, SheetColumn::Applied, u"8"); }, false},
        TypedCase{"tag", [](CalibrationSheet& s) { s.SetTag(u"PT-101"); }, true},
        TypedCase{"readingErasedAgain",
                  [](CalibrationSheet& s) {
                      // The answer depends on what the sheet holds now, not on whether an edit
                      // ever took place.
                      s.SetCellText(0, SheetColumn::ReadingBefore, u"0");
                      s.SetCellText(0, SheetColumn::ReadingBefore, u"");
                  },
                  false},
        TypedCase{"otherPointsAndScales",
                  [](CalibrationSheet& s) {
                      // Settings are no typed texts, even when they change the rows and the values
                      // on them.
                      s.SetPoints(CheckPoints::Eleven, true);
                      s.SetScales({0, 10, 0, 100});
                  },
                  false},
        TypedCase{"readingOfARowSetAside",
                  [](CalibrationSheet& s) {
                      s.SetCellText(1, SheetColumn::ReadingBefore, u"62.5"); // the 25 % point
                      // Changing the points must not hide a reading from the answer, although its
                      // row is set aside.
                      s.SetPoints(CheckPoints::Eleven, false);
                  },
                  true}),
    CaseName());

} // namespace
