// SPDX-License-Identifier: MIT
// The value a control system shows for a loop, from the holding registers it is read from.
#pragma once

#include <cstdint>
#include <span>

namespace mirelon {

// How the registers hold the raw number.
enum class RegisterEncoding {
    SignedInt16,
    UnsignedInt16,
    // An IEEE 754 single over two registers, the one holding the sign and exponent first.
    Float32HighWordFirst,
    Float32LowWordFirst,
};

// The registers one raw number takes: 1 or 2.
int RegisterCount(RegisterEncoding encoding);

// raw · factor + offset, the raw number read from the first RegisterCount(encoding) words, which
// the caller guarantees are there.
double ScaledRegisterValue(RegisterEncoding encoding, std::span<const std::uint16_t> words, double factor,
                           double offset);

} // namespace mirelon
