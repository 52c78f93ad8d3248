// SPDX-License-Identifier: MIT
#include "session/SheetRecordTexts.h"

#include "number/MeasurementText.h"

#include <algorithm>

namespace mirelon {

namespace {

// Carries texts between the calibration sheet and a record, in both directions. CellChange and
// SheetChanges turn what the sheet holds into draft changes, and PutRecordTexts fills the sheet
// from a record. WithChanges lays changes over a record, while PutStoredTexts goes the other way
// and puts the stored values back where changes were refused. Points are matched by SamePoint
// rather than by row number, so a change still finds its cell when rows have moved. The functions
// work only on the objects they are given and save nothing themselves.
QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// A round trip meets the same percentage twice, so 50 % rising and 50 % falling are two points.
// The percentages are compared exactly, with no tolerance.
bool SamePoint(const SetPoint& a, const SetPoint& b) {
    return a.percent == b.percent && a.descending == b.descending;
}

const QString& ConditionText(const Record& record, RecordCondition condition) {
    switch (condition) {
    case RecordCondition::AmbientTemperature:
        return record.ambientTemperature;
    case RecordCondition::Humidity:
        return record.humidity;
    case RecordCondition::Procedure:
        break;
    }
    return record.procedure;
}

QString& ConditionText(Record& record, RecordCondition condition) {
    // The cast is sound because the record passed in is itself not const; it lets both overloads
    // share one choice of field.
    return const_cast<QString&>(ConditionText(std::as_const(record), condition));
}

// Texts are kept as typed even when they are no number; this tells the two apart for the closing
// inputs.
bool IsNumber(const std::u16string& text) {
    return MeasurementValue(text).has_value();
}

// As typed, or the instrument's tolerance while the record keeps none of its own.
QString ToleranceTextOf(const CalibrationSheet& sheet, const Record& record) {
    // Only an absent text falls back to the number, then to 0.0; a text kept as empty is returned
    // empty.
    return record.toleranceText.value_or(Q(sheet.NumberTextOf(record.tolerance.value_or(0.0))));
}

} // namespace

std::optional<DraftChange> CellChange(const CalibrationSheet& sheet, std::size_t row, SheetColumn column) {
    const SetPoint& point = sheet.Point(row);
    switch (column) {
    case SheetColumn::Applied: {
        // A change without text is still a change: it tells the record that the applied input is
        // no longer typed.
        const std::optional<std::u16string>& typed = sheet.TypedApplied(row);
        return AppliedInputChange{point, typed ? std::optional(Q(*typed)) : std::nullopt};
    }
    case SheetColumn::ReadingBefore:
        // A cleared reading gives a change with an empty text, so clearing a cell is saved like
        // typing in it.
        return ReadingChange{point, Phase::Before, Q(sheet.Reading(row, Phase::Before))};
    case SheetColumn::ReadingAfter:
        return ReadingChange{point, Phase::After, Q(sheet.Reading(row, Phase::After))};
    // The other columns are not typed into the record, so they make no change.
    default:
        return std::nullopt;
    }
}

// Gathers the whole sheet as a list of changes, in the order they will be saved: tolerance and
// adjustment first, then the technician, then the points row by row. Blank technician and readings
// are left out, unlike in CellChange, so the list can fill a new draft but cannot clear texts in
// an existing one.
std::vector<DraftChange> SheetChanges(const CalibrationSheet& sheet, const QString& technician) {
    std::vector<DraftChange> changes{ToleranceChange{Q(sheet.ToleranceText())},
                                     AdjustmentChange{sheet.WithoutAdjustment()}};
    if (!technician.isEmpty()) {
        changes.push_back(TechnicianChange{technician});
    }
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        if (sheet.TypedApplied(row)) {
            // The dereference holds because CellChange gives a change for the applied column in
            // every case.
            changes.push_back(*CellChange(sheet, row, SheetColumn::Applied));
        }
        for (Phase phase : {Phase::Before, Phase::After}) {
            // Left as found, the as-left reading only follows the as-found one and is not a text
            // of its own. A row reading 4.01 then gives one reading change, not two.
            const bool asLeftTyped = phase == Phase::Before || !sheet.WithoutAdjustment();
            if (asLeftTyped && !sheet.Reading(row, phase).empty()) {
                changes.push_back(ReadingChange{sheet.Point(row), phase, Q(sheet.Reading(row, phase))});
            }
        }
    }
    return changes;
}

// Replaces the sheet's texts with the record's. The sheet's points must already be those of the
// record's loop: only the scales are set here, and a record point without a row is passed over.
void PutRecordTexts(CalibrationSheet& sheet, const Record& record) {
    sheet.SetScales(record.loop.scales);
    sheet.ClearTexts();
    // Lowered while the cells are filled, so that the previous record's setting does not bear on
    // them; the record's own is set after the loop.
    sheet.SetWithoutAdjustment(false);
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        const auto found =
            std::find_if(record.points.begin(), record.points.end(),
                         [&](const RecordPoint& p) { return SamePoint(p.point, sheet.Point(row)); });
        // The texts were cleared above, so a row the record does not know stays blank.
        if (found == record.points.end()) {
            continue;
        }
        if (found->appliedText) {
            sheet.SetCellText(row, SheetColumn::Applied, found->appliedText->toStdU16String());
        }
        sheet.SetCellText(row, SheetColumn::ReadingBefore, found->asFoundText.toStdU16String());
        // Without adjustment the as-left cells follow as found, so the record's as-left texts are
        // not written.
        if (!record.withoutAdjustment) {
            sheet.SetCellText(row, SheetColumn::ReadingAfter, found->asLeftText.toStdU16String());
        }
    }
    sheet.SetWithoutAdjustment(record.withoutAdjustment);
    sheet.SetToleranceText(ToleranceTextOf(sheet, record).toStdU16String());
}

InstrumentFields NewInstrumentFields(const CalibrationSheet& sheet, const QString& tag) {
    InstrumentFields fields;
    fields.loop.tag = tag;
    fields.loop.scales = sheet.Scales();
    fields.loop.points = sheet.Points();
    fields.loop.roundTrip = sheet.RoundTrip();
    fields.loop.transfer = sheet.Transfer();
    fields.loop.inputUnit = Q(sheet.InputUnit());
    fields.loop.outputUnit = Q(sheet.OutputUnit());
    // A tolerance typed as no number stays the record's text; the instrument keeps the default.
    fields.tolerancePercentSpan = sheet.Tolerance().value_or(fields.tolerancePercentSpan);
    return fields;
}

// Works on its own copy of the record and returns it, leaving the caller's as it was. Changes are
// applied in list order, so the last one to a place wins: 4.01 then 4.02 gives 4.02. A change to a
// point the record does not have is skipped.
Record WithChanges(Record record, const std::vector<DraftChange>& changes) {
    const auto pointOf = [&record](const SetPoint& point) {
        return std::find_if(record.points.begin(), record.points.end(),
                            [&](const RecordPoint& p) { return SamePoint(p.point, point); });
    };
    for (const DraftChange& change : changes) {
        if (const auto* reading = std::get_if<ReadingChange>(&change)) {
            if (const auto found = pointOf(reading->point); found != record.points.end()) {
                (reading->phase == Phase::Before ? found->asFoundText : found->asLeftText) = reading->text;
            }
        } else if (const auto* applied = std::get_if<AppliedInputChange>(&change)) {
            if (const auto found = pointOf(applied->point); found != record.points.end()) {
                found->appliedText = applied->text;
            }
        } else if (const auto* tolerance = std::get_if<ToleranceChange>(&change)) {
            // Only the text changes, not the record's numeric tolerance; ToleranceTextOf prefers
            // the text, so the sheet shows the typed one.
            record.toleranceText = tolerance->text;
        } else if (const auto* technician = std::get_if<TechnicianChange>(&change)) {
            record.technician = technician->name;
        } else if (const auto* adjustment = std::get_if<AdjustmentChange>(&change)) {
            record.withoutAdjustment = adjustment->withoutAdjustment;
        } else if (const auto* standard = std::get_if<StandardChange>(&change)) {
            // The sheet's choice finds the standard by its row among the register's.
            record.standard.reset();
            // A change without an id means no standard is chosen, and the reset above has already
            // said so.
            if (standard->standardId) {
                record.standard.emplace().id = *standard->standardId;
            }
        } else if (const auto* condition = std::get_if<ConditionChange>(&change)) {
            ConditionText(record, condition->condition) = condition->text;
        }
    }
    return record;
}

// Undoes refused changes for an output: cell and tolerance texts go back into the sheet,
// technician, standard and conditions into the printed record. Both are altered in place, so the
// caller passes objects that are not the ones being edited.
void PutStoredTexts(CalibrationSheet& sheet, Record& printed, const Record& stored,
                    const std::vector<DraftChange>& refused) {
    for (const DraftChange& change : refused) {
        if (const auto cell = ChangedCell(sheet, change)) {
            const auto found =
                std::find_if(stored.points.begin(), stored.points.end(), [&](const RecordPoint& p) {
                    return SamePoint(p.point, sheet.Point(cell->first));
                });
            if (found == stored.points.end()) {
                continue;
            }
            // An applied input the stored record does not hold is written as an empty text.
            const QString text = cell->second == SheetColumn::Applied ? found->appliedText.value_or(QString())
                                 : cell->second == SheetColumn::ReadingBefore ? found->asFoundText
                                                                              : found->asLeftText;
            sheet.SetCellText(cell->first, cell->second, text.toStdU16String());
        } else if (std::holds_alternative<ToleranceChange>(change)) {
            sheet.SetToleranceText(ToleranceTextOf(sheet, stored).toStdU16String());
        } else if (std::holds_alternative<TechnicianChange>(change)) {
            printed.technician = stored.technician;
        } else if (std::holds_alternative<StandardChange>(change)) {
            printed.standard = stored.standard;
        } else if (const auto* condition = std::get_if<ConditionChange>(&change)) {
            ConditionText(printed, condition->condition) = ConditionText(stored, condition->condition);
        }
    }
}

// Compares where two changes go, not what they say: as found at 50 % rising is one place whether
// it reads 12.01 or 12.02, while as left at that point is another.
bool SamePlace(const DraftChange& a, const DraftChange& b) {
    // Once the kinds are known to be equal, the std::get calls below cannot throw.
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* reading = std::get_if<ReadingChange>(&a)) {
        const auto& other = std::get<ReadingChange>(b);
        return SamePoint(reading->point, other.point) && reading->phase == other.phase;
    }
    if (const auto* applied = std::get_if<AppliedInputChange>(&a)) {
        return SamePoint(applied->point, std::get<AppliedInputChange>(b).point);
    }
    if (const auto* condition = std::get_if<ConditionChange>(&a)) {
        return condition->condition == std::get<ConditionChange>(b).condition;
    }
    // The remaining kinds, such as tolerance or technician, name no point or condition, so the
    // kind alone settles it.
    return true;
}

// The way back from CellChange, from a change to its cell. With rows at 0, 50 and 100 % rising, an
// as-found reading at 50 % rising gives row 1 and ReadingBefore. The result is none both for a
// change that belongs to no cell and for a point the sheet no longer has.
std::optional<std::pair<std::size_t, SheetColumn>> ChangedCell(const CalibrationSheet& sheet,
                                                               const DraftChange& change) {
    const auto rowOf = [&sheet](const SetPoint& point) -> std::optional<std::size_t> {
        for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
            if (SamePoint(sheet.Point(row), point)) {
                return row;
            }
        }
        return std::nullopt;
    };
    if (const auto* reading = std::get_if<ReadingChange>(&change)) {
        const SheetColumn column =
            reading->phase == Phase::Before ? SheetColumn::ReadingBefore : SheetColumn::ReadingAfter;
        if (const std::optional<std::size_t> row = rowOf(reading->point)) {
            return std::pair(*row, column);
        }
    } else if (const auto* applied = std::get_if<AppliedInputChange>(&change)) {
        if (const std::optional<std::size_t> row = rowOf(applied->point)) {
            return std::pair(*row, SheetColumn::Applied);
        }
    }
    return std::nullopt;
}

ClosingInputs SheetClosingInputs(const CalibrationSheet& sheet, const QString& technician) {
    ClosingInputs inputs;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
        const std::optional<std::u16string>& applied = sheet.TypedApplied(row);
        // An applied input that was not typed counts as valid; only a typed text that is no number
        // fails.
        inputs.points.push_back({sheet.Point(row), IsNumber(sheet.Reading(row, Phase::Before)),
                                 IsNumber(sheet.Reading(row, Phase::After)), !applied || IsNumber(*applied)});
    }
    inputs.withoutAdjustment = sheet.WithoutAdjustment();
    const std::optional<Verdict> asFound = sheet.PhaseVerdict(Phase::Before);
    // With no as-found verdict the check counts as conforming here; missing readings are reported
    // by the point flags instead.
    inputs.asFoundConforming = !asFound || asFound->conforming;
    inputs.toleranceValid = sheet.Tolerance().has_value();
    // Strictly greater: 4 to 20 passes, while equal or reversed ends do not.
    inputs.outputSpanPositive = sheet.Scales().y > sheet.Scales().x;
    inputs.technician = technician.toStdU16String();
    // Tests only that the sheet has a tag; the register is not asked.
    inputs.tagKnown = !sheet.Tag().empty();
    return inputs;
}

} // namespace mirelon
