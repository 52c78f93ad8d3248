#include "ErrorText.h"

#include <gtest/gtest.h>

namespace {

struct FullStopCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, AppendsFullStopAboveTheFullStop) {
    EXPECT_EQ(mirelon::ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    FullStopRule, ErrorBoxTextTest,
    ::testing::Values(FullStopCase{"Axis Minimum Value must be <= Maximum", "Axis Minimum Value must be <= Maximum."},
                      FullStopCase{"code 42", "code 42."}, FullStopCase{"Attention:", "Attention:."},
                      FullStopCase{"Vraiment?", "Vraiment?."}, FullStopCase{"Termin\xC3\xA9", "Termin\xC3\xA9."},
                      FullStopCase{"Done.", "Done."}, FullStopCase{"Stop!", "Stop!"},
                      FullStopCase{"(note)", "(note)"}, FullStopCase{"a,", "a,"}, FullStopCase{"a-", "a-"},
                      FullStopCase{"'quoted'", "'quoted'"}, FullStopCase{"trailing ", "trailing "},
                      FullStopCase{"", ""}));

} // namespace
