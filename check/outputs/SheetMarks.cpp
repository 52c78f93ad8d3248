// SPDX-License-Identifier: MIT
#include "outputs/SheetMarks.h"

#include "qttext/QtText.h"

namespace mirelon {

// Turns a cell's mark into a background, a text colour and French words, each through its own
// switch. None leaves the switch and gives nullopt or an empty text, so a caller has to handle a
// cell that has no colour of its own.
std::optional<QColor> MarkBackground(CellMark mark) {
    switch (mark) {
    case CellMark::OutOfTolerance:
        return QColor(0xFF, 0xE0, 0xB2);
    case CellMark::Invalid:
        return QColor(0xFF, 0xCD, 0xD2);
    case CellMark::None:
        break;
    }
    return std::nullopt;
}

std::optional<QColor> MarkForeground(CellMark mark) {
    switch (mark) {
    case CellMark::OutOfTolerance:
        return QColor(0xB0, 0x00, 0x00);
    case CellMark::Invalid:
        return QColor(0x60, 0x00, 0x00);
    case CellMark::None:
        break;
    }
    return std::nullopt;
}

QString MarkMeaning(CellMark mark) {
    switch (mark) {
    case CellMark::OutOfTolerance:
        return QStringLiteral("hors tolérance");
    case CellMark::Invalid:
        return QStringLiteral("n'est pas un nombre");
    case CellMark::None:
        break;
    }
    return {};
}

QString CellMeaning(const SheetCell& cell) {
    const QString meaning = MarkMeaning(cell.mark);
    // Without a reason the mark's words stand alone, so that no empty brackets follow them.
    return cell.reason.empty()
               ? meaning
               : meaning + QStringLiteral(" (") + ToQString(cell.reason) + QStringLiteral(")");
}

} // namespace mirelon
