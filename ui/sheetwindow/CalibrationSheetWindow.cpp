// SPDX-License-Identifier: MIT
#include "sheetwindow/CalibrationSheetWindow.h"

#include "calibration/SheetText.h"
#include "cascade/CascadeGuard.h"
#include "database/IsoTime.h"
#include "database/RecordsFault.h"
#include "files/WholeFile.h"
#include "marks/CommittedText.h"
#include "outputs/RecordOutputTexts.h"
#include "outputs/SheetMarks.h"
#include "outputs/SheetPdf.h"
#include "qttext/LocaleSeparators.h"
#include "qttext/QtText.h"
#include "session/SheetDraft.h"
#include "session/SheetRecordTexts.h"
#include "sheetwindow/CheckConditions.h"
#include "sheetwindow/ExportPathDialog.h"
#include "sheetwindow/SheetCellDelegate.h"
#include "sheetwindow/SheetTableModel.h"
#include "sheetwindow/SheetTableView.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"
#include "transfer/TransferChoice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mirelon {

namespace {

// Named for tests and screen readers alike.
template <typename Control>
Control* Named(Control* control, const char* objectName, const QString& accessibleName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}

void MakeBold(QLabel* label) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

// What a field says when typed or pasted text went past its length.
QString CutNotice(const QString& field, int maximum) {
    return QStringLiteral("%1 prend au plus %2 caractères : la suite n'a pas été prise.")
        .arg(field)
        .arg(maximum);
}

// How often an open sheet compares its scales with the main window's.
constexpr int kScalesWatchMilliseconds = 300;

QString Iso8601(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString NowIso8601() {
    return Iso8601(QDateTime::currentDateTime());
}

} // namespace

CalibrationSheetWindow::CalibrationSheetWindow(ScaleReader readScales, RecordsDatabase& records,
                                               QWidget* parent)
    : QWidget(parent, Qt::Window), readScales_(std::move(readScales)), clock_(NowIso8601),
      draft_(std::make_unique<SheetDraft>(records)), sheet_(readScales_(), LocaleSeparators()),
      model_(new SheetTableModel(sheet_, this)) {
    setObjectName(QStringLiteral("CalibrationSheet"));
    setWindowTitle(QStringLiteral("Feuille d'étalonnage - Mirelon"));
    setAccessibleName(QStringLiteral("Feuille d'étalonnage"));
    TsSkinManager::ApplyToForm(this);

    auto* layout = new QVBoxLayout(this);
    // Created in the order Tab visits them: the loop's settings, the table, then the outputs.
    layout->addWidget(BuildLoopPanel());
    table_ = Named(new SheetTableView(this), "Table", QStringLiteral("Tableau des points"));
    table_->setModel(model_);
    auto* cells = new SheetCellDelegate(table_);
    table_->setItemDelegate(cells);
    connect(cells, &SheetCellDelegate::textCut, this,
            [this] { ShowNotice(CutNotice(QStringLiteral("Une cellule"), kCellTextMaximum)); });
    connect(cells, &SheetCellDelegate::textFits, this, [this] { ShowNotice({}); });
    layout->addWidget(table_, 1);
    layout->addWidget(BuildOutputPanel());
    connect(model_, &SheetTableModel::sheetEdited, this, &CalibrationSheetWindow::ShowVerdicts);
    connect(model_, &SheetTableModel::cellCommitted, this, &CalibrationSheetWindow::CellCommitted);
    scalesWatch_ = new QTimer(this);
    scalesWatch_->setInterval(kScalesWatchMilliseconds);
    connect(scalesWatch_, &QTimer::timeout, this, &CalibrationSheetWindow::CompareScales);
    ShowScales();
    ShowVerdicts();
    ShowRecordState();
    resize(860, 600);
}

// The fields lose their focus while the window is taken down, after the draft has gone.
CalibrationSheetWindow::~CalibrationSheetWindow() {
    for (QObject* field : std::initializer_list<QObject*>{tag_, tolerance_, technician_, transfer_}) {
        disconnect(field, nullptr, this, nullptr);
    }
    conditions_->SetOnChange(nullptr);
}

QWidget* CalibrationSheetWindow::BuildLoopPanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL"));
    auto* grid = new QGridLayout(panel);

    scalesLabel_ = Named(new TsLabel(panel), "Lbl_Scales", QStringLiteral("Échelles"));
    scalesDiffer_ =
        Named(new TsLabel(panel), "Lbl_ScalesDiffer", QStringLiteral("Échelles de la fenêtre principale"));
    notice_ = Named(new TsLabel(panel), "Lbl_Notice", QStringLiteral("Avis"));
    for (QLabel* warning : {scalesDiffer_, notice_}) {
        MakeBold(warning);
        warning->setWordWrap(true);
        warning->hide();
    }
    recordsLine_ = Named(new TsLabel(panel), "Lbl_Records", QStringLiteral("Registre"));
    MakeBold(recordsLine_);
    recordsLine_->setWordWrap(true);
    retake_ = Named(new QPushButton(QStringLiteral("Reprendre les échelles"), panel), "Btn_RetakeScales",
                    QStringLiteral("Reprendre les échelles"));
    connect(retake_, &QPushButton::clicked, this, &CalibrationSheetWindow::RetakeScales);

    auto* tag = tag_ = Named(new QLineEdit(panel), "Ed_Tag", ToQString(kTagCaption));
    tag->setPlaceholderText(QStringLiteral("PT-101"));
    tag->setMaxLength(kTagMaximum);
    tag->setFocus();
    connect(tag, &QLineEdit::textChanged, this,
            [this](const QString& text) { sheet_.SetTag(text.toStdU16String()); });
    connect(tag, &QLineEdit::inputRejected, this,
            [this] { ShowNotice(CutNotice(QStringLiteral("Le repère"), kTagMaximum)); });
    connect(tag, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() < kTagMaximum) {
            ShowNotice({});
        }
    });
    OnCommitted(tag, this, [this] { TagCommitted(); });
    tolerance_ = Named(new QLineEdit(ToQString(sheet_.ToleranceText()), panel), "Ed_Tolerance",
                       ToQString(kToleranceCaption));
    connect(tolerance_, &QLineEdit::textChanged, this, [this](const QString& text) {
        sheet_.SetToleranceText(text.toStdU16String());
        ShowToleranceState();
        model_->CellsChanged();
        ShowVerdicts();
    });
    OnCommitted(tolerance_, this, [this] { Commit(ToleranceChange{tolerance_->text()}); });
    auto* fivePoints = fivePoints_ = Named(new QRadioButton(QStringLiteral("5 points"), panel),
                                           "RB_FivePoints", QStringLiteral("5 points"));
    elevenPoints_ = Named(new QRadioButton(QStringLiteral("11 points"), panel), "RB_ElevenPoints",
                          QStringLiteral("11 points"));
    roundTrip_ = Named(new QCheckBox(QStringLiteral("Aller-retour"), panel), "CB_RoundTrip",
                       QStringLiteral("Aller-retour"));
    fivePoints->setChecked(true);
    auto* points = new QButtonGroup(panel);
    points->addButton(fivePoints);
    points->addButton(elevenPoints_);
    connect(points, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            PointsChosen();
        }
    });
    connect(roundTrip_, &QCheckBox::toggled, this, &CalibrationSheetWindow::PointsChosen);
    transfer_ = Named(new TransferChoice(panel), "Transfer", ToQString(kTransferCaption));
    connect(transfer_, &TransferChoice::transferChosen, this, &CalibrationSheetWindow::TransferChosen);

    technician_ = Named(new QLineEdit(panel), "Ed_Technician", QStringLiteral("Technicien"));
    OnCommitted(technician_, this, [this] { Commit(TechnicianChange{technician_->text()}); });
    withoutAdjustment_ = Named(new QCheckBox(QStringLiteral("Sans réglage"), panel), "CB_WithoutAdjustment",
                               QStringLiteral("Sans réglage"));
    withoutAdjustment_->setToolTip(
        QStringLiteral("Trouvé dans la tolérance et non réglé : les relevés après sont les relevés avant."));
    connect(withoutAdjustment_, &QCheckBox::clicked, this, [this](bool without) {
        sheet_.SetWithoutAdjustment(without);
        model_->CellsChanged();
        ShowVerdicts();
        Commit(AdjustmentChange{without});
    });

    conditions_ = new CheckConditions(*panel, *grid, 6);
    conditions_->SetStandardsSource([this] { return draft_->Standards(); });
    conditions_->SetOnChange([this](const DraftChange& change) { Commit(change); });

    auto* tagCaption = new TsLabel(ToQString(kTagCaption), panel);
    tagCaption->setBuddy(tag);
    auto* toleranceCaption = new TsLabel(ToQString(kToleranceCaption), panel);
    toleranceCaption->setBuddy(tolerance_);
    auto* technicianCaption = new TsLabel(QStringLiteral("Technicien"), panel);
    technicianCaption->setBuddy(technician_);
    grid->addWidget(scalesLabel_, 0, 0, 1, 3);
    grid->addWidget(retake_, 0, 3);
    grid->addWidget(scalesDiffer_, 1, 0, 1, 4);
    grid->addWidget(tagCaption, 2, 0);
    grid->addWidget(tag, 2, 1);
    grid->addWidget(toleranceCaption, 2, 2);
    grid->addWidget(tolerance_, 2, 3);
    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(fivePoints);
    pointRow->addWidget(elevenPoints_);
    pointRow->addWidget(roundTrip_);
    pointRow->addStretch(1);
    grid->addLayout(pointRow, 3, 0, 1, 4);
    grid->addWidget(transfer_, 4, 0, 1, 4);
    grid->addWidget(technicianCaption, 5, 0);
    grid->addWidget(technician_, 5, 1);
    grid->addWidget(withoutAdjustment_, 5, 2, 1, 2);
    grid->addWidget(recordsLine_, 9, 0, 1, 4);
    grid->addWidget(notice_, 10, 0, 1, 4);
    return panel;
}

QWidget* CalibrationSheetWindow::BuildOutputPanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL_LOW"));
    auto* column = new QVBoxLayout(panel);
    verdictBefore_ = Named(new TsLabel(panel), "Lbl_VerdictBefore", QStringLiteral("Verdict avant réglage"));
    verdictAfter_ = Named(new TsLabel(panel), "Lbl_VerdictAfter", QStringLiteral("Verdict après réglage"));
    for (QLabel* verdict : {verdictBefore_, verdictAfter_}) {
        MakeBold(verdict);
        verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(verdict);
    }
    report_ = Named(new TsLabel(panel), "Lbl_Report", QStringLiteral("Relevé clos"));
    MakeBold(report_);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(report_);
    auto* recordButtons = new QHBoxLayout;
    close_ = Named(new QPushButton(QStringLiteral("Clore la vérification"), panel), "Btn_CloseCheck",
                   QStringLiteral("Clore la vérification"));
    newCheck_ = Named(new QPushButton(QStringLiteral("Nouvelle vérification"), panel), "Btn_NewCheck",
                      QStringLiteral("Nouvelle vérification"));
    history_ = Named(new QPushButton(QStringLiteral("Historique"), panel), "Btn_History",
                     QStringLiteral("Historique"));
    retry_ =
        Named(new QPushButton(QStringLiteral("Réessayer"), panel), "Btn_Retry", QStringLiteral("Réessayer"));
    retry_->hide();
    connect(retry_, &QPushButton::clicked, this, [this] {
        if (WithRecords([this] { draft_->Save(); })) {
            ShowRecordState();
        }
    });
    connect(close_, &QPushButton::clicked, this, &CalibrationSheetWindow::CloseCheck);
    connect(newCheck_, &QPushButton::clicked, this, &CalibrationSheetWindow::StartNewCheck);
    connect(history_, &QPushButton::clicked, this, [this] {
        if (onShowHistory_ && draft_->HasRecord()) {
            onShowHistory_(draft_->InstrumentId());
        }
    });
    for (QPushButton* button : {close_, newCheck_, history_, retry_}) {
        recordButtons->addWidget(button);
    }
    recordButtons->addStretch(1);
    column->addLayout(recordButtons);
    auto* buttons = new QHBoxLayout;
    auto* copy =
        Named(new QPushButton(QStringLiteral("Copier"), panel), "Btn_Copy", QStringLiteral("Copier"));
    auto* csv = Named(new QPushButton(QStringLiteral("Enregistrer en CSV…"), panel), "Btn_SaveCsv",
                      QStringLiteral("Enregistrer en CSV"));
    auto* pdf = Named(new QPushButton(QStringLiteral("Exporter en PDF…"), panel), "Btn_ExportPdf",
                      QStringLiteral("Exporter en PDF"));
    connect(copy, &QPushButton::clicked, this, &CalibrationSheetWindow::CopyToClipboard);
    connect(csv, &QPushButton::clicked, this, [this] {
        AskAndSave(QStringLiteral("Enregistrer en CSV"), QStringLiteral("csv"),
                   &CalibrationSheetWindow::SaveCsv);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        AskAndSave(QStringLiteral("Exporter en PDF"), QStringLiteral("pdf"),
                   &CalibrationSheetWindow::ExportPdf);
    });
    buttons->addStretch(1);
    for (QPushButton* button : {copy, csv, pdf}) {
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    return panel;
}

bool CalibrationSheetWindow::HoldsUnsavedTypedText() const {
    const bool typed =
        sheet_.HoldsTypedTexts() || !technician_->text().isEmpty() || conditions_->HoldsTypedText();
    return typed && (!draft_->HasRecord() || draft_->Unsaved());
}

// The sheet comes to the front, so that the question names what the user sees.
bool CalibrationSheetWindow::MayQuit() {
    // A field still being typed into is committed first, as leaving it would.
    std::vector<QLineEdit*> fields{tag_, tolerance_, technician_, &transfer_->ColdJunctionField()};
    for (QLineEdit* condition : conditions_->Fields()) {
        fields.push_back(condition);
    }
    for (QLineEdit* field : fields) {
        if (field->isModified()) {
            emit field->editingFinished();
        }
    }
    if (!HoldsUnsavedTypedText()) {
        return true;
    }
    show();
    raise();
    return QMessageBox::question(this, QString::fromUtf8(kApplicationTitle),
                                 QStringLiteral("Quitter sans enregistrer la feuille ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void CalibrationSheetWindow::RetakeScales() {
    CalibrationSheet::TypedInputs typed = CalibrationSheet::TypedInputs::Replace;
    if (sheet_.HasTypedInputs()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QStringLiteral("Reprendre les échelles"),
            QStringLiteral(
                "Des entrées appliquées ont été saisies. Les remplacer par les points de consigne des "
                "échelles de la fenêtre principale ?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            return;
        }
        typed = answer == QMessageBox::Yes ? typed : CalibrationSheet::TypedInputs::Keep;
    }
    sheet_.SetScales(readScales_(), typed);
    model_->CellsChanged();
    ShowScales();
    ShowVerdicts();
}

void CalibrationSheetWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitColumns();
    CompareScales();
    scalesWatch_->start();
}

void CalibrationSheetWindow::hideEvent(QHideEvent* event) {
    scalesWatch_->stop();
    QWidget::hideEvent(event);
}

void CalibrationSheetWindow::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(ToQString(TabSeparatedText(ExportedOutput())));
}

bool CalibrationSheetWindow::SaveCsv(const QString& path) {
    const std::string bytes = CsvBytes(ExportedOutput(), ExportTime().toStdU16String());
    return Write(path, QByteArray::fromStdString(bytes));
}

bool CalibrationSheetWindow::ExportPdf(const QString& path) {
    return Write(path, SheetPdf(ExportedOutput(), ExportTime()));
}

// The record's texts as the fields show them, saved or not.
SheetOutput CalibrationSheetWindow::ExportedOutput() const {
    SheetOutput output = SheetOutputOf(sheet_);
    Record shown = draft_->HasRecord() ? draft_->Shown() : Record{};
    shown.technician = technician_->text();
    conditions_->PutInto(shown);
    AddRecordTexts(output, shown);
    return output;
}

// A closed record is exported as it was closed: its closing time, as the file keeps it, stands for
// the export's.
QString CalibrationSheetWindow::ExportTime() const {
    return draft_->Closed() ? IsoText(draft_->ClosedAt()) : clock_();
}

void CalibrationSheetWindow::PointsChosen() {
    model_->SetPoints(elevenPoints_->isChecked() ? CheckPoints::Eleven : CheckPoints::Five,
                      roundTrip_->isChecked());
    ShowVerdicts();
}

// A registered instrument's function is its own: only the day's reference junction reaches its draft.
void CalibrationSheetWindow::TransferChosen() {
    const std::optional<TransferFunction> transfer = transfer_->Read();
    if (!transfer || *transfer == sheet_.Transfer()) {
        return;
    }
    model_->SetTransfer(*transfer);
    FitColumns();
    ShowVerdicts();
    if (draft_->HasRecord()) {
        Commit(ColdJunctionChange{transfer->coldJunction});
    }
}

// A hidden window's table has no width of its own yet: it is fitted when shown.
void CalibrationSheetWindow::FitColumns() {
    const int missing = isVisible() ? table_->MissingWidth() : 0;
    if (missing > 0) {
        const int room = screen() != nullptr ? screen()->availableGeometry().width() : width() + missing;
        resize(std::min(width() + missing, room), height());
    }
}

void CalibrationSheetWindow::ShowScales() {
    const SheetOutput output = SheetOutputOf(sheet_);
    scalesLabel_->setText(ToQString(ScalesCaption(output.input, output.output)));
    CompareScales();
}

// A sheet keeps the scales it was checked on; where the main window's differ, it says so beside them.
void CalibrationSheetWindow::CompareScales() {
    const Scales window = readScales_();
    // A registered instrument's scales are its own, edited in the register.
    const bool differ = !draft_->HasRecord() && window != sheet_.Scales();
    if (differ) {
        scalesDiffer_->setText(QStringLiteral("Échelles de la fenêtre principale : ") +
                               ToQString(ScalesCaption(ScaleTextOf(sheet_, window.a, window.b),
                                                       ScaleTextOf(sheet_, window.x, window.y))));
    }
    scalesDiffer_->setVisible(differ);
}

void CalibrationSheetWindow::ShowNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

// Without a usable tolerance nothing is judged; the field says why the verdicts stay blank.
void CalibrationSheetWindow::ShowToleranceState() {
    const SheetCell cell = sheet_.ToleranceCell();
    QPalette palette = QApplication::palette(tolerance_);
    if (const std::optional<QColor> background = MarkBackground(cell.mark)) {
        palette.setColor(QPalette::Base, *background);
    }
    tolerance_->setPalette(palette);
    tolerance_->setToolTip(CellMeaning(cell));
    tolerance_->setAccessibleDescription(MarkMeaning(cell.mark));
}

void CalibrationSheetWindow::ShowVerdicts() {
    const SheetOutput output = SheetOutputOf(sheet_);
    verdictBefore_->setText(ToQString(output.before.line));
    verdictAfter_->setText(ToQString(output.after.line));
}

void CalibrationSheetWindow::AskAndSave(const QString& title, const QString& extension,
                                        bool (CalibrationSheetWindow::*save)(const QString&)) {
    const QString suggested = ToQString(SuggestedFileName(sheet_.Tag(), extension.toStdU16String()));
    const QString path =
        AskExportPath(this, title, QDir::home().filePath(suggested),
                      extension.toUpper() + QStringLiteral(" (*.") + extension + QStringLiteral(")"));
    if (!path.isEmpty()) {
        (this->*save)(path);
    }
}

bool CalibrationSheetWindow::Write(const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> failure = WriteWholeFile(path, bytes)) {
        ShowError(Exception(failure->toStdString()));
        return false;
    }
    return true;
}

void CalibrationSheetWindow::CheckInstrument(qint64 instrumentId) {
    if (MayLeaveRecord()) {
        WithRecords([&] { Present(draft_->LoadInstrument(instrumentId)); });
    }
}

void CalibrationSheetWindow::ShowClosedRecord(qint64 recordId) {
    if (MayLeaveRecord()) {
        WithRecords([&] { Present(draft_->LoadClosed(recordId)); });
    }
}

void CalibrationSheetWindow::CloseCheck() {
    ClosingInputs inputs = SheetClosingInputs(sheet_, technician_->text());
    conditions_->AddTo(inputs);
    inputs.closingDate = CivilDate(QDateTime::fromString(clock_(), Qt::ISODate).date());
    const std::u16string missing = MissingForClosing(inputs);
    if (!missing.empty()) {
        ShowError(Exception(ToQString(missing).toStdString()));
        return;
    }
    if (!draft_->HasRecord()) {
        // Complete but kept in memory alone.
        const QString why =
            !unavailable_.isEmpty()
                ? unavailable_
                : QStringLiteral("La vérification n'est pas au registre : validez son repère.");
        ShowError(Exception(why.toStdString()));
        return;
    }
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Clore la vérification"),
                    QStringLiteral("Clore la vérification de %1 ? Le relevé ne pourra plus être modifié.")
                        .arg(draft_->Tag()),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("Clore"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("Annuler"));
    ask.setDefaultButton(QMessageBox::Yes);
    ask.setEscapeButton(QMessageBox::No);
    if (ask.exec() == QMessageBox::Yes) {
        WithRecords([this] { draft_->Close(); });
        ShowRecordState();
    }
}

void CalibrationSheetWindow::StartNewCheck() {
    if (draft_->Closed()) {
        WithRecords([this] { Present(draft_->StartNewCheck()); });
    }
}

void CalibrationSheetWindow::SetOnShowHistory(std::function<void(qint64 instrumentId)> onShowHistory) {
    onShowHistory_ = std::move(onShowHistory);
    ShowRecordState();
}

// A tag selects the instrument it names or, unknown, is registered with the first reading; it never
// renames the instrument shown.
void CalibrationSheetWindow::TagCommitted() {
    const QString tag = tag_->text().trimmed();
    if (tag == committedTag_) {
        return;
    }
    if (draft_->HasRecord()) {
        if (!MayLeaveRecord()) {
            tag_->setText(committedTag_);
            return;
        }
        draft_->Leave();
        ClearEntries();
    }
    committedTag_ = tag;
    if (!tag.isEmpty() && unavailable_.isEmpty()) {
        const bool typedBefore = HasTypedEntries();
        WithRecords([&] {
            const std::optional<Record> found = draft_->LoadTag(tag);
            if (!found) {
                return;
            }
            const bool replaces =
                !typedBefore || QMessageBox::question(
                                    this, QStringLiteral("Repère"),
                                    QStringLiteral("%1 est au registre. Remplacer les relevés saisis par "
                                                   "son relevé en cours ?")
                                        .arg(tag),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
            if (replaces) {
                Present(*found);
            } else {
                draft_->Leave();
                committedTag_.clear();
            }
        });
        if (!draft_->HasRecord() && typedBefore && !committedTag_.isEmpty()) {
            RegisterTag();
        }
    }
    ShowRecordState();
}

void CalibrationSheetWindow::CellCommitted(int row, SheetColumn column) {
    if (const std::optional<DraftChange> change = CellChange(sheet_, static_cast<std::size_t>(row), column)) {
        Commit(*change);
    }
}

void CalibrationSheetWindow::Commit(const DraftChange& change) {
    if (draft_->HasRecord()) {
        draft_->Add(change);
        WithRecords([this] { draft_->Save(); });
    } else if (!committedTag_.isEmpty() && unavailable_.isEmpty() && HasTypedEntries()) {
        RegisterTag();
    }
    ShowRecordState();
}

// A new tag's instrument is registered with the first reading typed, from the sheet as it stands
// then, and its draft takes every text typed so far.
void CalibrationSheetWindow::RegisterTag() {
    WithRecords([this] {
        draft_->Create(NewInstrumentFields(sheet_, committedTag_));
        draft_->Add(SheetChanges(sheet_, technician_->text()));
        draft_->Add(conditions_->Changes());
        draft_->Save();
    });
}

bool CalibrationSheetWindow::HasTypedEntries() const {
    for (std::size_t row = 0; row < sheet_.RowCount(); ++row) {
        if (!sheet_.Reading(row, Phase::Before).empty() || !sheet_.Reading(row, Phase::After).empty()) {
            return true;
        }
    }
    return false;
}

bool CalibrationSheetWindow::WithRecords(const std::function<void()>& work) {
    try {
        work();
        if (!outage_.isEmpty() && !draft_->Pending()) {
            outage_.clear();
            ShowRecordState();
        }
        return true;
    } catch (const RecordsFault& fault) {
        const bool unavailable = fault.FaultKind() == RecordsFault::Kind::Unavailable;
        if (!draft_->Opened() && unavailable) {
            unavailable_ = fault.Text();
        }
        if (fault.FaultKind() == RecordsFault::Kind::Conflict) {
            TakeNewerDraft();
        }
        // One box an outage: while the records stay unavailable with the same changes pending, each
        // further edit only updates the records line.
        const bool alreadySaid = unavailable && !outage_.isEmpty();
        outage_ = unavailable && draft_->Opened() && draft_->Pending() ? fault.Text() : QString();
        ShowRecordState();
        if (!alreadySaid) {
            ShowError(fault);
        }
        return false;
    }
}

// The draft changed elsewhere: the sheet shows it as the file now has it, with the refused texts
// still in their places, marked, until each is committed again.
void CalibrationSheetWindow::TakeNewerDraft() {
    try {
        if (const std::optional<Record> newer = draft_->TakeNewerDraft()) {
            Present(WithChanges(*newer, draft_->Refused()));
        }
    } catch (const RecordsFault&) {
        // The file failed again: the sheet stays as it was, and the next save says why.
    }
}

bool CalibrationSheetWindow::MayLeaveRecord() {
    if (draft_->Pending() && !WithRecords([this] { draft_->Save(); })) {
        return false;
    }
    return draft_->Refused().empty() ||
           QMessageBox::question(this, QStringLiteral("Relevé"),
                                 QStringLiteral("Des valeurs refusées par le registre ne sont pas "
                                                "enregistrées. Quitter ce relevé sans les enregistrer ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Loading a record never writes the main window's fields: the sheet takes the record's loop.
void CalibrationSheetWindow::Present(const Record& record) {
    (record.loop.points == CheckPoints::Eleven ? elevenPoints_ : fivePoints_)->setChecked(true);
    roundTrip_->setChecked(record.loop.roundTrip);
    model_->SetPoints(record.loop.points, record.loop.roundTrip);
    model_->SetTransfer(record.loop.transfer);
    transfer_->Show(record.loop.transfer);
    FitColumns();
    PutRecordTexts(sheet_, record);
    sheet_.SetDriftReference(draft_->DriftReference(), record.loop.inputUnit.toStdU16String(),
                             record.loop.outputUnit.toStdU16String());
    committedTag_ = record.loop.tag;
    tag_->setText(record.loop.tag);
    tolerance_->setText(ToQString(sheet_.ToleranceText()));
    technician_->setText(record.technician);
    conditions_->Show(record);
    withoutAdjustment_->setChecked(record.withoutAdjustment);
    model_->CellsChanged();
    ShowScales();
    ShowToleranceState();
    ShowVerdicts();
    ShowRecordState();
}

// Leaving an instrument for another tag: its texts are in its draft, the sheet starts blank.
void CalibrationSheetWindow::ClearEntries() {
    sheet_.ClearTexts();
    sheet_.SetDriftReference(std::nullopt, {}, {});
    sheet_.SetWithoutAdjustment(false);
    withoutAdjustment_->setChecked(false);
    technician_->clear();
    conditions_->Clear();
    model_->CellsChanged();
    ShowVerdicts();
}

void CalibrationSheetWindow::ShowRecordState() {
    const bool registered = draft_->HasRecord();
    const bool closed = draft_->Closed();
    const QString recordsState = outage_.isEmpty() ? unavailable_ : outage_;
    recordsLine_->setText(recordsState);
    recordsLine_->setVisible(!recordsState.isEmpty());
    retry_->setVisible(!outage_.isEmpty());
    report_->setText(closed ? QStringLiteral("Relevé n° %1, clos le %2")
                                  .arg(draft_->ReportNumber(),
                                       draft_->ClosedAt().toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                            : QString());
    report_->setVisible(closed);
    // A registered instrument keeps its own loop: the main window's scales and other points no
    // longer apply to it.
    for (QWidget* loop : std::initializer_list<QWidget*>{retake_, fivePoints_, elevenPoints_, roundTrip_}) {
        loop->setEnabled(!registered);
    }
    transfer_->SetInstrumentEditable(!registered);
    for (QWidget* entry :
         std::initializer_list<QWidget*>{tolerance_, technician_, withoutAdjustment_, transfer_, close_}) {
        entry->setEnabled(!closed);
    }
    conditions_->SetEnabled(!closed);
    model_->SetReadOnly(closed);
    std::set<SheetTableModel::CellPlace> unsaved;
    for (const DraftChange& refused : draft_->Refused()) {
        if (const auto cell = ChangedCell(sheet_, refused)) {
            unsaved.insert(*cell);
        }
    }
    model_->SetUnsavedCells(std::move(unsaved));
    newCheck_->setEnabled(closed);
    history_->setEnabled(registered && onShowHistory_ != nullptr);
    CompareScales();
}

} // namespace mirelon
