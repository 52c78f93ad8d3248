// SPDX-License-Identifier: MIT
#include "fieldmodels/NumericField.h"
#include "number/Exception.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirelon;

namespace {

// A loaded field that logs its notifications together with the text it shows at that moment.
class NumericFieldTest : public ::testing::Test {
protected:
    // The handler is in place before loading ends, yet the log is still empty when a test body
    // starts, because ending the loading raises nothing.
    void SetUp() override {
        field.SetOnValueChanged([this] { log.push_back(field.Text()); });
        field.EndLoading();
    }
    NumericField field;
    // One entry for each notification, in order, so a test can check both how many there were and
    // what was shown.
    std::vector<std::u16string> log;
};

// 50.00001 is shown as "50", the text already there, so the third write stays silent. The value is
// still stored in full, which means the text and Value() may differ until something commits the
// text again.
TEST_F(NumericFieldTest, WriteNotifiesOnlyWhenTheShownTextChanges) {
    field.SetValue(50.0);
    field.SetValue(50.0);
    field.SetValue(50.00001);
    EXPECT_EQ(log, std::vector<std::u16string>{u"50"});
    EXPECT_EQ(field.Value(), 50.00001);
}

// The write made while loading is not announced later either: EndLoading stays silent. It does
// count as committed, so "3" is the text that later changes are compared with.
TEST_F(NumericFieldTest, NothingIsRaisedWhileLoading) {
    NumericField loading;
    int calls = 0;
    loading.SetOnValueChanged([&] { ++calls; });
    loading.SetValue(3.0);
    loading.EndLoading();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loading.CommittedText(), u"3");
}

// With the minimum at 10 and the maximum at 5, writing 7 ends at 5. That value is at or below the
// one limit and at or above the other, so both marks are set at once.
TEST_F(NumericFieldTest, MaximumWinsWhenLimitsCross) {
    field.SetOptions(eoLimitMin | eoLimitMax);
    field.SetMaxValue(5.0);
    field.SetMinValue(10.0);
    field.SetValue(7.0);
    EXPECT_EQ(field.Value(), 5.0);
    EXPECT_TRUE(field.AtMinimum());
    EXPECT_TRUE(field.AtMaximum());
}

// 33.29999923706055 is 33.3 after a trip through single precision, and it is shown as 33.3.
// Writing a limit commits the shown text again, so the stored value becomes exactly 33.3 although
// no limit is enforced. The text stays the same, hence no notification.
TEST_F(NumericFieldTest, UnenforcedLimitWriteStillRecommitsTheShownNumber) {
    field.SetValue(33.29999923706055);
    log.clear();
    field.SetMinValue(-5.0);
    EXPECT_EQ(field.Value(), 33.3);
    EXPECT_TRUE(log.empty());
}

// Writing 50 calls the handler, which lowers the maximum to 10. That clamps 50 to 10 and calls the
// handler a second time before the first call has returned. The outer write must not put its own
// "50" back as the committed text when it resumes.
TEST_F(NumericFieldTest, RecommitInsideOwnHandlerNotifiesAgain) {
    field.SetOptions(eoLimitMax);
    field.SetMaxValue(100.0);
    int depth = 0;
    field.SetOnValueChanged([&] {
        log.push_back(field.Text());
        // Only the first call moves the limit; the nested one just logs.
        if (depth++ == 0) {
            field.SetMaxValue(10.0); // a partner's handler moving this field's limit
        }
    });
    field.SetValue(50.0);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"50", u"10"}));
    EXPECT_EQ(field.CommittedText(), u"10");
}

// The text is updated before the handler runs, but it becomes the committed text only after the
// handler returns. A throw therefore leaves "7" shown and "0" committed, and entering the same 7
// again still counts as a change and notifies.
TEST_F(NumericFieldTest, FailedCascadeKeepsThePreviousCommittedText) {
    field.SetOnValueChanged([] { throw Exception("refused"); });
    EXPECT_THROW(field.SetValue(7.0), Exception);
    EXPECT_EQ(field.Text(), u"7");
    EXPECT_EQ(field.CommittedText(), u"0");
    field.SetOnValueChanged([this] { log.push_back(field.Text()); });
    field.EditText(u"7");
    field.PressEnter();
    EXPECT_EQ(log, std::vector<std::u16string>{u"7"});
}

struct EditCase {
    const char* name;
    std::u16string text;
    EditState state;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class EditStateTest : public NumericFieldTest, public ::testing::WithParamInterface<EditCase> {};

// Typing changes the text and the state only; the value stays at 12 until a commit.
TEST_P(EditStateTest, EveryTextChangeIsChecked) {
    field.SetValue(12.0);
    field.EditText(GetParam().text);
    EXPECT_EQ(field.State(), GetParam().state);
    EXPECT_EQ(field.Value(), 12.0);
}

// The state is judged against the committed text "12": typing that same text is no edit at all. An
// empty text counts as an edit in progress, not as an error.
INSTANTIATE_TEST_SUITE_P(Typing, EditStateTest,
                         ::testing::Values(EditCase{"committedText", u"12", EditState::esNormal},
                                           EditCase{"otherNumber", u"13", EditState::esEditing},
                                           EditCase{"empty", u"", EditState::esEditing},
                                           EditCase{"invalid", u"1z", EditState::esError}),
                         CaseName());

TEST_F(NumericFieldTest, ErrorStateSelectsInvalidRangeAndRefusesLeaving) {
    field.EditText(u"x12y");
    EXPECT_EQ(field.State(), EditState::esError);
    // 0 and 3 are the positions of x and y, the characters around the valid 12.
    EXPECT_EQ(field.InvalidRange(), (std::pair<std::size_t, std::size_t>{0, 3}));
    EXPECT_FALSE(field.Leave());
    // Enter does not clear the error. Escape does, by bringing back the committed text.
    field.PressEnter();
    EXPECT_EQ(field.State(), EditState::esError);
    field.PressEscape();
    EXPECT_EQ(field.State(), EditState::esNormal);
    EXPECT_EQ(field.Text(), u"0");
    EXPECT_TRUE(log.empty());
}

// "-e" and "-e5" do not put the field in the error state, but they cannot be converted, so the
// exception comes from the conversion. Enter throws as well and leaves the state normal with "-e5"
// still shown, so a normal state does not prove that the text matches the value, which is still 4.
TEST_F(NumericFieldTest, UnconvertibleTextRaisesAtEveryAttemptAndStoresNothing) {
    field.SetValue(4.0);
    EXPECT_THROW(field.EditText(u"-e"), EConvertError);
    EXPECT_EQ(field.State(), EditState::esEditing);
    EXPECT_THROW(field.EditText(u"-e5"), EConvertError);
    EXPECT_THROW(field.PressEnter(), EConvertError);
    EXPECT_EQ(field.State(), EditState::esNormal);
    EXPECT_EQ(field.Text(), u"-e5");
    EXPECT_EQ(field.Value(), 4.0);
}

TEST_F(NumericFieldTest, EnterOnEmptyTextStoresZeroWhileALimitWriteWaits) {
    field.SetValue(5.0);
    field.EditText(u"");
    // Does not commit the text while an edit is open, otherwise the empty text would already have
    // replaced the 5 here.
    field.SetMinValue(1.0);
    EXPECT_EQ(field.State(), EditState::esEditing);
    EXPECT_EQ(field.Value(), 5.0);
    field.PressEnter();
    // The minimum of 1 does not lift this zero, as eoLimitMin is not set.
    EXPECT_EQ(field.Value(), 0.0);
    EXPECT_EQ(field.Text(), u"0");
}

TEST_F(NumericFieldTest, StepsStopAtTheMarksAndReplaceUncommittedText) {
    field.SetOptions(eoLimitMax);
    field.SetMaxValue(2.0);
    field.EditText(u"1.5");
    EXPECT_FALSE(field.UpEnabled());
    // Counts from the committed 0, not from the typed 1.5, so the result is 1 and the typed text
    // is dropped. The step works even though UpEnabled() was false just before.
    field.StepUp();
    EXPECT_EQ(field.Text(), u"1");
    EXPECT_TRUE(field.UpEnabled());
    field.StepUp();
    // The value is already 2, so this step changes nothing and adds no entry to the log.
    field.StepUp();
    EXPECT_EQ(field.Value(), 2.0);
    EXPECT_TRUE(field.AtMaximum());
    EXPECT_FALSE(field.UpEnabled());
    field.StepDown();
    EXPECT_EQ(field.Value(), 1.0);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"1", u"2", u"1"}));
}

// Read-only blocks the steps but not the commit on leaving: the shown text 0.1 is read back and
// replaces 0.10000000149011612. Nothing is logged, because the text is the same before and after.
TEST_F(NumericFieldTest, ReadOnlyFieldIgnoresStepsButRecommitsOnLeaving) {
    field.SetReadOnly(true);
    field.SetEditorEnabled(false);
    field.SetValue(0.10000000149011612);
    log.clear();
    field.StepUp();
    EXPECT_EQ(field.Value(), 0.10000000149011612);
    EXPECT_TRUE(field.Leave());
    EXPECT_EQ(field.Value(), 0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(NumericFieldTest, LimitMarksRaiseOnLimit) {
    int limits = 0;
    field.SetOnLimit([&] { ++limits; });
    field.SetOptions(eoLimitMin);
    field.SetMinValue(1.0); // re-commits 0, which lands at the minimum
    EXPECT_TRUE(field.AtMinimum());
    field.SetValue(3.0);
    EXPECT_FALSE(field.AtMinimum());
    // Two calls fit one for reaching the minimum, when 0 is raised to 1, and one for moving away
    // from it with 3.
    EXPECT_EQ(limits, 2);
}

// INF consists of letters, yet the field can be left and keeps the text. Typing INF again gives
// the normal state because it equals the committed text.
TEST_F(NumericFieldTest, NonFiniteValueSurvivesLeaving) {
    field.SetValue(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(field.Leave());
    EXPECT_EQ(field.State(), EditState::esNormal);
    EXPECT_EQ(field.Text(), u"INF");
    field.EditText(u"INF");
    EXPECT_EQ(field.State(), EditState::esNormal);
}

} // namespace
