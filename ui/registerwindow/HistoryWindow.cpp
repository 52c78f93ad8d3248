// SPDX-License-Identifier: MIT
#include "registerwindow/HistoryWindow.h"

#include "calibration/ShownErrorText.h"
#include "checks/RecordApproval.h"
#include "checks/RecordHistory.h"
#include "checks/RecordTrail.h"
#include "database/FrenchTime.h"
#include "database/RecordsDatabase.h"
#include "database/RecordsFault.h"
#include "instruments/InstrumentRegister.h"
#include "marks/FieldMark.h"
#include "marks/ListColumns.h"
#include "outputs/TrailTexts.h"
#include "qttext/LocaleSeparators.h"
#include "session/SigningQuestions.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"
#include "trend/TrendChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mirelon {

namespace {
constexpr int kRecordIdRole = Qt::UserRole + 1;
constexpr int kReportNumberRole = Qt::UserRole + 2;
constexpr int kAwaitsApprovalRole = Qt::UserRole + 3;
// The field an entry of the trail names, which the filter reads.
constexpr int kTrailFieldRole = Qt::UserRole + 4;

QString ErrorText(double error) {
    return QString::fromStdU16String(ShownErrorText(error, LocaleSeparators()));
}

// "Conforme (+0,60 %)": the word carries the verdict, never a colour alone.
QString VerdictText(const Verdict& verdict) {
    return QStringLiteral("%1 (%2 %)")
        .arg(verdict.conforming ? QStringLiteral("Conforme") : QStringLiteral("Non conforme"),
             ErrorText(verdict.largestError));
}

QString ReportText(const HistoryEntry& entry) {
    QString text = entry.reportNumber;
    if (!entry.correctsReportNumber.isEmpty()) {
        text += QStringLiteral(" (corrige %1)").arg(entry.correctsReportNumber);
    }
    if (!entry.correctedByReportNumber.isEmpty()) {
        text += QStringLiteral(" (corrigé par %1)").arg(entry.correctedByReportNumber);
    }
    return text;
}

// A correction stands in the place of the check it corrects, and so is charted at that check's date.
QDateTime CheckDate(const std::vector<HistoryEntry>& history, const HistoryEntry& entry) {
    const HistoryEntry* check = &entry;
    while (!check->correctsReportNumber.isEmpty()) {
        const auto corrected =
            std::find_if(history.begin(), history.end(), [check](const HistoryEntry& other) {
                return other.reportNumber == check->correctsReportNumber;
            });
        if (corrected == history.end()) {
            break;
        }
        check = &*corrected;
    }
    return check->closedAt;
}

// The records in force: one a closed correction replaces is left out of the chart.
std::vector<TrendRecord> TrendOf(const std::vector<HistoryEntry>& history) {
    std::vector<TrendRecord> records;
    for (const HistoryEntry& entry : history) {
        if (entry.correctedByReportNumber.isEmpty()) {
            records.push_back({entry.reportNumber.toStdU16String(), TrendDay(CheckDate(history, entry)),
                               entry.asFound.largestError, entry.asLeft.largestError, entry.tolerance});
        }
    }
    return records;
}
} // namespace

HistoryWindow::HistoryWindow(RecordsDatabase& db, QWidget* parent) : QWidget(parent, Qt::Window), db_(db) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("Historique - Mirelon"));
    setAccessibleName(QStringLiteral("Historique"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    caption_ = new TsLabel(this);
    caption_->setObjectName(QStringLiteral("Lbl_Instrument"));
    layout->addWidget(caption_);
    trend_ = new TrendChart(this);
    trend_->setObjectName(QStringLiteral("Chart_Trend"));
    layout->addWidget(trend_, 1);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("TW_History"));
    list_->setAccessibleName(QStringLiteral("Vérifications"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("N° de rapport"),
                            QStringLiteral("Technicien"), QStringLiteral("Avant réglage"),
                            QStringLiteral("Après réglage"), QStringLiteral("Dérive max (%)"),
                            QStringLiteral("Approuvé par")});
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit recordRequested(item->data(0, kRecordIdRole).toLongLong());
    });
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    approve_ = new QPushButton(QStringLiteral("Approuver…"), this);
    approve_->setObjectName(QStringLiteral("Btn_Approve"));
    approve_->setAccessibleName(QStringLiteral("Approuver"));
    approve_->setEnabled(false);
    connect(approve_, &QPushButton::clicked, this, &HistoryWindow::ApproveChosen);
    connect(list_, &QTreeWidget::currentItemChanged, this, &HistoryWindow::ShowChosen);
    buttons->addWidget(approve_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* trailBar = new QHBoxLayout;
    auto* trailCaption = new TsLabel(this);
    trailCaption->setText(QStringLiteral("Journal des modifications"));
    trailBar->addWidget(trailCaption);
    trailBar->addStretch(1);
    trailField_ = new QComboBox(this);
    trailField_->setObjectName(QStringLiteral("CB_TrailField"));
    trailField_->setAccessibleName(QStringLiteral("Champ du journal"));
    trailBar->addWidget(trailField_);
    layout->addLayout(trailBar);
    trail_ = new QTreeWidget(this);
    trail_->setObjectName(QStringLiteral("TW_Trail"));
    trail_->setAccessibleName(QStringLiteral("Journal des modifications"));
    trail_->setRootIsDecorated(false);
    trail_->setUniformRowHeights(true);
    trail_->setHeaderLabels(TrailHeader());
    layout->addWidget(trail_, 1);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        ShowTrail(item != nullptr ? item->data(0, kRecordIdRole).toLongLong() : 0);
    });
    connect(trailField_, &QComboBox::currentIndexChanged, this, &HistoryWindow::FilterTrail);
    fault_ = NewReasonBand(this);
    fault_->setObjectName(QStringLiteral("Lbl_Fault"));
    fault_->hide();
    layout->addWidget(fault_);
    resize(820, 820);
}

void HistoryWindow::ShowInstrument(qint64 instrumentId) {
    instrumentId_ = instrumentId;
    ShowTrail(0);
    list_->clear();
    trend_->SetRecords({});
    fault_->hide();
    try {
        const Instrument instrument = InstrumentRegister(db_).Get(instrumentId);
        caption_->setText(instrument.fields.loop.description.isEmpty()
                              ? instrument.fields.loop.tag
                              : instrument.fields.loop.tag + QStringLiteral(" — ") +
                                    instrument.fields.loop.description);
        const std::vector<HistoryEntry> history = RecordHistory(db_).Of(instrumentId);
        if (history.empty()) {
            caption_->setText(caption_->text() + QStringLiteral(" : aucune vérification close"));
        }
        for (const HistoryEntry& entry : history) {
            auto* item = new QTreeWidgetItem(
                list_, {FrenchDateTime(entry.closedAt), ReportText(entry), entry.technician,
                        VerdictText(entry.asFound), VerdictText(entry.asLeft),
                        entry.largestDrift ? ErrorText(*entry.largestDrift) : QString(),
                        entry.approvedBy.isEmpty() ? QStringLiteral("—") : entry.approvedBy});
            item->setData(0, kRecordIdRole, entry.recordId);
            item->setData(0, kReportNumberRole, entry.reportNumber);
            item->setData(0, kAwaitsApprovalRole, entry.approvedBy.isEmpty());
            for (int column = 0; column < item->columnCount(); ++column) {
                item->setToolTip(column, item->text(column));
            }
        }
        trend_->SetRecords(TrendOf(history));
        FitListColumns(list_, list_->header());
    } catch (const RecordsFault& fault) {
        fault_->setText(fault.Text());
        fault_->show();
    }
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    ShowChosen();
    list_->setFocus();
}

void HistoryWindow::ShowChosen() {
    const QTreeWidgetItem* chosen = list_->currentItem();
    approve_->setEnabled(chosen != nullptr && chosen->data(0, kAwaitsApprovalRole).toBool());
}

void HistoryWindow::ApproveChosen() {
    const QTreeWidgetItem* chosen = list_->currentItem();
    if (chosen == nullptr || !chosen->data(0, kAwaitsApprovalRole).toBool()) {
        return;
    }
    const qint64 recordId = chosen->data(0, kRecordIdRole).toLongLong();
    const std::optional<QString> password =
        AskToSign(db_, questions_, SignatureMeaning::Approved, chosen->data(0, kReportNumberRole).toString());
    if (!password) {
        return;
    }
    try {
        ApproveRecord(db_, recordId, *password);
    } catch (const RecordsFault& fault) {
        questions_.ShowFailure(fault);
    }
    ShowInstrument(instrumentId_);
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        if (list_->topLevelItem(row)->data(0, kRecordIdRole).toLongLong() == recordId) {
            list_->setCurrentItem(list_->topLevelItem(row));
        }
    }
}

void HistoryWindow::ShowTrail(qint64 recordId) {
    trail_->clear();
    const QSignalBlocker quiet(trailField_);
    trailField_->clear();
    if (recordId == 0) {
        return;
    }
    std::vector<TrailEntry> trail;
    try {
        trail = RecordTrail(db_.ReadingConnection(), recordId);
    } catch (const RecordsFault& fault) {
        fault_->setText(fault.Text());
        fault_->show();
        return;
    }
    for (const TrailEntry& entry : trail) {
        auto* item = new QTreeWidgetItem(trail_, TrailCells(entry, LocaleSeparators()));
        item->setData(0, kTrailFieldRole, TrailFieldCaption(entry.change));
        for (int column = 0; column < item->columnCount(); ++column) {
            item->setToolTip(column, item->text(column));
        }
        if (entry.local) {
            item->setToolTip(1, QString::fromUtf8(kLocalTrailNote));
        }
    }
    trailField_->addItem(QStringLiteral("Tous les champs"));
    trailField_->addItems(TrailFieldCaptions(trail));
    FitListColumns(trail_, trail_->header());
}

void HistoryWindow::FilterTrail() {
    const bool all = trailField_->currentIndex() <= 0;
    const QString field = trailField_->currentText();
    for (int row = 0; row < trail_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = trail_->topLevelItem(row);
        item->setHidden(!all && item->data(0, kTrailFieldRole).toString() != field);
    }
}

} // namespace mirelon
