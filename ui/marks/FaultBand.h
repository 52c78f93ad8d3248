// SPDX-License-Identifier: MIT
// How a window of the records (the register, the reference standards) says that the file failed:
// the message on a band beneath its list, and in an error box the first time only, so that a fault
// that lasts raises no box at each refresh while the window stays usable.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace mirelon {

class FaultBand {
public:
    explicit FaultBand(QWidget* parent);

    QLabel* Label() const { return label_; }
    void Show(const QString& message);
    void Hide();

private:
    QLabel* label_;
    bool boxShown_ = false;
};

// A button of such a window, named for tests and screen readers.
QPushButton* NewNamedButton(QWidget* parent, const QString& text, const char* name);

} // namespace mirelon
