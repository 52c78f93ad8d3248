// SPDX-License-Identifier: MIT
// The laboratory a certificate is issued by, kept in the records so that a team shares it.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace mirelon {

class RecordsDatabase;

struct Laboratory {
    QString name;
    QString address; // may hold line ends
    bool operator==(const Laboratory&) const = default;
};

// As `db` holds it, blank until set; the read-only files' too.
Laboratory ReadLaboratory(const QSqlDatabase& db);

class LaboratoryRegister {
public:
    explicit LaboratoryRegister(RecordsDatabase& db) : db_(db) {}

    // Blank until set.
    Laboratory Get();
    // Trimmed.
    void Set(const Laboratory& laboratory);

private:
    RecordsDatabase& db_;
};

} // namespace mirelon
