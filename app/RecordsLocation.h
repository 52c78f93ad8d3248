// SPDX-License-Identifier: MIT
// Where the records are: --database on the command line, else Base= under [Registre] in Mirelon.ini,
// else the embedded file of the user's data folder. Either names an SQLite file or a PostgreSQL
// server by its postgresql:// URI.
#pragma once

#include <QString>
#include <QStringList>

namespace mirelon {

// arguments.first() is the program's name.
QString RecordsLocation(const QStringList& arguments);
// The journal of closings named by Journal= under [Registre] in Mirelon.ini; empty for none.
QString ClosingJournalLocation();

} // namespace mirelon
