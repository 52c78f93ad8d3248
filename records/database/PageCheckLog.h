// SPDX-License-Identifier: MIT
// The day every page of a records file was last read and found sound, kept in the file's table
// page_check (one row), so that the check after opening runs at most once a day for a file however
// often it is opened. Damage is never written there: a damaged file is written no more.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace mirelon {

// Whether the pages were found sound on `day`.
bool PagesCheckedOn(const QSqlDatabase& db, const QDate& day);

// Notes the pages sound on `day`, on a connection of its own; a file busy or refusing the write
// keeps its former day, and is checked again at its next opening.
void NotePagesSound(const QString& path, const QDate& day);

} // namespace mirelon
