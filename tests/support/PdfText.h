// SPDX-License-Identifier: MIT
// The text of a PDF file as pdftotext lays it out; none where poppler-utils is not installed.
#pragma once

#include "PinnedLocale.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <optional>

inline std::optional<QString> PdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return std::nullopt;
    }
    QProcess extract;
    PinLocale(extract);
    extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    extract.waitForFinished(30000);
    return QString::fromUtf8(extract.readAllStandardOutput());
}

// Whether the text has a line of these words in this order, whatever the spaces between them.
inline bool HasLine(const QString& text, const QString& words) {
    const QString pattern =
        QStringLiteral("^\\s*") +
        QRegularExpression::escape(words).replace(QStringLiteral("\\ "), QStringLiteral("\\s+")) +
        QStringLiteral("\\s*$");
    return text.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
}
