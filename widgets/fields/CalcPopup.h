// SPDX-License-Identifier: MIT
// The small pop-up calculator of the calculator field: a display, digit, operator, "=" and "C"
// keys; "=" hands a successful result to the field.
#pragma once

#include "fields/CalcEngine.h"

#include <QFrame>

#include <functional>

class QKeyEvent;
class QLabel;

namespace mirelon {

class CalcPopup : public QFrame {
    Q_OBJECT
public:
    explicit CalcPopup(QWidget* parent);

    // Opens below `anchor`, preset with `value`.
    void Open(const QWidget* anchor, double value);

    // F4 and Alt+Down open the pop-up from its field and close it again, as on any drop-down.
    static bool IsToggleKey(const QKeyEvent& event);

signals:
    void resultAccepted(double value);
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AddKey(const QString& caption, int row, int column, std::function<void()> action);
    void Equals();
    void ShowDisplay();

    CalcEngine engine_;
    QLabel* display_;
};

} // namespace mirelon
