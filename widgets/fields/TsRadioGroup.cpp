// SPDX-License-Identifier: MIT
#include "fields/TsRadioGroup.h"

#include "cascade/CascadeGuard.h"
#include "fields/RadioItem.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace mirelon {

TsRadioGroup::TsRadioGroup(QWidget* parent) : QGroupBox(parent), grid_(new QGridLayout(this)) {
    // A tab order set on the group before its items exist must still place it.
    setFocusPolicy(Qt::TabFocus);
    connect(&group_, &QButtonGroup::idClicked, this, &TsRadioGroup::UserClicked);
}

void TsRadioGroup::EndLoading() {
    loading_ = false;
    setItemIndex(itemIndex_);
}

void TsRadioGroup::setItems(const QStringList& items) {
    items_ = items;
    Rebuild();
}

void TsRadioGroup::setColumns(int columns) {
    columns_ = std::max(columns, 1);
    Rebuild();
}

void TsRadioGroup::setItemIndex(int index) {
    // While loading, the index may arrive before the items; it is kept as stored until then.
    itemIndex_ = loading_ ? index : std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    ShowItemIndex();
}

QRadioButton* TsRadioGroup::Button(int index) const {
    return static_cast<QRadioButton*>(group_.button(index));
}

// Items fill the columns from top to bottom, left to right, as many rows as the columns need.
void TsRadioGroup::Rebuild() {
    setFocusProxy(nullptr);
    for (QAbstractButton* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    const int count = static_cast<int>(items_.size());
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    QWidget* previous = this;
    for (int i = 0; i < count; ++i) {
        auto* button = new RadioItem(items_.at(i), this);
        connect(button, &RadioItem::keyPressStarted, this, [this] { itemKeyPressUnderWay_ = true; });
        connect(button, &RadioItem::keyPressEnded, this, &TsRadioGroup::ItemKeyPressEnded);
        group_.addButton(button, i);
        grid_->addWidget(button, i % rows, i / rows);
        button->show(); // a child added to a shown group stays hidden otherwise
        // A new widget joins the end of the window's tab chain; the items belong right after the group.
        setTabOrder(previous, button);
        previous = button;
    }
    ShowItemIndex();
}

void TsRadioGroup::ShowItemIndex() {
    if (QAbstractButton* selected = group_.button(itemIndex_)) {
        selected->setChecked(true);
    } else {
        // An exclusive group keeps one button checked; clearing them all needs a pause of the rule.
        group_.setExclusive(false);
        for (QAbstractButton* button : group_.buttons()) {
            button->setChecked(false);
        }
        group_.setExclusive(true);
    }
    ShowTabStop();
}

// The group is one tab stop: its selected item, or its first one while none is selected. The other
// items still take the focus by a click or an arrow key. The stop is also the group's focus proxy: the
// group then takes part in a tab order set on it (carrying its items along) and hands its focus on.
void TsRadioGroup::ShowTabStop() {
    const int stop = group_.button(itemIndex_) ? itemIndex_ : 0;
    for (QAbstractButton* button : group_.buttons()) {
        button->setFocusPolicy(group_.id(button) == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    setFocusProxy(group_.button(stop));
}

void TsRadioGroup::UserClicked(int index) {
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    ShowTabStop();
    // An arrow key moves the focus onto the chosen item after choosing it: the handler runs last.
    if (itemKeyPressUnderWay_) {
        clickAfterKeyPress_ = true;
    } else {
        RaiseOnClick();
    }
}

void TsRadioGroup::ItemKeyPressEnded() {
    itemKeyPressUnderWay_ = false;
    if (std::exchange(clickAfterKeyPress_, false)) {
        RaiseOnClick();
    }
}

void TsRadioGroup::RaiseOnClick() {
    if (!loading_ && onClick_) {
        RunGuarded([this] { onClick_(); });
    }
}

} // namespace mirelon
