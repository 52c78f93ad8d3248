// SPDX-License-Identifier: MIT
// The command line: what each argument list asks for, and the real program's output and exit code,
// with and without a display.
#include "CommandLine.h"
#include "QtTestMain.h"
#include "version/MirelonVersion.h"

#include <QProcess>
#include <QProcessEnvironment>

using mirelon::CommandLineRequest;

Q_DECLARE_METATYPE(CommandLineRequest)

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with no display at all, so that anything needing one fails instead of hanging.
Run RunProgram(const QStringList& arguments, bool withDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (withDisplay) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIRELON_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void request_data();
    void request();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownArgumentGivesUsageAndTwo_data();
    void unknownArgumentGivesUsageAndTwo();
    void qtOptionsReachQt();
    void noDisplayExplainsItself();
};

void TestCommandLine::request_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("expected");
    const auto row = [](const char* name, QStringList arguments, CommandLineRequest expected) {
        arguments.prepend(QStringLiteral("mirelon"));
        QTest::newRow(name) << arguments << expected;
    };
    row("none", {}, CommandLineRequest::Run);
    row("--help", {QStringLiteral("--help")}, CommandLineRequest::Help);
    row("-h", {QStringLiteral("-h")}, CommandLineRequest::Help);
    row("--version", {QStringLiteral("--version")}, CommandLineRequest::Version);
    row("-v", {QStringLiteral("-v")}, CommandLineRequest::Version);
    row("help wins over Qt options",
        {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help")},
        CommandLineRequest::Help);
    row("help wins over unknown", {QStringLiteral("--bogus"), QStringLiteral("--help")},
        CommandLineRequest::Help);
    row("a Qt word option is no short-option bundle", {QStringLiteral("-reverse")},
        CommandLineRequest::Invalid);
    row("unknown long option", {QStringLiteral("--bogus")}, CommandLineRequest::Invalid);
    row("unknown short option", {QStringLiteral("-x")}, CommandLineRequest::Invalid);
    row("positional", {QStringLiteral("file.txt")}, CommandLineRequest::Invalid);
}

void TestCommandLine::request() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, expected);
    QCOMPARE(mirelon::ReadCommandLine(arguments), expected);
}

void TestCommandLine::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expectedStart");
    QTest::newRow("--help") << QStringLiteral("--help")
                            << QStringLiteral("Utilisation : mirelon [options]\n");
    QTest::newRow("--version") << QStringLiteral("--version")
                               << QStringLiteral("Mirelon " MIRELON_FILE_VERSION "\n");
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, argument);
    QFETCH(QString, expectedStart);
    const Run run = RunProgram({argument}, false);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(expectedStart), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void TestCommandLine::unknownArgumentGivesUsageAndTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")};
    QTest::newRow("positional") << QStringList{QStringLiteral("values.csv")};
}

void TestCommandLine::unknownArgumentGivesUsageAndTwo() {
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments, true);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(arguments.first()), qPrintable(run.err));
    QVERIFY2(run.err.contains(mirelon::CommandLineHelp()), qPrintable(run.err));
}

// Qt takes its own options out before the program reads the rest: only the unknown argument is
// reported.
void TestCommandLine::qtOptionsReachQt() {
    const Run run = RunProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                QStringLiteral("-reverse"), QStringLiteral("--bogus")},
                               true);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("« --bogus »")), qPrintable(run.err));
}

void TestCommandLine::noDisplayExplainsItself() {
    const Run run = RunProgram({}, false);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("xvfb-run")), qPrintable(run.err));
}

MIRELON_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
