// SPDX-License-Identifier: MIT
#include "instrumentlinks/LinkFields.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirelon;

namespace {

// Checks the rules for what may be typed to reach an instrument: a host, a port, a register
// address and a command. Each function judges a single text by itself, with no connection
// involved. The accept-or-refuse rows serve both hosts and commands, while ports and registers
// share a table that gives two expected results for the same text.
struct TextCase {
    std::string text;
    bool accepted;
};

class HostTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostTest, NameOrDottedAddress) {
    EXPECT_EQ(IsValidHost(GetParam().text), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, HostTest,
    ::testing::Values(TextCase{"localhost", true}, TextCase{"127.0.0.1", true},
                      TextCase{"calib-01.lab.example", true}, TextCase{"255.255.255.255", true},
                      TextCase{std::string(63, 'a') + ".example", true}, TextCase{"", false},
                      TextCase{"256.1.1.1", false}, TextCase{"1.2.3", false}, TextCase{"1.2.3.4.5", false},
                      TextCase{"10.0.0.010", false}, TextCase{"-bad.example", false}, TextCase{"bad-", false},
                      TextCase{"a..b", false}, TextCase{"host name", false}, TextCase{"\xC3\xA9talon", false},
                      TextCase{std::string(64, 'a'), false}, TextCase{"host;rm", false}));

// Both results are optional, empty meaning refused. They differ only for "0", which is a valid
// register address but not a valid port.
struct NumberCase {
    std::string text;
    std::optional<int> port;
    std::optional<int> registerAddress;
};

class PortAndRegisterTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PortAndRegisterTest, PlainDigitsInRange) {
    EXPECT_EQ(ParsePort(GetParam().text), GetParam().port);
    EXPECT_EQ(ParseRegister(GetParam().text), GetParam().registerAddress);
}

// Only digits are accepted, so signs, inner blanks and hexadecimal are refused even where the
// number would be in range. 65535 is the highest value for both.
INSTANTIATE_TEST_SUITE_P(Numbers, PortAndRegisterTest,
                         ::testing::Values(NumberCase{"0", std::nullopt, 0}, NumberCase{"1", 1, 1},
                                           NumberCase{"502", 502, 502}, NumberCase{"5025", 5025, 5025},
                                           NumberCase{"65535", 65535, 65535},
                                           NumberCase{"65536", std::nullopt, std::nullopt},
                                           NumberCase{"123456", std::nullopt, std::nullopt},
                                           NumberCase{"", std::nullopt, std::nullopt},
                                           NumberCase{"-1", std::nullopt, std::nullopt},
                                           NumberCase{"+5", std::nullopt, std::nullopt},
                                           NumberCase{"50 25", std::nullopt, std::nullopt},
                                           NumberCase{"0x1F", std::nullopt, std::nullopt}));

class CommandTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CommandTest, PrintableAsciiOnly) {
    EXPECT_EQ(IsPrintableCommand(GetParam().text), GetParam().accepted);
}

// A line break inside a command would let one field send two commands, as in the row where
// SOUR:CURR 0 follows MEAS?. The braces of the placeholder are ordinary printable characters and
// pass. The last row gives its length, 6, because the string would otherwise end at the NUL and be
// a plain "MEAS".
INSTANTIATE_TEST_SUITE_P(Commands, CommandTest,
                         ::testing::Values(TextCase{"MEAS:CURR:DC?", true},
                                           TextCase{"SOUR:CURR {valeur}", true}, TextCase{"*IDN?", true},
                                           TextCase{"", false}, TextCase{"MEAS?\nSOUR:CURR 0", false},
                                           TextCase{"MEAS?\r", false}, TextCase{"MEAS\t?", false},
                                           TextCase{"MESURE \xC3\xA9", false},
                                           TextCase{std::string("MEAS\0?", 6), false}));

} // namespace
