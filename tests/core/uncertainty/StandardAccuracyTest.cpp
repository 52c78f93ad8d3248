// SPDX-License-Identifier: MIT
// A standard's accuracy read from the texts of its register fields.
#include "uncertainty/StandardAccuracy.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

// Register texts go in, and either a usable accuracy function or a named problem comes out. The
// table checks problem and function separately, because blank fields yield neither, while a
// malformed field yields a problem without a function. Two plain tests cover the coverage factor
// and the formula that combines it with such a function into a standard uncertainty.
struct FunctionCase {
    const char* name;
    const char16_t* percent;
    const char16_t* constant;
    const char16_t* unit;
    AccuracyProblem problem;
    std::optional<StandardFunction> function;
};

class ReadStandardFunctionTest : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(ReadStandardFunctionTest, ReadsStrictNumbersBlankAsNotSpecified) {
    const FunctionCase& c = GetParam();
    const StandardFunctionReading reading = ReadStandardFunction(c.percent, c.constant, c.unit);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.function, c.function);
}

// A blank number beside a filled one counts as 0.0, and a lone space is blank too. With both
// numbers blank the unit alone specifies nothing, but numbers without a unit are a problem.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadStandardFunctionTest,
    ::testing::Values(
        FunctionCase{"both", u"0.02", u"0.001", u"bar", AccuracyProblem::None,
                     StandardFunction{0.02, 0.001, u"bar"}},
        FunctionCase{"constantBlank", u"0,01", u"", u"mA", AccuracyProblem::None,
                     StandardFunction{0.01, 0.0, u"mA"}},
        FunctionCase{"percentBlank", u" ", u"1e-3", u"V", AccuracyProblem::None,
                     StandardFunction{0.0, 0.001, u"V"}},
        FunctionCase{"blank", u"", u"", u"bar", AccuracyProblem::None, std::nullopt},
        FunctionCase{"negative", u"0.02", u"-0.001", u"bar", AccuracyProblem::Negative, std::nullopt},
        FunctionCase{"notANumber", u"0.02 %", u"", u"bar", AccuracyProblem::NotANumber, std::nullopt},
        FunctionCase{"noUnit", u"0.02", u"0.001", u"", AccuracyProblem::NoUnit, std::nullopt}),
    CaseName());

// Zero has to be refused because the standard uncertainty is divided by this factor.
TEST(ReadCoverageFactorTest, BlankIsTwoAndOnlyPositiveOthers) {
    EXPECT_EQ(ReadCoverageFactor(u"").factor, 2.0);
    EXPECT_EQ(ReadCoverageFactor(u"2,58").factor, 2.58);
    EXPECT_EQ(ReadCoverageFactor(u"0").problem, AccuracyProblem::NotPositive);
    EXPECT_EQ(ReadCoverageFactor(u"-2").problem, AccuracyProblem::NotPositive);
    EXPECT_EQ(ReadCoverageFactor(u"k=2").problem, AccuracyProblem::NotANumber);
}

TEST(StandardUncertaintyTest, IsPercentOfTheMagnitudePlusConstantOverK) {
    // (0.02 / 100 * 5 + 0.001) / 2 = 0.001, and the same for -5
    const StandardFunction input{0.02, 0.001, u"bar"};
    EXPECT_DOUBLE_EQ(StandardUncertainty(input, 5, 2), 0.001);
    // Without the magnitude, -5 would make the percent part -0.001, which cancels the constant and
    // gives 0.
    EXPECT_DOUBLE_EQ(StandardUncertainty(input, -5, 2), 0.001);
}

} // namespace
