// SPDX-License-Identifier: MIT
#include "calibration/CalibrationSheetWindow.h"

#include "calibration/ExportPathDialog.h"
#include "calibration/SheetCellDelegate.h"
#include "calibration/SheetMarks.h"
#include "calibration/SheetPdf.h"
#include "calibration/SheetTableModel.h"
#include "calibration/SheetTableView.h"
#include "calibration/SheetText.h"
#include "calibration/WholeFile.h"
#include "cascade/CascadeGuard.h"
#include "common/LocaleSeparators.h"
#include "common/QtText.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"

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
#include <QTimer>
#include <QVBoxLayout>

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

QString NowIso8601() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

CalibrationSheetWindow::CalibrationSheetWindow(ScaleReader readScales, QWidget* parent)
    : QWidget(parent, Qt::Window), readScales_(std::move(readScales)), clock_(NowIso8601),
      sheet_(readScales_(), LocaleSeparators()), model_(new SheetTableModel(sheet_, this)) {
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
    scalesWatch_ = new QTimer(this);
    scalesWatch_->setInterval(kScalesWatchMilliseconds);
    connect(scalesWatch_, &QTimer::timeout, this, &CalibrationSheetWindow::CompareScales);
    ShowScales();
    ShowVerdicts();
    resize(760, 560);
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
    auto* retake = Named(new QPushButton(QStringLiteral("Reprendre les échelles"), panel), "Btn_RetakeScales",
                         QStringLiteral("Reprendre les échelles"));
    connect(retake, &QPushButton::clicked, this, &CalibrationSheetWindow::RetakeScales);

    auto* tag = Named(new QLineEdit(panel), "Ed_Tag", ToQString(kTagCaption));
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
    tolerance_ = Named(new QLineEdit(ToQString(sheet_.ToleranceText()), panel), "Ed_Tolerance",
                       ToQString(kToleranceCaption));
    connect(tolerance_, &QLineEdit::textChanged, this, [this](const QString& text) {
        sheet_.SetToleranceText(text.toStdU16String());
        ShowToleranceState();
        model_->CellsChanged();
        ShowVerdicts();
    });

    auto* fivePoints = Named(new QRadioButton(QStringLiteral("5 points"), panel), "RB_FivePoints",
                             QStringLiteral("5 points"));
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

    auto* tagCaption = new TsLabel(ToQString(kTagCaption), panel);
    tagCaption->setBuddy(tag);
    auto* toleranceCaption = new TsLabel(ToQString(kToleranceCaption), panel);
    toleranceCaption->setBuddy(tolerance_);
    grid->addWidget(scalesLabel_, 0, 0, 1, 3);
    grid->addWidget(retake, 0, 3);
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
    grid->addWidget(notice_, 4, 0, 1, 4);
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
    return sheet_.HoldsTypedTexts();
}

// The sheet comes to the front, so that the question names what the user sees.
bool CalibrationSheetWindow::MayQuit() {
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
    CompareScales();
    scalesWatch_->start();
}

void CalibrationSheetWindow::hideEvent(QHideEvent* event) {
    scalesWatch_->stop();
    QWidget::hideEvent(event);
}

void CalibrationSheetWindow::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(ToQString(TabSeparatedText(SheetOutputOf(sheet_))));
}

bool CalibrationSheetWindow::SaveCsv(const QString& path) {
    const std::string bytes = CsvBytes(SheetOutputOf(sheet_), clock_().toStdU16String());
    return Write(path, QByteArray::fromStdString(bytes));
}

bool CalibrationSheetWindow::ExportPdf(const QString& path) {
    return Write(path, SheetPdf(SheetOutputOf(sheet_), clock_()));
}

void CalibrationSheetWindow::PointsChosen() {
    model_->SetPoints(elevenPoints_->isChecked() ? CheckPoints::Eleven : CheckPoints::Five,
                      roundTrip_->isChecked());
    ShowVerdicts();
}

void CalibrationSheetWindow::ShowScales() {
    const SheetOutput output = SheetOutputOf(sheet_);
    scalesLabel_->setText(ToQString(ScalesCaption(output.input, output.output)));
    CompareScales();
}

// A sheet keeps the scales it was checked on; where the main window's differ, it says so beside them.
void CalibrationSheetWindow::CompareScales() {
    const Scales window = readScales_();
    const bool differ = window != sheet_.Scales();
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

} // namespace mirelon
