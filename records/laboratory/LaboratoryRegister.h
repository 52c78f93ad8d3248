// SPDX-License-Identifier: MIT
// The laboratory a certificate is issued by, kept in the records so that a team shares it.
#pragma once

#include <QString>

namespace mirelon {

class RecordsDatabase;

struct Laboratory {
    QString name;
    QString address; // may hold line ends
    bool operator==(const Laboratory&) const = default;
};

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
