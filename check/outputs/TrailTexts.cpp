// SPDX-License-Identifier: MIT
#include "outputs/TrailTexts.h"

#include "checks/ProvenanceColumns.h"
#include "checks/SignatureMeaning.h"
#include "database/FrenchTime.h"
#include "number/RoundTripText.h"

#include <algorithm>

namespace mirelon {

namespace {
// Puts trail entries into French words for a table. TrailCells builds a row by asking one helper
// for each kind of cell, and its seven cells must keep the order of TrailHeader's seven titles.
// TrailFieldCaption names the changed field both for those rows and for the list that
// TrailFieldCaptions gathers, so the two agree. Texts that have no wording here pass through as
// stored.
QString PointText(const TrailChange& change, NumberSeparators separators) {
    if (!change.point) {
        return {};
    }
    const QString percent =
        QString::fromStdU16String(RoundTripText(change.point->percent, separators)) + QStringLiteral(" %");
    // A round trip meets the same percent twice, so the way down is told apart: 50 reads "50 %"
    // going up and "50 % (descente)" coming back.
    return change.point->descending ? percent + QStringLiteral(" (descente)") : percent;
}

// A flag or a state in words; every other text as stored.
QString ValueText(const QString& field, const QString& text) {
    // This comes before the flag and the state: an absent old value would otherwise read "non" or
    // "brouillon", as if it had been recorded.
    if (text.isEmpty()) {
        return {};
    }
    if (field == trail_field::kWithoutAdjustment) {
        return text == QStringLiteral("1") ? QStringLiteral("oui") : QStringLiteral("non");
    }
    if (field == trail_field::kStatus) {
        return text == QStringLiteral("closed") ? QStringLiteral("clos") : QStringLiteral("brouillon");
    }
    if (field == trail_field::kSignature) {
        // A key that matches no known meaning is shown as stored, so the entry still says
        // something.
        const std::optional<SignatureMeaning> meaning = SignatureMeaningOfKey(text);
        return meaning ? SignatureMeaningWords(*meaning) : text;
    }
    return text;
}

// The suffix joins the field's caption, with its own leading space; a reading with neither source
// gets none.
QString SourceText(const QString& source) {
    if (source == SourceKey(ReadingProvenance::Source::Scpi)) {
        return QStringLiteral(" (capturé, SCPI)");
    }
    if (source == SourceKey(ReadingProvenance::Source::Modbus)) {
        return QStringLiteral(" (capturé, Modbus)");
    }
    return {};
}
} // namespace

QStringList TrailHeader() {
    return {QStringLiteral("Date"),  QStringLiteral("Par"),   QStringLiteral("Champ"),
            QStringLiteral("Point"), QStringLiteral("Avant"), QStringLiteral("Après"),
            QStringLiteral("Motif")};
}

QString TrailFieldCaption(const TrailChange& change) {
    const QString& field = change.field;
    // Readings are settled before the table because their caption depends on the phase as well as
    // on the field.
    if (field == trail_field::kReading) {
        return change.phase == Phase::After ? QStringLiteral("Relevé après réglage")
                                            : QStringLiteral("Relevé avant réglage");
    }
    // The keys are held by reference, so the table copies no strings each time it is searched.
    const std::pair<const QString&, const char*> captions[] = {
        {trail_field::kAppliedInput, "Entrée appliquée"},
        {trail_field::kTolerance, "Tolérance"},
        {trail_field::kTechnician, "Technicien"},
        {trail_field::kStandard, "Étalon"},
        {trail_field::kAmbientTemperature, "Température ambiante"},
        {trail_field::kHumidity, "Humidité"},
        {trail_field::kProcedure, "Procédure"},
        {trail_field::kWithoutAdjustment, "Sans réglage"},
        {trail_field::kColdJunction, "Soudure froide (°C)"},
        {trail_field::kStatus, "Clôture"},
        {trail_field::kCorrection, "Correction du relevé"},
        {trail_field::kSignature, "Signature"},
    };
    for (const auto& [key, caption] : captions) {
        if (field == key) {
            return QString::fromUtf8(caption);
        }
    }
    return field;
}

bool HasLocalEntries(const std::vector<TrailEntry>& trail) {
    return std::any_of(trail.begin(), trail.end(), [](const TrailEntry& entry) { return entry.local; });
}

QStringList TrailFieldCaptions(const std::vector<TrailEntry>& trail) {
    QStringList captions;
    for (const TrailEntry& entry : trail) {
        const QString caption = TrailFieldCaption(entry.change);
        // Captions are compared, not fields, so readings before and after adjustment count as two.
        // The search goes through the list built so far, which keeps the order of first
        // appearance.
        if (!captions.contains(caption)) {
            captions << caption;
        }
    }
    return captions;
}

// The third cell may hold more than the caption, as in "Relevé avant réglage (capturé, SCPI)". A
// filter by TrailFieldCaptions must therefore compare with TrailFieldCaption and not with this
// cell's text.
QStringList TrailCells(const TrailEntry& entry, NumberSeparators separators) {
    const TrailChange& change = entry.change;
    return {FrenchDateTime(entry.at),
            entry.local ? entry.by + QStringLiteral(" (local)") : entry.by,
            TrailFieldCaption(change) + SourceText(change.readingSource),
            PointText(change, separators),
            ValueText(change.field, change.oldText),
            ValueText(change.field, change.newText),
            entry.reason};
}

} // namespace mirelon
