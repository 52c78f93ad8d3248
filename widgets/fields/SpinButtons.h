// SPDX-License-Identifier: MIT
// The up and down buttons of a spin field: a press gives the field the focus, a release over the
// button makes one step, and holding it repeats the step after a start delay. Kept as a member.
#pragma once

#include "fields/EdgeButtons.h"

#include <QObject>

class QLineEdit;
class QToolButton;

namespace mirelon {

class SpinButtons : public QObject {
    Q_OBJECT
public:
    explicit SpinButtons(QLineEdit* edit);

    QToolButton* Up() const { return edge_.Button(0); }
    QToolButton* Down() const { return edge_.Button(1); }
    void SetEnabled(bool up, bool down);

    int StartDelay() const;
    void SetStartDelay(int milliseconds);
    int Interval() const;
    void SetInterval(int milliseconds); // below kMinInterval is not accepted

    static constexpr int kMinInterval = 50;

signals:
    void stepRequested(int direction); // +1 up, -1 down

private:
    EdgeButtons edge_;
};

} // namespace mirelon
