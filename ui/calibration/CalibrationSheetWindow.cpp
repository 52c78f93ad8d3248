// SPDX-License-Identifier: MIT
#include "calibration/CalibrationSheetWindow.h"

#include "calibration/SheetMarks.h"
#include "calibration/SheetPdf.h"
#include "calibration/SheetTableModel.h"
#include "calibration/SheetTableView.h"
#include "calibration/SheetText.h"
#include "calibration/WholeFile.h"
#include "cascade/CascadeGuard.h"
#include "common/LocaleSeparators.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Named for tests and screen readers alike.
template <typename Control>
Control* Named(Control* control, const char* objectName, const QString& accessibleName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}

TsPanel* SkinnedPanel(QWidget* parent, const char* section) {
    auto* panel = new TsPanel(parent);
    panel->SetBevelOuter(bvNone);
    SetSkinData(panel, {.SkinSection = QString::fromLatin1(section)});
    return panel;
}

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
    layout->addWidget(table_, 1);
    layout->addWidget(BuildOutputPanel());
    connect(model_, &SheetTableModel::sheetEdited, this, &CalibrationSheetWindow::ShowVerdicts);
    ShowScales();
    ShowVerdicts();
    resize(760, 560);
}

QWidget* CalibrationSheetWindow::BuildLoopPanel() {
    TsPanel* panel = SkinnedPanel(this, "PANEL");
    auto* grid = new QGridLayout(panel);

    scalesLabel_ = Named(new TsLabel(panel), "Lbl_Scales", QStringLiteral("Échelles"));
    auto* retake = Named(new QPushButton(QStringLiteral("Reprendre les échelles"), panel), "Btn_RetakeScales",
                         QStringLiteral("Reprendre les échelles"));
    connect(retake, &QPushButton::clicked, this, &CalibrationSheetWindow::RetakeScales);

    auto* tag = Named(new QLineEdit(panel), "Ed_Tag", QStringLiteral("Repère"));
    tag->setPlaceholderText(QStringLiteral("PT-101"));
    tag->setFocus();
    connect(tag, &QLineEdit::textChanged, this,
            [this](const QString& text) { sheet_.SetTag(text.toStdU16String()); });
    tolerance_ = Named(new QLineEdit(ToQString(sheet_.ToleranceText()), panel), "Ed_Tolerance",
                       QStringLiteral("Tolérance (% de l'étendue)"));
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

    auto* tagCaption = new TsLabel(QStringLiteral("Repère"), panel);
    tagCaption->setBuddy(tag);
    auto* toleranceCaption = new TsLabel(QStringLiteral("Tolérance (% de l'étendue)"), panel);
    toleranceCaption->setBuddy(tolerance_);
    grid->addWidget(scalesLabel_, 0, 0, 1, 3);
    grid->addWidget(retake, 0, 3);
    grid->addWidget(tagCaption, 1, 0);
    grid->addWidget(tag, 1, 1);
    grid->addWidget(toleranceCaption, 1, 2);
    grid->addWidget(tolerance_, 1, 3);
    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(fivePoints);
    pointRow->addWidget(elevenPoints_);
    pointRow->addWidget(roundTrip_);
    pointRow->addStretch(1);
    grid->addLayout(pointRow, 2, 0, 1, 4);
    return panel;
}

QWidget* CalibrationSheetWindow::BuildOutputPanel() {
    TsPanel* panel = SkinnedPanel(this, "PANEL_LOW");
    auto* column = new QVBoxLayout(panel);
    verdictBefore_ = Named(new TsLabel(panel), "Lbl_VerdictBefore", QStringLiteral("Verdict avant réglage"));
    verdictAfter_ = Named(new TsLabel(panel), "Lbl_VerdictAfter", QStringLiteral("Verdict après réglage"));
    for (QLabel* verdict : {verdictBefore_, verdictAfter_}) {
        QFont bold = verdict->font();
        bold.setBold(true);
        verdict->setFont(bold);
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

void CalibrationSheetWindow::RetakeScales() {
    sheet_.SetScales(readScales_());
    model_->CellsChanged();
    ShowScales();
    ShowVerdicts();
}

void CalibrationSheetWindow::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(ToQString(TabSeparatedText(sheet_)));
}

bool CalibrationSheetWindow::SaveCsv(const QString& path) {
    const std::string bytes = CsvBytes(sheet_, clock_().toStdU16String());
    return Write(path, QByteArray::fromStdString(bytes));
}

bool CalibrationSheetWindow::ExportPdf(const QString& path) {
    return Write(path, SheetPdf(sheet_, clock_()));
}

void CalibrationSheetWindow::PointsChosen() {
    model_->SetPoints(elevenPoints_->isChecked() ? CheckPoints::Eleven : CheckPoints::Five,
                      roundTrip_->isChecked());
    ShowVerdicts();
}

void CalibrationSheetWindow::ShowScales() {
    const LoopScales& s = sheet_.Scales();
    const auto number = [this](double value) { return ToQString(sheet_.NumberTextOf(value)); };
    scalesLabel_->setText(QStringLiteral("Entrée : %1 à %2    Sortie : %3 à %4")
                              .arg(number(s.a), number(s.b), number(s.x), number(s.y)));
}

// Without a usable tolerance nothing is judged; the field says why the verdicts stay blank.
void CalibrationSheetWindow::ShowToleranceState() {
    const CellMark mark = sheet_.Tolerance() ? CellMark::None : CellMark::Invalid;
    QPalette palette = QApplication::palette(tolerance_);
    if (const std::optional<QColor> background = MarkBackground(mark)) {
        palette.setColor(QPalette::Base, *background);
    }
    tolerance_->setPalette(palette);
    tolerance_->setToolTip(MarkMeaning(mark));
    tolerance_->setAccessibleDescription(MarkMeaning(mark));
}

void CalibrationSheetWindow::ShowVerdicts() {
    verdictBefore_->setText(QStringLiteral("Verdict avant réglage : ") +
                            ToQString(VerdictSentence(sheet_, Phase::Before)));
    verdictAfter_->setText(QStringLiteral("Verdict après réglage : ") +
                           ToQString(VerdictSentence(sheet_, Phase::After)));
}

void CalibrationSheetWindow::AskAndSave(const QString& title, const QString& extension,
                                        bool (CalibrationSheetWindow::*save)(const QString&)) {
    const QString suggested = ToQString(SuggestedFileName(sheet_.Tag(), extension.toStdU16String()));
    const QString path = QFileDialog::getSaveFileName(this, title, QDir::home().filePath(suggested),
                                                      extension.toUpper() + QStringLiteral(" (*.") +
                                                          extension + QStringLiteral(")"));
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
