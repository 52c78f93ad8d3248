// SPDX-License-Identifier: MIT
#include "copies/StructuredText.h"

#include "CaseName.h"
#include "number/RoundTripText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace mirelon;

namespace {

struct LiteralCase {
    const char* name;
    double value;
    const char* literal;
};

class IecRealLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(IecRealLiteralTest, WritesShortestLiteralThatReadsBack) {
    const LiteralCase& c = GetParam();
    const std::string literal = IecRealLiteral(c.value);
    EXPECT_EQ(literal, c.literal);
    // Without its parentheses the literal is a C number too: it must read back to the same double.
    std::string number = literal;
    if (number.front() == '(') {
        number = number.substr(1, number.size() - 2);
    }
    EXPECT_EQ(std::strtod(number.c_str(), nullptr), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, IecRealLiteralTest,
    ::testing::Values(
        LiteralCase{"integer", 4, "4.0"}, LiteralCase{"zero", 0, "0.0"},
        LiteralCase{"negative", -10, "(-10.0)"}, LiteralCase{"fraction", 0.1, "0.1"},
        LiteralCase{"negativeFraction", -0.001, "(-0.001)"}, LiteralCase{"converterCounts", 27648, "27648.0"},
        LiteralCase{"hundredThousandStaysPlain", 100000, "100000.0"},
        LiteralCase{"longestPlain", 1234567890123456, "1234567890123456.0"},
        LiteralCase{"smallestPlain", 0.00001, "0.00001"}, LiteralCase{"microExponent", 1e-6, "1.0E-6"},
        LiteralCase{"wide", 2.5e20, "2.5E+20"}, LiteralCase{"firstScientific", 1e16, "1.0E+16"},
        LiteralCase{"negativeScientific", -3.25e-9, "(-3.25E-9)"},
        LiteralCase{"thirdNeedsSeventeenDigits", 1.0 / 3, "0.3333333333333333"},
        LiteralCase{"largestDouble", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        LiteralCase{"smallestSubnormal", std::numeric_limits<double>::denorm_min(), "5.0E-324"}),
    CaseName());

TEST(IecRealLiteralTest, NonFiniteValuesBecomeTheNearestLiteral) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(IecRealLiteral(infinity), "1.7976931348623157E+308");
    EXPECT_EQ(IecRealLiteral(-infinity), "(-1.7976931348623157E+308)");
    EXPECT_EQ(IecRealLiteral(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

struct FormulaCase {
    const char* name;
    ScaleSnapshot scales;
    const char* formula;
};

class StructuredTextFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(StructuredTextFormulaTest, WritesOneAssignment) {
    EXPECT_EQ(StructuredTextFormula(GetParam().scales), GetParam().formula);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, StructuredTextFormulaTest,
    ::testing::Values(
        FormulaCase{"currentLoopToPercent",
                    {.scales = {4, 20, 0, 100}},
                    "Sortie := (Entree - 4.0) * (100.0 - 0.0) / (20.0 - 4.0) + 0.0;"},
        FormulaCase{
            "negativeBoundsWithOffset",
            {.scales = {-27648, 27648, -10, 10}, .offset = 2.5L},
            "Sortie := (Entree - (-27648.0)) * (10.0 - (-10.0)) / (27648.0 - (-27648.0)) + (-10.0) + 2.5;"},
        FormulaCase{"negativeOffset",
                    {.scales = {0, 10, 0, 1e-6}, .offset = -0.25L},
                    "Sortie := (Entree - 0.0) * (1.0E-6 - 0.0) / (10.0 - 0.0) + 0.0 + (-0.25);"},
        FormulaCase{"wideScale",
                    {.scales = {-1e20, 2.5e20, 0.5, 4095}},
                    "Sortie := (Entree - (-1.0E+20)) * (4095.0 - 0.5) / (2.5E+20 - (-1.0E+20)) + 0.5;"}),
    CaseName());

TEST(RoundTripTextTest, UsesTheLocaleDecimalSeparator) {
    EXPECT_EQ(RoundTripText(-1.1, {u',', u'.'}), u"-1,1");
    EXPECT_EQ(RoundTripText(1e-6, {u',', u'.'}), u"1e-06");
    EXPECT_EQ(RoundTripText(100000, {u',', u'.'}), u"100000");
    EXPECT_EQ(RoundTripText(-std::numeric_limits<double>::infinity(), {u',', u'.'}), u"-inf");
}

} // namespace
