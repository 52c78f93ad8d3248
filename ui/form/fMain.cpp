// SPDX-License-Identifier: MIT
#include "form/fMain.h"

#include "cascade/CascadeGuard.h"
#include "common/FontSubstitutes.h"
#include "form/FieldTooltips.h"
#include "form/FormAccessibility.h"
#include "form/FormSkins.h"
#include "laboratory/LaboratoryDialog.h"
#include "menu/WindowMenu.h"
#include "registerwindow/HistoryWindow.h"
#include "registerwindow/RegisterWindow.h"
#include "sensorwindow/SensorWindow.h"
#include "sheetwindow/CalibrationSheetWindow.h"
#include "skins/TsLabel.h"
#include "standardswindow/StandardsWindow.h"
#include "ui_fMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

Ui::TMain* LoadedForm(TMain* form) {
    mirelon::InstallFontSubstitutes();
    mirelon::TsSkinManager& sSkinManager2 = mirelon::CreateSkinManagers(*form);
    auto* ui = new Ui::TMain;
    ui->setupUi(form);
    // Skinned while no control is polished yet: a style sheet set above a polished control restyles
    // its whole panel again.
    mirelon::SkinControls(*ui, sSkinManager2);
    // The scale captions size themselves to their text from their stored top-left corner.
    for (mirelon::TsLabel* caption : {ui->sLabel1, ui->sLabel2, ui->sLabel3, ui->sLabel4}) {
        caption->adjustSize();
    }
    return ui;
}

// Shows one of the form's own windows, or brings it to the front.
void BringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TMain::TMain(const QString& recordsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui_(LoadedForm(this)), slider_(*ui_->Slider), chart_(*ui_->Chart1),
      focus_(*ui_->Ed_Offset, *ui_->Slider),
      converter_({ui_->A->Model(), ui_->B->Model(), ui_->X->Model(), ui_->Y->Model(), ui_->R->Model(),
                  ui_->V->Model(), ui_->Ed_FIN->Model(), ui_->Ed_Delta->Model(), ui_->Ed_Offset->Model()},
                 slider_, chart_, focus_),
      records_(recordsPath) {
    EndLoading();
    BindHandlers();
    converter_.Start();
    mirelon::DescribeForAccessibility(*ui_);
    new mirelon::FieldTooltips(*ui_, this);
    new mirelon::WindowMenu( // owned by the form
        *this, *ui_,
        {[this] { converter_.SwitchClick(); }, [this] { ShowCalibrationSheet(); },
         [this] { ShowSensorWindow(); }, [this] { ShowRegisterWindow(); }, [this] { ShowStandardsWindow(); },
         [this] { mirelon::LaboratoryDialog(records_, this).exec(); }});
}

TMain::~TMain() = default;

void TMain::EndLoading() {
    for (mirelon::TAbNumEdit* field : std::initializer_list<mirelon::TAbNumEdit*>{
             ui_->A, ui_->B, ui_->X, ui_->Y, ui_->R, ui_->V, ui_->Ed_FIN, ui_->Ed_Delta}) {
        field->EndLoading();
    }
    ui_->Ed_Offset->EndLoading();
    ui_->Slider->EndLoading();
    ui_->Switch->EndLoading();
    ui_->RG_Resolution->EndLoading();
    for (mirelon::TsCalcEdit* calc : {ui_->sCalcEdit1, ui_->sCalcEdit2, ui_->sCalcEdit3}) {
        calc->EndLoading();
    }
}

// Every binding of the form, control by control in the form's order. Each control binds its
// notification, named as in the form, through one setter (SetOnValueChanged, SetOnClick, ...); the
// fields' notifications are held by their models, which the window-free core binds
// (ScaleConverter::BindHandlers), as its tests and benchmark do:
//   A, B, X, Y, R   OnValueChanged -> AValueChanged, BValueChanged, XValueChanged, YValueChanged,
//                                     RValueChanged
//   Ed_Offset       OnChange       -> Ed_OffsetValueChanged
//   Slider          OnValueChange  -> Slider1ValueChange
//   Switch          OnClick        -> SwitchClick
//   RG_Resolution   OnClick        -> RG_ResolutionClick
//   sCalcEdit1..3   OnChange       -> sCalcEdit1Change
//   TMain           showEvent      -> FormShow (first show)
void TMain::BindHandlers() {
    converter_.BindHandlers();
    ui_->Slider->SetOnValueChange([this] { converter_.Slider1ValueChange(); });
    ui_->Switch->SetOnClick([this] { converter_.SwitchClick(); });
    ui_->RG_Resolution->SetOnClick(
        [this] { converter_.RG_ResolutionClick(ui_->RG_Resolution->itemIndex()); });
    for (mirelon::TsCalcEdit* calc : {ui_->sCalcEdit1, ui_->sCalcEdit2, ui_->sCalcEdit3}) {
        calc->SetOnChange([this] { converter_.sCalcEdit1Change(); });
    }
}

void TMain::ShowCalibrationSheet() {
    if (calibrationSheet_ == nullptr) {
        calibrationSheet_ = new mirelon::CalibrationSheetWindow(
            [this] {
                return mirelon::Scales{ui_->A->Model().Value(), ui_->B->Model().Value(),
                                       ui_->X->Model().Value(), ui_->Y->Model().Value()};
            },
            records_, this);
        connect(calibrationSheet_, &mirelon::CalibrationSheetWindow::historyRequested, this,
                &TMain::ShowHistory);
    }
    BringForward(*calibrationSheet_);
}

void TMain::CheckInstrument(qint64 instrumentId) {
    ShowCalibrationSheet();
    calibrationSheet_->CheckInstrument(instrumentId);
}

void TMain::ShowRecord(qint64 recordId) {
    ShowCalibrationSheet();
    calibrationSheet_->ShowClosedRecord(recordId);
}

void TMain::ShowSensorWindow() {
    if (sensorWindow_ == nullptr) {
        sensorWindow_ = new mirelon::SensorWindow(this);
    }
    BringForward(*sensorWindow_);
}

void TMain::ShowRegisterWindow() {
    if (registerWindow_ == nullptr) {
        registerWindow_ = new mirelon::RegisterWindow(records_, this);
        connect(registerWindow_, &mirelon::RegisterWindow::checkRequested, this, &TMain::CheckInstrument);
        connect(registerWindow_, &mirelon::RegisterWindow::historyRequested, this, &TMain::ShowHistory);
    }
    BringForward(*registerWindow_);
}

void TMain::ShowStandardsWindow() {
    if (standardsWindow_ == nullptr) {
        standardsWindow_ = new mirelon::StandardsWindow(records_, this);
    }
    BringForward(*standardsWindow_);
}

void TMain::ShowHistory(qint64 instrumentId) {
    if (historyWindow_ == nullptr) {
        historyWindow_ = new mirelon::HistoryWindow(records_, this);
        connect(historyWindow_, &mirelon::HistoryWindow::recordRequested, this, &TMain::ShowRecord);
    }
    historyWindow_->ShowInstrument(instrumentId);
    BringForward(*historyWindow_);
}

void TMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_ || event->spontaneous()) {
        return;
    }
    shownBefore_ = true;
    mirelon::RunGuarded([this] { converter_.FormShow(); });
    PlaceOnDesktop();
}

// Closing the form ends the program, and with it the sheet's texts.
void TMain::closeEvent(QCloseEvent* event) {
    if (calibrationSheet_ != nullptr && !calibrationSheet_->MayQuit()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Centred on the bounding rectangle of all screens, never left of or above it.
void TMain::PlaceOnDesktop() {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QSize outer = frameGeometry().size();
    const int left = desktop.width() / 2 + desktop.left() - outer.width() / 2;
    const int top = desktop.height() / 2 + desktop.top() - outer.height() / 2;
    move(std::max(left, desktop.left()), std::max(top, desktop.top()));
}
