// SPDX-License-Identifier: MIT
#include "sheetwindow/StandardCombo.h"

#include "database/FrenchTime.h"
#include "database/RecordsFault.h"
#include "marks/ListColumns.h"

#include <QFocusEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace mirelon {

namespace {
QString ItemText(const ReferenceStandard& standard) {
    QString text = standard.identifier;
    if (!standard.designation.isEmpty()) {
        text += u' ' + standard.designation;
    }
    const QString expired = ExpiredOn(standard, QDate::currentDate()) ? QStringLiteral(", échu") : QString();
    return text + QStringLiteral(" (échéance %1%2)").arg(FrenchDate(standard.dueDate), expired);
}
} // namespace

StandardCombo::StandardCombo(QWidget* parent) : QComboBox(parent) {
    // A 150-character identifier is elided rather than widening the sheet; its tooltip holds it whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kListColumnChars);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
    addItem(QString());
}

void StandardCombo::ShowStandard(const std::optional<ReferenceStandard>& standard) {
    const auto listed = [this, &standard] {
        return std::find_if(standards_.begin(), standards_.end(),
                            [&](const ReferenceStandard& s) { return s.id == standard->id; });
    };
    const QSignalBlocker quiet(this);
    // Known by its row alone, or no longer listed: the register says what it is now.
    if (standard && listed() == standards_.end()) {
        Refill();
    }
    // A standard the register no longer lists, as a closed record keeps it.
    if (standard && listed() == standards_.end() && !standard->identifier.isEmpty()) {
        std::vector<ReferenceStandard> standards = standards_;
        standards.push_back(*standard);
        Fill(standards);
    }
    const bool shown = standard && listed() != standards_.end();
    setCurrentIndex(shown ? static_cast<int>(listed() - standards_.begin()) + 1 : 0);
    setToolTip(currentText());
}

std::optional<ReferenceStandard> StandardCombo::Chosen() const {
    const int index = currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(standards_.size())) {
        return std::nullopt;
    }
    return standards_[static_cast<std::size_t>(index)];
}

void StandardCombo::showPopup() {
    Reload();
    QComboBox::showPopup();
}

// The focus coming back from the open list is no new visit: the list was read as it opened, and
// reading it again now would take away the entry just chosen in it.
void StandardCombo::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) {
        Reload();
    }
    QComboBox::focusInEvent(event);
}

void StandardCombo::Reload() {
    const std::optional<ReferenceStandard> chosen = Chosen();
    const QSignalBlocker quiet(this);
    Refill();
    ShowStandard(chosen);
}

// A register that cannot be read leaves the list as it was: the sheet says why at its next save.
void StandardCombo::Refill() {
    if (!source_) {
        return;
    }
    try {
        Fill(source_());
    } catch (const RecordsFault&) {
    }
}

void StandardCombo::Fill(const std::vector<ReferenceStandard>& standards) {
    standards_ = standards;
    clear();
    addItem(QString());
    for (const ReferenceStandard& standard : standards_) {
        const QString text = ItemText(standard);
        addItem(text);
        setItemData(count() - 1, text, Qt::ToolTipRole);
    }
}

} // namespace mirelon
