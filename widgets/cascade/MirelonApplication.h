// SPDX-License-Identifier: MIT
// The application object: marks each user input event as one UserAction and shows, as a last resort,
// a failure that escaped every widget guard. See docs/ARCHITECTURE.md.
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
