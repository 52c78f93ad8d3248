// SPDX-License-Identifier: MIT
// A record's trail in words, as the history window, the certificate's annex and the command line
// show it: one row of cells for each entry, under one header.
#pragma once

#include "checks/RecordTrail.h"
#include "number/NumberText.h"

#include <QString>
#include <QStringList>

namespace mirelon {

// « Date », « Par », « Champ », « Point », « Avant », « Après », « Motif ».
QStringList TrailHeader();

// The entry's cells under TrailHeader(): the time in French, who (marked « (local) » when only the
// program's word, on a file), what changed with a captured reading's source, the point, the texts
// before and after, the correction's reason.
QStringList TrailCells(const TrailEntry& entry, NumberSeparators separators);

// What « (local) » after a name stands for.
inline constexpr const char* kLocalTrailNote = "(local) : compte et horloge du poste, sans authentification";

// Whether any entry of the trail is only the program's word.
bool HasLocalEntries(const std::vector<TrailEntry>& trail);

// « Relevé avant réglage », « Tolérance », « Clôture »…: what the entry changed; a field this
// program does not know is named as stored.
QString TrailFieldCaption(const TrailChange& change);

// Each field the trail names, once, in the order it first comes: what a trail is filtered by.
QStringList TrailFieldCaptions(const std::vector<TrailEntry>& trail);

} // namespace mirelon
