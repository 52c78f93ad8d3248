// SPDX-License-Identifier: MIT
// Which skin manager and section draw a control. Any widget can be skinned this way: our panels,
// the resolution group box, the offset and calculator fields, the form itself.
#pragma once

#include <QString>

class QWidget;

namespace mirelon {

class TsSkinManager;

struct SkinData {
    TsSkinManager* SkinManager = nullptr; // nullptr: the default manager
    QString SkinSection{};                // empty: the control is not skinned
    QString CaptionSkin{};                // the section of a group box's caption
    bool CustomFont = false;              // keep the control's own font colour instead of the skin's
};

// Stores the control's skin data and draws it at once with its manager's current skin (or leaves
// it unskinned while that manager is missing, switched off or has no such section). The control's
// own style sheet, if any, is kept ahead of the skin's rules.
void SetSkinData(QWidget* control, const SkinData& data);

// The stored data (SkinManager nullptr once the named manager is gone); a default SkinData for a
// control that was never skinned.
SkinData GetSkinData(const QWidget* control);

// Redraws every skinned control; managers call it whenever their skin or state changes.
void ApplySkins();

} // namespace mirelon
