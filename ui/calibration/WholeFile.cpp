// SPDX-License-Identifier: MIT
#include "calibration/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace mirelon {

namespace {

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

} // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    std::optional<QString> reason = Refusal(target);
    if (!reason) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            // A full disk or a failing device: the system's own words are the most precise.
            reason = QStringLiteral("l'écriture a échoué (%1)").arg(file.errorString());
        }
    }
    if (!reason) {
        return std::nullopt;
    }
    return QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
        .arg(QDir::toNativeSeparators(target.absoluteFilePath()), *reason);
}

} // namespace mirelon
