// SPDX-License-Identifier: MIT
#include "skins/SkinLoader.h"

#include "skins/BuiltinSkins.h"
#include "skins/SkinFiles.h"

#include <vector>

namespace mirelon {

std::optional<LoadedSkin> LoadSkin(const QString& name, const QString& directory,
                                   const QStringList& internalSkins) {
    struct Candidate {
        QString name;
        std::optional<QByteArray> (*read)(const QString& directory, const QString& name);
    };
    const auto builtin = [](const QString&, const QString& skinName) { return BuiltinSkinText(skinName); };
    std::vector<Candidate> candidates{{name, ReadSkinFolder}, {name, ReadSkinBundle}};
    if (internalSkins.contains(name)) {
        candidates.push_back({name, builtin});
    }
    if (!internalSkins.isEmpty()) {
        candidates.push_back({internalSkins.first(), builtin});
    }
    for (const Candidate& candidate : candidates) {
        const std::optional<QByteArray> text = candidate.read(directory, candidate.name);
        if (std::optional<SkinSections> sections = text ? ParseSkinOptions(*text) : std::nullopt) {
            return LoadedSkin{candidate.name, std::move(*sections)};
        }
    }
    return std::nullopt;
}

} // namespace mirelon
