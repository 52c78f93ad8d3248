// SPDX-License-Identifier: MIT
// A shown, active window holding one control under test and a plain line edit to move the focus to,
// with the error display and the beep replaced by recorders for the test's lifetime.
#pragma once

#include "cascade/CascadeGuard.h"
#include "fields/Beep.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

template <typename Control> struct FieldWindow {
    QWidget window;
    Control* control = new Control(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList errors;
    int beeps = 0;

    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        mirelon::SetErrorDisplay([this](const mirelon::Exception& failure) {
            errors << QString::fromStdString(failure.Message());
        });
        mirelon::SetBeepSink([this] { ++beeps; });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
    }
    ~FieldWindow() {
        mirelon::SetErrorDisplay({});
        mirelon::SetBeepSink({});
    }
    FieldWindow(const FieldWindow&) = delete;
    FieldWindow& operator=(const FieldWindow&) = delete;

    void Focus() { control->setFocus(Qt::OtherFocusReason); }
};
