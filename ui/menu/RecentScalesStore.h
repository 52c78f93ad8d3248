// SPDX-License-Identifier: MIT
// The recent scale pairs in the user's settings: an INI file in the user's configuration folder.
// Reading never fails: a missing, unreadable or corrupt entry is left out. A settings file that is
// not a regular file, or is larger than 1 MiB, is neither read nor written, and nothing waits on it:
// the pairs then live for the session only.
#pragma once

#include "copies/RecentScales.h"

#include <QString>

#include <vector>

namespace mirelon {

// Mirelon/Mirelon.ini in the configuration folder, where the settings of a Qt program named Mirelon
// by Mirelon have always been kept ($XDG_CONFIG_HOME, else ~/.config).
QString RecentScalesFile();
// Tests keep their settings in a folder of their own.
void SetSettingsFolder(const QString& folder);

std::vector<Scales> LoadRecentScales();
// Puts the pair at the front of the stored list.
void RecordRecentScales(const Scales& pair);

} // namespace mirelon
