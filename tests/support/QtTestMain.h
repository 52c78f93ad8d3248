// The main of every widget and window test: the offscreen platform unless one is named, a fixed
// locale for number texts, the program's own application object, and no settings or skins read from the
// user's folders.
#pragma once

#include "MirelonApplication.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#define MIRELON_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char** argv) {                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                                \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        }                                                                                                    \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                               \
        mirelon::MirelonApplication app(argc, argv);                                                         \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
