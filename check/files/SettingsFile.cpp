// SPDX-License-Identifier: MIT
#include "files/SettingsFile.h"

#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelon {

namespace {

// Reads and writes the settings as whole blocks of bytes, and gives QSettings a private copy to
// work on. Reading and writing both take their path from SettingsFilePath, so a folder given to
// SetSettingsFolder moves both at once. The same size limit holds in both directions: what
// WriteSettingsBytes accepts is never too large for ReadSettingsBytes. ReadSettingText joins the
// parts: it reads the bytes, puts them in a SettingsCopy and asks QSettings for one value.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;

QString& SettingsFolder() {
    static QString folder;
    return folder;
}

bool Usable(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_size <= kLargestSettingsFile;
}

} // namespace

QString SettingsFilePath() {
    // An empty override means the standard folder, so setting an empty folder goes back to it.
    const QString folder = SettingsFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : SettingsFolder();
    return QDir(folder).filePath(QStringLiteral("Mirelon/Mirelon.ini"));
}

void SetSettingsFolder(const QString& folder) {
    SettingsFolder() = folder;
}

// Only a regular file is opened, without waiting, and checked again once open, so that a named pipe
// or a device put in its place is never waited on.
std::optional<QByteArray> ReadSettingsBytes() {
    const QByteArray name = QFile::encodeName(SettingsFilePath());
    struct stat status {};
    // A missing file counts as empty settings, as on a first start. Other failures give nothing,
    // so that a caller can tell unread settings from empty ones.
    if (::stat(name.constData(), &status) != 0) {
        return errno == ENOENT ? std::optional(QByteArray()) : std::nullopt;
    }
    if (!Usable(status)) {
        return std::nullopt;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    QFile file;
    std::optional<QByteArray> bytes;
    // The check is repeated on the descriptor, which stays with the opened file even if the name
    // now leads elsewhere. Once the QFile has opened it, the QFile closes it; otherwise it is
    // closed by hand.
    if (::fstat(descriptor, &status) == 0 && Usable(status) &&
        file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // One byte more than the limit is asked for: a file that grew after the check shows as
        // 1048577 bytes and is refused, not cut short.
        bytes = file.read(kLargestSettingsFile + 1);
        if (bytes->size() > kLargestSettingsFile || file.error() != QFileDevice::NoError) {
            bytes.reset();
        }
    } else {
        ::close(descriptor);
    }
    return bytes;
}

void WriteSettingsBytes(const QByteArray& before, const QByteArray& after) {
    const QString path = SettingsFilePath();
    // The folder is made last, only when a write follows.
    if (after != before && after.size() <= kLargestSettingsFile && QDir().mkpath(QFileInfo(path).path())) {
        WriteWholeFile(path, after);
    }
}

QString ReadSettingText(const QString& key) {
    const std::optional<QByteArray> bytes = ReadSettingsBytes();
    // Without bytes there is no value to find, and no temporary folder is made.
    if (!bytes || bytes->isEmpty()) {
        return {};
    }
    const SettingsCopy copy(*bytes);
    return copy.IsValid() ? copy.Settings().value(key).toString() : QString();
}

SettingsCopy::SettingsCopy(const QByteArray& bytes) {
    QFile file(Path());
    valid_ = folder_.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::optional<QByteArray> SettingsCopy::Bytes() const {
    // Reads the copy from disk, so a change shows only once its QSettings has written it, as
    // sync() or its destructor does.
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace mirelon
