// SPDX-License-Identifier: MIT
// libFuzzer target for the "Options.dat" reader: any bytes are refused or give a skin within the
// format's rules, with no sanitizer report.
#include "SkinChecks.h"
#include "skinfiles/SkinOptions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Raw data, not a copy: the reader then sees exactly the fuzzer's buffer and any read past it
    // is reported.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<mirelon::SkinSections> skin = mirelon::ParseSkinOptions(bytes)) {
        mirelon::fuzz::CheckAcceptedSkin(*skin);
    }
    return 0;
}
