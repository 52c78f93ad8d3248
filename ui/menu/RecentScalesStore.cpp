// SPDX-License-Identifier: MIT
#include "menu/RecentScalesStore.h"

#include <QSettings>

#include <algorithm>
#include <memory>

namespace mirelon {

namespace {

constexpr int kStoredEntries = static_cast<int>(kRecentScaleCount);

// Tests move the user scope of INI settings to a folder of their own with QSettings::setPath.
std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Mirelon"),
                                       QStringLiteral("Mirelon"));
}

QString EntryKey(int index) {
    return QStringLiteral("RecentScales/Pair%1").arg(index + 1);
}

} // namespace

std::vector<Scales> LoadRecentScales() {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    std::vector<Scales> recent;
    for (int i = 0; i < kStoredEntries; ++i) {
        const auto pair = ReadPairSetting(settings->value(EntryKey(i)).toString().toStdString());
        if (pair && std::find(recent.begin(), recent.end(), *pair) == recent.end()) {
            recent.push_back(*pair);
        }
    }
    return recent;
}

void RecordRecentScales(const Scales& pair) {
    const std::vector<Scales> recent = WithRecent(LoadRecentScales(), pair);
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->remove(QStringLiteral("RecentScales"));
    for (int i = 0; i < static_cast<int>(recent.size()); ++i) {
        settings->setValue(EntryKey(i),
                           QString::fromStdString(PairSetting(recent[static_cast<std::size_t>(i)])));
    }
}

} // namespace mirelon
