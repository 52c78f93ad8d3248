// SPDX-License-Identifier: MIT
#include "skins/BuiltinSkins.h"

#include <QFile>

#include <array>

// Resources of a static library are linked only when something names them.
static void InitBuiltinSkinResources() {
    Q_INIT_RESOURCE(mirelon_skins);
}

namespace mirelon {

namespace {

struct BuiltinSkin {
    const char16_t* name;
    const char16_t* resource;
};

constexpr std::array kBuiltinSkins{
    BuiltinSkin{u"WMP11 (internal)", u":/mirelon/skins/glass.dat"},
    BuiltinSkin{u"WMP 2008 (internal)", u":/mirelon/skins/blue.dat"},
    BuiltinSkin{u"WLM (internal)", u":/mirelon/skins/green.dat"},
    BuiltinSkin{u"Steam (internal)", u":/mirelon/skins/steel.dat"},
    BuiltinSkin{u"Cold (internal)", u":/mirelon/skins/cold.dat"},
};

} // namespace

const QStringList& BuiltinSkinNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const BuiltinSkin& skin : kBuiltinSkins) {
            list << QString::fromUtf16(skin.name);
        }
        return list;
    }();
    return names;
}

std::optional<QByteArray> BuiltinSkinText(const QString& name) {
    [[maybe_unused]] static const bool initialised = (InitBuiltinSkinResources(), true);
    for (const BuiltinSkin& skin : kBuiltinSkins) {
        QFile file(QString::fromUtf16(skin.resource));
        if (name == QStringView(skin.name)) {
            return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace mirelon
