// SPDX-License-Identifier: MIT
// How a field of a window (the sensor window, the instrument dialog) says what is wrong with its
// value: marked as the calibration sheet marks an invalid cell, the reason in its tooltip and
// accessible description and in a label beneath it, never in an error box.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace mirelon {

// An empty reason clears the mark.
void MarkField(QLineEdit& field, const QString& reason);
// The label a reason is written in beneath its field: in the colour of a marked text, wrapped.
QLabel* NewReasonLabel(QWidget* parent);
// The same on the background of a marked field, for a window whose background is the skin's own
// and may be too dark for the reason's colour.
QLabel* NewReasonBand(QWidget* parent);
// A core message or name as it starts a line: "température hors…" as "Température hors…".
QString Capitalised(const QString& reason);

} // namespace mirelon
