// SPDX-License-Identifier: MIT
#include "files/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace mirelon {

namespace {

// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

std::optional<QString> Refusal(const QFileInfo& target) {
    if (target.isDir()) {
        return QStringLiteral("un dossier porte ce nom");
    }
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("le dossier « %1 » n'existe pas")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!folder.isWritable() || (target.exists() && !target.isWritable())) {
        return QStringLiteral("l'écriture n'y est pas permise");
    }
    return std::nullopt;
}

// The system's own words for what went wrong are the most precise: a full disk, a size limit, a
// failing device. Unbuffered, so that no byte waits for a flush whose failure nobody would see; a
// short write is followed by another, which either goes on or names the reason; a network disk may
// refuse the bytes only at the sync. Each step is checked before the new file takes the old one's
// place, and an unfinished new file is removed with the QSaveFile.
std::optional<QString> WriteFailure(const QString& target, const QByteArray& bytes) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            return file.errorString();
        }
        written += step;
    }
    if (!file.flush()) {
        return file.errorString();
    }
    if (::fsync(file.handle()) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace

QString FileWrittenFor(const QString& path) {
    QFileInfo file(path);
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == kMostLinks) {
            return {};
        }
        file.setFile(file.symLinkTarget());
    }
    return file.absoluteFilePath();
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QString target = FileWrittenFor(path);
    std::optional<QString> reason;
    if (target.isEmpty()) {
        reason = QStringLiteral("ses liens symboliques forment une boucle");
    } else {
        reason = Refusal(QFileInfo(target));
    }
    if (!reason) {
        if (const std::optional<QString> failure = WriteFailure(target, bytes)) {
            reason = QStringLiteral("l'écriture a échoué (%1)").arg(*failure);
        }
    }
    if (!reason) {
        return std::nullopt;
    }
    const QString named = target.isEmpty() ? QFileInfo(path).absoluteFilePath() : target;
    return QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
        .arg(QDir::toNativeSeparators(named), *reason);
}

} // namespace mirelon
