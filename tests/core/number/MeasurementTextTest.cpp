// SPDX-License-Identifier: MIT
#include "number/MeasurementText.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mirelon;

namespace {

using enum MeasurementProblem;

struct MeasurementCase {
    const char* name;
    std::u16string text;
    MeasurementProblem problem;
    double value; // when the problem is None
};

class ReadMeasurementTest : public ::testing::TestWithParam<MeasurementCase> {};

TEST_P(ReadMeasurementTest, ReadsOnlyPlainNumbers) {
    const MeasurementCase& c = GetParam();
    const MeasurementReading reading = ReadMeasurement(c.text);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.IsNumber(), c.problem == None);
    if (c.problem == None) {
        EXPECT_EQ(reading.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadMeasurementTest,
    ::testing::Values(
        MeasurementCase{"whole", u"126", None, 126}, MeasurementCase{"decimalPoint", u"62.5", None, 62.5},
        // A comma is the decimal point whatever the locale, never a group separator.
        MeasurementCase{"decimalComma", u"50,5", None, 50.5},
        MeasurementCase{"commaTolerance", u"0,3", None, 0.3},
        MeasurementCase{"commaBeforeThreeDigits", u"1,000", None, 1},
        MeasurementCase{"plusSign", u"+0.3", None, 0.3}, MeasurementCase{"minusSign", u"-99.4", None, -99.4},
        MeasurementCase{"negativeZero", u"-0", None, -0.0}, MeasurementCase{"leadingPoint", u".5", None, 0.5},
        MeasurementCase{"trailingComma", u"5,", None, 5}, MeasurementCase{"exponent", u"6.25e1", None, 62.5},
        MeasurementCase{"signedExponent", u"1,5E-3", None, 0.0015},
        MeasurementCase{"largestDouble", u"-1,7976931348623157E+308", None,
                        -std::numeric_limits<double>::max()},
        MeasurementCase{"manyDigits", u"123456789012.3456", None, 123456789012.3456},
        MeasurementCase{"nearestDouble", u"0.1", None, 0.1},
        // What a paste brings around a number is not part of it.
        MeasurementCase{"spacesAround", u" 86.5 ", None, 86.5},
        MeasurementCase{"noBreakSpaceAfter", u"70.9\u00A0", None, 70.9},
        MeasurementCase{"lineEndAfter", u"100.1\n", None, 100.1},
        MeasurementCase{"windowsLineEndAfter", u"100,1\r\n", None, 100.1},
        MeasurementCase{"tabAndIdeographicSpace", u"\t\u3000-2\u2003", None, -2},
        MeasurementCase{"trailingSpace", u"12 ", None, 12}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ReadMeasurementTest,
    ::testing::Values(MeasurementCase{"empty", u"", Empty, 0}, MeasurementCase{"plus", u"+", LoneSign, 0},
                      MeasurementCase{"minus", u"-", LoneSign, 0},
                      MeasurementCase{"comma", u",", LoneSeparator, 0},
                      MeasurementCase{"point", u".", LoneSeparator, 0},
                      MeasurementCase{"signedComma", u"-,", LoneSeparator, 0},
                      MeasurementCase{"twoPoints", u"62.5.1", SecondSeparator, 0},
                      MeasurementCase{"groupedWithComma", u"1,000.5", SecondSeparator, 0},
                      MeasurementCase{"groupedWithSpace", u"1 000", GroupSeparator, 0},
                      MeasurementCase{"groupedWithNarrowSpace", u"1\u202F000,5", GroupSeparator, 0},
                      MeasurementCase{"groupedWithApostrophe", u"1'000", GroupSeparator, 0},
                      MeasurementCase{"kilo", u"1k", MultiplierLetter, 0},
                      MeasurementCase{"milli", u"126000m", MultiplierLetter, 0},
                      MeasurementCase{"letterAlone", u"k", MultiplierLetter, 0},
                      MeasurementCase{"exaAfterNumber", u"5E", MultiplierLetter, 0},
                      MeasurementCase{"hexadecimal", u"$7D", BasePrefix, 0},
                      MeasurementCase{"hexadecimalLetter", u"$k", BasePrefix, 0},
                      MeasurementCase{"binary", u"&101", BasePrefix, 0},
                      MeasurementCase{"decimalPrefix", u"!12", BasePrefix, 0},
                      MeasurementCase{"percentPrefix", u"%101", Percent, 0},
                      MeasurementCase{"percentAfter", u"0.5%", Percent, 0},
                      MeasurementCase{"beyondRange", u"1e5000", BeyondRange, 0},
                      MeasurementCase{"belowRange", u"1e-5000", BeyondRange, 0},
                      MeasurementCase{"manyNines", std::u16string(400, u'9'), BeyondRange, 0},
                      MeasurementCase{"word", u"abc", NotANumber, 0},
                      MeasurementCase{"nan", u"NaN", NotANumber, 0},
                      MeasurementCase{"infinity", u"inf", NotANumber, 0},
                      MeasurementCase{"exponentAlone", u"e5", NotANumber, 0},
                      MeasurementCase{"signBeforeExponent", u"-e5", NotANumber, 0},
                      MeasurementCase{"exponentWithoutDigits", u"5e", NotANumber, 0},
                      MeasurementCase{"twoSigns", u"+-5", NotANumber, 0},
                      MeasurementCase{"onlySpaces", u" \u00A0\n", Empty, 0},
                      MeasurementCase{"zeroWidthSpaceBefore", u"\u200B50.3", InvisibleCharacter, 0},
                      MeasurementCase{"byteOrderMark", u"\uFEFF50.3", InvisibleCharacter, 0},
                      MeasurementCase{"directionOverride", u"\u202E3.05", InvisibleCharacter, 0},
                      MeasurementCase{"lineEndInside", u"50\n3", InvisibleCharacter, 0},
                      MeasurementCase{"nulAfter", std::u16string(u"50\0", 3), InvisibleCharacter, 0},
                      MeasurementCase{"escapeInside", u"5\u001B[0m", InvisibleCharacter, 0},
                      MeasurementCase{"tagCharacter", u"5\U000E0041", InvisibleCharacter, 0},
                      MeasurementCase{"formula", u"=1+1", NotANumber, 0},
                      MeasurementCase{"fullWidthDigits", u"\uFF11\uFF12", NotANumber, 0},
                      MeasurementCase{"minusSignCharacter", u"\u22125", NotANumber, 0}),
    CaseName());

struct ReasonCase {
    const char* name;
    std::u16string text;
    std::u16string reason;
};

class ProblemTextTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ProblemTextTest, NamesTheFault) {
    EXPECT_EQ(ProblemText(ReadMeasurement(GetParam().text)), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ProblemTextTest,
    ::testing::Values(ReasonCase{"zeroWidthSpace", u"\u200B50.3", u"caractère invisible U+200B"},
                      ReasonCase{"firstOfTwo", u"5\u2066\u00AD", u"caractère invisible U+2066"},
                      ReasonCase{"nul",
                                 std::u16string(u"\0"
                                                u"1",
                                                2),
                                 u"caractère invisible U+0000"},
                      ReasonCase{"beyondTheBasicPlane", u"1\U000E007F", u"caractère invisible U+E007F"},
                      ReasonCase{"loneSign", u" + ", u"signe sans chiffres"},
                      ReasonCase{"number", u"1", u""}),
    CaseName());

struct KeptCase {
    const char* name;
    std::u16string text;
    std::optional<std::u16string> kept;
};

class MeasurementTextToKeepTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(MeasurementTextToKeepTest, KeepsNoInvisibleCharacter) {
    EXPECT_EQ(MeasurementTextToKeep(GetParam().text), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Texts, MeasurementTextToKeepTest,
                         ::testing::Values(KeptCase{"spacesAround", u" 86.5 ", u"86.5"},
                                           KeptCase{"noBreakSpaceAndLineEnd", u"70.9\u00A0\r\n", u"70.9"},
                                           KeptCase{"notANumberKeptAsTyped", u" 1k", u"1k"},
                                           KeptCase{"zeroWidthSpace", u"\u200B50.3", std::nullopt},
                                           KeptCase{"directionOverride", u"12\u202E", std::nullopt},
                                           KeptCase{"escape", u"\u001B[31m5", std::nullopt}),
                         CaseName());

} // namespace
