// The application object: a last line of defence for a failure that escaped every widget guard.
#pragma once

#include <QApplication>

namespace mirelon {

class MirelonApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace mirelon
