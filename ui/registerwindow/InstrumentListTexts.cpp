// SPDX-License-Identifier: MIT
#include "registerwindow/InstrumentListTexts.h"

#include "database/FrenchTime.h"
#include "duedates/InstrumentState.h"
#include "instruments/InstrumentListModel.h"
#include "number/NumberText.h"
#include "qttext/LocaleSeparators.h"

namespace mirelon {

namespace {
// Puts the instrument list's values into words for the table: data() answers the display and
// tooltip roles with Text(), which formats by column, and leaves the other roles to the source
// model.
QString NumberText(const QVariant& value) {
    return QString::fromStdU16String(FormatNumber(value.toDouble(), kFullPrecision, LocaleSeparators()));
}
} // namespace

QVariant InstrumentListTexts::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return index.isValid() ? QVariant(Text(index)) : QVariant();
    }
    return QIdentityProxyModel::data(index, role);
}

// Asks only for the model's own roles, which data() passes straight through. Asking for the
// display role here would call Text() again without end.
QString InstrumentListTexts::Text(const QModelIndex& index) const {
    const QVariant value = index.data(InstrumentListModel::ValueRole);
    switch (index.column()) {
    case InstrumentListModel::Input:
    case InstrumentListModel::Output: {
        const QString unit = index.data(InstrumentListModel::UnitRole).toString();
        // Bounds 4 and 20 with the unit mA read "4 … 20 mA"; without a unit the trailing space is
        // left out too.
        const QString range = NumberText(index.data(InstrumentListModel::LowerRole)) + QStringLiteral(" … ") +
                              NumberText(index.data(InstrumentListModel::UpperRole));
        return unit.isEmpty() ? range : range + u' ' + unit;
    }
    case InstrumentListModel::Tolerance:
        return NumberText(value);
    case InstrumentListModel::LastCalibrated:
        return FrenchDate(value.toDateTime().date());
    case InstrumentListModel::Due:
        return FrenchDate(value.toDate());
    case InstrumentListModel::State:
        return QString::fromUtf16(StateText(static_cast<InstrumentState>(value.toInt())));
    // The columns not named above hold plain text, such as the tag, and are shown as they are.
    default:
        return value.toString();
    }
}

} // namespace mirelon
