// SPDX-License-Identifier: MIT
// What every skin the "Options.dat" reader accepts must satisfy, checked by the skin fuzzers.
#pragma once

#include "skinfiles/SkinOptions.h"

#include <cstdio>
#include <cstdlib>

namespace mirelon::fuzz {

inline void CheckAcceptedSkin(const SkinSections& skin) {
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "accepted skin breaks a rule: %s\n", what);
        std::abort();
    };
    if (skin.empty()) {
        fail("no section");
    }
    for (const auto& [name, style] : skin) {
        if (!KnownSkinSections().contains(name)) {
            fail("unknown section");
        }
        for (const std::optional<QColor>& colour :
             {style.color, style.gradientTop, style.gradientBottom, style.borderColor, style.fontColor}) {
            if (colour && (!colour->isValid() || colour->alpha() != 255)) {
                fail("colour that is not #RRGGBB");
            }
        }
        if (style.borderWidth && (*style.borderWidth < 0 || *style.borderWidth > 4)) {
            fail("border width outside 0-4");
        }
        if (style.radius < 0 || style.radius > 12) {
            fail("radius outside 0-12");
        }
    }
}

} // namespace mirelon::fuzz
