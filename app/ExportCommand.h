// SPDX-License-Identifier: MIT
// mirelon --export-record REPORT_NUMBER FILE.pdf [--database FILE]: a closed record's certificate
// written without a window or a display, the records file opened read-only and never written.
#pragma once

#include <QString>

#include <cstdio>

namespace mirelon {

// Writes the certificate of the closed record numbered `reportNumber` to `pdfPath`; a file that
// cannot be read, a number no closed record has, or a PDF that cannot be written is said on
// `messages`. Gives the exit code: 0 when written, 1 otherwise. Needs the application object.
int RunRecordExport(const QString& databasePath, const QString& reportNumber, const QString& pdfPath,
                    std::FILE* messages);

// The lines of the help that describe the export.
QString ExportHelp();

} // namespace mirelon
