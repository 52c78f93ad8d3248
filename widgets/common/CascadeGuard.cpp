#include "CascadeGuard.h"

#include "ErrorText.h"

#include <QApplication>
#include <QMessageBox>

namespace mirelon {

namespace {
ErrorDisplay& InstalledDisplay() {
    static ErrorDisplay display;
    return display;
}
} // namespace

void SetErrorDisplay(ErrorDisplay display) {
    InstalledDisplay() = std::move(display);
}

void ShowError(const Exception& failure) {
    if (dynamic_cast<const EAbort*>(&failure)) {
        return;
    }
    if (InstalledDisplay()) {
        InstalledDisplay()(failure);
    } else {
        ShowErrorBox(failure);
    }
}

void ShowErrorBox(const Exception& failure) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(ErrorBoxText(failure.Message())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace mirelon
