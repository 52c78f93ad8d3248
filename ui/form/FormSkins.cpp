// SPDX-License-Identifier: MIT
#include "form/FormSkins.h"

#include "skins/TsSkinManager.h"
#include "ui_fMain.h"

namespace mirelon {

TsSkinManager& CreateSkinManagers(QWidget& form) {
    auto* sSkinManager1 = new TsSkinManager(&form);
    sSkinManager1->setObjectName(QStringLiteral("sSkinManager1"));
    sSkinManager1->SetSkinName(QStringLiteral("Steam (internal)"));
    auto* sSkinManager2 = new TsSkinManager(&form);
    sSkinManager2->setObjectName(QStringLiteral("sSkinManager2"));
    sSkinManager2->SetIsDefault(false);
    sSkinManager2->SetSkinName(QStringLiteral("WMP 2008 (internal)"));
    TsSkinManager::ApplyToForm(&form);
    return *sSkinManager2;
}

void SkinControls(Ui::TMain& ui, TsSkinManager& sSkinManager2) {
    ui.sPanel1->SetBevelOuter(bvNone);
    ui.sPanel2->SetBevelOuter(bvNone);
    for (TsPanel* panel : {ui.sPanel1, ui.sPanel4}) {
        SetSkinData(panel, {.SkinSection = QStringLiteral("PANEL")});
    }
    for (TsPanel* panel : {ui.sPanel2, ui.sPanel3, ui.sPanel5}) {
        SetSkinData(panel, {.SkinSection = QStringLiteral("PANEL_LOW")});
    }
    SetSkinData(ui.RG_Resolution, {.SkinSection = QStringLiteral("GROUPBOX"),
                                   .CaptionSkin = QStringLiteral("PROGRESSV"),
                                   .CustomFont = true});
    sSkinManager2.Skin(ui.Ed_Offset, QStringLiteral("PROGRESSH"), {}, true);
    for (QWidget* calc : {ui.sCalcEdit1, ui.sCalcEdit2, ui.sCalcEdit3}) {
        sSkinManager2.Skin(calc, QStringLiteral("SCROLLSLIDERH"), {}, true);
    }
}

} // namespace mirelon
