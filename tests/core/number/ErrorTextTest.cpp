// SPDX-License-Identifier: MIT
#include "number/ErrorText.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct FullStopCase {
    const char* name;
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, AppendsFullStopAboveTheFullStop) {
    EXPECT_EQ(mirelon::ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    FullStopRule, ErrorBoxTextTest,
    ::testing::Values(
        FullStopCase{"letter", "Axis Minimum Value must be <= Maximum",
                     "Axis Minimum Value must be <= Maximum."},
        FullStopCase{"digit", "code 42", "code 42."}, FullStopCase{"colon", "Attention:", "Attention:."},
        FullStopCase{"questionMark", "Vraiment?", "Vraiment?."},
        FullStopCase{"accentedLetter", "Termin\xC3\xA9", "Termin\xC3\xA9."},
        FullStopCase{"fullStop", "Done.", "Done."}, FullStopCase{"exclamationMark", "Stop!", "Stop!"},
        FullStopCase{"closingParenthesis", "(note)", "(note)"}, FullStopCase{"comma", "a,", "a,"},
        FullStopCase{"hyphen", "a-", "a-"}, FullStopCase{"quote", "'quoted'", "'quoted'"},
        FullStopCase{"space", "trailing ", "trailing "}, FullStopCase{"empty", "", ""}),
    CaseName());

} // namespace
