// SPDX-License-Identifier: MIT
#include "cascade/BoxText.h"

#include <QMessageBox>
#include <QRegularExpression>

namespace mirelon {

namespace {

constexpr qsizetype kLongestName = 120;
constexpr qsizetype kLongestRun = 80;

// Keeps a third of the room for the start and the rest for the end, never halving a surrogate pair.
QString ElidedMiddle(const QString& text, qsizetype longest) {
    qsizetype start = longest / 3;
    qsizetype end = text.size() - (longest - start - 1);
    if (text.at(start - 1).isHighSurrogate()) {
        --start;
    }
    if (text.at(end).isLowSurrogate()) {
        ++end;
    }
    return text.left(start) + QChar(0x2026) + text.mid(end);
}

// Each first capture of the pattern longer than `longest` characters, elided.
QString Shortened(const QString& text, const QRegularExpression& pattern, qsizetype longest) {
    QString shortened;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        if (match.capturedLength(1) > longest) {
            shortened +=
                text.mid(from, match.capturedStart(1) - from) + ElidedMiddle(match.captured(1), longest);
            from = match.capturedEnd(1);
        }
    }
    return shortened + text.mid(from);
}

} // namespace

QString ShortenedForBox(const QString& text) {
    static const QRegularExpression name(QStringLiteral("« ([^»]+) »"));
    static const QRegularExpression run(QStringLiteral("(\\S+)"));
    return Shortened(Shortened(text, name, kLongestName), run, kLongestRun);
}

void SetBoxText(QMessageBox& box, const QString& text) {
    const QString shortened = ShortenedForBox(text);
    box.setText(shortened);
    if (shortened != text) {
        box.setDetailedText(text);
    }
}

} // namespace mirelon
