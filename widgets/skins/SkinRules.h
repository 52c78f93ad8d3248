// SPDX-License-Identifier: MIT
// Turns the sections of a skin into Qt style sheet rules. Only parsed colours (written back as
// #rrggbb) and clamped numbers reach the text, so a skin file cannot inject rules of its own.
#pragma once

#include "skinfiles/SkinOptions.h"

#include <QString>

namespace mirelon {

// A control's own bare declarations as rules for it and for the items inside it (radio buttons,
// check boxes): a group's items wear its own font colour, not the colour a form's skin gives items.
QString OwnRules(const QString& selector, const QString& declarations);

// The control's own look under `selector`, plus the text colour of the radio buttons and of the
// skin-coloured TsLabels inside it. customFont keeps the control's own font colour.
QString SectionRules(const QString& selector, const SectionStyle& style, bool customFont);

// A group box caption drawn as a tab of its own on the group's top edge.
QString CaptionRules(const QString& selector, const SectionStyle& style, bool customFont);

// Message boxes ("FORM", buttons "FORMTITLE") and pop-up menus ("FORM", selected item "FORMTITLE").
QString DialogRules(const SkinSections& skin);

} // namespace mirelon
