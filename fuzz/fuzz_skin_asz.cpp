// SPDX-License-Identifier: MIT
// libFuzzer target for the ".asz" reader: any bytes are refused or give at most kMaxSkinFileSize bytes
// of "Options.dat", which then go through the text reader as a loaded skin would.
#include "SkinChecks.h"
#include "skinfiles/AszBundle.h"
#include "skinfiles/SkinOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Raw data, not a copy: a read past the fuzzer's buffer is then reported.
    const QByteArray bundle = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QByteArray> options = mirelon::OptionsFromBundle(bundle);
    if (!options) {
        return 0;
    }
    if (options->size() > mirelon::kMaxSkinFileSize) {
        std::fprintf(stderr, "bundle gave %lld bytes of options\n", static_cast<long long>(options->size()));
        std::abort();
    }
    if (const std::optional<mirelon::SkinSections> skin = mirelon::ParseSkinOptions(*options)) {
        mirelon::fuzz::CheckAcceptedSkin(*skin);
    }
    return 0;
}
