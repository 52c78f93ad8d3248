// SPDX-License-Identifier: MIT
#include "instruments/InstrumentListModel.h"

#include "database/IsoTime.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "database/SqlFault.h"
#include "instruments/Instrument.h"
#include "instruments/RegisterOrder.h"
#include "instruments/RegisterSearch.h"
#include "instruments/SearchKey.h"

#include <QSqlError>

namespace mirelon {

namespace {
constexpr int kBatch = 256;

const char16_t* const kHeaders[InstrumentListModel::ColumnCount] = {
    u"Repère",        u"Désignation",           u"Entrée",   u"Sortie",
    u"Tolérance (%)", u"Dernière vérification", u"Échéance", u"État"};

enum QueryColumn {
    kId,
    kTag,
    kDescription,
    kInputMin,
    kInputMax,
    kInputUnit,
    kOutputMin,
    kOutputMax,
    kOutputUnit,
    kTolerance,
    kLastCalibrated,
    kNextDue,
    kInterval,
    kConforming,
    kRetired,
};

} // namespace

InstrumentListModel::InstrumentListModel(RecordsDatabase& db, QObject* parent)
    : QAbstractTableModel(parent), db_(db) {}

void InstrumentListModel::Refresh() {
    beginResetModel();
    rows_.clear();
    more_ = false;
    query_ = QSqlQuery();
    try {
        Query();
        FetchBatch();
    } catch (const RecordsFault& fault) {
        rows_.clear();
        more_ = false;
        endResetModel();
        emit Faulted(fault.Text());
        return;
    }
    endResetModel();
}

void InstrumentListModel::SetFilterText(const QString& text) {
    filter_ = text;
    Refresh();
}

void InstrumentListModel::SetShowRetired(bool show) {
    showRetired_ = show;
    Refresh();
}

void InstrumentListModel::Query() {
    const QSqlDatabase db = db_.ReadConnection();
    today_ = db_.Now().date();
    const SqlEngine engine = EngineOf(db);
    // A server sends a statement's whole result at once: it is asked one batch at a time. A file's
    // statement steps as the rows are read.
    paged_ = engine == SqlEngine::Postgres;
    after_.reset();
    more_ = true;
    const QString key = SearchKey(filter_);
    phrase_ = IndexedPhrase(db, key);
    pattern_ = ContainsPattern(key);
    RunQuery(db);
}

void InstrumentListModel::RunQuery(const QSqlDatabase& db) {
    const RegisterOrder order = OrderOf(EngineOf(db), sortColumn_, sortOrder_ == Qt::AscendingOrder);
    // Through the index, the few instruments it finds are read by row id, then sorted.
    const QString source = phrase_ ? QStringLiteral("register_search CROSS JOIN register_instruments "
                                                    "ON register_instruments.id = register_search.rowid")
                                   : QStringLiteral("register_instruments");
    QString where = QStringLiteral("(retired = 0 OR :showRetired = 1) "
                                   "AND register_instruments.search_text LIKE :pattern ESCAPE '\\'");
    if (phrase_) {
        where += QStringLiteral(" AND register_search MATCH :phrase");
    }
    if (after_) {
        where += QStringLiteral(" AND ") + order.after;
    }
    query_ = QSqlQuery(db);
    query_.setForwardOnly(true);
    const bool prepared = query_.prepare(
        QStringLiteral(
            "SELECT id, tag, description, input_min, input_max, input_unit, output_min, output_max, "
            "output_unit, tolerance_percent_span, last_calibrated, next_due, interval_months, "
            "last_conforming, retired FROM %1 WHERE %2 ORDER BY %3%4")
            .arg(source, where, order.orderBy, paged_ ? QStringLiteral(" LIMIT :batch") : QString()));
    query_.bindValue(QStringLiteral(":showRetired"), showRetired_ ? 1 : 0);
    query_.bindValue(QStringLiteral(":pattern"), pattern_);
    if (phrase_) {
        query_.bindValue(QStringLiteral(":phrase"), *phrase_);
    }
    if (after_) {
        query_.bindValue(QStringLiteral(":after"), *after_);
    }
    if (paged_) {
        query_.bindValue(QStringLiteral(":batch"), kBatch);
    }
    if (!prepared || !query_.exec()) {
        throw SqlFault(query_.lastError(), db);
    }
}

void InstrumentListModel::FetchBatch() {
    if (paged_ && after_) {
        RunQuery(db_.ReadConnection());
    }
    for (int n = 0; n < kBatch; ++n) {
        if (!query_.next()) {
            more_ = false;
            // Ends the read, so the file's log is not held back for it.
            query_.finish();
            return;
        }
        rows_.push_back(ReadRow());
    }
    if (paged_) {
        after_ = rows_.back().id;
        query_.finish();
    }
}

InstrumentListModel::Row InstrumentListModel::ReadRow() const {
    const auto value = [this](QueryColumn column) { return query_.value(column); };
    Instrument instrument;
    instrument.fields.intervalMonths = value(kInterval).toInt();
    instrument.lastCalibrated = FromIsoText(value(kLastCalibrated).toString());
    instrument.lastConforming = value(kConforming).isNull() || value(kConforming).toBool();
    instrument.retired = value(kRetired).toBool();
    Row row;
    row.id = value(kId).toLongLong();
    row.retired = instrument.retired;
    row.state = instrument.State(today_);
    row.tag = value(kTag).toString();
    row.description = value(kDescription).toString();
    row.input = {value(kInputMin).toDouble(), value(kInputMax).toDouble(), value(kInputUnit).toString()};
    row.output = {value(kOutputMin).toDouble(), value(kOutputMax).toDouble(), value(kOutputUnit).toString()};
    row.tolerance = value(kTolerance).toDouble();
    row.lastCalibrated = instrument.lastCalibrated;
    row.due = QDate::fromString(value(kNextDue).toString(), Qt::ISODate);
    return row;
}

QVariant InstrumentListModel::ValueOf(const Row& row, int column) {
    switch (column) {
    case Tag:
        return row.tag;
    case Description:
        return row.description;
    case Tolerance:
        return row.tolerance;
    case LastCalibrated:
        return row.lastCalibrated;
    case Due:
        return row.due;
    case State:
        return static_cast<int>(row.state);
    default:
        return {};
    }
}

QVariant InstrumentListModel::ScaleValue(const Row& row, int column, int role) {
    if (column != Input && column != Output) {
        return {};
    }
    const Scale& scale = column == Input ? row.input : row.output;
    switch (role) {
    case LowerRole:
        return scale.lower;
    case UpperRole:
        return scale.upper;
    default:
        return scale.unit;
    }
}

int InstrumentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int InstrumentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InstrumentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ValueRole:
        return ValueOf(row, index.column());
    case LowerRole:
    case UpperRole:
    case UnitRole:
        return ScaleValue(row, index.column(), role);
    case IdRole:
        return row.id;
    case StateRole:
        return static_cast<int>(row.state);
    case RetiredRole:
        return row.retired;
    default:
        return {};
    }
}

QVariant InstrumentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) {
        return {};
    }
    return QString::fromUtf16(kHeaders[section]);
}

bool InstrumentListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && more_;
}

void InstrumentListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    const int first = rowCount();
    std::vector<Row> fetched;
    std::swap(fetched, rows_);
    try {
        FetchBatch();
    } catch (const RecordsFault& fault) {
        more_ = false;
        std::swap(fetched, rows_);
        emit Faulted(fault.Text());
        return;
    }
    std::swap(fetched, rows_);
    if (fetched.empty()) {
        return;
    }
    beginInsertRows({}, first, first + static_cast<int>(fetched.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(fetched.begin()),
                 std::make_move_iterator(fetched.end()));
    endInsertRows();
}

void InstrumentListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    sortColumn_ = column;
    sortOrder_ = order;
    Refresh();
}

} // namespace mirelon
