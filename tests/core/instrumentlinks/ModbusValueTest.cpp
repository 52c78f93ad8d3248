// SPDX-License-Identifier: MIT
#include "instrumentlinks/ModbusValue.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirelon;

namespace {

// Decodes Modbus register words into a number and scales it as raw × factor + offset. The rows
// cover signed and unsigned 16-bit values and 32-bit floats with either word first. Each also
// checks that the encoding asks for as many registers as the row has words.
struct RegisterCase {
    RegisterEncoding encoding;
    // In the order they are read from the device. The same 0xFFFF is -1 when signed, giving -1 ×
    // 0.1 - 5 = -5.1, and 65535 when unsigned, giving 655.35 with a factor of 0.01.
    std::vector<std::uint16_t> words;
    double factor;
    double offset;
    double value;
};

class ModbusValueTest : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(ModbusValueTest, RawTimesFactorPlusOffset) {
    const RegisterCase& row = GetParam();
    EXPECT_EQ(RegisterCount(row.encoding), static_cast<int>(row.words.size()));
    // Allows a few units in the last place, as factors such as 0.1 have no exact double.
    EXPECT_DOUBLE_EQ(ScaledRegisterValue(row.encoding, row.words, row.factor, row.offset), row.value);
}

// 12.5f is 0x41480000 and -1.5f is 0xBFC00000.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ModbusValueTest,
    ::testing::Values(RegisterCase{RegisterEncoding::SignedInt16, {0xFFFF}, 0.1, -5, -5.1},
                      RegisterCase{RegisterEncoding::SignedInt16, {0x8000}, 1, 0, -32768},
                      RegisterCase{RegisterEncoding::SignedInt16, {0x7FFF}, 0.01, 0, 327.67},
                      RegisterCase{RegisterEncoding::UnsignedInt16, {0xFFFF}, 0.01, 0, 655.35},
                      RegisterCase{RegisterEncoding::UnsignedInt16, {1250}, 0.1, 2, 127},
                      RegisterCase{RegisterEncoding::Float32HighWordFirst, {0x4148, 0x0000}, 1, 0, 12.5},
                      RegisterCase{RegisterEncoding::Float32HighWordFirst, {0xBFC0, 0x0000}, 2, 1, -2},
                      RegisterCase{RegisterEncoding::Float32LowWordFirst, {0x0000, 0x4148}, 1, 0, 12.5},
                      RegisterCase{RegisterEncoding::Float32LowWordFirst, {0x0000, 0xBFC0}, 10, 0, -15}));

} // namespace
