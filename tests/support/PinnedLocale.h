// SPDX-License-Identifier: MIT
// Every program a test starts runs in one locale whatever the run's own: a French session must not
// turn the "+0.60" a test expects into "+0,60", nor a tool's messages into another language.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

inline QProcessEnvironment WithPinnedLocale(QProcessEnvironment environment) {
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

// The process will start in the pinned locale, with the rest of this run's environment.
inline void PinLocale(QProcess& process) {
    process.setProcessEnvironment(WithPinnedLocale(QProcessEnvironment::systemEnvironment()));
}

// QProcess::execute in the pinned locale: the program's exit code, -1 when it did not finish.
inline int ExecutePinned(const QString& program, const QStringList& arguments) {
    QProcess process;
    PinLocale(process);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}
