// SPDX-License-Identifier: MIT
// The application object: it marks each user input event as one user action (a failure met during
// it stops the rest of it, even the delivery Qt makes after moving the focus), and it is a last line
// of defence for a failure that escaped every widget guard.
#pragma once

#include <QApplication>

namespace mirelon {

class MirelonApplication : public QApplication {
public:
    MirelonApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mirelon
