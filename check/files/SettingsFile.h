// SPDX-License-Identifier: MIT
// The user's settings file, Mirelon.ini, read and written by every part of the program through this
// one guard: a settings file that is not a regular file, or is larger than 1 MiB, is neither read
// nor written, and nothing ever waits on it (a named pipe in its place never blocks start-up).
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace mirelon {

// Mirelon/Mirelon.ini in the configuration folder, where the settings of a Qt program named Mirelon
// by Mirelon have always been kept ($XDG_CONFIG_HOME, else ~/.config).
QString SettingsFilePath();
// Tests keep their settings in a folder of their own.
void SetSettingsFolder(const QString& folder);

// The file's bytes, empty when there is no file; nothing when it cannot be used or read.
std::optional<QByteArray> ReadSettingsBytes();
// Replaces the file's bytes, read before as `before`, when they changed and still fit.
void WriteSettingsBytes(const QByteArray& before, const QByteArray& after);
// One value of the file as text, empty when absent or unreadable.
QString ReadSettingText(const QString& key);

// QSettings reads its file in full, and takes a lock beside it to write: it only ever sees a
// private copy of the settings, whose bytes go back to the real file in one piece.
class SettingsCopy {
public:
    explicit SettingsCopy(const QByteArray& bytes);
    bool IsValid() const { return valid_; }
    QSettings Settings() const { return QSettings(Path(), QSettings::IniFormat); }
    std::optional<QByteArray> Bytes() const;

private:
    QString Path() const { return folder_.filePath(QStringLiteral("Mirelon.ini")); }

    QTemporaryDir folder_;
    bool valid_ = false;
};

} // namespace mirelon
