// SPDX-License-Identifier: MIT
#include "menu/SteadyPaletteStyle.h"

#include <QStyleOptionMenuItem>

#include <algorithm>

namespace mirelon {

namespace {
// A menu shows a few looks (plain, selected, disabled) under a few skins; more means the skins were
// switched many times, and the old looks are dropped.
constexpr std::size_t kMaxPalettes = 32;
} // namespace

// The parts an entry draws (its submenu arrow, its check mark) come with the entry's option.
void SteadyPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem steady(*item);
    steady.palette = Steady(item->palette);
    QProxyStyle::drawPrimitive(element, &steady, painter, widget);
}

const QPalette& SteadyPaletteStyle::Steady(const QPalette& palette) const {
    const auto same = std::find(palettes_.begin(), palettes_.end(), palette);
    if (same != palettes_.end()) {
        return *same;
    }
    if (palettes_.size() >= kMaxPalettes) {
        palettes_.clear();
    }
    return palettes_.emplace_back(palette);
}

} // namespace mirelon
