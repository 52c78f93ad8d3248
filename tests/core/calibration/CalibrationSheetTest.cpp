// SPDX-License-Identifier: MIT
#include "calibration/CalibrationSheet.h"
#include "calibration/SheetOutput.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr NumberSeparators kDot{u'.', u','};
constexpr NumberSeparators kComma{u',', u'\u202f'};
constexpr Scales kMilliampToBar{4, 20, 0, 250};

std::vector<std::u16string> Column(const CalibrationSheet& sheet, SheetColumn column) {
    std::vector<std::u16string> texts;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        texts.push_back(sheet.Cell(row, column).text);
    }
    return texts;
}

std::vector<CellMark> Marks(const CalibrationSheet& sheet, SheetColumn column) {
    std::vector<CellMark> marks;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        marks.push_back(sheet.Cell(row, column).mark);
    }
    return marks;
}

void TypeColumn(CalibrationSheet& sheet, SheetColumn column, const std::vector<std::u16string>& texts) {
    for (std::size_t row = 0; row < texts.size(); ++row) {
        sheet.SetCellText(row, column, texts[row]);
    }
}

// A 5-point check of a 4-20 mA to 0-250 bar transmitter: one reading fails as found, all pass as left.
class MilliampToBarSheet : public ::testing::Test {
protected:
    CalibrationSheet sheet{kMilliampToBar, kDot};

    void TypeReadings() {
        TypeColumn(sheet, SheetColumn::ReadingBefore, {u"0.3", u"62", u"126", u"187.5", u"251.5"});
        TypeColumn(sheet, SheetColumn::ReadingAfter, {u"0.1", u"62.6", u"124.9", u"187.25", u"250.2"});
    }
};

TEST_F(MilliampToBarSheet, StartsOnTheSetPoints) {
    EXPECT_EQ(Column(sheet, SheetColumn::Percent),
              (std::vector<std::u16string>{u"0", u"25", u"50", u"75", u"100"}));
    EXPECT_EQ(Column(sheet, SheetColumn::Applied),
              (std::vector<std::u16string>{u"4", u"8", u"12", u"16", u"20"}));
    EXPECT_EQ(Column(sheet, SheetColumn::Expected),
              (std::vector<std::u16string>{u"0", u"62.5", u"125", u"187.5", u"250"}));
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorBefore), std::vector<std::u16string>(5));
    EXPECT_EQ(sheet.ToleranceText(), u"0.5");
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before));
}

// Left as found: the as-left column shows the as-found readings and is judged on them; the as-left
// texts typed before come back when the instrument is said adjusted again.
TEST_F(MilliampToBarSheet, WithoutAdjustmentTheAsLeftReadingsAreTheAsFoundOnes) {
    TypeReadings();
    sheet.SetWithoutAdjustment(true);
    EXPECT_EQ(Column(sheet, SheetColumn::ReadingAfter), Column(sheet, SheetColumn::ReadingBefore));
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorAfter), Column(sheet, SheetColumn::ErrorBefore));
    EXPECT_FALSE(sheet.IsEditableAt(SheetColumn::ReadingAfter));
    sheet.SetCellText(0, SheetColumn::ReadingAfter, u"9");
    EXPECT_EQ(sheet.Cell(0, SheetColumn::ReadingAfter).text, u"0.3");
    EXPECT_EQ(sheet.PhaseVerdict(Phase::After)->largestError, 0.6);
    sheet.SetWithoutAdjustment(false);
    EXPECT_EQ(Column(sheet, SheetColumn::ReadingAfter),
              (std::vector<std::u16string>{u"0.1", u"62.6", u"124.9", u"187.25", u"250.2"}));
}

// This as-found error minus the previous check's as-left error at the same point, as shown; blank
// without a previous check, where either error is missing, or on another loop.
TEST_F(MilliampToBarSheet, DriftFromThePreviousAsLeftErrors) {
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"0.3", u"62", u"", u"187.5", u"251.5"});
    EXPECT_EQ(Column(sheet, SheetColumn::Drift), std::vector<std::u16string>(5));
    const std::vector<SetPoint> points = SetPoints(CheckPoints::Five, false);
    CheckErrors previous{kMilliampToBar, u"mA", u"bar", {}};
    for (std::optional<double> error : {std::optional(0.04), std::optional(-0.2), std::optional(0.1),
                                        std::optional<double>(), std::optional(0.08)}) {
        previous.points.push_back({points[previous.points.size()], error});
    }
    sheet.SetUnits(u"mA", u"bar");
    sheet.SetDriftReference(previous);
    EXPECT_EQ(Column(sheet, SheetColumn::Drift),
              (std::vector<std::u16string>{u"+0.08", u"0.00", u"", u"", u"+0.52"}));
    sheet.SetUnits(u"mA", u"psi");
    EXPECT_EQ(Column(sheet, SheetColumn::Drift), std::vector<std::u16string>(5));
}

TEST_F(MilliampToBarSheet, ErrorsMarksAndVerdicts) {
    TypeReadings();
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorBefore),
              (std::vector<std::u16string>{u"+0.12", u"-0.20", u"+0.40", u"0.00", u"+0.60"}));
    EXPECT_EQ(Marks(sheet, SheetColumn::ErrorBefore),
              (std::vector<CellMark>{CellMark::None, CellMark::None, CellMark::None, CellMark::None,
                                     CellMark::OutOfTolerance}));
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorAfter),
              (std::vector<std::u16string>{u"+0.04", u"+0.04", u"-0.04", u"-0.10", u"+0.08"}));
    const std::optional<Verdict> before = sheet.PhaseVerdict(Phase::Before);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->largestError, 0.6);
    EXPECT_FALSE(before->conforming);
    const std::optional<Verdict> after = sheet.PhaseVerdict(Phase::After);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->largestError, -0.1);
    EXPECT_TRUE(after->conforming);
}

TEST_F(MilliampToBarSheet, WiderToleranceClearsTheMarkAndAnInvalidOneJudgesNothing) {
    TypeReadings();
    sheet.SetToleranceText(u"1");
    EXPECT_EQ(sheet.Cell(4, SheetColumn::ErrorBefore).mark, CellMark::None);
    EXPECT_TRUE(sheet.PhaseVerdict(Phase::Before)->conforming);
    for (const char16_t* tolerance : {u"abc", u"-0.5", u""}) {
        sheet.SetToleranceText(tolerance);
        EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before));
        EXPECT_EQ(sheet.Cell(4, SheetColumn::ErrorBefore).text, u"+0.60");
        EXPECT_EQ(sheet.Cell(4, SheetColumn::ErrorBefore).mark, CellMark::None);
    }
}

TEST_F(MilliampToBarSheet, AnEditedAppliedInputMovesTheExpectedOutput) {
    sheet.SetCellText(2, SheetColumn::Applied, u"12.08");
    sheet.SetCellText(2, SheetColumn::ReadingBefore, u"126.25");
    EXPECT_EQ(sheet.Cell(2, SheetColumn::Expected).text, u"126.25");
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).text, u"0.00");
}

// A record's numbers: sign, digits, one decimal point as "," or "." whatever the locale, exponent.
TEST_F(MilliampToBarSheet, CellsReadOnlyTheRecordsNumberSyntax) {
    // A multiplier letter, a hexadecimal prefix and a lone sign are not numbers; an exponent is.
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"300m", u"6.25e1", u"$7D", u"+", u"0.25k"});
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorBefore),
              (std::vector<std::u16string>{u"invalide", u"0.00", u"invalide", u"invalide", u"invalide"}));
    EXPECT_EQ(Marks(sheet, SheetColumn::ReadingBefore),
              (std::vector<CellMark>{CellMark::Invalid, CellMark::None, CellMark::Invalid, CellMark::Invalid,
                                     CellMark::Invalid}));
    EXPECT_EQ(sheet.Cell(3, SheetColumn::ReadingBefore).reason, u"signe sans chiffres");
    EXPECT_EQ(sheet.Cell(4, SheetColumn::ErrorBefore).reason, u"lettre de multiple non admise");
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before));
}

struct SlipCase {
    const char* name;
    std::u16string reading; // at 25 %, where 62.5 is expected
    std::u16string error;
    std::u16string_view reason;
};

class TypingSlipTest : public ::testing::TestWithParam<SlipCase> {};

// Typed as a technician might slip, under a locale whose group separator is a comma: never a number
// other than the one typed.
TEST_P(TypingSlipTest, IsReadAsTypedOrMarkedWithItsReason) {
    CalibrationSheet sheet(kMilliampToBar, kDot);
    sheet.SetCellText(1, SheetColumn::ReadingBefore, GetParam().reading);
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ErrorBefore).text, GetParam().error);
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ReadingBefore).reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, TypingSlipTest,
    ::testing::Values(
        SlipCase{"decimalComma", u"62,75", u"+0.10", u""},
        SlipCase{"loneSign", u"+", u"invalide", u"signe sans chiffres"},
        SlipCase{"loneComma", u",", u"invalide", u"séparateur décimal sans chiffres"},
        SlipCase{"kilo", u"1k", u"invalide", u"lettre de multiple non admise"},
        SlipCase{"percentPrefix", u"%101", u"invalide", u"« % » non admis"},
        SlipCase{"hexadecimalLetter", u"$k", u"invalide", u"préfixe de base non admis"},
        SlipCase{"grouped", u"1,062.5", u"invalide", u"plus d'un séparateur décimal"},
        // Pasted from a spreadsheet or a message: what surrounds the number is no part of it,
        // and what cannot be seen is named.
        SlipCase{"spacesAround", u" 62.75 ", u"+0.10", u""},
        SlipCase{"noBreakSpaceAfter", u"62.75\u00A0", u"+0.10", u""},
        SlipCase{"lineEndAfter", u"62.75\n", u"+0.10", u""},
        SlipCase{"zeroWidthSpaceBefore", u"\u200B62.75", u"invalide", u"caractère invisible U+200B"},
        SlipCase{"directionOverride", u"62.7\u202E5", u"invalide", u"caractère invisible U+202E"}),
    CaseName());

TEST(CalibrationSheetTest, ACommaToleranceHoldsWhateverTheLocale) {
    CalibrationSheet sheet(kMilliampToBar, kDot);
    sheet.SetCellText(2, SheetColumn::ReadingBefore, u"126");
    sheet.SetToleranceText(u"0,3");
    EXPECT_EQ(sheet.Tolerance(), 0.3);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).mark, CellMark::OutOfTolerance);
    sheet.SetCellText(1, SheetColumn::ReadingBefore, u"50,5");
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ErrorBefore).text, u"-4.80");
}

struct ToleranceCase {
    const char* name;
    std::u16string text;
    std::u16string_view reason;
};

class InvalidToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(InvalidToleranceTest, JudgesNothingAndSaysWhy) {
    CalibrationSheet sheet(kMilliampToBar, kDot);
    sheet.SetToleranceText(GetParam().text);
    EXPECT_FALSE(sheet.Tolerance());
    EXPECT_EQ(sheet.ToleranceCell().mark, CellMark::Invalid);
    EXPECT_EQ(sheet.ToleranceCell().text, GetParam().text);
    EXPECT_EQ(sheet.ToleranceCell().reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, InvalidToleranceTest,
    ::testing::Values(ToleranceCase{"percent", u"0.5%", u"« % » non admis"},
                      ToleranceCase{"negative", u"-0.5", u"tolérance négative"},
                      ToleranceCase{"multiplier", u"500m", u"lettre de multiple non admise"},
                      ToleranceCase{"loneSeparator", u".", u"séparateur décimal sans chiffres"},
                      ToleranceCase{"empty", u"", u""}),
    CaseName());

TEST_F(MilliampToBarSheet, OtherPointsKeepTheReadingsOfThePointsThatRemain) {
    TypeReadings();
    sheet.SetPoints(CheckPoints::Eleven, true);
    ASSERT_EQ(sheet.RowCount(), 21u);
    EXPECT_EQ(sheet.Cell(5, SheetColumn::ReadingBefore).text, u"126");
    EXPECT_EQ(sheet.Cell(10, SheetColumn::ReadingAfter).text, u"250.2");
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ReadingBefore).text, u"");
    EXPECT_EQ(sheet.Cell(11, SheetColumn::Percent).text, u"90 ↓");
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before));
    sheet.SetPoints(CheckPoints::Five, false);
    EXPECT_EQ(Column(sheet, SheetColumn::ReadingBefore),
              (std::vector<std::u16string>{u"0.3", u"62", u"126", u"187.5", u"251.5"}));
}

TEST_F(MilliampToBarSheet, NewScalesPutAppliedInputsBackOnTheSetPointsAndKeepReadings) {
    TypeReadings();
    sheet.SetCellText(1, SheetColumn::Applied, u"8.1");
    sheet.SetScales({0, 10, 0, 100});
    EXPECT_EQ(Column(sheet, SheetColumn::Applied),
              (std::vector<std::u16string>{u"0", u"2.5", u"5", u"7.5", u"10"}));
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ReadingBefore).text, u"126");
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).text, u"+76.00");
}

TEST_F(MilliampToBarSheet, NewScalesCanKeepTheTypedAppliedInputs) {
    sheet.SetCellText(0, SheetColumn::Applied, u"4"); // its set point's own text
    EXPECT_FALSE(sheet.HasTypedInputs());
    sheet.SetCellText(1, SheetColumn::Applied, u"8.1");
    sheet.SetPoints(CheckPoints::Eleven, false); // 25 % is set aside, with its typed input
    EXPECT_TRUE(sheet.HasTypedInputs());
    sheet.SetScales({0, 10, 0, 100}, CalibrationSheet::TypedInputs::Keep);
    sheet.SetPoints(CheckPoints::Five, false);
    EXPECT_EQ(Column(sheet, SheetColumn::Applied),
              (std::vector<std::u16string>{u"0", u"8.1", u"5", u"7.5", u"10"}));
    EXPECT_EQ(sheet.Cell(1, SheetColumn::Expected).text, u"81");
    sheet.SetScales(kMilliampToBar, CalibrationSheet::TypedInputs::Replace);
    EXPECT_FALSE(sheet.HasTypedInputs());
    EXPECT_EQ(sheet.Cell(1, SheetColumn::Applied).text, u"8");
}

TEST(CalibrationSheetTest, NegativeOutputScale) {
    CalibrationSheet sheet({4, 20, -100, 0}, kDot);
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"-99.4", u"-75", u"-50.3", u"-25.1", u"0.45"});
    EXPECT_EQ(Column(sheet, SheetColumn::Expected),
              (std::vector<std::u16string>{u"-100", u"-75", u"-50", u"-25", u"0"}));
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorBefore),
              (std::vector<std::u16string>{u"+0.60", u"0.00", u"-0.30", u"-0.10", u"+0.45"}));
    EXPECT_EQ(sheet.PhaseVerdict(Phase::Before)->largestError, 0.6);
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before)->conforming);
}

// 0.02 mA off on a 16 mA span is 0.125 % exactly: shown +0.13, and judged as shown at the edge of
// a 0.12 % tolerance.
TEST(CalibrationSheetTest, HalfwayErrorsRoundAwayFromZeroAndAreJudgedAsShown) {
    CalibrationSheet sheet({0, 100, 4, 20}, kComma);
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"4", u"8,02", u"12.02", u"15,98", u"20"});
    EXPECT_EQ(Column(sheet, SheetColumn::ErrorBefore),
              (std::vector<std::u16string>{u"0,00", u"+0,13", u"+0,13", u"-0,13", u"0,00"}));
    sheet.SetToleranceText(u"0,12");
    EXPECT_EQ(Marks(sheet, SheetColumn::ErrorBefore),
              (std::vector<CellMark>{CellMark::None, CellMark::OutOfTolerance, CellMark::OutOfTolerance,
                                     CellMark::OutOfTolerance, CellMark::None}));
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before)->conforming);
    sheet.SetToleranceText(u"0.13");
    EXPECT_TRUE(sheet.PhaseVerdict(Phase::Before)->conforming);
    EXPECT_EQ(sheet.PhaseVerdict(Phase::Before)->largestError, 0.13);
}

TEST(CalibrationSheetTest, DecimalCommaLocale) {
    CalibrationSheet sheet(kMilliampToBar, kComma);
    EXPECT_EQ(sheet.ToleranceText(), u"0,5");
    EXPECT_EQ(sheet.Cell(1, SheetColumn::Expected).text, u"62,5");
    sheet.SetCellText(1, SheetColumn::ReadingBefore, u"62,75");
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ErrorBefore).text, u"+0,10");
    sheet.SetToleranceText(u"0,05");
    EXPECT_EQ(sheet.Cell(1, SheetColumn::ErrorBefore).mark, CellMark::OutOfTolerance);
}

struct HostileCase {
    const char* name;
    std::u16string text;
};

class HostileReadingTest : public ::testing::TestWithParam<HostileCase> {};

// Never a guess: the text stays as typed, its cell is marked and nothing is judged.
TEST_P(HostileReadingTest, MarksTheCellInvalidAndKeepsTheText) {
    CalibrationSheet sheet(kMilliampToBar, kDot);
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"0", u"62.5", u"125", u"187.5", u"250"});
    sheet.SetCellText(2, SheetColumn::ReadingBefore, GetParam().text);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ReadingBefore).text, GetParam().text);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ReadingBefore).mark, CellMark::Invalid);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).mark, CellMark::Invalid);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).text, u"invalide");
    EXPECT_FALSE(sheet.PhaseVerdict(Phase::Before));

    sheet.SetCellText(2, SheetColumn::Applied, GetParam().text);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::Applied).mark, CellMark::Invalid);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::Expected).text, u"invalide");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileReadingTest,
    ::testing::Values(
        HostileCase{"word", u"abc"}, HostileCase{"twoDecimalPoints", u"62.5.1"},
        HostileCase{"exponentBeyondRange", u"1e5000"}, HostileCase{"signBeforeExponent", u"-e5"},
        HostileCase{"beyondDoubleRange", std::u16string(400, u'9')}, HostileCase{"notANumberWord", u"NaN"},
        HostileCase{"infinityWord", u"inf"}, HostileCase{"fullWidthDigits", u"\uFF11\uFF12"},
        HostileCase{"nulCharacter", std::u16string(1, u'\0')}, HostileCase{"formula", u"=1+1"},
        HostileCase{"loneSurrogate", std::u16string(1, u'\xD800')}, HostileCase{"hexWithSign", u"$-7D"}),
    CaseName());

} // namespace

// A Pt100 temperature transmitter, 0 to 150 °C to 4 to 20 mA: the calibrator sources the
// resistance of each set point (IEC 60751, worked by hand), the output stays linear in temperature.
TEST(CalibrationSheetTest, ASensorInputShowsTheSignalToInject) {
    CalibrationSheet sheet({0, 150, 4, 20}, kDot);
    EXPECT_EQ(sheet.Columns().size(), std::size_t{8});
    sheet.SetTransfer({TransferKind::Sensor, 0, SensorType::Pt100});
    const std::vector<SheetColumn> columns = sheet.Columns();
    ASSERT_EQ(columns.size(), std::size_t{9});
    EXPECT_EQ(columns[2], SheetColumn::Signal);
    EXPECT_EQ(sheet.ColumnHeader(SheetColumn::Signal), u"Signal à injecter (Ω)");
    EXPECT_EQ(Column(sheet, SheetColumn::Signal),
              (std::vector<std::u16string>{u"100", u"114.5749", u"128.9874", u"143.2375", u"157.3251"}));
    EXPECT_EQ(Column(sheet, SheetColumn::Expected),
              (std::vector<std::u16string>{u"4", u"8", u"12", u"16", u"20"}));
    sheet.SetCellText(4, SheetColumn::Applied, u"900");
    EXPECT_EQ(sheet.Cell(4, SheetColumn::Signal).mark, CellMark::Invalid);
}

// A flow transmitter, 0 to 250 mbar to 4 to 20 mA: 4 + 16 √(v ÷ 250), and no signal column.
TEST(CalibrationSheetTest, ASquareRootInstrumentExpectsTheSquareRoot) {
    CalibrationSheet sheet({0, 250, 4, 20}, kDot);
    sheet.SetTransfer({TransferKind::SquareRoot});
    EXPECT_EQ(sheet.Columns().size(), std::size_t{8});
    EXPECT_EQ(Column(sheet, SheetColumn::Expected),
              (std::vector<std::u16string>{u"4", u"12", u"15.3137", u"17.8564", u"20"}));
    EXPECT_EQ(SheetOutputOf(sheet).header.size(), std::size_t{8});
}

namespace {

// The records' worked example: 0-10 bar on 4-20 mA, 0.25 % of span, the standard setting the input
// to 0.02 % + 0.001 bar and reading the output to 0.01 % + 0.0015 mA at k = 2.
CalibrationSheet SpecifiedSheet(DecisionRule rule, std::u16string_view outputUnit = u"mA") {
    CalibrationSheet sheet({0, 10, 4, 20}, kDot);
    sheet.SetUnits(u"bar", u"mA");
    sheet.SetToleranceText(u"0.25");
    sheet.SetUncertainty(StandardAccuracy{StandardFunction{0.02, 0.001, u"bar"},
                                          StandardFunction{0.01, 0.0015, std::u16string(outputUnit)}, 2.0},
                         rule);
    TypeColumn(sheet, SheetColumn::ReadingBefore, {u"4.000", u"8.000", u"12.004", u"16.000", u"20.000"});
    return sheet;
}

} // namespace

// U% at 50 % is 0.0264172, shown 0.027; at 0 %, u_in 0.0008 mA, u_out 0.00095 mA and u_res give
// U% 0.0159 shown 0.016; at 100 %, 0.0373 shown 0.038, so the TUR is 0.25 / 0.038 = 6.58, shown 6.6.
TEST(CalibrationSheetTest, ASpecifiedStandardGivesEachPointsUncertainty) {
    CalibrationSheet sheet = SpecifiedSheet(DecisionRule::Simple);
    const std::vector<SheetColumn> columns = sheet.Columns();
    ASSERT_EQ(columns.size(), std::size_t{10});
    EXPECT_EQ(columns[5], SheetColumn::UncertaintyBefore);
    EXPECT_EQ(columns[9], SheetColumn::UncertaintyAfter);
    EXPECT_EQ(sheet.ColumnHeader(SheetColumn::UncertaintyBefore), u"U (%)");
    EXPECT_EQ(Column(sheet, SheetColumn::UncertaintyBefore),
              (std::vector<std::u16string>{u"0.016", u"0.022", u"0.027", u"0.032", u"0.038"}));
    EXPECT_EQ(Column(sheet, SheetColumn::UncertaintyAfter), std::vector<std::u16string>(5));
    EXPECT_EQ(sheet.PhaseRatio(Phase::Before), std::optional(6.6));
    EXPECT_EQ(sheet.PhaseRatio(Phase::After), std::nullopt);
    // A reading typed to two decimals reads coarser: u_out = (0.0012 + 0.0015) / 2 = 0.00135 mA,
    // u_res = 0.01 / (2 sqrt 3) = 0.00288675 mA, u_c = 0.00356592 mA, U% = 0.0445740 shown 0.045.
    sheet.SetCellText(2, SheetColumn::ReadingBefore, u"12.00");
    EXPECT_EQ(sheet.Cell(2, SheetColumn::UncertaintyBefore).text, u"0.045");
    // Left as found, the as-left phase repeats the as-found U.
    sheet.SetWithoutAdjustment(true);
    EXPECT_EQ(sheet.Cell(2, SheetColumn::UncertaintyAfter).text, u"0.045");
}

// +0.24 % at 50 % (12.0384): within T = 0.25, beyond T - U% = 0.223. +0.26 % (12.0416) lies within
// T + U% = 0.277. Each rule's verdict, the error's mark and the phase's word.
struct RuleCase {
    const char* name;
    DecisionRule rule;
    std::u16string_view reading;
    bool marked;
    std::u16string_view word;
};

class SheetRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SheetRuleTest, TheRuleDecidesTheVerdictAndTheMark) {
    const RuleCase& c = GetParam();
    CalibrationSheet sheet = SpecifiedSheet(c.rule);
    sheet.SetCellText(2, SheetColumn::ReadingBefore, std::u16string(c.reading));
    EXPECT_EQ(sheet.Cell(2, SheetColumn::ErrorBefore).mark,
              c.marked ? CellMark::OutOfTolerance : CellMark::None);
    EXPECT_EQ(sheet.PhaseVerdict(Phase::Before)->conforming, !c.marked);
    EXPECT_EQ(SheetOutputOf(sheet).before.word, c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SheetRuleTest,
    ::testing::Values(
        RuleCase{"simpleWithin", DecisionRule::Simple, u"12.0384", false, u"CONFORME"},
        RuleCase{"simpleBeyond", DecisionRule::Simple, u"12.0416", true, u"NON CONFORME"},
        RuleCase{"guardBandWithinTolerance", DecisionRule::GuardBand, u"12.0384", true, u"NON CONFORME"},
        RuleCase{"guardBandWithinGuard", DecisionRule::GuardBand, u"12.004", false, u"CONFORME"},
        RuleCase{"nonBinaryWithinTolerance", DecisionRule::NonBinary, u"12.0384", false,
                 u"CONFORME SOUS RÉSERVE"},
        RuleCase{"nonBinaryWithinWidenedTolerance", DecisionRule::NonBinary, u"12.0416", true,
                 u"NON CONFORME SOUS RÉSERVE"}),
    CaseName());

// A standard reading volts on a milliamp output gives no U: the columns stay, empty, with the note,
// and the rule falls back to simple acceptance.
TEST(CalibrationSheetTest, AUnitMismatchGivesNoUncertainty) {
    CalibrationSheet sheet = SpecifiedSheet(DecisionRule::GuardBand, u"V");
    EXPECT_TRUE(sheet.ShowsUncertainty());
    EXPECT_EQ(Column(sheet, SheetColumn::UncertaintyBefore), std::vector<std::u16string>(5));
    EXPECT_EQ(sheet.UncertaintyNote(),
              u"incertitude non calculée : unité de l'étalon (V) différente de celle de l'instrument (mA)");
    sheet.SetCellText(2, SheetColumn::ReadingBefore, u"12.0384");
    EXPECT_TRUE(sheet.PhaseVerdict(Phase::Before)->conforming);
    EXPECT_EQ(sheet.PhaseRatio(Phase::Before), std::nullopt);
    sheet.SetUncertainty(std::nullopt, DecisionRule::GuardBand);
    EXPECT_FALSE(sheet.ShowsUncertainty());
    EXPECT_EQ(sheet.Columns().size(), std::size_t{8});
}
