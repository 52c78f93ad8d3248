// SPDX-License-Identifier: MIT
// The form's two skin managers and which controls each draws: the default one ("Steam (internal)")
// draws the panels, the resolution group, the window background, message boxes and menus; the
// second ("WMP 2008 (internal)") draws the offset field and the calculator fields.
#pragma once

class QWidget;

namespace Ui {
class TMain;
}

namespace mirelon {

class TsSkinManager;

// The managers and the window background come first, while the form has no controls yet: a style
// sheet set on a form full of controls would restyle every one of them again.
// Returns the second manager, which SkinControls names for its four controls.
TsSkinManager& CreateSkinManagers(QWidget& form);
void SkinControls(Ui::TMain& ui, TsSkinManager& sSkinManager2);

} // namespace mirelon
