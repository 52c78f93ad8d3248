// SPDX-License-Identifier: MIT
#include "sheetwindow/CalibrationSheetWindow.h"

#include "calibration/SheetText.h"
#include "cascade/CascadeGuard.h"
#include "database/FrenchTime.h"
#include "database/RecordsFault.h"
#include "files/WholeFile.h"
#include "marks/CommittedText.h"
#include "outputs/ProvenanceText.h"
#include "outputs/RecordOutputTexts.h"
#include "outputs/SheetMarks.h"
#include "outputs/SheetPdf.h"
#include "outputs/SignatureTexts.h"
#include "qttext/LocaleSeparators.h"
#include "qttext/QtText.h"
#include "session/SheetDraft.h"
#include "session/SheetRecordTexts.h"
#include "sheetwindow/CheckConditions.h"
#include "sheetwindow/ExportPathDialog.h"
#include "sheetwindow/SheetCellDelegate.h"
#include "sheetwindow/SheetQuestions.h"
#include "sheetwindow/SheetTableModel.h"
#include "sheetwindow/SheetTableView.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"
#include "transfer/TransferChoice.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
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
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mirelon {

namespace {

// Named for tests and screen readers alike.
template <typename Control>
Control* Named(Control* control, const char* objectName, const QString& accessibleName) {
    // The control comes back with its own type, so creating, naming and storing it fit in one
    // expression, as the panels below do throughout.
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}

// The buddy has to exist already, which is why the panels create their fields first and their
// captions while filling the grid.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* panel) {
    auto* caption = new TsLabel(text, panel);
    caption->setBuddy(buddy);
    return caption;
}

// Works on a copy of the label's own font, so the family and size it already has are kept and the
// weight alone changes.
void MakeBold(QLabel* label) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

// What a field says when typed or pasted text went past its length.
QString CutNotice(const QString& field, int maximum) {
    // Each arg call fills the lowest marker still left, so the field must come before the maximum.
    // "Une cellule" and 40 would read "Une cellule prend au plus 40 caractères…".
    return QStringLiteral("%1 prend au plus %2 caractères : la suite n'a pas été prise.")
        .arg(field)
        .arg(maximum);
}

// A closed record's number and time; a correction's record it corrects, and why.
QString RecordLine(const SheetDraft& draft) {
    // Gathers whichever parts apply and joins them with a dash. A draft that is neither closed,
    // altered nor a correction gives an empty text, which ShowRecordState takes as the sign to
    // hide the line.
    QStringList parts;
    if (draft.Closed()) {
        // Both values go into a single arg call, which replaces the two markers at once: a percent
        // sign inside the report number can't be mistaken for the second marker.
        parts << QStringLiteral("Relevé n° %1, clos le %2")
                     .arg(draft.ReportNumber(), FrenchDateTime(draft.ClosedAt()));
    }
    if (draft.Closed()) {
        parts << SignatureLines(draft.Shown().signatures);
    }
    if (const std::optional<QString>& altered = draft.Altered()) {
        parts << QStringLiteral("ALTÉRÉ : ") + *altered;
    }
    // HasRecord is tested first, so that Shown is not asked of a draft without a record. This part
    // stands apart from Closed: a correction still open already says which record it corrects.
    if (draft.HasRecord() && !draft.Shown().correctsReportNumber.isEmpty()) {
        parts << ToQString(kCorrectsCaption) + QStringLiteral(" ") + draft.Shown().correctsReportNumber +
                     QStringLiteral(" (") + ToQString(kCorrectionReasonCaption) + QStringLiteral(" : ") +
                     draft.Shown().correctionReason + QStringLiteral(")");
    }
    return parts.join(QStringLiteral(" — "));
}

// A push button that stands for the action: it triggers it, and is enabled with it.
QPushButton* ActionButton(QAction* action, const char* objectName, QWidget* panel) {
    auto* button = Named(new QPushButton(action->text(), panel), objectName, action->text());
    // enabledChanged reports later changes alone, so the state the action has now must be copied
    // by hand. Without it, a button built on a disabled action would look usable until the first
    // change.
    button->setEnabled(action->isEnabled());
    if (!action->shortcut().isEmpty()) {
        // The shortcut belongs to the action and not to the button, so the tool tip is where the
        // button tells of it.
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->text(), action->shortcut().toString(QKeySequence::NativeText)));
    }
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return button;
}

// How often an open sheet compares its scales with the main window's.
constexpr int kScalesWatchMilliseconds = 300;

} // namespace

// Members are built in the order the class declares them, whatever the order written here:
// readScales_ must precede session_, and session_ must precede capture_ and model_, which are
// built from it. session_ is given the member readScales_ because the parameter has been moved
// from by then. Qt::Window gives the sheet a window of its own even when it has a parent, which
// still owns it.
CalibrationSheetWindow::CalibrationSheetWindow(ScaleReader readScales, RecordsDatabase& records,
                                               QWidget* parent)
    : QWidget(parent, Qt::Window), readScales_(std::move(readScales)), questions_(*this),
      session_(records, readScales_, LocaleSeparators(), questions_), capture_(session_, questions_),
      model_(new SheetTableModel(session_.Sheet(), this)) {
    setObjectName(QStringLiteral("CalibrationSheet"));
    setWindowTitle(QStringLiteral("Feuille d'étalonnage - Mirelon"));
    setAccessibleName(QStringLiteral("Feuille d'étalonnage"));
    TsSkinManager::ApplyToForm(this);

    auto* layout = new QVBoxLayout(this);
    // Created in the order Tab visits them: the loop's settings, the table, then the outputs.
    layout->addWidget(BuildLoopPanel());
    table_ = Named(new SheetTableView(this), "Table", QStringLiteral("Tableau des points"));
    table_->setModel(model_);
    // setItemDelegate doesn't take ownership, so the table is made the delegate's parent to have
    // it deleted with the table.
    auto* cells = new SheetCellDelegate(table_);
    table_->setItemDelegate(cells);
    connect(cells, &SheetCellDelegate::textCut, this,
            [this] { ShowNotice(CutNotice(QStringLiteral("Une cellule"), kCellTextMaximum)); });
    // An empty text hides the notice again, once what is typed fits.
    connect(cells, &SheetCellDelegate::textFits, this, [this] { ShowNotice({}); });
    layout->addWidget(table_, 1);
    layout->addWidget(BuildOutputPanel());
    // Editing and committing are two steps. An edit changes the sheet and so the verdicts at once;
    // the commit of a cell is what goes to the session, in the connection below.
    connect(model_, &SheetTableModel::sheetEdited, this, &CalibrationSheetWindow::ShowVerdicts);
    connect(model_, &SheetTableModel::cellCommitted, this, [this](int row, SheetColumn column) {
        session_.CommitCell(static_cast<std::size_t>(row), column);
    });
    // The model is told both before and after the loop changes, since a Qt view must know when the
    // rows under it are about to go and when the new ones stand. The two connections belong
    // together.
    connect(&session_, &CheckSession::loopAboutToChange, model_, &SheetTableModel::BeginLoopChange);
    connect(&session_, &CheckSession::loopChanged, model_, &SheetTableModel::EndLoopChange);
    connect(&session_, &CheckSession::loopShown, this, &CalibrationSheetWindow::ShowLoop);
    connect(&session_, &CheckSession::stateChanged, this, &CalibrationSheetWindow::ShowRecordState);
    connect(&capture_, &SessionCapture::busyChanged, this, &CalibrationSheetWindow::ShowCaptureState);
    // Nothing the sheet started goes on under an error box.
    connect(&ErrorNotice::Instance(), &ErrorNotice::aboutToShow, &capture_, &SessionCapture::Abort);
    // A captured reading enters the sheet without passing through the table, so the table must be
    // told to read its cells again, and the verdicts worked out anew.
    connect(&capture_, &SessionCapture::readingCommitted, this, [this] {
        model_->CellsChanged();
        ShowVerdicts();
    });
    // Created stopped: showEvent starts it and hideEvent stops it.
    scalesWatch_ = new QTimer(this);
    scalesWatch_->setInterval(kScalesWatchMilliseconds);
    connect(scalesWatch_, &QTimer::timeout, this, &CalibrationSheetWindow::CompareScales);
    // Both panels must exist before these calls: ShowScales also writes scalesDiffer_, which
    // BuildOutputPanel creates, and ShowRecordState reaches the controls of the two panels and the
    // capture actions.
    ShowScales();
    ShowVerdicts();
    ShowRecordState();
    resize(860, 600);
}

// The fields lose their focus while the window is taken down, after the session has gone.
CalibrationSheetWindow::~CalibrationSheetWindow() {
    // The members are destroyed after this body, and the child widgets later still, in QWidget's
    // own destructor. Nothing capture_ emits on its way out may call back into a window half gone.
    disconnect(&capture_, nullptr, this, nullptr);
    // A cell's editor would commit into the sheet as it loses its focus.
    table_->DropEditor();
    for (QObject* field :
         std::initializer_list<QObject*>{tag_, tolerance_, technician_, transfer_, conditions_}) {
        // Cuts each connection from the field to this window. The unit fields aren't in the list
        // because they are heard through textChanged alone, which losing the focus doesn't emit.
        disconnect(field, nullptr, this, nullptr);
    }
}

// Creates and connects the fields first, then lays them out. Most fields work in two steps:
// textChanged hands the text to the sheet or the session at each keystroke, so that what is shown
// follows the typing, and OnCommitted sends the finished value to the session as a change of the
// draft. The output labels don't exist yet, so no handler that shows verdicts may run from here.
QWidget* CalibrationSheetWindow::BuildLoopPanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL"));
    auto* grid = new QGridLayout(panel);

    scalesLabel_ = Named(new TsLabel(panel), "Lbl_Scales", QStringLiteral("Échelles"));
    retake_ = Named(new QPushButton(QStringLiteral("Reprendre les échelles"), panel), "Btn_RetakeScales",
                    QStringLiteral("Reprendre les échelles"));
    connect(retake_, &QPushButton::clicked, this, &CalibrationSheetWindow::RetakeScales);

    auto* tag = tag_ = Named(new QLineEdit(panel), "Ed_Tag", ToQString(kTagCaption));
    tag->setPlaceholderText(QStringLiteral("PT-101"));
    tag->setMaxLength(kTagMaximum);
    tag->setFocus();
    connect(tag, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.Sheet().SetTag(text.toStdU16String()); });
    // The field emits inputRejected when typed or pasted text goes past its maximum length; it
    // keeps what fits, and the notice tells of the rest.
    connect(tag, &QLineEdit::inputRejected, this,
            [this] { ShowNotice(CutNotice(QStringLiteral("Le repère"), kTagMaximum)); });
    // A paste that is cut emits inputRejected and then textEdited with the part kept, which is
    // exactly kTagMaximum long. Clearing at that length would wipe the notice just shown, so it
    // goes once the text is shorter: were the maximum 10, 9 characters would clear it and 10 would
    // leave it.
    connect(tag, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() < kTagMaximum) {
            ShowNotice({});
        }
    });
    OnCommitted(tag, this, [this] { TagCommitted(); });
    // The text is given to the constructor, before textChanged is connected: the handler below
    // shows verdicts in labels that BuildOutputPanel has yet to create.
    tolerance_ = Named(new QLineEdit(ToQString(Sheet().ToleranceText()), panel), "Ed_Tolerance",
                       ToQString(kToleranceCaption));
    // The sheet must take the text first, since the field's mark, the cells and the verdicts are
    // all read back from it.
    connect(tolerance_, &QLineEdit::textChanged, this, [this](const QString& text) {
        session_.Sheet().SetToleranceText(text.toStdU16String());
        ShowToleranceState();
        model_->CellsChanged();
        ShowVerdicts();
    });
    OnCommitted(tolerance_, this, [this] { session_.Commit(ToleranceChange{tolerance_->text()}); });
    // A registered instrument's units are its own, edited in the register; a new tag's go with it.
    inputUnit_ = Named(new QLineEdit(panel), "Ed_InputUnit", QStringLiteral("Unité d'entrée"));
    outputUnit_ = Named(new QLineEdit(panel), "Ed_OutputUnit", QStringLiteral("Unité de sortie"));
    for (QLineEdit* unit : {inputUnit_, outputUnit_}) {
        unit->setMaxLength(kCellTextMaximum);
        unit->setPlaceholderText(unit == inputUnit_ ? QStringLiteral("mA") : QStringLiteral("bar"));
        // The sheet takes both units together, whichever field changed, so the handler reads both.
        // New units change the table's headers, which may then need a wider window.
        connect(unit, &QLineEdit::textChanged, this, [this] {
            session_.Sheet().SetUnits(inputUnit_->text().trimmed().toStdU16String(),
                                      outputUnit_->text().trimmed().toStdU16String());
            model_->HeadersChanged();
            FitColumns();
        });
    }
    auto* fivePoints = fivePoints_ = Named(new QRadioButton(QStringLiteral("5 points"), panel),
                                           "RB_FivePoints", QStringLiteral("5 points"));
    elevenPoints_ = Named(new QRadioButton(QStringLiteral("11 points"), panel), "RB_ElevenPoints",
                          QStringLiteral("11 points"));
    roundTrip_ = Named(new QCheckBox(QStringLiteral("Aller-retour"), panel), "CB_RoundTrip",
                       QStringLiteral("Aller-retour"));
    // Checked before the group is connected, so that PointsChosen doesn't run now: it ends in
    // ShowVerdicts, whose labels aren't built yet.
    fivePoints->setChecked(true);
    auto* points = new QButtonGroup(panel);
    points->addButton(fivePoints);
    points->addButton(elevenPoints_);
    // Going from 5 to 11 points toggles two buttons, one off and one on. Acting on the one
    // switched on calls PointsChosen once for each choice.
    connect(points, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            PointsChosen();
        }
    });
    connect(roundTrip_, &QCheckBox::toggled, this, &CalibrationSheetWindow::PointsChosen);
    transfer_ = Named(new TransferChoice(panel), "Transfer", ToQString(kTransferCaption));
    connect(transfer_, &TransferChoice::transferChosen, this, &CalibrationSheetWindow::TransferChosen);

    technician_ = Named(new QLineEdit(panel), "Ed_Technician", QStringLiteral("Technicien"));
    connect(technician_, &QLineEdit::textChanged, this, &CalibrationSheetWindow::TakeEntries);
    OnCommitted(technician_, this, [this] { session_.Commit(TechnicianChange{technician_->text()}); });
    withoutAdjustment_ = Named(new QCheckBox(QStringLiteral("Sans réglage"), panel), "CB_WithoutAdjustment",
                               QStringLiteral("Sans réglage"));
    withoutAdjustment_->setToolTip(
        QStringLiteral("Trouvé dans la tolérance et non réglé : les relevés après sont les relevés avant."));
    // clicked and not toggled: ShowEntries sets this box with setChecked, which doesn't emit
    // clicked, so showing a check doesn't commit its own value back to the session.
    connect(withoutAdjustment_, &QCheckBox::clicked, this, [this](bool without) {
        session_.Sheet().SetWithoutAdjustment(without);
        model_->CellsChanged();
        ShowVerdicts();
        session_.Commit(AdjustmentChange{without});
    });

    // The grid has four columns, two pairs of caption and field. Rows 0 to 5 are filled here,
    // before CheckConditions is given the same grid.
    grid->addWidget(scalesLabel_, 0, 0, 1, 3);
    grid->addWidget(retake_, 0, 3);
    grid->addWidget(Caption(ToQString(kTagCaption), tag, panel), 1, 0);
    grid->addWidget(tag, 1, 1);
    grid->addWidget(Caption(ToQString(kToleranceCaption), tolerance_, panel), 1, 2);
    grid->addWidget(tolerance_, 1, 3);
    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(fivePoints);
    pointRow->addWidget(elevenPoints_);
    pointRow->addWidget(roundTrip_);
    pointRow->addStretch(1);
    grid->addWidget(Caption(QStringLiteral("Unité d'entrée"), inputUnit_, panel), 2, 0);
    grid->addWidget(inputUnit_, 2, 1);
    grid->addWidget(Caption(QStringLiteral("Unité de sortie"), outputUnit_, panel), 2, 2);
    grid->addWidget(outputUnit_, 2, 3);
    grid->addLayout(pointRow, 3, 0, 1, 4);
    grid->addWidget(transfer_, 4, 0, 1, 4);
    grid->addWidget(Caption(QStringLiteral("Technicien"), technician_, panel), 5, 0);
    grid->addWidget(technician_, 5, 1);
    grid->addWidget(withoutAdjustment_, 5, 2, 1, 2);
    conditions_ = new CheckConditions(*panel, *grid);
    // The conditions get a way to ask for the standards and not a list taken now, when the window
    // is still being built.
    conditions_->SetStandardsSource([this] { return session_.Standards(); });
    // The same two steps as the other fields: edited brings all the entries to the session through
    // TakeEntries, while committed carries one finished change for the draft.
    connect(conditions_, &CheckConditions::edited, this, &CalibrationSheetWindow::TakeEntries);
    connect(conditions_, &CheckConditions::committed, this,
            [this](const DraftChange& change) { session_.Commit(change); });
    return panel;
}

// Stacks, from top to bottom, the notices, the verdicts, the uncertainty, the line of the record,
// then the rows of buttons for capturing, for the record and for the outputs. Labels start empty
// and buttons in their default state; the Show methods called at the end of the constructor set
// them.
QWidget* CalibrationSheetWindow::BuildOutputPanel() {
    TsPanel* panel = TsPanel::Skinned(this, QStringLiteral("PANEL_LOW"));
    auto* column = new QVBoxLayout(panel);
    // The notices come and go beneath the table, so that none moves a row under the pointer.
    scalesDiffer_ =
        Named(new TsLabel(panel), "Lbl_ScalesDiffer", QStringLiteral("Échelles de la fenêtre principale"));
    recordsLine_ = Named(new TsLabel(panel), "Lbl_Records", QStringLiteral("Registre"));
    notice_ = Named(new TsLabel(panel), "Lbl_Notice", QStringLiteral("Avis"));
    // Each of the three is hidden until it has something to say: CompareScales shows the first,
    // ShowRecordState the second and ShowNotice the third.
    for (QLabel* warning : {scalesDiffer_, recordsLine_, notice_}) {
        MakeBold(warning);
        warning->setWordWrap(true);
        warning->hide();
        column->addWidget(warning);
    }
    verdictBefore_ = Named(new TsLabel(panel), "Lbl_VerdictBefore", QStringLiteral("Verdict avant réglage"));
    verdictAfter_ = Named(new TsLabel(panel), "Lbl_VerdictAfter", QStringLiteral("Verdict après réglage"));
    for (QLabel* verdict : {verdictBefore_, verdictAfter_}) {
        MakeBold(verdict);
        // Selectable by mouse and keyboard, so that a verdict can be copied from the window by
        // itself.
        verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(verdict);
    }
    uncertainty_ = Named(new TsLabel(panel), "Lbl_Uncertainty", QStringLiteral("Incertitude"));
    uncertainty_->setWordWrap(true);
    uncertainty_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    uncertainty_->hide();
    column->addWidget(uncertainty_);
    report_ = Named(new TsLabel(panel), "Lbl_Report", QStringLiteral("Relevé clos"));
    MakeBold(report_);
    // With its signatures the line is long: it wraps rather than widen the window at closing.
    report_->setWordWrap(true);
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
    // ShowRecordState brings it back when the session offers a retry.
    retry_->hide();
    connect(retry_, &QPushButton::clicked, &session_, &CheckSession::Retry);
    connect(close_, &QPushButton::clicked, this, &CalibrationSheetWindow::CloseCheck);
    connect(newCheck_, &QPushButton::clicked, this, &CalibrationSheetWindow::StartNewCheck);
    correct_ =
        Named(new QPushButton(QStringLiteral("Corriger…"), panel), "Btn_Correct", QStringLiteral("Corriger"));
    connect(correct_, &QPushButton::clicked, &session_, &CheckSession::StartCorrection);
    approve_ = Named(new QPushButton(QStringLiteral("Approuver…"), panel), "Btn_Approve",
                     QStringLiteral("Approuver"));
    connect(approve_, &QPushButton::clicked, &session_, &CheckSession::ApproveRecord);
    // The window doesn't open the history itself: it emits the instrument's id for whoever is
    // connected. Without a record there is no instrument to name, so nothing is emitted.
    connect(history_, &QPushButton::clicked, this, [this] {
        if (session_.Draft().HasRecord()) {
            emit historyRequested(session_.Draft().InstrumentId());
        }
    });
    for (QPushButton* button : {close_, newCheck_, correct_, approve_, history_, retry_}) {
        recordButtons->addWidget(button);
    }
    recordButtons->addStretch(1);
    column->addLayout(BuildCaptureButtons(panel));
    column->addLayout(recordButtons);
    auto* buttons = new QHBoxLayout;
    auto* copy =
        Named(new QPushButton(QStringLiteral("Copier"), panel), "Btn_Copy", QStringLiteral("Copier"));
    auto* csv = Named(new QPushButton(QStringLiteral("Enregistrer en CSV…"), panel), "Btn_SaveCsv",
                      QStringLiteral("Enregistrer en CSV"));
    auto* pdf = Named(new QPushButton(QStringLiteral("Exporter en PDF…"), panel), "Btn_ExportPdf",
                      QStringLiteral("Exporter en PDF"));
    connect(copy, &QPushButton::clicked, this, &CalibrationSheetWindow::CopyToClipboard);
    // AskAndSave is shared by the two exports: it asks for the path, then calls the method whose
    // pointer it was given.
    connect(csv, &QPushButton::clicked, this, [this] {
        AskAndSave(QStringLiteral("Enregistrer en CSV"), QStringLiteral("csv"),
                   &CalibrationSheetWindow::SaveCsv);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        AskAndSave(QStringLiteral("Exporter en PDF"), QStringLiteral("pdf"),
                   &CalibrationSheetWindow::ExportPdf);
    });
    // The certificate carries the record's trail as its annex when asked.
    printTrail_ = Named(new QCheckBox(QStringLiteral("Imprimer le journal"), panel), "CB_PrintTrail",
                        QStringLiteral("Imprimer le journal"));
    buttons->addStretch(1);
    for (QPushButton* button : {copy, csv, pdf}) {
        buttons->addWidget(button);
    }
    buttons->addWidget(printTrail_);
    column->addLayout(buttons);
    return panel;
}

// Always there, enabled or not, so that nothing comes or goes around the table during a check.
QLayout* CalibrationSheetWindow::BuildCaptureButtons(QWidget* panel) {
    acquire_ = new QAction(QStringLiteral("Acquérir"), this);
    acquire_->setShortcut(Qt::Key_F9);
    automatic_ = new QAction(QStringLiteral("Étalonnage automatique"), this);
    stop_ = new QAction(QStringLiteral("Arrêter"), this);
    stop_->setShortcut(Qt::Key_Escape);
    // Disabled until ShowCaptureState finds a capture possible. A disabled action's shortcut
    // doesn't fire either, so Escape does not trigger Stop while there is nothing to stop. Adding
    // the actions to the window makes the shortcuts work wherever the focus is inside it, not just
    // on their buttons.
    for (QAction* action : {acquire_, automatic_, stop_}) {
        action->setEnabled(false);
        addAction(action);
    }
    connect(acquire_, &QAction::triggered, this, &CalibrationSheetWindow::CaptureCurrent);
    connect(automatic_, &QAction::triggered, this, &CalibrationSheetWindow::RunCurrentPhase);
    connect(stop_, &QAction::triggered, &capture_, &SessionCapture::Stop);
    auto* row = new QHBoxLayout;
    // The buttons come after the actions are disabled, because ActionButton copies the state it
    // finds.
    row->addWidget(ActionButton(acquire_, "Btn_Acquire", panel));
    row->addWidget(ActionButton(automatic_, "Btn_AutomaticCheck", panel));
    row->addWidget(ActionButton(stop_, "Btn_Stop", panel));
    row->addStretch(1);
    return row;
}

// Tells which reading the table's current cell stands for. The model turns the column's position
// into a SheetColumn: the fourth row in ReadingAfter gives {3, After}, the same row in another
// column gives {3, Before}, and with no current cell the answer is {0, Before}.
std::pair<std::size_t, Phase> CalibrationSheetWindow::CurrentReading() const {
    const QModelIndex current = table_->currentIndex();
    const bool asLeft = current.isValid() && model_->ColumnAt(current.column()) == SheetColumn::ReadingAfter;
    return {current.isValid() ? static_cast<std::size_t>(current.row()) : 0,
            asLeft ? Phase::After : Phase::Before};
}

void CalibrationSheetWindow::CaptureCurrent() {
    // An open editor is dropped and not committed: its unfinished text would otherwise go into the
    // sheet when the focus moves, possibly over the reading about to be taken.
    table_->DropEditor();
    const auto [row, phase] = CurrentReading();
    capture_.Capture(row, phase);
}

void CalibrationSheetWindow::RunCurrentPhase() {
    table_->DropEditor();
    // Only the phase of the current cell counts here; its row is ignored.
    capture_.RunPhase(CurrentReading().second);
}

void CalibrationSheetWindow::ShowCaptureState() {
    // Starting needs a capture that is available and not busy, while stopping follows Running,
    // which is asked separately: busy without running leaves all three actions disabled.
    const bool idle = capture_.Available() && !capture_.Busy();
    acquire_->setEnabled(idle);
    automatic_->setEnabled(idle);
    stop_->setEnabled(capture_.Running());
}

// Builds the whole map again each time, so a cell whose reading is no longer a captured one loses
// its mark. Each row is asked twice, before and after adjustment: 5 rows make 10 questions, and a
// reading without provenance is left out of the map.
void CalibrationSheetWindow::ShowCapturedCells() {
    std::map<SheetTableModel::CellPlace, QString> captured;
    for (std::size_t row = 0; row < Sheet().RowCount(); ++row) {
        for (const auto& [phase, column] : {std::pair(Phase::Before, SheetColumn::ReadingBefore),
                                            std::pair(Phase::After, SheetColumn::ReadingAfter)}) {
            if (const std::optional<ReadingProvenance> provenance = session_.Provenance(row, phase)) {
                captured.emplace(SheetTableModel::CellPlace{row, column},
                                 ProvenanceText(*provenance, Sheet().Separators()));
            }
        }
    }
    model_->SetCapturedCells(std::move(captured));
}

void CalibrationSheetWindow::closeEvent(QCloseEvent* event) {
    // The run is ended before the close goes on, so that no reading is taken for a window that is
    // being put away.
    capture_.Abort();
    QWidget::closeEvent(event);
}

// The sheet comes to the front, so that the question names what the user sees.
bool CalibrationSheetWindow::MayQuit() {
    // The program ends with the run: what it committed stays.
    capture_.Abort();
    // A field still being typed into is committed first, as leaving it would.
    std::vector<QLineEdit*> fields{tag_, tolerance_, technician_, &transfer_->ColdJunctionField()};
    for (QLineEdit* condition : conditions_->Fields()) {
        fields.push_back(condition);
    }
    for (QLineEdit* field : fields) {
        // isModified is true for text the user typed and is reset by setText, so fields filled by
        // ShowLoop aren't committed again.
        if (field->isModified()) {
            emit field->editingFinished();
        }
    }
    // Here the cell's text is kept, unlike the capture methods, which drop it. This must come
    // before the question below, so that text which could be committed no longer counts as
    // unsaved.
    table_->CommitEditor();
    if (!HoldsUnsavedTypedText()) {
        return true;
    }
    show();
    raise();
    // No is the default button, so pressing Enter without reading keeps the program open.
    return QMessageBox::question(this, QString::fromUtf8(kApplicationTitle),
                                 QStringLiteral("Quitter sans enregistrer la feuille ?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Brings the main window's present scales into the sheet. With no typed inputs nothing is asked
// and the inputs are replaced. Otherwise Yes replaces them, No takes the new scales but keeps what
// was typed, and Cancel leaves the sheet as it was.
void CalibrationSheetWindow::RetakeScales() {
    CalibrationSheet::TypedInputs typed = CalibrationSheet::TypedInputs::Replace;
    if (Sheet().HasTypedInputs()) {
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
    // The scales are read now, after the answer, and not when the button was pressed. The sheet
    // must hold them before the cells, the caption and the verdicts are shown again.
    session_.Sheet().SetScales(readScales_(), typed);
    model_->CellsChanged();
    ShowScales();
    ShowVerdicts();
}

void CalibrationSheetWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The width can be measured from here on, as FitColumns does nothing for a hidden window. The
    // scales are compared at once because the timer's first tick comes one interval later.
    FitColumns();
    CompareScales();
    scalesWatch_->start();
}

void CalibrationSheetWindow::hideEvent(QHideEvent* event) {
    // Nobody sees the comparison while the window is hidden, so the main window's scales are not
    // read for it.
    scalesWatch_->stop();
    QWidget::hideEvent(event);
}

void CalibrationSheetWindow::CopyToClipboard() {
    if (MayExport()) {
        QGuiApplication::clipboard()->setText(ToQString(TabSeparatedText(session_.ExportedOutput())));
    }
}

bool CalibrationSheetWindow::SaveCsv(const QString& path) {
    const std::string bytes = CsvBytes(session_.ExportedOutput(), session_.ExportTime().toStdU16String());
    // When MayExport refuses, && skips Write and no file is touched. True means the file was
    // written.
    return MayExport() && Write(path, QByteArray::fromStdString(bytes));
}

bool CalibrationSheetWindow::ExportPdf(const QString& path) {
    if (!MayExport()) {
        return false;
    }
    // An empty trail means a certificate without its annex; no trail at all means the one asked
    // for couldn't be had, and then no PDF is written rather than one lacking its annex.
    std::optional<std::vector<TrailEntry>> trail = std::vector<TrailEntry>{};
    if (printTrail_->isChecked()) {
        trail = session_.ExportedTrail();
    }
    return trail && Write(path, SheetPdf(session_.ExportedOutput(), session_.ExportTime(), *trail));
}

// A record altered behind the program's back is never printed as the record it was.
bool CalibrationSheetWindow::MayExport() {
    // Three answers: no value allows the export, a text refuses it and is shown as an error, and
    // an empty text refuses it without a message.
    if (const std::optional<QString> refusal = session_.ExportRefusal()) {
        if (!refusal->isEmpty()) {
            ShowError(Exception(refusal->toStdString()));
        }
        return false;
    }
    return true;
}

void CalibrationSheetWindow::PointsChosen() {
    // Both controls are read whichever of them changed, since the session takes the number of
    // points and the round trip together.
    session_.SetPoints(elevenPoints_->isChecked() ? CheckPoints::Eleven : CheckPoints::Five,
                       roundTrip_->isChecked());
    ShowVerdicts();
}

// A registered instrument's function is its own: only the day's reference junction reaches its draft.
void CalibrationSheetWindow::TransferChosen() {
    const std::optional<TransferFunction> transfer = transfer_->Read();
    // Read gives nothing while the choice isn't usable, and the sheet then keeps the function it
    // has. A function equal to the sheet's own ends here too, so it neither refits the window nor
    // commits anything.
    if (!transfer || *transfer == Sheet().Transfer()) {
        return;
    }
    session_.SetTransfer(*transfer);
    FitColumns();
    ShowVerdicts();
    if (session_.Draft().HasRecord()) {
        session_.Commit(ColdJunctionChange{transfer->coldJunction});
    }
}

// A hidden window's table has no width of its own yet: it is fitted when shown.
void CalibrationSheetWindow::FitColumns() {
    // A width of 860 lacking 120 becomes 980, but 900 on a screen with 900 available. Without a
    // screen there is no limit, and with nothing missing the window keeps its size.
    const int missing = isVisible() ? table_->MissingWidth() : 0;
    if (missing > 0) {
        const int room = screen() != nullptr ? screen()->availableGeometry().width() : width() + missing;
        resize(std::min(width() + missing, room), height());
    }
}

void CalibrationSheetWindow::ShowScales() {
    // The caption comes from the sheet, not from the main window, whose scales CompareScales then
    // sets against it.
    const SheetOutput output = SheetOutputOf(Sheet());
    scalesLabel_->setText(ToQString(ScalesCaption(output.input, output.output)));
    CompareScales();
}

// A sheet keeps the scales it was checked on; where the main window's differ, it says so beside them.
void CalibrationSheetWindow::CompareScales() {
    // Reads the main window afresh on each call: from the timer, on showing the window, and after
    // the sheet's scales or record changed.
    const Scales window = readScales_();
    // A registered instrument's scales are its own, edited in the register.
    const bool differ = !session_.Draft().HasRecord() && window != Sheet().Scales();
    if (differ) {
        // a and b are the ends of the input scale, x and y those of the output. They are written
        // through the sheet's own ScaleTextOf, so that the two captions can be compared at a
        // glance.
        scalesDiffer_->setText(QStringLiteral("Échelles de la fenêtre principale : ") +
                               ToQString(ScalesCaption(ScaleTextOf(Sheet(), window.a, window.b),
                                                       ScaleTextOf(Sheet(), window.x, window.y))));
    }
    scalesDiffer_->setVisible(differ);
}

void CalibrationSheetWindow::ShowNotice(const QString& text) {
    // The cells and the tag share this one label: a new notice replaces the last, and an empty
    // text hides it.
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

// Without a usable tolerance nothing is judged; the field says why the verdicts stay blank.
void CalibrationSheetWindow::ShowToleranceState() {
    const SheetCell cell = Sheet().ToleranceCell();
    // Starts from the application's palette and not from the field's present one, so the
    // background of an earlier mark goes when the tolerance becomes usable.
    QPalette palette = QApplication::palette(tolerance_);
    if (const std::optional<QColor> background = MarkBackground(cell.mark)) {
        palette.setColor(QPalette::Base, *background);
    }
    tolerance_->setPalette(palette);
    // The reason is also given as text, for those who can't tell the mark by its colour.
    tolerance_->setToolTip(CellMeaning(cell));
    tolerance_->setAccessibleDescription(MarkMeaning(cell.mark));
}

void CalibrationSheetWindow::ShowVerdicts() {
    // Works everything out again from the sheet and keeps nothing between calls, so each caller
    // must have changed the sheet first.
    const SheetOutput output = SheetOutputOf(Sheet());
    verdictBefore_->setText(ToQString(output.before.line));
    verdictAfter_->setText(ToQString(output.after.line));
    QStringList lines;
    for (const std::u16string& line : UncertaintyLines(output)) {
        lines << ToQString(line);
    }
    // The decision rule is named just where it doesn't go without saying. With no such rule and no
    // uncertainty lines, the label is hidden and takes no room.
    if (!RuleGoesWithoutSaying(output)) {
        lines << ToQString(RuleLine(output.rule));
    }
    uncertainty_->setText(lines.join(u'\n'));
    uncertainty_->setVisible(!lines.isEmpty());
}

void CalibrationSheetWindow::AskAndSave(const QString& title, const QString& extension,
                                        bool (CalibrationSheetWindow::*save)(const QString&)) {
    // Suggests a name built from the tag, in the user's home folder. The filter comes from the
    // extension: "csv" gives "CSV (*.csv)". An empty path means the dialog was cancelled, and
    // nothing is saved.
    const QString suggested = ToQString(SuggestedFileName(Sheet().Tag(), extension.toStdU16String()));
    const QString path =
        AskExportPath(this, title, QDir::home().filePath(suggested),
                      extension.toUpper() + QStringLiteral(" (*.") + extension + QStringLiteral(")"));
    if (!path.isEmpty()) {
        (this->*save)(path);
    }
}

bool CalibrationSheetWindow::Write(const QString& path, const QByteArray& bytes) {
    // WriteWholeFile answers with the reason it failed, or with nothing on success.
    if (const std::optional<QString> failure = WriteWholeFile(path, bytes)) {
        ShowError(Exception(failure->toStdString()));
        return false;
    }
    return true;
}

void CalibrationSheetWindow::TagCommitted() {
    // A refused tag gives way to the last one committed. setText emits textChanged, so the sheet's
    // tag goes back with the field, but not editingFinished, so the restored tag isn't committed
    // again.
    if (!session_.CommitTag(tag_->text().trimmed())) {
        tag_->setText(session_.CommittedTag());
    }
}

void CalibrationSheetWindow::TakeEntries() {
    // SetEntries takes the entries as a whole, so they are gathered again from the technician and
    // the conditions even when one field changed: a part left out would reach the session blank.
    CheckEntries entries;
    entries.technician = technician_->text();
    conditions_->PutInto(entries);
    session_.SetEntries(entries);
    // The standard chosen sets each point's U, and with it the decisions, and may be linked.
    ShowVerdicts();
    ShowCaptureState();
}

// Loading a record never writes the main window's fields: the sheet takes the record's loop, whose
// rows and columns the session has set already.
void CalibrationSheetWindow::ShowLoop(const InstrumentLoop& loop) {
    {
        // Unblocked, checking a button would run PointsChosen, which would send the session points
        // it has just set, and halfway through, with the old round trip still in its box. The
        // braces end the silence here, as the fields below need their handlers.
        const QSignalBlocker quietPoints(fivePoints_->group());
        const QSignalBlocker quietRoundTrip(roundTrip_);
        (loop.points == CheckPoints::Eleven ? elevenPoints_ : fivePoints_)->setChecked(true);
        roundTrip_->setChecked(loop.roundTrip);
    }
    transfer_->Show(loop.transfer);
    // Each setText runs the handler that reads both unit fields: the first may send the new input
    // unit with the old output unit, and the second puts that right.
    inputUnit_->setText(loop.inputUnit);
    outputUnit_->setText(loop.outputUnit);
    FitColumns();
    tag_->setText(loop.tag);
    // The text comes from the sheet itself, so the handler hands back what the sheet already
    // holds.
    tolerance_->setText(ToQString(Sheet().ToleranceText()));
    ShowEntries();
    ShowScales();
    // Called by itself because setText emits nothing when the text is the same as before, and the
    // mark would then stay that of the previous loop.
    ShowToleranceState();
}

void CalibrationSheetWindow::ShowEntries() {
    {
        // The fields take the session's entries: nothing to hand back.
        const QSignalBlocker quietTechnician(technician_);
        // TakeEntries reads all the fields at once: let through, the new technician would go to
        // the session with the old conditions, overwriting the very entries that Show is about to
        // read on the next lines.
        const QSignalBlocker quietConditions(conditions_);
        technician_->setText(session_.Entries().technician);
        conditions_->Show(session_.Entries());
    }
    withoutAdjustment_->setChecked(Sheet().WithoutAdjustment());
    model_->CellsChanged();
    ShowVerdicts();
}

// Sets each control from the draft's state, so that a single call is enough after a change of
// state. Two flags decide: a registered instrument locks the controls of its loop, and a closed
// check locks its entries. An open check of a registered instrument thus has its points locked but
// its tolerance and technician open. The tag is in neither list and is left as it is.
void CalibrationSheetWindow::ShowRecordState() {
    const SheetDraft& draft = session_.Draft();
    const bool registered = draft.HasRecord();
    const bool closed = draft.Closed();
    const QString recordsState = session_.RecordsState();
    recordsLine_->setText(recordsState);
    recordsLine_->setVisible(!recordsState.isEmpty());
    retry_->setVisible(session_.RetryOffered());
    const QString recordLine = RecordLine(draft);
    report_->setText(recordLine);
    report_->setVisible(!recordLine.isEmpty());
    // A registered instrument keeps its own loop: the main window's scales and other points no
    // longer apply to it.
    for (QWidget* loop : std::initializer_list<QWidget*>{retake_, inputUnit_, outputUnit_, fivePoints_,
                                                         elevenPoints_, roundTrip_}) {
        loop->setEnabled(!registered);
    }
    // The choice has two locks: this one holds the instrument's function and leaves the cold
    // junction to the check, while the setEnabled below shuts the whole control once the check is
    // closed.
    transfer_->SetInstrumentEditable(!registered);
    for (QWidget* entry :
         std::initializer_list<QWidget*>{tolerance_, technician_, withoutAdjustment_, transfer_, close_}) {
        entry->setEnabled(!closed);
    }
    conditions_->SetEnabled(!closed);
    model_->SetReadOnly(closed);
    model_->SetUnsavedCells(session_.UnsavedCells());
    ShowCapturedCells();
    ShowCaptureState();
    // A new check and a correction both start from a closed one; until then close_ is the button
    // in use.
    newCheck_->setEnabled(closed);
    correct_->setEnabled(closed);
    approve_->setEnabled(session_.MayApprove());
    history_->setEnabled(registered);
    // Having or losing a record changes whether the main window's scales matter, so the comparison
    // is made now and not at the next tick.
    CompareScales();
}

} // namespace mirelon
