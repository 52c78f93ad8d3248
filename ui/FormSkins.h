// The form's two skin managers and which controls each draws: the default one ("Steam (internal)")
// draws the panels, the resolution group, the window background, message boxes and menus; the
// second ("WMP 2008 (internal)") draws the offset field and the calculator fields.
#pragma once

class QWidget;

namespace Ui {
class TMain;
}

namespace mirelon {

void ApplyFormSkins(QWidget& form, Ui::TMain& ui);

} // namespace mirelon
