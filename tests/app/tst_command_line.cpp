// SPDX-License-Identifier: MIT
// The command line: what each argument list asks for, and the real program's output and exit code,
// with and without a display; the conversions and the check of the records, which never need one.
#include "CommandLine.h"
#include "PdfText.h"
#include "PinnedLocale.h"
#include "QtTestMain.h"
#include "RecordsTestSupport.h"
#include "checks/RecordApproval.h"
#include "conversion/ScaleMath.h"
#include "number/RoundTripText.h"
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

// The program with no display at all, so that anything needing one fails instead of hanging;
// `input` is all its standard input; `output` where its standard output goes, when not to the test.
Run RunProgram(const QStringList& arguments, bool withDisplay, const QByteArray& input = {},
               const QString& output = {}) {
    QProcessEnvironment environment = WithPinnedLocale(QProcessEnvironment::systemEnvironment());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (withDisplay) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    process.start(QStringLiteral(MIRELON_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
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
    void databaseNamesTheRecordsFile();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownArgumentIsSaidInOneLineWithTwo_data();
    void unknownArgumentIsSaidInOneLineWithTwo();
    void qtOptionsReachQt();
    void noDisplayExplainsItself();
    void conversionsNeedNoDisplay_data();
    void conversionsNeedNoDisplay();
    void scaleGivesTheWindowsResultBitForBit();
    void badValueIsQuotedShortAndEscaped_data();
    void badValueIsQuotedShortAndEscaped();
    void wrongConversionOptionIsSaidInOneLineWithTwo_data();
    void wrongConversionOptionIsSaidInOneLineWithTwo();
    void outputThatIsLostFails_data();
    void outputThatIsLostFails();
    void verifyRecordsFindsEachAlteration_data();
    void verifyRecordsFindsEachAlteration();
    void verifyRecordsFindsTheChainsEnd_data();
    void verifyRecordsFindsTheChainsEnd();
    void verifyRecordsAgainstTheJournal_data();
    void verifyRecordsAgainstTheJournal();
    void verifyRecordsRefusesWhatItCannotRead_data();
    void verifyRecordsRefusesWhatItCannotRead();
    void exportRecordWritesTheCertificate();
    void exportRecordRefuses_data();
    void exportRecordRefuses();
    void verifyAndExportReachAServer();
    void auditTrailPrintsTheRecordsTrail();
    void auditTrailRefusesAnUnknownRecord();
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
    row("records file", {QStringLiteral("--database"), QStringLiteral("r.sqlite")}, CommandLineRequest::Run);
    row("records file in one word", {QStringLiteral("--database=r.sqlite")}, CommandLineRequest::Run);
    row("records file missing", {QStringLiteral("--database")}, CommandLineRequest::Invalid);
    row("export", {QStringLiteral("--export-record"), QStringLiteral("2026-0001"), QStringLiteral("a.pdf")},
        CommandLineRequest::Run);
    row("export without its file", {QStringLiteral("--export-record"), QStringLiteral("2026-0001")},
        CommandLineRequest::Invalid);
    row("export to two files",
        {QStringLiteral("--export-record"), QStringLiteral("2026-0001"), QStringLiteral("a.pdf"),
         QStringLiteral("b.pdf")},
        CommandLineRequest::Invalid);
    row("trail", {QStringLiteral("--audit-trail"), QStringLiteral("2026-0001")}, CommandLineRequest::Run);
    row("trail with a file",
        {QStringLiteral("--audit-trail"), QStringLiteral("2026-0001"), QStringLiteral("a")},
        CommandLineRequest::Invalid);
    row("trail and verify",
        {QStringLiteral("--audit-trail"), QStringLiteral("2026-0001"), QStringLiteral("--verify-records")},
        CommandLineRequest::Invalid);
    row("export and verify",
        {QStringLiteral("--export-record"), QStringLiteral("2026-0001"), QStringLiteral("a.pdf"),
         QStringLiteral("--verify-records")},
        CommandLineRequest::Invalid);
}

void TestCommandLine::request() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, expected);
    QCOMPARE(mirelon::ReadCommandLine(arguments), expected);
}

void TestCommandLine::databaseNamesTheRecordsFile() {
    const QString mirelon = QStringLiteral("mirelon");
    QCOMPARE(mirelon::DatabaseArgument({mirelon}), std::nullopt);
    QCOMPARE(mirelon::DatabaseArgument({mirelon, QStringLiteral("--database"), QStringLiteral("a b.sqlite")}),
             std::optional(QStringLiteral("a b.sqlite")));
    QCOMPARE(mirelon::DatabaseArgument({mirelon, QStringLiteral("--database")}), std::nullopt);
}

void TestCommandLine::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<QString>("expectedLine"); // anywhere in the output
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Utilisation : mirelon [options]\n")
                            << QStringLiteral(
                                   "\n  --export-record NUMÉRO  Écrit le certificat PDF du relevé clos "
                                   "NUMÉRO, et quitte.\n");
    QTest::newRow("--version") << QStringLiteral("--version")
                               << QStringLiteral("Mirelon " MIRELON_FILE_VERSION "\n") << QString();
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, argument);
    QFETCH(QString, expectedStart);
    QFETCH(QString, expectedLine);
    const Run run = RunProgram({argument}, false);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(expectedStart), qPrintable(run.out));
    QVERIFY2(run.out.contains(expectedLine), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

namespace {
const QString kPointerToHelp = QStringLiteral("mirelon --help donne l'aide complète.\n");

// One line that says what is wrong, one that says where the help is; never the whole help. (Qt may
// have said something of its own before, as the window's start does.)
bool SaidInOneLine(const QString& err, const QString& what) {
    const QStringList lines = err.split(QLatin1Char('\n'));
    return lines.size() >= 3 && lines.last().isEmpty() &&
           lines[lines.size() - 3].startsWith(QStringLiteral("mirelon : ")) &&
           lines[lines.size() - 3].contains(what) &&
           lines[lines.size() - 2] + QLatin1Char('\n') == kPointerToHelp &&
           !err.contains(QStringLiteral("Utilisation"));
}
} // namespace

void TestCommandLine::unknownArgumentIsSaidInOneLineWithTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")};
    QTest::newRow("positional") << QStringList{QStringLiteral("values.csv")};
    QTest::newRow("verify with a positional")
        << QStringList{QStringLiteral("--verify-records"), QStringLiteral("registre.sqlite")};
    QTest::newRow("verify with an unknown option")
        << QStringList{QStringLiteral("--verify-records"), QStringLiteral("--bogus")};
    QTest::newRow("export without its file")
        << QStringList{QStringLiteral("--export-record"), QStringLiteral("2026-0001")};
    QTest::newRow("export and verify")
        << QStringList{QStringLiteral("--export-record"), QStringLiteral("2026-0001"),
                       QStringLiteral("a.pdf"), QStringLiteral("--verify-records")};
}

void TestCommandLine::unknownArgumentIsSaidInOneLineWithTwo() {
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments, true);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(SaidInOneLine(run.err, arguments.first()), qPrintable(run.err));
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

// Without a display the window cannot open: said in French, and a status a script or make sees.
void TestCommandLine::noDisplayExplainsItself() {
    const Run run = RunProgram({}, false);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("mirelon : aucun affichage trouvé")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("xvfb-run")), qPrintable(run.err));
}

void TestCommandLine::conversionsNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expectedOut");
    QTest::addColumn<int>("expectedCode");
    // What standard error must name, one fragment a failed value; nothing at all when none failed.
    QTest::addColumn<QStringList>("errorFragments");
    const auto row = [](const char* name, const char* arguments, const char* input, const char* out,
                        int code = 0, QStringList errors = {}) {
        QTest::newRow(name) << QString::fromUtf8(arguments).split(QLatin1Char(' ')) << QByteArray(input)
                            << QString::fromUtf8(out) << code << errors;
    };
    row("scale from the arguments", "--scale 4 20 0 100 12 4 20 3", "", "50\n0\n100\n-6.25\n");
    row("scale from standard input", "--scale 4 20 0 100", "12\n8\n16\n", "50\n25\n75\n");
    row("standard input without a last line end, with CR LF and blanks", "--scale 4 20 0 100",
        "12\r\n 8\t\n20", "50\n25\n100\n");
    row("arguments win over standard input", "--scale 4 20 0 100 12", "8\n", "50\n");
    row("every digit the result needs", "--scale 0 3 0 1 1", "", "0.3333333333333333\n");
    row("the window's rounding points", "--scale 8.4 8.5 13.4 47.4 304", "", "100517.40000000034\n");
    row("negative values after --", "--scale 4 20 0 100 -- -4 -0", "", "-50\n-25\n");
    row("options after the values", "12 --scale 4 20 0 100", "", "50\n");
    row("square root", "--scale 4 20 0 100 --sqrt 4 8 12 20 3", "", "0\n50\n70.71067811865476\n100\n0\n");
    row("square root with its cutoff", "--scale 0 100 0 100 --sqrt --cutoff 10 0.99 1 4", "", "0\n10\n20\n");
    row("pt100 to ohms", "--sensor pt100 --to-signal -- -200 0 100 850", "",
        "18.52008\n100\n138.5055\n390.481125\n");
    row("pt1000 to degrees, any case", "--sensor PT1000 --to-celsius 1385.055", "", "100\n");
    row("type K to degrees with its cold junction", "--sensor k --to-celsius --cold-junction 25 4.096", "",
        "124.309947988\n");
    row("type K to millivolts with its cold junction", "--sensor K --to-signal --cold-junction 25 25", "",
        "0\n");
    row("type T to degrees from standard input", "--sensor t --to-celsius", "0\n", "0\n");
    row("unreadable lines stay in place", "--scale 4 20 0 100", "12\nabc\n\n1k\n20\n", "50\n\n\n\n100\n", 1,
        {QStringLiteral("ligne 2 : « abc » n'est pas un nombre\n"), QStringLiteral("ligne 3 : ligne vide"),
         QStringLiteral("ligne 4 : « 1k » n'est pas un nombre (lettre de multiple non admise)")});
    // The calibration sheet's syntax: a sign, "," or "." whatever the locale, an exponent.
    row("the sheet's number syntax", "--scale 4 20 0 100 +12 12,5 1,5e1 -- -4,", "",
        "50\n53.125\n68.75\n-50\n");
    row("pasted values with spaces and line ends", "--scale 4 20 0 100", " 12 \n12\xC2\xA0\r\n\t8\n",
        "50\n50\n25\n");
    row("values named by their argument", "--scale 4 20 0 100 12 abc --sqrt 8", "",
        "70.71067811865476\n\n50\n", 1, {QStringLiteral("argument 7 : « abc » n'est pas un nombre")});
    row("out of the range of numbers", "--scale 4 20 0 100 1e999 1e-400", "", "\n\n", 1,
        {QStringLiteral("argument 6 : « 1e999 » est hors de la plage des nombres"),
         QStringLiteral("argument 7 : « 1e-400 » est hors de la plage des nombres")});
    row("an infinite result", "--scale 4 20 0 250 1e308", "", "\n", 1,
        {QStringLiteral("argument 6 : « 1e308 » : résultat hors de la plage des nombres")});
    row("an infinite result from finite scales", "--scale 0 1e-308 0 1e308 1", "", "\n", 1,
        {QStringLiteral("argument 6 : « 1 » : résultat hors de la plage des nombres")});
    row("a zero-width space", "--scale 4 20 0 100",
        "\xE2\x80\x8B"
        "50.3\n",
        "\n", 1,
        {QStringLiteral("ligne 1 : « \\u{200B}50.3 » n'est pas un nombre (caractère invisible U+200B)")});
    row("a temperature out of range", "--sensor pt100 --to-signal 100 900", "", "138.5055\n\n", 1,
        {QStringLiteral("argument 5 : « 900 » : température hors de la plage du Pt100 : de -200 à 850 °C")});
    row("a signal out of range", "--sensor k --to-celsius 55", "", "\n", 1,
        {QStringLiteral(
            "argument 4 : « 55 » : signal hors de la plage du thermocouple K : de -6.4577 à 54.8863 mV")});
    row("type B below its lowest signal", "--sensor b --to-celsius 0.2 1", "", "\n449.551966337\n", 1,
        {QStringLiteral("argument 4 : « 0.2 » : le thermocouple B ne s'inverse qu'à partir de 0.291 mV")});
}

// Run with no display at all: a conversion never opens the window, nor needs anything to show it.
void TestCommandLine::conversionsNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, expectedOut);
    QFETCH(int, expectedCode);
    QFETCH(QStringList, errorFragments);
    const Run run = RunProgram(arguments, false, input);
    QCOMPARE(run.out, expectedOut);
    QCOMPARE(run.exitCode, expectedCode);
    QCOMPARE(run.err.count(QLatin1Char('\n')), errorFragments.size());
    for (const QString& fragment : errorFragments) {
        QVERIFY2(run.err.contains(fragment), qPrintable(run.err));
    }
}

// Every result is the text of the very double the main window's result R holds for that input.
void TestCommandLine::scaleGivesTheWindowsResultBitForBit() {
    struct Scales {
        double a, b, x, y;
        const char* text;
    };
    for (const Scales& scales :
         {Scales{4, 20, 0, 100, "4 20 0 100"}, Scales{0.1, 0.7, -3.3, 12.9, "0.1 0.7 -3.3 12.9"},
          Scales{0.1, 0.7, -3.3, 12.9, "0,1 +0,7 -3,3 12,9"},
          Scales{-1e6, 3e-3, 1e-7, 17.25, "-1e6 3e-3 1e-7 17.25"}}) {
        QByteArray input;
        QString expected;
        for (int i = -50; i <= 1050; ++i) {
            const double v = scales.a + (scales.b - scales.a) * i / 1000.0;
            const std::string text = mirelon::RoundTripText(v);
            input += QByteArray::fromStdString(text) + '\n';
            expected += QString::fromStdString(mirelon::RoundTripText(
                            mirelon::ForwardConversion(scales.a, scales.b, scales.x, scales.y, v))) +
                        QLatin1Char('\n');
        }
        const Run run = RunProgram(QStringList{QStringLiteral("--scale")} +
                                       QString::fromLatin1(scales.text).split(QLatin1Char(' ')),
                                   false, input);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
}

// A line of a file may be megabytes, binary, or hold a terminal's escape sequences: the message
// quotes the first 40 characters, every control character and stray byte written out.
void TestCommandLine::badValueIsQuotedShortAndEscaped_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    const QString notANumber = QStringLiteral(" n'est pas un nombre");
    QTest::newRow("ten megabytes") << QByteArray(10'000'000, '7') + "x\n"
                                   << QStringLiteral("« ") + QString(40, QLatin1Char('7')) +
                                          QStringLiteral("… »") + notANumber;
    QTest::newRow("an escape sequence") << QByteArray("\x1B]0;owned\x07\x1B[2J\n")
                                        << QStringLiteral("« \\x1B]0;owned\\x07\\x1B[2J »") + notANumber +
                                               QStringLiteral(" (caractère invisible U+001B)");
    QTest::newRow("a NUL byte") << QByteArray("5\0x\n", 4)
                                << QStringLiteral("« 5\\x00x »") + notANumber +
                                       QStringLiteral(" (caractère invisible U+0000)");
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("\xFF\xFE\\1\xC3\n") << QStringLiteral("« \\xFF\\xFE\\\\1\\xC3 »") + notANumber;
    QTest::newRow("a direction override")
        << QByteArray("\xE2\x80\xAE"
                      "05.3\n")
        << QStringLiteral("« \\u{202E}05.3 »") + notANumber + QStringLiteral(" (caractère invisible U+202E)");
}

void TestCommandLine::badValueIsQuotedShortAndEscaped() {
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const Run run = RunProgram({QStringLiteral("--scale"), QStringLiteral("4"), QStringLiteral("20"),
                                QStringLiteral("0"), QStringLiteral("100")},
                               false, input);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QStringLiteral("\n"));
    QCOMPARE(run.err, QStringLiteral("mirelon : ligne 1 : ") + message + QLatin1Char('\n'));
}

void TestCommandLine::wrongConversionOptionIsSaidInOneLineWithTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* name, const char* arguments, const char* reason) {
        QTest::newRow(name) << QString::fromUtf8(arguments).split(QLatin1Char(' '))
                            << QString::fromUtf8(reason);
    };
    row("scale with three numbers", "--scale 4 20 0", "--scale attend quatre nombres : A B X Y");
    row("scale bound not a number", "--scale 4 20 0 1..5 12",
        "--scale : « 1..5 » n'est pas un nombre (plus d'un séparateur décimal)");
    row("scale bound out of range", "--scale 4 20 0 1e999 12",
        "--scale : « 1e999 » est hors de la plage des nombres");
    row("cutoff with an invisible character", "--scale 4 20 0 100 --sqrt --cutoff 1\u200B0",
        "--cutoff : « 1\\u{200B}0 » n'est pas un nombre (caractère invisible U+200B)");
    row("input scale that does not rise", "--scale 20 4 0 100 12", "l'échelle d'entrée doit monter (A < B)");
    row("negative value before --", "--scale 4 20 0 100 -5", "option inconnue « -5 »");
    row("cutoff without square root", "--scale 4 20 0 100 --cutoff 10",
        "--cutoff ne s'emploie qu'avec --sqrt");
    row("cutoff beyond 100 %", "--scale 4 20 0 100 --sqrt --cutoff 150",
        "--cutoff attend un pourcentage de 0 à 100");
    row("option given twice", "--sqrt --sqrt --scale 4 20 0 100", "--sqrt est donnée deux fois");
    row("square root alone", "--sqrt 12", "il faut --scale ou --sensor");
    row("scale and sensor", "--scale 4 20 0 100 --sensor k --to-signal", "--scale et --sensor s'excluent");
    row("a sensor's option on a scale", "--scale 4 20 0 100 --to-signal",
        "--to-signal ne s'emploie qu'avec --sensor");
    row("unknown sensor", "--sensor x --to-signal",
        "capteur inconnu « x » (pt100, pt1000, b, e, j, k, n, r, s ou t)");
    row("sensor without a direction", "--sensor k 20", "--sensor demande --to-signal ou --to-celsius");
    row("sensor both ways", "--sensor k --to-signal --to-celsius",
        "--sensor demande --to-signal ou --to-celsius");
    row("cold junction of an RTD", "--sensor pt100 --to-signal --cold-junction 20",
        "--cold-junction ne concerne que les thermocouples");
    row("cold junction out of range", "--sensor j --to-signal --cold-junction 1500",
        "--cold-junction : soudure froide hors de la plage du thermocouple J : de -210 à 1200 °C");
    row("option without its value", "--sensor", "--sensor attend une valeur");
}

void TestCommandLine::wrongConversionOptionIsSaidInOneLineWithTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Run run = RunProgram(arguments, false, QByteArrayLiteral("12\n"));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(SaidInOneLine(run.err, reason), qPrintable(run.err));
}

// Every command's output on a full disk: the lost text is said, and the status is not success.
void TestCommandLine::outputThatIsLostFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("version") << QStringList{QStringLiteral("--version")};
    QTest::newRow("conversion") << QStringList{QStringLiteral("--scale"), QStringLiteral("4"),
                                               QStringLiteral("20"),      QStringLiteral("0"),
                                               QStringLiteral("100"),     QStringLiteral("12")};
    QTest::newRow("check of the records") << QStringList{QStringLiteral("--verify-records")};
}

void TestCommandLine::outputThatIsLostFails() {
    QFETCH(QStringList, arguments);
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable()) {
        QSKIP("no /dev/full on this system");
    }
    records_test::TempRecords records;
    records.CloseCheck(records.AddTransmitter().id);
    records.db.reset();
    const Run run =
        RunProgram(arguments + QStringList{QStringLiteral("--database"), records.path}.mid(
                                   arguments.first() == QStringLiteral("--verify-records") ? 0 : 2),
                   false, {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("mirelon : écriture")) &&
                 run.err.contains(QStringLiteral("impossible")),
             qPrintable(run.err));
}

namespace {
const QString kBroken = QStringLiteral("chaîne interrompue (le relevé précédent manque ou a changé)");
// What the sqlite3 client must drop before it can alter a closed record.
const QString kDropGuards = QStringLiteral(
    "DROP TRIGGER calibration_records_closed_update; DROP TRIGGER calibration_records_closed_delete; "
    "DROP TRIGGER record_points_closed_update; DROP TRIGGER record_points_closed_delete; ");

// Four closed records, 2026-0001 to 2026-0004, the file closed.
void CloseFourRecords(records_test::TempRecords& records) {
    const mirelon::Instrument instrument = records.AddTransmitter();
    records.CloseCheck(instrument.id);
    records.CloseCheck(instrument.id, records_test::kAsFound, records_test::kAsFound);
    records.CloseCheck(instrument.id);
    records.CloseCheck(instrument.id);
    records.db.reset();
}
} // namespace

// Four closed records, 2026-0001 to 2026-0004, altered by hand as whoever can write the file could.
void TestCommandLine::verifyRecordsFindsEachAlteration_data() {
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("intact") << QString() << QStringList();
    QTest::newRow("changed reading")
        << QStringLiteral("UPDATE record_points SET as_found_text = '62.5', as_found = 62.5 WHERE "
                          "set_point_percent = 25 AND record_id = (SELECT id FROM calibration_records "
                          "WHERE report_number = '2026-0002')")
        << QStringList{QStringLiteral("2026-0002 : contenu modifié")};
    QTest::newRow("changed verdict")
        << QStringLiteral("UPDATE calibration_records SET as_left_conforming = 1 - as_left_conforming "
                          "WHERE report_number = '2026-0003'")
        << QStringList{QStringLiteral("2026-0003 : contenu modifié")};
    QTest::newRow("changed trail")
        << QStringLiteral(
               "DROP TRIGGER record_trail_kept_update; UPDATE record_trail SET new_text = '62.5' "
               "WHERE field = 'reading' AND set_point_percent = 25 AND phase = 'as_found' AND "
               "record_id = (SELECT id FROM calibration_records WHERE report_number = '2026-0002')")
        << QStringList{QStringLiteral("2026-0002 : contenu modifié")};
    QTest::newRow("removed record")
        << QStringLiteral("DELETE FROM record_points WHERE record_id = (SELECT id FROM calibration_records "
                          "WHERE report_number = '2026-0002'); "
                          "DELETE FROM calibration_records WHERE report_number = '2026-0002'")
        << QStringList{QStringLiteral("2026-0003 : ") + kBroken,
                       QStringLiteral("2026-0002 : numéro donné, aucun relevé clos ne le porte")};
    QTest::newRow("changed signature")
        << QStringLiteral("DROP TRIGGER record_signatures_kept_update; UPDATE record_signatures SET signer = "
                          "'quelqu''un' WHERE record_id = (SELECT id FROM calibration_records WHERE "
                          "report_number = '2026-0003')")
        << QStringList{QStringLiteral("2026-0003 : signature « Réalisé par » modifiée")};
    QTest::newRow("reordered pair")
        << QStringLiteral(
               "UPDATE calibration_records SET report_number = 'x' WHERE report_number = '2026-0002'; "
               "UPDATE calibration_records SET report_number = '2026-0002' "
               "WHERE report_number = '2026-0003'; "
               "UPDATE calibration_records SET report_number = '2026-0003' WHERE report_number = 'x'")
        << QStringList{QStringLiteral("2026-0002 : contenu modifié ; ") + kBroken,
                       QStringLiteral("2026-0003 : contenu modifié ; ") + kBroken,
                       QStringLiteral("2026-0004 : ") + kBroken};
}

void TestCommandLine::verifyRecordsFindsEachAlteration() {
    QFETCH(QString, alteration);
    QFETCH(QStringList, faults);
    records_test::TempRecords records;
    CloseFourRecords(records);
    const QString last =
        records_test::Sqlite3(records.path, QStringLiteral("SELECT digest FROM calibration_records "
                                                           "WHERE report_number = '2026-0004'"))
            .out.trimmed();
    QCOMPARE(last.size(), 64);
    if (!alteration.isEmpty()) {
        const records_test::ClientRun altered = records_test::Sqlite3(records.path, kDropGuards + alteration);
        QVERIFY2(altered.exitCode == 0, qPrintable(altered.err));
    }
    const QByteArray before = records_test::Checksum(records.path);
    const Run run =
        RunProgram({QStringLiteral("--verify-records"), QStringLiteral("--database"), records.path}, false);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList(faults) << QStringLiteral("Dernière empreinte : ") + last);
    QCOMPARE(run.exitCode, faults.isEmpty() ? 0 : 1);
    QCOMPARE(records_test::Checksum(records.path), before);
}

// The end of the chain taken away: its last records deleted or set back to draft, which no later
// record's link can show.
void TestCommandLine::verifyRecordsFindsTheChainsEnd_data() {
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<QStringList>("faults");
    const auto removal = [](const QString& number) {
        return QStringLiteral(
                   "DELETE FROM record_points WHERE record_id = (SELECT id FROM calibration_records "
                   "WHERE report_number = '%1'); DELETE FROM calibration_records WHERE "
                   "report_number = '%1'; ")
            .arg(number);
    };
    QTest::newRow("last removed") << removal(QStringLiteral("2026-0004"))
                                  << QStringList{QStringLiteral(
                                         "2026-0004 : numéro donné, aucun relevé clos ne le porte")};
    QTest::newRow("last set back to draft")
        << QStringLiteral("UPDATE calibration_records SET status = 'draft' WHERE report_number = '2026-0004'")
        << QStringList{QStringLiteral("2026-0004 : contenu modifié"),
                       QStringLiteral("2026-0004 : numéro donné, aucun relevé clos ne le porte")};
    QTest::newRow("two before the last removed")
        << removal(QStringLiteral("2026-0002")) + removal(QStringLiteral("2026-0003"))
        << QStringList{
               QStringLiteral("2026-0004 : ") + kBroken,
               QStringLiteral("2026-0002 à 2026-0003 : numéros donnés, aucun relevé clos ne les porte")};
    QTest::newRow("whole year removed")
        << QStringLiteral("DELETE FROM record_points; DELETE FROM calibration_records")
        << QStringList{
               QStringLiteral("2026-0001 à 2026-0004 : numéros donnés, aucun relevé clos ne les porte")};
}

void TestCommandLine::verifyRecordsFindsTheChainsEnd() {
    QFETCH(QString, alteration);
    QFETCH(QStringList, faults);
    records_test::TempRecords records;
    CloseFourRecords(records);
    const records_test::ClientRun altered = records_test::Sqlite3(records.path, kDropGuards + alteration);
    QVERIFY2(altered.exitCode == 0, qPrintable(altered.err));
    const Run run =
        RunProgram({QStringLiteral("--verify-records"), QStringLiteral("--database"), records.path}, false);
    QCOMPARE(run.err, QString());
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.takeLast().startsWith(QStringLiteral("Dernière empreinte : ")),
             qPrintable(run.out));
    QCOMPARE(lines, faults);
    QCOMPARE(run.exitCode, 1);
}

// What the file alone cannot show, the journal of closings does: the last record removed with its
// number taken back from the counter passes the chain's check, not the journal's.
void TestCommandLine::verifyRecordsAgainstTheJournal_data() {
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("unaltered") << QString() << QStringList{};
    QTest::newRow("last removed, counter set back")
        << QStringLiteral("DELETE FROM record_points WHERE record_id = (SELECT id FROM calibration_records "
                          "WHERE report_number = '2026-0004'); DELETE FROM calibration_records WHERE "
                          "report_number = '2026-0004'; UPDATE report_counters SET last_number = 3")
        << QStringList{
               QStringLiteral("2026-0004 : au journal, absent du registre"),
               QStringLiteral("fin de chaîne : le dernier relevé clos n'est pas le dernier du journal "
                              "(2026-0004)")};
}

void TestCommandLine::verifyRecordsAgainstTheJournal() {
    QFETCH(QString, alteration);
    QFETCH(QStringList, faults);
    records_test::TempRecords records;
    records.journal = records.folder.filePath(QStringLiteral("journal.txt"));
    records.db = records.Open();
    CloseFourRecords(records);
    const records_test::ClientRun altered = records_test::Sqlite3(records.path, kDropGuards + alteration);
    QVERIFY2(altered.exitCode == 0, qPrintable(altered.err));
    const QStringList database{QStringLiteral("--verify-records"), QStringLiteral("--database"),
                               records.path};
    QCOMPARE(RunProgram(database, false).exitCode, 0);
    const Run run =
        RunProgram(QStringList(database) << QStringLiteral("--journal") << records.journal, false);
    QCOMPARE(run.err, QString());
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.takeLast().startsWith(QStringLiteral("Dernière empreinte : ")),
             qPrintable(run.out));
    QCOMPARE(lines, faults);
    QCOMPARE(run.exitCode, faults.isEmpty() ? 0 : 1);
    const QString missing = records.folder.filePath(QStringLiteral("absent.txt"));
    const Run unread = RunProgram(QStringList(database) << QStringLiteral("--journal") << missing, false);
    QVERIFY2(unread.err.contains(missing), qPrintable(unread.err));
    QCOMPARE(unread.exitCode, 1);
}

void TestCommandLine::verifyRecordsRefusesWhatItCannotRead_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QString() << QStringLiteral("n'existe pas");
    QTest::newRow("not SQLite") << QStringLiteral("text") << QStringLiteral("base de données SQLite");
    QTest::newRow("before digests") << QStringLiteral("CREATE TABLE t (x); PRAGMA user_version = 2;")
                                    << QStringLiteral("schéma 2");
    QTest::newRow("newer") << QStringLiteral("CREATE TABLE t (x); PRAGMA user_version = 99;")
                           << QStringLiteral("schéma 99");
}

void TestCommandLine::verifyRecordsRefusesWhatItCannotRead() {
    QFETCH(QString, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("registre.sqlite"));
    if (content == QStringLiteral("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Repère;Désignation\n").repeated(300));
    } else if (!content.isEmpty()) {
        QCOMPARE(records_test::Sqlite3(path, content).exitCode, 0);
    }
    const QByteArray before = records_test::Checksum(path);
    const Run run =
        RunProgram({QStringLiteral("--verify-records"), QStringLiteral("--database=") + path}, false);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("mirelon : ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(records_test::Checksum(path), before);
    QCOMPARE(QFileInfo::exists(path), !content.isEmpty());
}

// Two closed records made through the records layer; the second one's certificate is written by the
// program run as an audit script would, with no display, and the file is not touched.
void TestCommandLine::exportRecordWritesTheCertificate() {
    records_test::TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    records.CloseCheck(instrument.id);
    const qint64 second = records.CloseCheck(instrument.id);
    records.db.reset();
    // Approved two days later by another person, after which the certificate shows it.
    {
        mirelon::RecordsOptions approver{5000, [] { return records_test::FixedNow().addDays(2); }, {}};
        approver.localSigner = [] { return QStringLiteral("martin"); };
        mirelon::RecordsDatabase program(records.path, approver);
        mirelon::ApproveRecord(program, second, QString());
    }
    const QByteArray before = records_test::Checksum(records.path);
    const QString pdf = records.folder.filePath(QStringLiteral("2026-0002.pdf"));
    const Run run = RunProgram({QStringLiteral("--export-record"), QStringLiteral("2026-0002"), pdf,
                                QStringLiteral("--database"), records.path},
                               false);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(records_test::Checksum(records.path), before);
    const std::optional<QString> text = PdfText(pdf);
    QVERIFY2(text, "pdftotext is missing: scripts/bootstrap installs it");
    const QString digest =
        records_test::Sqlite3(records.path,
                              QStringLiteral("SELECT substr(digest, 1, 16) FROM calibration_records "
                                             "WHERE report_number = '2026-0002'"))
            .out.trimmed();
    QCOMPARE(digest.size(), 16);
    for (const QString& line :
         {QStringLiteral("Rapport n° 2026-0002"), QStringLiteral("Repère : PT-101"),
          QStringLiteral("Échelle de sortie : 0 à 250 bar"), QStringLiteral("Technicien : A. Roux"),
          QStringLiteral("Date de clôture : 14/03/2026 09:30 (UTC+01:00)"),
          // The drift from 2026-0001: the same readings, so this as-found error less that as-left one.
          QStringLiteral("100 20 250 251.5 +0.60 ✗ +0.52 250.2 +0.08"),
          QStringLiteral("Réalisé par : %1, le 14/03/2026 09:30 (UTC+01:00) — signature locale (sans "
                         "authentification)")
              .arg(mirelon::LocalAccount()),
          QStringLiteral("Approuvé par : martin, le 16/03/2026 09:30 (UTC+01:00) — signature locale (sans "
                         "authentification)"),
          QStringLiteral("Empreinte : ") + digest, QStringLiteral("Fin du rapport")}) {
        QVERIFY2(HasLine(*text, line), qPrintable(line + QStringLiteral("\n\n") + *text));
    }
}

void TestCommandLine::exportRecordRefuses_data() {
    QTest::addColumn<QString>("reportNumber");
    QTest::addColumn<QString>("pdfName"); // in the records' folder
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("unknown number") << QStringLiteral("2026-0099") << QStringLiteral("a.pdf") << QString()
                                    << QStringList{QStringLiteral("aucun relevé n° « 2026-0099 »"),
                                                   QStringLiteral("registre.sqlite")};
    // Drafts have no number; one given by hand is still no closed record.
    QTest::newRow("draft") << QStringLiteral("2026-0050") << QStringLiteral("a.pdf")
                           << QStringLiteral("UPDATE calibration_records SET report_number = '2026-0050' "
                                             "WHERE status = 'draft'")
                           << QStringList{QStringLiteral("le relevé n° « 2026-0050 » n'est pas clos")};
    QTest::newRow("folder missing") << QStringLiteral("2026-0001") << QStringLiteral("absent/a.pdf")
                                    << QString() << QStringList{QStringLiteral("absent/a.pdf")};
    QTest::newRow("records file missing")
        << QStringLiteral("2026-0001") << QStringLiteral("a.pdf") << QStringLiteral("missing")
        << QStringList{QStringLiteral("n'existe pas")};
    // Changed behind the guards, the stored digest left as it was: never printed as genuine.
    const QString second =
        QStringLiteral("(SELECT id FROM calibration_records WHERE report_number = '2026-0002')");
    QTest::newRow("changed reading")
        << QStringLiteral("2026-0002") << QStringLiteral("a.pdf")
        << kDropGuards + QStringLiteral("UPDATE record_points SET as_found_text = '62.9', as_found = 62.9 "
                                        "WHERE position = 2 AND record_id = %1")
                             .arg(second)
        << QStringList{QStringLiteral("le relevé n° « 2026-0002 » n'est pas imprimé : contenu modifié")};
    QTest::newRow("changed technician")
        << QStringLiteral("2026-0002") << QStringLiteral("a.pdf")
        << kDropGuards +
               QStringLiteral("UPDATE calibration_records SET technician = 'B. Martin' WHERE id = %1")
                   .arg(second)
        << QStringList{QStringLiteral("n'est pas imprimé : contenu modifié")};
    QTest::newRow("changed signature")
        << QStringLiteral("2026-0002") << QStringLiteral("a.pdf")
        << QStringLiteral("DROP TRIGGER record_signatures_kept_update; UPDATE record_signatures SET "
                          "signed_at = '2026-03-15T09:30:00+01:00' WHERE record_id = %1")
               .arg(second)
        << QStringList{QStringLiteral(
               "le relevé n° « 2026-0002 » n'est pas imprimé : signature « Réalisé par » modifiée")};
    QTest::newRow("record before it removed")
        << QStringLiteral("2026-0002") << QStringLiteral("a.pdf")
        << kDropGuards + QStringLiteral("DELETE FROM record_points WHERE record_id = 1; "
                                        "DELETE FROM calibration_records WHERE id = 1")
        << QStringList{QStringLiteral("le relevé n° « 2026-0002 » n'est pas imprimé : chaîne interrompue")};
}

void TestCommandLine::exportRecordRefuses() {
    QFETCH(QString, reportNumber);
    QFETCH(QString, pdfName);
    QFETCH(QString, alteration);
    QFETCH(QStringList, said);
    records_test::TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    records.CloseCheck(instrument.id);
    records.CloseCheck(instrument.id);
    mirelon::DraftRecords(*records.db).OpenDraft(instrument.id);
    records.db.reset();
    QString path = records.path;
    if (alteration == QStringLiteral("missing")) {
        path = records.folder.filePath(QStringLiteral("autre.sqlite"));
    } else if (!alteration.isEmpty()) {
        const records_test::ClientRun altered = records_test::Sqlite3(records.path, alteration);
        QVERIFY2(altered.exitCode == 0, qPrintable(altered.err));
    }
    const QByteArray before = records_test::Checksum(records.path);
    const QString pdf = records.folder.filePath(pdfName);
    const Run run = RunProgram(
        {QStringLiteral("--export-record"), reportNumber, pdf, QStringLiteral("--database=") + path}, false);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("mirelon : ")), qPrintable(run.err));
    for (const QString& words : said) {
        QVERIFY2(run.err.contains(words), qPrintable(run.err));
    }
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!QFileInfo::exists(records.folder.filePath(QStringLiteral("autre.sqlite"))));
    QCOMPARE(records_test::Checksum(records.path), before);
}

// The two commands on a team's server: the chain checked and a certificate written in a read-only
// session, every row as it was.
void TestCommandLine::verifyAndExportReachAServer() {
    if (records_test::TestServerUri().isEmpty()) {
        QSKIP("no test server: scripts/postgres-test-cluster starts one");
    }
    records_test::TestEngine() = mirelon::SqlEngine::Postgres;
    records_test::TempRecords records;
    records_test::TestEngine() = mirelon::SqlEngine::Sqlite;
    const mirelon::Instrument instrument = records.AddTransmitter();
    records.CloseCheck(instrument.id);
    records.CloseCheck(instrument.id);
    records.db.reset();
    const QString rows = records_test::Query(
        records,
        QStringLiteral("SELECT report_number, row_version, digest FROM calibration_records ORDER BY id"));
    const QString last = rows.split(QLatin1Char('|')).last();
    const Run verify =
        RunProgram({QStringLiteral("--verify-records"), QStringLiteral("--database"), records.path}, false);
    QCOMPARE(verify.err, QString());
    QCOMPARE(verify.out.trimmed(), QStringLiteral("Dernière empreinte : ") + last);
    QCOMPARE(verify.exitCode, 0);
    const QString pdf = records.folder.filePath(QStringLiteral("2026-0002.pdf"));
    const Run exported = RunProgram({QStringLiteral("--export-record"), QStringLiteral("2026-0002"), pdf,
                                     QStringLiteral("--database"), records.path},
                                    false);
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.exitCode, 0);
    const std::optional<QString> text = PdfText(pdf);
    QVERIFY2(text && text->contains(QStringLiteral("Rapport n° 2026-0002")),
             qPrintable(text.value_or(QString())));
    // The trail, stamped by the server: its role, no « (local) ».
    const Run trail = RunProgram({QStringLiteral("--audit-trail"), QStringLiteral("2026-0002"),
                                  QStringLiteral("--database"), records.path},
                                 false);
    QCOMPARE(trail.err, QString());
    QCOMPARE(trail.exitCode, 0);
    const QStringList lines = trail.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 10 + 2 + 1 + 1);
    QVERIFY2(lines.value(lines.size() - 2).endsWith(QStringLiteral("\tClôture\t\tbrouillon\tclos\t")),
             qPrintable(lines.value(lines.size() - 2)));
    QVERIFY2(!trail.out.contains(QStringLiteral("(local)")), qPrintable(trail.out));
    QCOMPARE(records_test::Query(records, QStringLiteral("SELECT report_number, row_version, digest FROM "
                                                         "calibration_records ORDER BY id")),
             rows);
}

// A reading typed twice, the check closed: the program prints each entry, oldest first, the file
// untouched.
void TestCommandLine::auditTrailPrintsTheRecordsTrail() {
    records_test::TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    mirelon::DraftRecords drafts(*records.db);
    mirelon::RecordKey key = drafts.OpenDraft(instrument.id).key;
    drafts.Save(key, mirelon::ReadingChange{{50, false}, mirelon::Phase::Before, QStringLiteral("126,5")});
    records.Fill(key);
    mirelon::CloseRecord(*records.db, key, records_test::kSigningPassword);
    records.db.reset();
    const QByteArray before = records_test::Checksum(records.path);
    const Run run = RunProgram({QStringLiteral("--audit-trail"), QStringLiteral("2026-0001"),
                                QStringLiteral("--database"), records.path},
                               false);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(records_test::Checksum(records.path), before);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 1 + 10 + 2 + 1 + 1);
    QCOMPARE(lines[0], QStringLiteral("Date\tPar\tChamp\tPoint\tAvant\tAprès\tMotif"));
    const QString by =
        records_test::Sqlite3(records.path, QStringLiteral("SELECT changed_by FROM record_trail LIMIT 1"))
            .out.trimmed() +
        QStringLiteral(" (local)");
    const QString at = QStringLiteral("2026-03-14T09:30:00+01:00\t") + by + u'\t';
    QCOMPARE(lines[1], at + QStringLiteral("Relevé avant réglage\t50 %\t\t126,5\t"));
    QCOMPARE(lines[6], at + QStringLiteral("Relevé avant réglage\t50 %\t126,5\t126\t"));
    QCOMPARE(lines[13], at + QStringLiteral("Étalon\t\t\tET-01\t"));
    QCOMPARE(lines[14], at + QStringLiteral("Clôture\t\tbrouillon\tclos\t"));
    QCOMPARE(lines[15], at + QStringLiteral("Signature\t\t\tRéalisé par\t"));
}

void TestCommandLine::auditTrailRefusesAnUnknownRecord() {
    records_test::TempRecords records;
    records.CloseCheck(records.AddTransmitter().id);
    records.db.reset();
    const Run run = RunProgram({QStringLiteral("--audit-trail"), QStringLiteral("2026-0099"),
                                QStringLiteral("--database"), records.path},
                               false);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("mirelon : aucun relevé n° « 2026-0099 »")),
             qPrintable(run.err));
}

MIRELON_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
