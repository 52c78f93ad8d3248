// SPDX-License-Identifier: MIT
// "Historique": the closed records of one instrument, newest first, with the date, the report
// number, the technician, the verdicts before and after adjustment with their largest errors, and
// the drift since the check before, under a chart of the largest errors over time against the
// tolerance band, and who approved each. Enter or a double-click on a record opens it; « Approuver… »
// approves the record chosen while nobody has. Beneath, « Journal des modifications »: the selected
// record's trail, oldest first, filterable by field.
#pragma once

#include "sheetwindow/SheetQuestions.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace mirelon {

class RecordsDatabase;
class TrendChart;

class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindow(RecordsDatabase& db, QWidget* parent = nullptr);

    // Lists the instrument's records; a fault of the records is written in the window instead.
    void ShowInstrument(qint64 instrumentId);

signals:
    // A record of the list chosen, to be shown.
    void recordRequested(qint64 recordId);

private:
    void ApproveChosen();
    void ShowChosen();
    // The trail of the record selected in the list, the filter's fields with it.
    void ShowTrail(qint64 recordId);
    // Only the entries of the field chosen, or all of them.
    void FilterTrail();

    RecordsDatabase& db_;
    SheetQuestions questions_{*this};
    qint64 instrumentId_ = 0;
    QLabel* caption_ = nullptr;
    TrendChart* trend_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* fault_ = nullptr;
    QPushButton* approve_ = nullptr;
    QComboBox* trailField_ = nullptr;
    QTreeWidget* trail_ = nullptr;
};

} // namespace mirelon
