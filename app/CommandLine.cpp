// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "version/MirelonVersion.h"

#include "ConversionCommand.h"
#include "ExportCommand.h"
#include "OutputCheck.h"
#include "QuotedInput.h"
#include "RecordsLocation.h"
#include "TrailCommand.h"
#include "VerificationCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace mirelon {

namespace {

struct ProgramOption {
    const char* shortName; // empty for an option with a long name only
    const char* longName;
    const char* valueName; // empty for an option that takes no value
    const char* description;
};

// One table for both the parser and the help text, whose words must be French whatever Qt's
// translations say.
constexpr std::array<ProgramOption, 7> kOptions{{
    {"h", "help", "", "Affiche cette aide et quitte."},
    {"v", "version", "", "Affiche la version et quitte."},
    {"", "database", "FICHIER",
     "Tient le registre des instruments dans FICHIER, ou sur un serveur (postgresql://…)."},
    {"", "verify-records", "", "Vérifie les empreintes des relevés clos, sans rien écrire, et quitte."},
    {"", "journal", "JOURNAL",
     "Avec --verify-records, vérifie aussi la chaîne contre le journal des clôtures."},
    {"", "export-record", "NUMÉRO", "Écrit le certificat PDF du relevé clos NUMÉRO, et quitte."},
    {"", "audit-trail", "NUMÉRO", "Écrit le journal des modifications du relevé NUMÉRO, et quitte."},
}};

const QString kVerify = QStringLiteral("verify-records");
const QString kExport = QStringLiteral("export-record");
const QString kTrail = QStringLiteral("audit-trail");

QStringList OptionNames(const ProgramOption& option) {
    QStringList names{QString::fromLatin1(option.longName)};
    if (*option.shortName != '\0') {
        names.prepend(QString::fromLatin1(option.shortName));
    }
    return names;
}

// Whether the arguments read as the program's options, with the parser holding what they say.
bool Parse(QCommandLineParser& parser, const QStringList& arguments) {
    // "-reverse" is one of Qt's options, not "-r -e -v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const ProgramOption& option : kOptions) {
        parser.addOption(QCommandLineOption(OptionNames(option), QString::fromUtf8(option.description),
                                            QString::fromUtf8(option.valueName)));
    }
    if (!parser.parse(arguments)) {
        return false;
    }
    // The export's one positional argument is the PDF file; one command at a time.
    const bool exporting = parser.isSet(kExport);
    const int commands = int(exporting) + int(parser.isSet(kVerify)) + int(parser.isSet(kTrail));
    return parser.positionalArguments().size() == (exporting ? 1 : 0) && commands <= 1;
}

// An error of the command line: its one line, and where the help is, never the whole help.
int RefuseCommandLine(const QString& error) {
    const QString text = QStringLiteral("mirelon : %1\nmirelon --help donne l'aide complète.\n").arg(error);
    std::fputs(text.toUtf8().constData(), stderr);
    return 2;
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const bool valid = Parse(parser, arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        return CommandLineRequest::Help;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return CommandLineRequest::Version;
    }
    return valid ? CommandLineRequest::Run : CommandLineRequest::Invalid;
}

std::optional<QString> DatabaseArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!Parse(parser, arguments) || !parser.isSet(QStringLiteral("database"))) {
        return std::nullopt;
    }
    return parser.value(QStringLiteral("database"));
}

QString CommandLineHelp() {
    QString text = QStringLiteral("Utilisation : mirelon [options]\n"
                                  "Convertit une valeur entre deux échelles linéaires.\n\nOptions :\n");
    for (const ProgramOption& option : kOptions) {
        QString names = QStringLiteral("--%1").arg(QString::fromLatin1(option.longName));
        if (*option.shortName != '\0') {
            names.prepend(QStringLiteral("-%1, ").arg(QString::fromLatin1(option.shortName)));
        }
        if (*option.valueName != '\0') {
            names += QLatin1Char(' ') + QString::fromUtf8(option.valueName);
        }
        text +=
            QStringLiteral("  %1%2\n").arg(names.leftJustified(24), QString::fromUtf8(option.description));
    }
    text += QString::fromUtf8(ConversionHelp());
    text += VerificationHelp();
    text += ExportHelp();
    text += TrailHelp();
    text += QStringLiteral("\nLes options de Qt (-platform, -style, etc.) sont transmises à Qt.\n");
    return text;
}

QString CommandLineVersion() {
    return QStringLiteral("Mirelon %1\n").arg(QStringLiteral(MIRELON_FILE_VERSION));
}

std::optional<int> AnswerInformationRequest(int argc, char** argv) {
    const QStringList arguments = ArgumentList(argc, argv);
    const CommandLineRequest request = ReadCommandLine(arguments);
    if (request != CommandLineRequest::Help && request != CommandLineRequest::Version) {
        return std::nullopt;
    }
    const QString text = request == CommandLineRequest::Help ? CommandLineHelp() : CommandLineVersion();
    std::fputs(text.toUtf8().constData(), stdout);
    return CheckedOutput(0, stdout, stderr);
}

std::optional<int> AnswerVerificationRequest(int argc, char** argv) {
    const QStringList arguments = ArgumentList(argc, argv);
    QCommandLineParser parser;
    const bool valid = Parse(parser, arguments);
    if (!parser.isSet(kVerify)) {
        return std::nullopt;
    }
    if (!valid) {
        return RejectUnknownArguments(arguments);
    }
    // Qt's SQL driver is a plugin, found through the application object.
    const QCoreApplication application(argc, argv);
    return CheckedOutput(RunRecordsVerification(RecordsLocation(arguments),
                                                parser.value(QStringLiteral("journal")), stdout, stderr),
                         stdout, stderr);
}

std::optional<int> AnswerExportRequest(int argc, char** argv) {
    const QStringList arguments = ArgumentList(argc, argv);
    QCommandLineParser parser;
    const bool valid = Parse(parser, arguments);
    if (!parser.isSet(kExport)) {
        return std::nullopt;
    }
    if (!valid) {
        return RejectUnknownArguments(arguments);
    }
    // Fonts and painting need a GUI application; the offscreen platform needs no display, so the
    // export runs the same from a terminal, a script or a service.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notices about the desktop session (a service's user has no runtime folder) say nothing of
    // the certificate, and an audit script reads stderr: only Qt's errors go through.
    static QtMessageHandler qtHandler = nullptr;
    qtHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                qtHandler(type, context, text);
            }
        });
    const QGuiApplication application(argc, argv);
    return RunRecordExport(RecordsLocation(arguments), parser.value(kExport),
                           parser.positionalArguments().constFirst(), stderr);
}

std::optional<int> AnswerTrailRequest(int argc, char** argv) {
    const QStringList arguments = ArgumentList(argc, argv);
    QCommandLineParser parser;
    const bool valid = Parse(parser, arguments);
    if (!parser.isSet(kTrail)) {
        return std::nullopt;
    }
    if (!valid) {
        return RejectUnknownArguments(arguments);
    }
    // Qt's SQL driver is a plugin, found through the application object.
    const QCoreApplication application(argc, argv);
    return CheckedOutput(RunTrailPrint(RecordsLocation(arguments), parser.value(kTrail), stdout, stderr),
                         stdout, stderr);
}

std::optional<int> AnswerConversionRequest(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!AsksForConversion(arguments)) {
        return std::nullopt;
    }
    const ConversionRequest request = ReadConversionRequest(arguments);
    if (!request.usageError.empty()) {
        return RefuseCommandLine(QString::fromUtf8(request.usageError));
    }
    return RunConversion(request, STDIN_FILENO, STDOUT_FILENO, stderr);
}

std::optional<int> RejectUnknownArguments(const QStringList& arguments) {
    if (ReadCommandLine(arguments) != CommandLineRequest::Invalid) {
        return std::nullopt;
    }
    return RefuseCommandLine(
        QStringLiteral("ligne de commande non reconnue : %1")
            .arg(QString::fromStdString(QuotedInput(arguments.mid(1).join(QLatin1Char(' ')).toStdString()))));
}

} // namespace mirelon
