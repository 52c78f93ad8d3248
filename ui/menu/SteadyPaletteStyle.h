// SPDX-License-Identifier: MIT
// The style of the window menu: the application's style, handed one palette for each set of colours.
// The style sheet style colours a fresh copy of the palette at every paint, and the application's
// style keys the pictures it keeps (the submenu arrows) on the palette's identity, so each opening
// of the menu would add pictures to the shared cache that none ever reuses.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace mirelon {

class SteadyPaletteStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    const QPalette& Steady(const QPalette& palette) const;

    mutable std::vector<QPalette> palettes_;
};

} // namespace mirelon
