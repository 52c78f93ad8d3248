// SPDX-License-Identifier: MIT
#include "calibration/StandardCombo.h"

#include "database/RecordsFault.h"

#include <QSignalBlocker>

#include <algorithm>

namespace mirelon {

namespace {
QString ItemText(const ReferenceStandard& standard) {
    QString text = standard.identifier;
    if (!standard.designation.isEmpty()) {
        text += u' ' + standard.designation;
    }
    return text + QStringLiteral(" (échéance %1)").arg(standard.dueDate.toString(Qt::ISODate));
}
} // namespace

StandardCombo::StandardCombo(QWidget* parent) : QComboBox(parent) {
    addItem(QString());
}

void StandardCombo::ShowStandard(const std::optional<ReferenceStandard>& standard) {
    std::vector<ReferenceStandard> standards = standards_;
    if (standard && std::none_of(standards.begin(), standards.end(),
                                 [&](const ReferenceStandard& s) { return s.id == standard->id; })) {
        standards.push_back(*standard);
    }
    const QSignalBlocker quiet(this);
    Fill(standards);
    const auto found = standard
                           ? std::find_if(standards_.begin(), standards_.end(),
                                          [&](const ReferenceStandard& s) { return s.id == standard->id; })
                           : standards_.end();
    setCurrentIndex(found == standards_.end() ? 0 : static_cast<int>(found - standards_.begin()) + 1);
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

void StandardCombo::focusInEvent(QFocusEvent* event) {
    Reload();
    QComboBox::focusInEvent(event);
}

// A register that cannot be read leaves the list as it was: the sheet says why at its next save.
void StandardCombo::Reload() {
    if (!source_) {
        return;
    }
    try {
        const std::optional<ReferenceStandard> chosen = Chosen();
        Fill(source_());
        ShowStandard(chosen);
    } catch (const RecordsFault&) {
    }
}

void StandardCombo::Fill(const std::vector<ReferenceStandard>& standards) {
    standards_ = standards;
    clear();
    addItem(QString());
    for (const ReferenceStandard& standard : standards_) {
        addItem(ItemText(standard));
    }
}

} // namespace mirelon
