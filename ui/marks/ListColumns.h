// SPDX-License-Identifier: MIT
// A list's columns fitted to their texts, none wider than a set number of characters: a long tag or
// identifier is elided where it is listed (its tooltip holds it whole) and never pushes the other
// columns out of view.
#pragma once

class QAbstractItemView;
class QHeaderView;
class QTableView;

namespace mirelon {

inline constexpr int kListColumnChars = 32;

void FitListColumns(QAbstractItemView* view, QHeaderView* header);
// A list the window edits through its own dialogs: whole rows, one at a time, never edited in place,
// and Tab leaves it for the window's buttons.
void ShapeAsList(QTableView* table);

} // namespace mirelon
