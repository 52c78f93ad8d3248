// SPDX-License-Identifier: MIT
#include "skins/TsPanel.h"

#include "skins/SkinData.h"

namespace mirelon {

TsPanel::TsPanel(QWidget* parent) : QFrame(parent) {
    SetBevelOuter(bvRaised);
}

TsPanel* TsPanel::Skinned(QWidget* parent, const QString& section) {
    auto* panel = new TsPanel(parent);
    panel->SetBevelOuter(bvNone);
    SetSkinData(panel, {.SkinSection = section});
    return panel;
}

void TsPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    switch (bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}

} // namespace mirelon
