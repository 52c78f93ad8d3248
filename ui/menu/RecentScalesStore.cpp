// SPDX-License-Identifier: MIT
#include "menu/RecentScalesStore.h"

#include "files/SettingsFile.h"

#include <algorithm>
#include <optional>

namespace mirelon {

namespace {

constexpr int kStoredEntries = static_cast<int>(kRecentScaleCount);
const QString kGroup = QStringLiteral("RecentScales");

// What the menu shows when the file cannot be used, and what it showed last when it could.
std::vector<Scales>& SessionPairs() {
    static std::vector<Scales> pairs;
    return pairs;
}

QString EntryKey(int index) {
    return QStringLiteral("%1/Pair%2").arg(kGroup).arg(index + 1);
}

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

std::vector<Scales> LoadRecentScales() {
    return PairsOf(ReadSettingsBytes());
}

void RecordRecentScales(const Scales& pair) {
    const std::optional<QByteArray> bytes = ReadSettingsBytes();
    SessionPairs() = WithRecent(PairsOf(bytes), pair);
    if (!bytes) {
        return;
    }
    const std::optional<QByteArray> written = WithPairs(*bytes, SessionPairs());
    if (written) {
        WriteSettingsBytes(*bytes, *written);
    }
}

} // namespace mirelon
