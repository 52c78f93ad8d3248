// SPDX-License-Identifier: MIT
// Small arrow buttons stacked inside a line edit's right edge; the text keeps clear of them.
// The edit owns the buttons; the owner of the edit keeps this object as a member.
#pragma once

#include <QObject>

#include <vector>

class QLineEdit;
class QToolButton;

namespace mirelon {

class EdgeButtons : public QObject {
    Q_OBJECT
public:
    // One button per arrow, from top to bottom. The buttons never take the keyboard focus.
    EdgeButtons(QLineEdit* edit, const std::vector<Qt::ArrowType>& arrows);

    QToolButton* Button(std::size_t index) const { return buttons_.at(index); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QLineEdit* edit_;
    std::vector<QToolButton*> buttons_;
};

} // namespace mirelon
