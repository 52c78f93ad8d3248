// SPDX-License-Identifier: MIT
// The program's own command line: --help, --version, the conversions, the check of the records and
// the export of a certificate, answered before any window or display is needed. Qt's own options
// (-platform, -style...) belong to the application object, which removes them from the arguments it
// keeps.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mirelon {

enum class CommandLineRequest { Run, Help, Version, Invalid };

// What the arguments ask for; arguments.first() is the program's name. Help and version win over
// anything else on the line, so they can be answered while Qt's options are still in it.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The records file --database names, if it names one.
std::optional<QString> DatabaseArgument(const QStringList& arguments);

QString CommandLineHelp();
QString CommandLineVersion();

// Before the application object: prints the help or the version on stdout and gives the exit code
// when the program must end here.
std::optional<int> AnswerInformationRequest(int argc, char** argv);
// After the information requests, before the application object: runs a conversion the arguments
// ask for (--scale, --sensor) and gives its exit code; a wrong option prints an error and where the
// help is on stderr and gives 2.
std::optional<int> AnswerConversionRequest(int argc, char** argv);
// After the conversions, before the application object: checks the chain of closed records when
// --verify-records asks for it and gives the exit code; an argument besides --database prints an
// error and where the help is on stderr and gives 2.
std::optional<int> AnswerVerificationRequest(int argc, char** argv);
// After the check of the records, before the application object: writes a closed record's
// certificate when --export-record asks for it, on the offscreen platform whatever display there
// is, and gives the exit code; an argument besides --database and the PDF file prints an error and
// where the help is on stderr and gives 2.
std::optional<int> AnswerExportRequest(int argc, char** argv);
// After the export, before the application object: prints a record's trail when --audit-trail asks
// for it and gives the exit code; an argument besides --database prints an error and where the help
// is on stderr and gives 2.
std::optional<int> AnswerTrailRequest(int argc, char** argv);
// Once the application object has taken Qt's options out: prints an error and where the help is on
// stderr and gives the exit code when an argument is left that nobody knows.
std::optional<int> RejectUnknownArguments(const QStringList& arguments);

} // namespace mirelon
