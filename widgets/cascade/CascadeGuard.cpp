// SPDX-License-Identifier: MIT
#include "cascade/CascadeGuard.h"

#include "cascade/BoxText.h"
#include "cascade/UserAction.h"
#include "number/ErrorText.h"

#include <QApplication>
#include <QMessageBox>

namespace mirelon {

namespace {
ErrorDisplay& InstalledDisplay() {
    static ErrorDisplay display;
    return display;
}

bool showing = false;
} // namespace

ErrorNotice& ErrorNotice::Instance() {
    static ErrorNotice notice;
    return notice;
}

void SetErrorDisplay(ErrorDisplay display) {
    InstalledDisplay() = std::move(display);
}

bool CascadesAllowed() {
    return !showing && !UserAction::MetError();
}

void ShowError(const Exception& failure) {
    if (dynamic_cast<const EAbort*>(&failure) || showing) {
        return;
    }
    UserAction::NoteError();
    emit ErrorNotice::Instance().aboutToShow();
    showing = true;
    struct EndShowing {
        ~EndShowing() { showing = false; }
    } endShowing;
    if (InstalledDisplay()) {
        InstalledDisplay()(failure);
    } else {
        ShowErrorBox(failure);
    }
}

void ShowErrorBox(const Exception& failure) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    SetBoxText(box, QString::fromStdString(ErrorBoxText(failure.Message())));
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace mirelon
