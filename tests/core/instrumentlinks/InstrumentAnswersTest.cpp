// SPDX-License-Identifier: MIT
#include "instrumentlinks/InstrumentAnswers.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelon;

namespace {

// Checks the text exchanged with an instrument in both directions. One table fills a value into an
// outgoing command; the others read an answer as a number, tell whether an error queue answer
// means no error, and quote an answer so that it can be shown. The functions share no state, so
// the rows of each table are independent.
struct SourceCase {
    std::string command;
    double value;
    std::string sent;
};

class SourceCommandTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceCommandTest, EveryPlaceholderTakesTheValueReadBackExactly) {
    EXPECT_EQ(SourceCommandText(GetParam().command, GetParam().value), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Commands, SourceCommandTest,
                         ::testing::Values(SourceCase{"SOUR:CURR {valeur}", 12.004, "SOUR:CURR 12.004"},
                                           SourceCase{"SOUR:CURR {valeur}", 0.1, "SOUR:CURR 0.1"},
                                           SourceCase{"SOUR:VOLT {valeur}", 1e-6, "SOUR:VOLT 1e-06"},
                                           SourceCase{"SOUR:CURR {valeur}", -4, "SOUR:CURR -4"},
                                           SourceCase{"SOUR:CURR {valeur}", 4.0000000000000009,
                                                      "SOUR:CURR 4.000000000000001"},
                                           SourceCase{"SOUR {valeur};SOUR? {valeur}", 20, "SOUR 20;SOUR? 20"},
                                           SourceCase{"OUTP ON", 7, "OUTP ON"}));

struct AnswerCase {
    std::string answer;
    // Empty when the answer is not accepted as a number.
    std::optional<double> value;
};

class MeasuredValueTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MeasuredValueTest, OneFiniteDecimalNumber) {
    EXPECT_EQ(MeasuredValue(GetParam().answer), GetParam().value);
}

// Blanks and line ends around the number are allowed, but nothing else may follow it: "1.2 V" is
// refused, not read as 1.2. The decimal sign is the point only. 9.9E37 and 9.91E37 fit easily in a
// double and are still refused, so testing for a finite result is not enough; 1e400 does not fit.
INSTANTIATE_TEST_SUITE_P(
    Answers, MeasuredValueTest,
    ::testing::Values(AnswerCase{"+1.20040000E+01\n", 12.004}, AnswerCase{" -0.5 \r\n", -0.5},
                      AnswerCase{"4", 4.0}, AnswerCase{"-1.5e-3", -0.0015}, AnswerCase{"", std::nullopt},
                      AnswerCase{"\n", std::nullopt}, AnswerCase{"OVLD", std::nullopt},
                      AnswerCase{"12,004", std::nullopt}, AnswerCase{"1.2 V", std::nullopt},
                      AnswerCase{"+-1", std::nullopt}, AnswerCase{"nan", std::nullopt},
                      AnswerCase{"inf", std::nullopt}, AnswerCase{"9.9E+37", std::nullopt},
                      AnswerCase{"-9.9E37", std::nullopt}, AnswerCase{"9.91E37", std::nullopt},
                      AnswerCase{"1e400", std::nullopt}));

struct ErrorQueueCase {
    std::string answer;
    bool noError;
};

class ErrorQueueTest : public ::testing::TestWithParam<ErrorQueueCase> {};

TEST_P(ErrorQueueTest, ZeroBeforeTheCommaOnly) {
    EXPECT_EQ(IsNoErrorAnswer(GetParam().answer), GetParam().noError);
}

// The whole field before the comma has to be zero, with or without a plus sign. Looking for a 0
// alone would accept 10 as well. Without a comma even "0" is not taken as a report of no error.
INSTANTIATE_TEST_SUITE_P(Answers, ErrorQueueTest,
                         ::testing::Values(ErrorQueueCase{"0,\"No error\"\n", true},
                                           ErrorQueueCase{"+0,\"No error\"", true},
                                           ErrorQueueCase{"-222,\"Data out of range\"", false},
                                           ErrorQueueCase{"10,\"Device error\"", false},
                                           ErrorQueueCase{"0", false}, ErrorQueueCase{",\"x\"", false},
                                           ErrorQueueCase{"", false}));

struct QuoteCase {
    std::string answer;
    std::string quoted;
};

class QuotedAnswerTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedAnswerTest, EscapedAndCutToFortyCharacters) {
    EXPECT_EQ(QuotedAnswer(GetParam().answer), GetParam().quoted);
}

// The limit of 40 counts escaped characters. 50 letters become 39 and an ellipsis, 40 together. 36
// letters and \x7F make exactly 40 and stay whole; with 37 they would make 41, and the escape is
// dropped entirely rather than split. Bytes beyond ASCII are escaped one by one.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuotedAnswerTest,
    ::testing::Values(QuoteCase{"OVLD\r\n", "OVLD\\r\\n"},
                      QuoteCase{std::string("\x01") + "abc\t", "\\x01abc\\t"},
                      QuoteCase{"\xC3\xA9", "\\xC3\\xA9"}, QuoteCase{"", ""},
                      QuoteCase{std::string(40, 'a'), std::string(40, 'a')},
                      QuoteCase{std::string(50, 'a'), std::string(39, 'a') + "\u2026"},
                      QuoteCase{std::string(36, 'a') + "\x7f", std::string(36, 'a') + "\\x7F"},
                      QuoteCase{std::string(37, 'a') + "\x7f", std::string(37, 'a') + "\u2026"}));

} // namespace
