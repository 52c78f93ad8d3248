// SPDX-License-Identifier: MIT
#include "instruments/InstrumentRegister.h"

#include "checks/DraftLoop.h"
#include "database/IsoTime.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/Sql.h"
#include "instruments/IdentityColumns.h"
#include "instruments/InstrumentSummary.h"
#include "instruments/LoopColumns.h"
#include "instruments/ReadingColumns.h"
#include "instruments/SearchKey.h"

#include <cmath>

namespace mirelon {

namespace {
const QString kColumns =
    QStringLiteral(
        "id, tag, description, location, input_min, input_max, input_unit, output_min, output_max, "
        "output_unit, "
        "points, round_trip, transfer_function, sqrt_cutoff_percent, cold_junction_celsius, "
        "tolerance_percent_span, interval_months, retired, last_calibrated, next_due, last_conforming, ") +
    IdentityColumns(QString()) + QStringLiteral(", ") + ReadingColumns();

Instrument ReadInstrument(const Sql& row) {
    int c = 0;
    const auto next = [&row, &c] { return row.Value(c++); };
    Instrument instrument;
    instrument.id = next().toLongLong();
    instrument.fields.loop = ReadLoop(row, c);
    instrument.fields.tolerancePercentSpan = next().toDouble();
    instrument.fields.intervalMonths = next().toInt();
    instrument.retired = next().toBool();
    instrument.lastCalibrated = FromIsoText(next().toString());
    const QVariant due = next();
    if (!due.isNull()) {
        instrument.nextDue = QDate::fromString(due.toString(), Qt::ISODate);
    }
    const QVariant conforming = next();
    instrument.lastConforming = conforming.isNull() || conforming.toBool();
    instrument.fields.identity = ReadIdentity(row, c);
    instrument.fields.reading = ReadInstrumentReading(row, c);
    return instrument;
}

std::optional<Instrument> FindWhere(const QSqlDatabase& db, const QString& condition, const QVariant& value) {
    Sql find(db, QStringLiteral("SELECT %1 FROM register_instruments WHERE %2").arg(kColumns, condition));
    find.Bind(QStringLiteral(":value"), value).Run();
    return find.Next() ? std::optional<Instrument>(ReadInstrument(find)) : std::nullopt;
}

void CheckFields(const QSqlDatabase& db, InstrumentFields& fields, qint64 id) {
    InstrumentLoop& loop = fields.loop;
    loop.tag = loop.tag.trimmed();
    if (loop.tag.isEmpty()) {
        throw RecordsFault::Refused(QStringLiteral("Le repère est obligatoire."));
    }
    const Scales& s = loop.scales;
    if (!std::isfinite(s.a) || !std::isfinite(s.b) || !std::isfinite(s.x) || !std::isfinite(s.y)) {
        throw RecordsFault::Refused(QStringLiteral("Les bornes des échelles doivent être des nombres."));
    }
    if (!(fields.tolerancePercentSpan >= 0) || !std::isfinite(fields.tolerancePercentSpan)) {
        throw RecordsFault::Refused(QStringLiteral("La tolérance doit être un nombre positif ou nul."));
    }
    if (fields.intervalMonths < 0) {
        throw RecordsFault::Refused(
            QStringLiteral("L'intervalle doit être un nombre de mois positif ou nul."));
    }
    CheckInstrumentReading(fields.reading);
    const std::optional<Instrument> holder = FindWhere(db, QStringLiteral("tag = :value"), loop.tag);
    if (holder && holder->id != id) {
        throw RecordsFault::Refused(
            QStringLiteral("Le repère %1 est déjà celui d'un autre instrument.").arg(Quoted(loop.tag)));
    }
}

void BindFields(Sql& statement, const InstrumentFields& fields) {
    const InstrumentLoop& loop = fields.loop;
    BindLoop(statement, loop)
        .Bind(QStringLiteral(":tolerance"), fields.tolerancePercentSpan)
        .Bind(QStringLiteral(":interval"), fields.intervalMonths)
        .Bind(QStringLiteral(":search"), SearchKey(loop.tag + u' ' + loop.description));
    BindIdentity(statement, fields.identity);
    BindInstrumentReading(statement, fields.reading);
}

// The statement ends with the function: a commit fails while a statement is still stepping.
qint64 InsertInstrument(const QSqlDatabase& db, const InstrumentFields& fields) {
    Sql insert(
        db, QStringLiteral(
                "INSERT INTO register_instruments (tag, description, location, input_min, input_max, "
                "input_unit, output_min, output_max, output_unit, points, round_trip, transfer_function, "
                "sqrt_cutoff_percent, cold_junction_celsius, tolerance_percent_span, interval_months, "
                "search_text, %1, %2) VALUES (:tag, :description, :location, :a, :b, :inputUnit, :x, :y, "
                ":outputUnit, :points, :roundTrip, :transfer, :cutoff, :coldJunction, :tolerance, :interval, "
                ":search, :customer, :manufacturer, :model, :serialNumber, :decisionRule, :readingKind, "
                ":readingHost, :readingPort, :readingUnit, :readingRegister, :readingEncoding, "
                ":readingFactor, :readingOffset, :readingTimeout) RETURNING id")
                .arg(IdentityColumns(QString()), ReadingColumns()));
    BindFields(insert, fields);
    insert.Run().Next();
    return insert.Value(0).toLongLong();
}
} // namespace

std::optional<Instrument> InstrumentRegister::FindByTag(const QString& tag) {
    return FindWhere(db_.Connection(), QStringLiteral("tag = :value"), tag.trimmed());
}

Instrument InstrumentRegister::Get(qint64 id) {
    const std::optional<Instrument> found = FindWhere(db_.Connection(), QStringLiteral("id = :value"), id);
    if (!found) {
        throw RecordsFault::Refused(QStringLiteral("Cet instrument n'existe pas dans le registre."));
    }
    return *found;
}

Instrument InstrumentRegister::Create(InstrumentFields fields) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    CheckFields(db, fields, 0);
    const qint64 id = InsertInstrument(db, fields);
    transaction.Commit();
    return Get(id);
}

Instrument InstrumentRegister::Update(qint64 id, InstrumentFields fields) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    CheckFields(db, fields, id);
    Sql update(
        db,
        QStringLiteral(
            "UPDATE register_instruments SET tag = :tag, description = :description, location = :location, "
            "input_min = :a, input_max = :b, input_unit = :inputUnit, output_min = :x, output_max = :y, "
            "output_unit = :outputUnit, points = :points, round_trip = :roundTrip, "
            "transfer_function = :transfer, sqrt_cutoff_percent = :cutoff, "
            "cold_junction_celsius = :coldJunction, tolerance_percent_span = :tolerance, "
            "interval_months = :interval, search_text = :search, customer = :customer, "
            "manufacturer = :manufacturer, model = :model, serial_number = :serialNumber, "
            "decision_rule = :decisionRule, reading_kind = :readingKind, reading_host = :readingHost, "
            "reading_port = :readingPort, reading_unit_id = :readingUnit, reading_register = "
            ":readingRegister, "
            "reading_encoding = :readingEncoding, reading_factor = :readingFactor, "
            "reading_offset = :readingOffset, reading_timeout_ms = :readingTimeout WHERE id = :id"));
    BindFields(update, fields);
    update.Bind(QStringLiteral(":id"), id).Run();
    if (update.Affected() != 1) {
        throw RecordsFault::Refused(QStringLiteral("Cet instrument n'existe pas dans le registre."));
    }
    FollowInstrument(db, id, fields);
    RefreshSummary(db, id);
    transaction.Commit();
    return Get(id);
}

void InstrumentRegister::SetRetired(qint64 id, bool retired) {
    const QSqlDatabase db = db_.Connection();
    WriteTransaction transaction(db);
    Sql(db, QStringLiteral("UPDATE register_instruments SET retired = :retired WHERE id = :id"))
        .Bind(QStringLiteral(":retired"), retired)
        .Bind(QStringLiteral(":id"), id)
        .Run();
    transaction.Commit();
}

} // namespace mirelon
