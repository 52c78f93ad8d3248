// SPDX-License-Identifier: MIT
// A freshly built, shown and active main window for one test, with its controls found by name and
// the error boxes it raises answered and recorded.
#pragma once

#include "ErrorBoxCatcher.h"
#include "fields/TAbNumEdit.h"
#include "form/fMain.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct ShownForm {
    ErrorBoxCatcher errors;
    std::unique_ptr<TMain> form;

    // The records file is opened only by what needs it; a test of the records passes a file of its own.
    explicit ShownForm(const QString& recordsPath = mirelon::RecordsDatabase::DefaultPath())
        : form(std::make_unique<TMain>(recordsPath)) {
        form->show();
        Activate();
    }

    // Makes the form the active window, as a window manager does once an error box has closed.
    void Activate() const {
        QApplication::setActiveWindow(form.get());
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form.get());
    }

    template <typename Control = QWidget> Control* Find(const char* name) const {
        return form->findChild<Control*>(QString::fromLatin1(name));
    }
    mirelon::TAbNumEdit* Field(const char* name) const { return Find<mirelon::TAbNumEdit>(name); }
    double Value(const char* name) const { return Field(name)->Model().Value(); }
    QString Text(const char* name) const { return Field(name)->text(); }

    // Types into a field as the user does: focus by click, select all, type, Enter.
    void TypeInto(const char* name, const QString& text) const {
        QWidget* field = Find(name);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};
