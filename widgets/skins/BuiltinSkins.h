// SPDX-License-Identifier: MIT
// The five skins built into the program, kept in the resources in our "Options.dat" format.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace mirelon {

// "WMP11 (internal)", "WMP 2008 (internal)", "WLM (internal)", "Steam (internal)", "Cold (internal)".
const QStringList& BuiltinSkinNames();

// The "Options.dat" text of a built-in skin; nullopt for any other name.
std::optional<QByteArray> BuiltinSkinText(const QString& name);

} // namespace mirelon
