// SPDX-License-Identifier: MIT
// The main of every widget and window test: the offscreen platform unless one is named, a fixed
// locale for number texts, the program's own application object, no settings or skins read from
// the user's folders (settings files go to a temporary folder of the run's own), and the controls'
// interfaces for assistive technology installed as the program installs them.
#pragma once

#include "access/AccessibleControls.h"
#include "cascade/MirelonApplication.h"
#include "files/SettingsFile.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#define MIRELON_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char** argv) {                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                                \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        }                                                                                                    \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                               \
        mirelon::MirelonApplication app(argc, argv);                                                         \
        mirelon::InstallAccessibleControls();                                                                \
        const QTemporaryDir settingsFolder;                                                                  \
        mirelon::SetSettingsFolder(settingsFolder.path());                                                   \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
