// SPDX-License-Identifier: MIT
// The main of the records tests: no display, a fixed locale for the texts of numbers and dates, and
// test-mode standard paths, so that the default file lands in a test folder, never the user's.
#pragma once

#include "RecordsTestEngine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>

#define MIRELON_RECORDS_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv) {                                                                        \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));                                      \
        QCoreApplication app(argc, argv);                                                                    \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

// The same, for tests of what both engines do alike: the test runs on SQLite, then on the test
// server when there is one.
#define MIRELON_RECORDS_BOTH_ENGINES_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char** argv) {                                                                        \
        QStandardPaths::setTestModeEnabled(true);                                                            \
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));                                      \
        QCoreApplication app(argc, argv);                                                                    \
        TestClass tc;                                                                                        \
        int status = QTest::qExec(&tc, argc, argv);                                                          \
        if (!records_test::TestServerUri().isEmpty()) {                                                      \
            records_test::TestEngine() = mirelon::SqlEngine::Postgres;                                       \
            status |= QTest::qExec(&tc, argc, argv);                                                         \
        }                                                                                                    \
        return status;                                                                                       \
    }
