// SPDX-License-Identifier: MIT
// A skin as plain data: the look of each named section, read from our "Options.dat" text format
// (SKIN_FORMAT.md). Parsing is strict: anything but a well-formed file is refused as a whole.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace mirelon {

struct SectionStyle {
    std::optional<QColor> color;
    std::optional<QColor> gradientTop;
    std::optional<QColor> gradientBottom;
    std::optional<QColor> borderColor;
    std::optional<int> borderWidth;
    int radius = 0;
    std::optional<QColor> fontColor;

    bool operator==(const SectionStyle&) const = default;
};

using SkinSections = std::map<QString, SectionStyle>;

// A skin file is tiny; anything larger is refused unread.
inline constexpr qsizetype kMaxSkinFileSize = 64 * 1024;

// "PANEL", "PANEL_LOW", "GROUPBOX", "PROGRESSV", "PROGRESSH", "SCROLLSLIDERH", "FORM", "FORMTITLE".
const QStringList& KnownSkinSections();

// nullopt for bad syntax, unknown sections or keys, repeated sections or keys, values that are not
// #RRGGBB colours or whole numbers, over-long lines, binary bytes, invalid UTF-8 or an empty skin.
// Numbers are clamped to what a style sheet can use sensibly.
std::optional<SkinSections> ParseSkinOptions(const QByteArray& bytes);

} // namespace mirelon
