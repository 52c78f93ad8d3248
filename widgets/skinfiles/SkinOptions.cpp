// SPDX-License-Identifier: MIT
#include "skinfiles/SkinOptions.h"

#include "number/NumberText.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace mirelon {

namespace {

constexpr qsizetype kMaxLineLength = 256;
constexpr int kMaxBorderWidth = 4;
constexpr int kMaxRadius = 12;

struct ColourKey {
    const char16_t* name;
    std::optional<QColor> SectionStyle::*member;
};

constexpr std::array kColourKeys{
    ColourKey{u"color", &SectionStyle::color},
    ColourKey{u"gradienttop", &SectionStyle::gradientTop},
    ColourKey{u"gradientbottom", &SectionStyle::gradientBottom},
    ColourKey{u"bordercolor", &SectionStyle::borderColor},
    ColourKey{u"fontcolor", &SectionStyle::fontColor},
};

bool IsTextCharacter(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || (c.unicode() >= 0x20 && c.unicode() != 0x7f);
}

// Plain character tests rather than regular expressions: every skin is parsed at start, and a
// regular-expression engine costs more there than all the rest of the parse.
bool IsHexDigit(QChar c) {
    return HexDigit(c.unicode()) >= 0;
}

std::optional<QColor> ParseColour(QStringView value) {
    if (value.size() != 7 || value.front() != u'#' ||
        !std::all_of(value.begin() + 1, value.end(), IsHexDigit)) {
        return std::nullopt;
    }
    const QColor colour(value.toString());
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

std::optional<int> ParseCount(QStringView value, int maximum) {
    constexpr qsizetype kMaxDigits = 6;
    const auto isDigit = [](QChar c) { return IsDigit(c.unicode()); };
    if (value.isEmpty() || value.size() > kMaxDigits || !std::all_of(value.begin(), value.end(), isDigit)) {
        return std::nullopt;
    }
    return std::min(value.toInt(), maximum);
}

bool SetValue(SectionStyle& style, QStringView key, QStringView value) {
    for (const ColourKey& colourKey : kColourKeys) {
        if (key == QStringView(colourKey.name)) {
            style.*colourKey.member = ParseColour(value);
            return (style.*colourKey.member).has_value();
        }
    }
    const std::optional<int> count = ParseCount(value, key == u"borderwidth" ? kMaxBorderWidth : kMaxRadius);
    if (key == u"borderwidth") {
        style.borderWidth = count;
    } else if (key == u"radius") {
        style.radius = count.value_or(0);
    } else {
        return false;
    }
    return count.has_value();
}

} // namespace

const QStringList& KnownSkinSections() {
    static const QStringList sections{"PANEL",     "PANEL_LOW",     "GROUPBOX", "PROGRESSV",
                                      "PROGRESSH", "SCROLLSLIDERH", "FORM",     "FORMTITLE"};
    return sections;
}

std::optional<SkinSections> ParseSkinOptions(const QByteArray& bytes) {
    if (bytes.size() > kMaxSkinFileSize) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || !std::all_of(text.begin(), text.end(), IsTextCharacter)) {
        return std::nullopt;
    }
    SkinSections skin;
    SectionStyle* current = nullptr;
    QSet<QString> keysSeen;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.size() > kMaxLineLength) {
            return std::nullopt;
        }
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            const QString name =
                line.endsWith(u']') ? line.mid(1, line.size() - 2).trimmed().toString() : QString();
            if (!KnownSkinSections().contains(name) || skin.contains(name)) {
                return std::nullopt;
            }
            current = &skin[name];
            keysSeen.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current == nullptr || equals < 0) {
            return std::nullopt;
        }
        const QString key = line.left(equals).trimmed().toString().toLower();
        if (keysSeen.contains(key) || !SetValue(*current, key, line.mid(equals + 1).trimmed())) {
            return std::nullopt;
        }
        keysSeen.insert(key);
    }
    if (skin.empty()) {
        return std::nullopt;
    }
    return skin;
}

} // namespace mirelon
