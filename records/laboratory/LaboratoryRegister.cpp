// SPDX-License-Identifier: MIT
#include "laboratory/LaboratoryRegister.h"

#include "database/RecordsDatabase.h"
#include "database/Sql.h"

namespace mirelon {

Laboratory ReadLaboratory(const QSqlDatabase& db) {
    Sql find(db, QStringLiteral("SELECT name, address FROM laboratory WHERE id = 1"));
    if (!find.Run().Next()) {
        return {};
    }
    return {find.Value(0).toString(), find.Value(1).toString()};
}

Laboratory LaboratoryRegister::Get() {
    return ReadLaboratory(db_.Connection());
}

void LaboratoryRegister::Set(const Laboratory& laboratory) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    Sql(db, QStringLiteral("INSERT INTO laboratory (id, name, address) VALUES (1, :name, :address) "
                           "ON CONFLICT (id) DO UPDATE SET name = excluded.name, address = excluded.address"))
        .Bind(QStringLiteral(":name"), laboratory.name.trimmed())
        .Bind(QStringLiteral(":address"), laboratory.address.trimmed())
        .Run();
    transaction.Commit();
}

} // namespace mirelon
