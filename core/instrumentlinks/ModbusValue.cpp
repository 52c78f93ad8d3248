// SPDX-License-Identifier: MIT
#include "instrumentlinks/ModbusValue.h"

#include <bit>

namespace mirelon {

int RegisterCount(RegisterEncoding encoding) {
    switch (encoding) {
    case RegisterEncoding::SignedInt16:
    case RegisterEncoding::UnsignedInt16:
        return 1;
    case RegisterEncoding::Float32HighWordFirst:
    case RegisterEncoding::Float32LowWordFirst:
        break;
    }
    return 2;
}

namespace {

double RawValue(RegisterEncoding encoding, std::span<const std::uint16_t> words) {
    switch (encoding) {
    case RegisterEncoding::SignedInt16:
        return static_cast<std::int16_t>(words[0]);
    case RegisterEncoding::UnsignedInt16:
        return words[0];
    case RegisterEncoding::Float32HighWordFirst:
        return std::bit_cast<float>(static_cast<std::uint32_t>(words[0]) << 16 | words[1]);
    case RegisterEncoding::Float32LowWordFirst:
        break;
    }
    return std::bit_cast<float>(static_cast<std::uint32_t>(words[1]) << 16 | words[0]);
}

} // namespace

double ScaledRegisterValue(RegisterEncoding encoding, std::span<const std::uint16_t> words, double factor,
                           double offset) {
    return RawValue(encoding, words) * factor + offset;
}

} // namespace mirelon
