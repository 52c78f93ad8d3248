// SPDX-License-Identifier: MIT
#include "number/NumberText.h"
#include "number/Exception.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mirelon;

namespace {
constexpr NumberSeparators kDot{u'.', u','};
constexpr NumberSeparators kComma{u',', u'\u202F'};
const DisplayFormat kFieldFormat = ParseDisplayFormat(u"#0.####");

struct FormatCase {
    const char* name;
    double value;
    std::u16string dotText;
    std::u16string commaText;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, ShowsFourDecimalsAtMost) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, kFieldFormat, kDot), c.dotText);
    EXPECT_EQ(FormatNumber(c.value, kFieldFormat, kComma), c.commaText);
}

INSTANTIATE_TEST_SUITE_P(
    Display, FormatNumberTest,
    ::testing::Values(FormatCase{"zero", 0.0, u"0", u"0"}, FormatCase{"negativeZero", -0.0, u"0", u"0"},
                      FormatCase{"whole", 100.0, u"100", u"100"},
                      FormatCase{"repeating", 33.333333333333336, u"33.3333", u"33,3333"},
                      FormatCase{"negative", -1.1109876556927145, u"-1.111", u"-1,111"},
                      FormatCase{"roundsHalfAway", 0.03125, u"0.0313", u"0,0313"},
                      FormatCase{"carriesIntoUnits", 9.99996, u"10", u"10"},
                      FormatCase{"tinyNegativeShowsZero", -0.00001, u"0", u"0"},
                      FormatCase{"floatWidened", 0.10000000149011612, u"0.1", u"0,1"},
                      FormatCase{"noGrouping", 123456789.5, u"123456789.5", u"123456789,5"},
                      FormatCase{"belowScientific", 1e17, u"100000000000000000", u"100000000000000000"},
                      FormatCase{"scientific", 1.5e20, u"1.5E+20", u"1,5E+20"},
                      FormatCase{"scientificNegative", -1e18, u"-1E+18", u"-1E+18"},
                      FormatCase{"infinity", std::numeric_limits<double>::infinity(), u"INF", u"INF"},
                      FormatCase{"nan", std::numeric_limits<double>::quiet_NaN(), u"NAN", u"NAN"}),
    CaseName());

TEST(DisplayFormatTest, CountsOptionalAndFixedDecimals) {
    EXPECT_EQ(kFieldFormat.minDecimals, 0);
    EXPECT_EQ(kFieldFormat.maxDecimals, 4);
    const DisplayFormat twoFixed = ParseDisplayFormat(u"0.00");
    EXPECT_EQ(FormatNumber(2.5, twoFixed, kDot), u"2.50");
    EXPECT_EQ(FormatNumber(2.0, ParseDisplayFormat(u"#0"), kDot), u"2");
}

struct ReadCase {
    const char* name;
    std::u16string text;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheNumber) {
    const ReadCase& c = GetParam();
    const NumberReading r = ReadNumber(c.text, kDot);
    ASSERT_EQ(r.kind, NumberReading::Kind::Number);
    EXPECT_EQ(r.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadNumberTest,
    ::testing::Values(
        ReadCase{"empty", u"", 0.0}, ReadCase{"plain", u"42", 42.0}, ReadCase{"signOnly", u"-", 0.0},
        ReadCase{"plusSign", u"+7", 7.0}, ReadCase{"decimal", u"-2.5", -2.5},
        ReadCase{"loneSeparator", u".", 0.0}, ReadCase{"leadingSeparator", u".5", 0.5},
        ReadCase{"groups", u"1,234,5.5", 12345.5}, ReadCase{"exponent", u"1.5e3", 1500.0},
        ReadCase{"negativeExponent", u"25E-1", 2.5}, ReadCase{"missingExponentDigits", u"1e", 1.0},
        ReadCase{"exponentSignOnly", u"3e+", 3.0}, ReadCase{"leadingExponent", u"e3", 1000.0},
        ReadCase{"kilo", u"2k", 2000.0}, ReadCase{"milliIsSinglePrecision", u"5m", 0.0050000002374872565},
        ReadCase{"trailingEIsExa", u"1E", static_cast<double>(1e18f)},
        ReadCase{"exponentThenExa", u"1e2E", 100.0 * static_cast<double>(1e18f)},
        ReadCase{"multiplierAlone", u"M", 1e6}, ReadCase{"atto", u"3a", 3.0 * static_cast<double>(1e-18f)},
        ReadCase{"mega", u"1.5M", 1.5e6}, ReadCase{"decimalPrefix", u"!-12.5", -12.5},
        ReadCase{"hexPrefix", u"$fF", 255.0}, ReadCase{"hexEmpty", u"$", 0.0},
        ReadCase{"integerPrefix", u"%-3k", -3000.0}, ReadCase{"binaryPrefix", u"&1011", 11.0},
        ReadCase{"underflowIsZero", u"1e-400", 0.0}),
    CaseName());

struct InvalidCase {
    const char* name;
    std::u16string text;
    std::size_t first;
    std::size_t last;
};

class InvalidCharacterTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidCharacterTest, MarksFirstAndLastInvalidCharacter) {
    const InvalidCase& c = GetParam();
    const NumberReading r = ReadNumber(c.text, kDot);
    ASSERT_EQ(r.kind, NumberReading::Kind::Invalid);
    EXPECT_EQ(r.firstInvalid, c.first);
    EXPECT_EQ(r.lastInvalid, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, InvalidCharacterTest,
    ::testing::Values(InvalidCase{"letter", u"1x2", 1, 1}, InvalidCase{"twoLetters", u"a1b2", 0, 2},
                      InvalidCase{"secondSeparator", u"1.2.3", 3, 3}, InvalidCase{"signInside", u"1-2", 1, 1},
                      InvalidCase{"multiplierInside", u"1k2", 1, 1},
                      InvalidCase{"separatorInExponent", u"1e2.5", 3, 3},
                      InvalidCase{"hexSign", u"$-1", 1, 1}, InvalidCase{"hexExponentNotADigit", u"$1g", 2, 2},
                      InvalidCase{"binaryDigit", u"&102", 3, 3}, InvalidCase{"integerDecimal", u"%1.5", 2, 2},
                      InvalidCase{"integerSmallMultiplier", u"%5m", 2, 2}),
    CaseName());

TEST(ReadNumberLocaleTest, CommaDecimalLocale) {
    EXPECT_EQ(ReadNumber(u"-2,5", kComma).value, -2.5);
    EXPECT_EQ(ReadNumber(u"1\u202F000,25", kComma).value, 1000.25);
    EXPECT_EQ(ReadNumber(u"1.5", kComma).kind, NumberReading::Kind::Invalid);
}

TEST(ReadNumberTest, TextsThatPassTheCheckButDoNotConvert) {
    for (const std::u16string text :
         {u"-e5", u"+E3", u"1e5000", u"1e-5000", u"1e400", u"1e308E", u"-1e309"}) {
        EXPECT_EQ(ReadNumber(text, kDot).kind, NumberReading::Kind::NotConvertible) << ToUtf8(text);
    }
}

TEST(ReadNumberTest, ScientificDisplayReadsBack) {
    for (const double value :
         {1e18, -2.5e30, 1.2345678901234567e25, 1.7976931348623157e308, 5.910681098672632e228}) {
        const std::u16string text = FormatNumber(value, kFieldFormat, kComma);
        const NumberReading r = ReadNumber(text, kComma);
        ASSERT_EQ(r.kind, NumberReading::Kind::Number) << ToUtf8(text);
        EXPECT_EQ(r.value, value);
    }
}

// Every digit a double needs to read back to itself, and no more.
TEST(FullPrecisionTest, ShortestTextThatReadsBack) {
    for (const double value : {0.1, 1.0 / 3, -2.5e-7, 123456789.125, 1e17 + 8, 5e-324, 2.5e30, -0.0}) {
        const std::u16string text = FormatNumber(value, kFullPrecision, kComma);
        const NumberReading r = ReadNumber(text, kComma);
        ASSERT_EQ(r.kind, NumberReading::Kind::Number) << ToUtf8(text);
        EXPECT_EQ(r.value, value) << ToUtf8(text);
    }
    EXPECT_EQ(FormatNumber(0.1, kFullPrecision, kComma), u"0,1");
    EXPECT_EQ(FormatNumber(1.0 / 3, kFullPrecision, kDot), u"0.3333333333333333");
}

// The offset field's rule (both signs, a digit may go in front of one) and the calculator's (a minus
// sign only, nothing in front of it) through the one helper.
constexpr TypedNumberRule kBothSigns{.signs = u"+-", .decimals = true, .digitBeforeSign = true};
constexpr TypedNumberRule kWholeBothSigns{.signs = u"+-", .decimals = false, .digitBeforeSign = true};
constexpr TypedNumberRule kMinusOnly{.signs = u"-", .decimals = true, .digitBeforeSign = false};

struct TypedCase {
    const char* name;
    TypedNumberRule rule;
    char16_t key;
    std::u16string text;
    std::size_t position;
    bool accepted;
};

class TypedCharacterTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacterTest, AcceptsWhatTheRuleAllows) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(AcceptsTypedCharacter(c.key, c.text, c.position, u',', c.rule), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TypedCharacterTest,
    ::testing::Values(TypedCase{"digitBeforeSignBothSigns", kBothSigns, u'7', u"-5", 0, true},
                      TypedCase{"digitBeforeSignMinusOnly", kMinusOnly, u'7', u"-5", 0, false},
                      TypedCase{"digitAfterSignMinusOnly", kMinusOnly, u'7', u"-5", 1, true},
                      TypedCase{"plusFirstBothSigns", kBothSigns, u'+', u"5", 0, true},
                      TypedCase{"plusFirstMinusOnly", kMinusOnly, u'+', u"5", 0, false},
                      TypedCase{"minusAfterPlus", kBothSigns, u'-', u"+5", 0, false},
                      TypedCase{"separatorBeforePlusBothSigns", kBothSigns, u',', u"+5", 0, false},
                      TypedCase{"separatorBeforePlusMinusOnly", kMinusOnly, u',', u"+5", 0, true},
                      TypedCase{"separatorWithoutDecimals", kWholeBothSigns, u',', u"5", 1, false},
                      TypedCase{"pointIsNotTheSeparator", kBothSigns, u'.', u"5", 1, false},
                      TypedCase{"secondSeparator", kMinusOnly, u',', u"1,5", 3, false}),
    CaseName());

// A float reads as the decimal it was made from, not as the binary fraction it holds.
TEST(ShortestDecimalTest, FloatsReadAsTheirShortestDecimal) {
    EXPECT_EQ(ShortestDecimalOf(0.1f), 0.1);
    EXPECT_EQ(ShortestDecimalOf(0.016f), 0.016);
    EXPECT_EQ(ShortestDecimalOf(-3.7f), -3.7);
    EXPECT_EQ(ShortestDecimalOf(16777216.0f), 16777216.0);
    EXPECT_EQ(ShortestDecimalOf(3.4028235e38f), 3.4028235e38);
    EXPECT_EQ(ShortestDecimalOf(std::numeric_limits<float>::infinity()),
              std::numeric_limits<double>::infinity());
}

TEST(ConversionErrorTest, NamesTheText) {
    try {
        ThrowConversionError(u"-e5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'-e5' n'est pas une valeur en virgule flottante correcte");
    }
}

TEST(ToUtf8Test, EncodesNonAscii) {
    EXPECT_EQ(ToUtf8(u"\u00C9chelle \U0001F600"), "\xC3\x89"
                                                  "chelle \xF0\x9F\x98\x80");
}

} // namespace

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::optional<std::u16string> text;
};

class FromUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FromUtf8Test, ReadsOnlyWellFormedUtf8) {
    EXPECT_EQ(FromUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, FromUtf8Test,
                         ::testing::Values(Utf8Case{"ascii", "12.5", u"12.5"},
                                           Utf8Case{"twoBytes", "\xC2\xA0", u"\u00A0"},
                                           Utf8Case{"threeBytes", "\xE2\x80\x8B", u"\u200B"},
                                           Utf8Case{"fourBytes", "\xF3\xA0\x81\x81", u"\U000E0041"},
                                           Utf8Case{"nul", std::string("\0", 1), std::u16string(u"\0", 1)},
                                           Utf8Case{"loneContinuation", "\x80", std::nullopt},
                                           Utf8Case{"overlongSlash", "\xC0\xAF", std::nullopt},
                                           Utf8Case{"overlongThreeBytes", "\xE0\x80\xAF", std::nullopt},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", std::nullopt},
                                           Utf8Case{"beyondUnicode", "\xF4\x90\x80\x80", std::nullopt},
                                           Utf8Case{"cutShort", "5\xE2\x80", std::nullopt},
                                           Utf8Case{"latin1", "caf\xE9", std::nullopt}),
                         CaseName());

} // namespace
