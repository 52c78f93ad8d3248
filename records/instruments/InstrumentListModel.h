// SPDX-License-Identifier: MIT
// The register's list of instruments as a table a view reads lazily: rows come from the database a
// batch at a time as the view scrolls, never the whole register at once (on a server each batch is
// a statement of its own, after the last row read: RegisterOrder.h). Sorted by any column and
// filtered by tag and designation as the user types (RegisterSearch.h); the typed text is bound,
// never spliced. Its database must outlive it. It gives values, not texts: the windows write them
// as they show numbers and dates.
#pragma once

#include "duedates/InstrumentState.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

#include <array>
#include <optional>
#include <vector>

namespace mirelon {

class RecordsDatabase;

class InstrumentListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Tag, Description, Input, Output, Tolerance, LastCalibrated, Due, State, ColumnCount };
    enum Role {
        IdRole = Qt::UserRole + 1,
        StateRole, // the InstrumentState, as an int, for the view's colour beside the text
        RetiredRole,
        // The column's value: the tag and designation as QString, the tolerance as double, the last
        // check's QDateTime and the due QDate (both invalid where there is none), the state as StateRole.
        ValueRole,
        // The Input and Output columns' bounds (double) and unit (QString).
        LowerRole,
        UpperRole,
        UnitRole,
    };

    explicit InstrumentListModel(RecordsDatabase& db, QObject* parent = nullptr);

    // Each reads the list anew from its first rows (opening the database on first need); a fault
    // leaves the list empty and is told by Faulted.
    void Refresh();
    void SetFilterText(const QString& text);
    void SetShowRetired(bool show);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    // "Registre indisponible : <raison>" and the like.
    void Faulted(const QString& message);

private:
    struct Scale {
        double lower = 0.0;
        double upper = 0.0;
        QString unit;
    };
    struct Row {
        qint64 id = 0;
        QString tag;
        QString description;
        Scale input;
        Scale output;
        double tolerance = 0.0;
        QDateTime lastCalibrated;
        QDate due;
        InstrumentState state = InstrumentState::NeverChecked;
        bool retired = false;
    };
    static QVariant ValueOf(const Row& row, int column);
    static QVariant ScaleValue(const Row& row, int column, int role);

    void Query();
    void RunQuery(const QSqlDatabase& db);
    void FetchBatch();
    Row ReadRow() const;

    RecordsDatabase& db_;
    QString filter_;
    bool showRetired_ = false;
    int sortColumn_ = Tag;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QDate today_;
    QSqlQuery query_;
    bool more_ = false;
    // Paged: each batch its own statement, after the last row read (after_).
    bool paged_ = false;
    std::optional<qint64> after_;
    std::optional<QString> phrase_;
    QString pattern_;
    std::vector<Row> rows_;
};

} // namespace mirelon
