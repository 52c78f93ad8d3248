// SPDX-License-Identifier: MIT
#include "standards/StandardRegister.h"

#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "standards/AccuracyColumns.h"
#include "standards/LinkColumns.h"

namespace mirelon {

namespace {
const QString kColumns = QStringLiteral("id, identifier, designation, certificate_number, due_date, ") +
                         AccuracyColumns(QString()) + QStringLiteral(", ") + LinkColumns();

ReferenceStandard ReadStandard(const Sql& row) {
    ReferenceStandard standard{row.Value(0).toLongLong(),
                               row.Value(1).toString(),
                               row.Value(2).toString(),
                               row.Value(3).toString(),
                               QDate::fromString(row.Value(4).toString(), Qt::ISODate),
                               {},
                               {}};
    int column = 5;
    ReadAccuracy(row, column, standard);
    standard.link = ReadLink(row, column);
    return standard;
}

void CheckFields(const QSqlDatabase& db, ReferenceStandard& standard) {
    standard.identifier = standard.identifier.trimmed();
    if (standard.identifier.isEmpty()) {
        throw RecordsFault::Refused(QStringLiteral("L'identifiant de l'étalon est obligatoire."));
    }
    if (!standard.dueDate.isValid()) {
        throw RecordsFault::Refused(QStringLiteral("La date d'échéance du certificat est obligatoire."));
    }
    if (!(standard.accuracy.coverageFactor > 0)) {
        throw RecordsFault::Refused(
            QStringLiteral("Le facteur d'élargissement doit être un nombre positif."));
    }
    CheckLink(standard.link);
    Sql holder(db, QStringLiteral("SELECT id FROM reference_standards WHERE identifier = :identifier"));
    holder.Bind(QStringLiteral(":identifier"), standard.identifier).Run();
    if (holder.Next() && holder.Value(0).toLongLong() != standard.id) {
        throw RecordsFault::Refused(QStringLiteral("L'identifiant %1 est déjà celui d'un autre étalon.")
                                        .arg(Quoted(standard.identifier)));
    }
}

void BindFields(Sql& statement, const ReferenceStandard& standard) {
    statement.Bind(QStringLiteral(":identifier"), standard.identifier)
        .Bind(QStringLiteral(":designation"), standard.designation.trimmed())
        .Bind(QStringLiteral(":certificate"), standard.certificate.trimmed())
        .Bind(QStringLiteral(":due"), standard.dueDate.toString(Qt::ISODate));
    BindAccuracy(statement, standard);
    BindLink(statement, standard.link);
}
} // namespace

std::vector<ReferenceStandard> StandardRegister::List() {
    Sql list(db_.Connection(),
             QStringLiteral("SELECT %1 FROM reference_standards ORDER BY identifier").arg(kColumns));
    list.Run();
    std::vector<ReferenceStandard> standards;
    while (list.Next()) {
        standards.push_back(ReadStandard(list));
    }
    return standards;
}

ReferenceStandard StandardRegister::Get(qint64 id) {
    Sql find(db_.Connection(),
             QStringLiteral("SELECT %1 FROM reference_standards WHERE id = :id").arg(kColumns));
    find.Bind(QStringLiteral(":id"), id).Run();
    if (!find.Next()) {
        throw RecordsFault::Refused(QStringLiteral("Cet étalon n'existe pas dans le registre."));
    }
    return ReadStandard(find);
}

ReferenceStandard StandardRegister::Create(ReferenceStandard standard) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    standard.id = 0;
    CheckFields(db, standard);
    // The statement ends with the function: a commit fails while a statement is still stepping.
    const qint64 id = [&] {
        // The identity is left blank: only a connection to the standard gives it.
        Sql insert(db,
                   QStringLiteral("INSERT INTO reference_standards (identifier, designation, "
                                  "certificate_number, due_date, %1, link_kind, link_host, link_port, "
                                  "link_device, link_baud_rate, link_measure_command, link_source_command, "
                                  "link_settle_seconds, link_readings_per_point, link_timeout_ms) VALUES "
                                  "(:identifier, :designation, :certificate, :due, :inPercent, :inConstant, "
                                  ":inUnit, :outPercent, :outConstant, :outUnit, :coverage, :traceability, "
                                  ":linkKind, :linkHost, :linkPort, :linkDevice, :linkBaudRate, "
                                  ":linkMeasure, :linkSource, :linkSettle, :linkReadings, :linkTimeout) "
                                  "RETURNING id")
                       .arg(AccuracyColumns(QString())));
        BindFields(insert, standard);
        insert.Run().Next();
        return insert.Value(0).toLongLong();
    }();
    transaction.Commit();
    return Get(id);
}

ReferenceStandard StandardRegister::Update(ReferenceStandard standard) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    CheckFields(db, standard);
    Sql update(db,
               QStringLiteral("UPDATE reference_standards SET identifier = :identifier, designation = "
                              ":designation, certificate_number = :certificate, due_date = :due, "
                              "input_percent_of_value = :inPercent, input_constant = :inConstant, "
                              "input_unit = :inUnit, output_percent_of_value = :outPercent, "
                              "output_constant = :outConstant, output_unit = :outUnit, "
                              "coverage_factor = :coverage, traceability = :traceability, "
                              // The identity names the instrument last reached where the link
                              // points: a link pointed elsewhere has none until connected.
                              "link_identity = CASE WHEN link_kind = :linkKind AND link_host = :linkHost "
                              "AND link_port = :linkPort AND link_device = :linkDevice "
                              "AND link_baud_rate = :linkBaudRate THEN link_identity ELSE '' END, "
                              "link_kind = :linkKind, link_host = :linkHost, link_port = :linkPort, "
                              "link_device = :linkDevice, link_baud_rate = :linkBaudRate, "
                              "link_measure_command = :linkMeasure, link_source_command = :linkSource, "
                              "link_settle_seconds = :linkSettle, link_readings_per_point = :linkReadings, "
                              "link_timeout_ms = :linkTimeout WHERE id = :id"));
    BindFields(update, standard);
    update.Bind(QStringLiteral(":id"), standard.id).Run();
    if (update.Affected() != 1) {
        throw RecordsFault::Refused(QStringLiteral("Cet étalon n'existe pas dans le registre."));
    }
    transaction.Commit();
    return Get(standard.id);
}

void StandardRegister::KeepIdentity(qint64 id, const QString& identity) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    Sql update(db, QStringLiteral("UPDATE reference_standards SET link_identity = :identity WHERE id = :id"));
    update.Bind(QStringLiteral(":identity"), KeptIdentityText(identity))
        .Bind(QStringLiteral(":id"), id)
        .Run();
    if (update.Affected() != 1) {
        throw RecordsFault::Refused(QStringLiteral("Cet étalon n'existe pas dans le registre."));
    }
    transaction.Commit();
}

} // namespace mirelon
