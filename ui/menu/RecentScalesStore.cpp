// SPDX-License-Identifier: MIT
#include "menu/RecentScalesStore.h"

#include "calibration/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelon {

namespace {

constexpr int kStoredEntries = static_cast<int>(kRecentScaleCount);
constexpr qint64 kLargestSettingsFile = 1024 * 1024;
const QString kGroup = QStringLiteral("RecentScales");

QString& SettingsFolder() {
    static QString folder;
    return folder;
}

// What the menu shows when the file cannot be used, and what it showed last when it could.
std::vector<Scales>& SessionPairs() {
    static std::vector<Scales> pairs;
    return pairs;
}

QString EntryKey(int index) {
    return QStringLiteral("%1/Pair%2").arg(kGroup).arg(index + 1);
}

bool Usable(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_size <= kLargestSettingsFile;
}

// The file's bytes, empty when there is no file; nothing when it is not a regular file of at most
// 1 MiB or cannot be read. Only a regular file is opened, without waiting, and checked again once
// open, so that a named pipe or a device put in its place is never waited on.
std::optional<QByteArray> ReadSettingsBytes(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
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
    if (::fstat(descriptor, &status) == 0 && Usable(status) &&
        file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        bytes = file.read(kLargestSettingsFile + 1);
        if (bytes->size() > kLargestSettingsFile || file.error() != QFileDevice::NoError) {
            bytes.reset();
        }
    } else {
        ::close(descriptor);
    }
    return bytes;
}

// QSettings reads its file in full, and takes a lock beside it to write: it only ever sees a
// private copy of the settings, whose bytes go back to the real file in one piece.
class SettingsCopy {
public:
    explicit SettingsCopy(const QByteArray& bytes) {
        QFile file(Path());
        valid_ = folder_.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool IsValid() const { return valid_; }
    QSettings Settings() const { return QSettings(Path(), QSettings::IniFormat); }
    std::optional<QByteArray> Bytes() const {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return file.readAll();
    }

private:
    QString Path() const { return folder_.filePath(QStringLiteral("Mirelon.ini")); }

    QTemporaryDir folder_;
    bool valid_ = false;
};

// The pairs stored in the file's bytes, which the session keeps from now on; the session's own when
// there are no bytes to read.
std::vector<Scales> PairsOf(const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        return SessionPairs();
    }
    const SettingsCopy copy(*bytes);
    if (copy.IsValid()) {
        const QSettings settings = copy.Settings();
        std::vector<Scales> recent;
        for (int i = 0; i < kStoredEntries; ++i) {
            const auto pair = ReadPairSetting(settings.value(EntryKey(i)).toString().toStdString());
            if (pair && std::find(recent.begin(), recent.end(), *pair) == recent.end()) {
                recent.push_back(*pair);
            }
        }
        SessionPairs() = recent;
    }
    return SessionPairs();
}

// The file's bytes with the pairs in place of the stored ones, every other setting kept.
std::optional<QByteArray> WithPairs(const QByteArray& bytes, const std::vector<Scales>& recent) {
    const SettingsCopy copy(bytes);
    if (!copy.IsValid()) {
        return std::nullopt;
    }
    {
        QSettings settings = copy.Settings();
        settings.remove(kGroup);
        for (int i = 0; i < static_cast<int>(recent.size()); ++i) {
            settings.setValue(EntryKey(i),
                              QString::fromStdString(PairSetting(recent[static_cast<std::size_t>(i)])));
        }
        settings.sync();
        // A format error only means that some of what was read was left out.
        if (settings.status() == QSettings::AccessError) {
            return std::nullopt;
        }
    }
    return copy.Bytes();
}

} // namespace

QString RecentScalesFile() {
    const QString folder = SettingsFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : SettingsFolder();
    return QDir(folder).filePath(QStringLiteral("Mirelon/Mirelon.ini"));
}

void SetSettingsFolder(const QString& folder) {
    SettingsFolder() = folder;
}

std::vector<Scales> LoadRecentScales() {
    return PairsOf(ReadSettingsBytes(RecentScalesFile()));
}

void RecordRecentScales(const Scales& pair) {
    const QString path = RecentScalesFile();
    const std::optional<QByteArray> bytes = ReadSettingsBytes(path);
    SessionPairs() = WithRecent(PairsOf(bytes), pair);
    if (!bytes) {
        return;
    }
    const std::optional<QByteArray> written = WithPairs(*bytes, SessionPairs());
    if (written && *written != *bytes && written->size() <= kLargestSettingsFile &&
        QDir().mkpath(QFileInfo(path).path())) {
        WriteWholeFile(path, *written);
    }
}

} // namespace mirelon
