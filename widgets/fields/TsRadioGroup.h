// SPDX-License-Identifier: MIT
// The radio group: a captioned box of exclusive items laid out in columns. OnClick tells only of
// the user making a different item the selected one; code and loading raise nothing.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <utility>

class QGridLayout;
class QRadioButton;

namespace mirelon {

class TsRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
    Q_PROPERTY(int Columns READ columns WRITE setColumns)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit TsRadioGroup(QWidget* parent = nullptr);

    // Settles an ItemIndex stored before its items into the items' range.
    void EndLoading();
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    int columns() const { return columns_; }
    void setColumns(int columns);
    // -1 when no item is selected.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    QRadioButton* Button(int index) const;

private:
    void Rebuild();
    void ShowItemIndex();
    void ShowTabStop();
    void UserClicked(int index);
    void ItemKeyPressEnded();
    void RaiseOnClick();

    QButtonGroup group_;
    QGridLayout* grid_;
    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool loading_ = true;
    bool itemKeyPressUnderWay_ = false;
    bool clickAfterKeyPress_ = false;
    std::function<void()> onClick_;
};

} // namespace mirelon
