// SPDX-License-Identifier: MIT
// Chooses the skin a manager draws with: an external skin of its name (folder, then packed file),
// else the built-in skin of that name, else the first built-in skin, else none at all.
#pragma once

#include "skinfiles/SkinOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mirelon {

struct LoadedSkin {
    QString name; // the first built-in skin's name when the asked name was not found
    SkinSections sections;
};

// A skin that is missing or broken is passed over; nullopt only when no skin is usable at all.
std::optional<LoadedSkin> LoadSkin(const QString& name, const QString& directory,
                                   const QStringList& internalSkins);

} // namespace mirelon
