// SPDX-License-Identifier: MIT
#include "calibration/CalibrationSheet.h"

#include "calibration/Hysteresis.h"
#include "calibration/ShownErrorText.h"
#include "sensors/SensorType.h"
#include "uncertainty/ShownUncertainty.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
constexpr DisplayFormat kFieldFormat{0, 4}; // "#0.####", as the main window's fields show numbers
constexpr double kDefaultTolerance = 0.5;

std::size_t PhaseIndex(Phase phase) {
    return phase == Phase::Before ? 0 : 1;
}

bool IsInvalid(const MeasurementReading& reading) {
    return !reading.IsNumber() && reading.problem != MeasurementProblem::Empty;
}

// Two significant digits, as U% is shown: 0.027, 0.24, 1.2.
std::u16string UncertaintyText(double shown, NumberSeparators separators) {
    const int decimals = shown > 0 ? std::max(0, 1 - static_cast<int>(std::floor(std::log10(shown)))) : 0;
    return FormatNumber(shown, {decimals, decimals}, separators);
}

std::optional<Phase> ReadingPhase(SheetColumn column) {
    if (column == SheetColumn::ReadingBefore) {
        return Phase::Before;
    }
    if (column == SheetColumn::ReadingAfter) {
        return Phase::After;
    }
    return std::nullopt;
}
} // namespace

CalibrationSheet::CalibrationSheet(const mirelon::Scales& scales, NumberSeparators separators)
    : scales_(scales), separators_(separators), toleranceText_(NumberTextOf(kDefaultTolerance)) {
    SetPoints(points_, roundTrip_);
}

bool CalibrationSheet::IsEditable(SheetColumn column) {
    return column == SheetColumn::Applied || ReadingPhase(column).has_value();
}

const char16_t* CalibrationSheet::Header(SheetColumn column) {
    switch (column) {
    case SheetColumn::Percent:
        return u"%";
    case SheetColumn::Applied:
        return u"Entrée appliquée";
    case SheetColumn::Signal:
        return u"Signal à injecter";
    case SheetColumn::Expected:
        return u"Sortie attendue";
    case SheetColumn::ReadingBefore:
        return u"Relevé avant";
    case SheetColumn::ErrorBefore:
        return u"Écart avant (%)";
    case SheetColumn::Drift:
        return u"Dérive (%)";
    case SheetColumn::ReadingAfter:
        return u"Relevé après";
    case SheetColumn::ErrorAfter:
        return u"Écart après (%)";
    case SheetColumn::UncertaintyBefore:
    case SheetColumn::UncertaintyAfter:
        return u"U (%)";
    }
    return u"";
}

std::vector<SheetColumn> CalibrationSheet::Columns() const {
    std::vector<SheetColumn> columns;
    for (int i = 0; i < kSheetColumns; ++i) {
        const auto column = static_cast<SheetColumn>(i);
        const bool uncertainty =
            column == SheetColumn::UncertaintyBefore || column == SheetColumn::UncertaintyAfter;
        if ((column != SheetColumn::Signal || transfer_.kind == TransferKind::Sensor) &&
            (!uncertainty || ShowsUncertainty())) {
            columns.push_back(column);
        }
    }
    return columns;
}

void CalibrationSheet::SetWithoutAdjustment(bool without) {
    withoutAdjustment_ = without;
    for (Row& row : rows_) {
        row.uncertainty[PhaseIndex(Phase::After)].reset();
    }
}

bool CalibrationSheet::IsEditableAt(SheetColumn column) const {
    return IsEditable(column) && !(withoutAdjustment_ && column == SheetColumn::ReadingAfter);
}

const std::u16string& CalibrationSheet::Reading(std::size_t row, Phase phase) const {
    return RowReading(rows_[row], phase);
}

const std::u16string& CalibrationSheet::RowReading(const Row& row, Phase phase) const {
    return row.readings[PhaseIndex(withoutAdjustment_ ? Phase::Before : phase)];
}

void CalibrationSheet::ClearTexts() {
    for (std::vector<Row>* rows : {&rows_, &setAside_}) {
        for (Row& row : *rows) {
            row = {row.point, std::nullopt, {}};
        }
    }
}

void CalibrationSheet::SetUnits(std::u16string inputUnit, std::u16string outputUnit) {
    inputUnit_ = std::move(inputUnit);
    outputUnit_ = std::move(outputUnit);
    ForgetUncertainties();
}

void CalibrationSheet::SetTransfer(const TransferFunction& transfer) {
    transfer_ = transfer;
    ForgetUncertainties();
}

void CalibrationSheet::SetUncertainty(std::optional<StandardAccuracy> standard, DecisionRule rule) {
    if (standard == standard_ && rule == rule_) {
        return;
    }
    standard_ = std::move(standard);
    rule_ = rule;
    ForgetUncertainties();
}

bool CalibrationSheet::ShowsUncertainty() const {
    const UncertaintyBasis basis = Budget().Basis();
    return basis == UncertaintyBasis::Worked || basis == UncertaintyBasis::UnitMismatch;
}

const std::u16string& CalibrationSheet::UncertaintyNote() const {
    return Budget().Note();
}

std::optional<double> CalibrationSheet::ShownUncertainty(std::size_t row, Phase phase) const {
    return RowUncertainty(rows_[row], phase).shownPercent;
}

std::optional<Decision> CalibrationSheet::PhaseDecision(Phase phase) const {
    const std::optional<double> tolerance = Tolerance();
    if (!tolerance) {
        return std::nullopt;
    }
    std::vector<std::optional<Decision>> decisions;
    for (const Row& row : rows_) {
        decisions.push_back(RowDecision(row, phase, RowError(row, phase), *tolerance));
    }
    return mirelon::PhaseDecision(decisions);
}

std::optional<double> CalibrationSheet::PhaseRatio(Phase phase) const {
    const std::optional<double> tolerance = Tolerance();
    if (!tolerance) {
        return std::nullopt;
    }
    std::vector<double> shown;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (const std::optional<double> percent = ShownUncertainty(row, phase)) {
            shown.push_back(*percent);
        }
    }
    return TestUncertaintyRatio(*tolerance, shown);
}

const UncertaintyBudget& CalibrationSheet::Budget() const {
    if (!budget_) {
        budget_.emplace(scales_, transfer_, InstrumentUnits{inputUnit_, outputUnit_}, standard_);
    }
    return *budget_;
}

void CalibrationSheet::ForgetUncertainties() {
    budget_.reset();
    for (std::vector<Row>* rows : {&rows_, &setAside_}) {
        for (Row& row : *rows) {
            row.inputAtOutput.reset();
            row.uncertainty = {};
        }
    }
}

const CalibrationSheet::RowUncertaintyKept& CalibrationSheet::RowUncertainty(const Row& row,
                                                                             Phase phase) const {
    std::optional<RowUncertaintyKept>& kept = row.uncertainty[PhaseIndex(phase)];
    if (!kept) {
        if (!row.inputAtOutput) {
            const MeasurementReading applied = ReadMeasurement(AppliedText(row));
            row.inputAtOutput = applied.IsNumber() ? Budget().InputAtOutput(applied.value) : std::nullopt;
        }
        kept.emplace();
        if (*row.inputAtOutput) {
            kept->point = Budget().Point(**row.inputAtOutput, RowReading(row, phase));
        }
        if (kept->point) {
            kept->shownPercent = ShownUncertaintyPercent(kept->point->percentOfSpan);
        }
    }
    return *kept;
}

std::optional<Decision> CalibrationSheet::RowDecision(const Row& row, Phase phase,
                                                      std::optional<double> error, double tolerance) const {
    if (!error) {
        return std::nullopt;
    }
    return Decide(rule_, *error, tolerance, RowUncertainty(row, phase).shownPercent);
}

SheetCell CalibrationSheet::UncertaintyCell(const Row& row, Phase phase) const {
    const std::optional<double> shown = RowUncertainty(row, phase).shownPercent;
    if (!shown) {
        return {};
    }
    return {UncertaintyText(*shown, separators_), CellMark::None};
}

void CalibrationSheet::SetDriftReference(std::optional<CheckErrors> previousAsLeft) {
    driftReference_ = std::move(previousAsLeft);
}

std::u16string CalibrationSheet::ColumnHeader(SheetColumn column) const {
    std::u16string unit;
    switch (column) {
    case SheetColumn::Applied:
        unit = inputUnit_;
        break;
    case SheetColumn::Signal:
        // A thermocouple is sourced in millivolts, a resistance thermometer in ohms.
        unit = IsThermocouple(transfer_.sensor) ? u"mV" : u"Ω";
        break;
    case SheetColumn::Expected:
    case SheetColumn::ReadingBefore:
    case SheetColumn::ReadingAfter:
        unit = outputUnit_;
        break;
    default:
        break;
    }
    std::u16string header = Header(column);
    return unit.empty() ? header : header + u" (" + unit + u")";
}

void CalibrationSheet::SetScales(const mirelon::Scales& scales, TypedInputs typed) {
    scales_ = scales;
    ForgetUncertainties();
    for (std::vector<Row>* rows : {&rows_, &setAside_}) {
        for (Row& row : *rows) {
            if (typed == TypedInputs::Replace) {
                row.applied.reset();
            } else if (row.applied == SetPointText(row.point.percent)) {
                row.applied.reset(); // typed as the new scales' set point: it follows them from now on
            }
        }
    }
}

bool CalibrationSheet::HasTypedInputs() const {
    const auto typed = [](const Row& row) { return row.applied.has_value(); };
    return std::any_of(rows_.begin(), rows_.end(), typed) ||
           std::any_of(setAside_.begin(), setAside_.end(), typed);
}

void CalibrationSheet::SetPoints(CheckPoints points, bool roundTrip) {
    points_ = points;
    roundTrip_ = roundTrip;
    // Rows that leave are set aside, so that going back to their points brings their texts back.
    std::vector<Row> known = std::move(rows_);
    known.insert(known.end(), setAside_.begin(), setAside_.end());
    rows_.clear();
    for (const SetPoint& point : mirelon::SetPoints(points, roundTrip)) {
        const auto found = std::find_if(known.begin(), known.end(), [&point](const Row& row) {
            return row.point.percent == point.percent && row.point.descending == point.descending;
        });
        if (found != known.end()) {
            rows_.push_back(std::move(*found));
            known.erase(found);
        } else {
            rows_.push_back({point, std::nullopt, {}});
        }
    }
    setAside_ = std::move(known);
}

std::optional<double> CalibrationSheet::Tolerance() const {
    const MeasurementReading read = ReadMeasurement(toleranceText_);
    if (!read.IsNumber() || !(read.value >= 0)) {
        return std::nullopt;
    }
    return read.value;
}

SheetCell CalibrationSheet::ToleranceCell() const {
    if (Tolerance()) {
        return {toleranceText_, CellMark::None};
    }
    const MeasurementReading read = ReadMeasurement(toleranceText_);
    return {toleranceText_, CellMark::Invalid, read.IsNumber() ? u"tolérance négative" : ProblemText(read)};
}

void CalibrationSheet::SetCellText(std::size_t row, SheetColumn column, std::u16string text) {
    Row& r = rows_[row];
    if (column == SheetColumn::Applied) {
        r.applied = text == SetPointText(r.point.percent) ? std::nullopt : std::optional(std::move(text));
        r.inputAtOutput.reset();
        r.uncertainty = {};
    } else if (const std::optional<Phase> phase = ReadingPhase(column); phase && IsEditableAt(column)) {
        r.readings[PhaseIndex(*phase)] = std::move(text);
        r.uncertainty[PhaseIndex(*phase)].reset();
        // The as-left phase reads the as-found texts while the instrument is left as found.
        r.uncertainty[PhaseIndex(Phase::After)].reset();
    }
}

SheetCell CalibrationSheet::Cell(std::size_t row, SheetColumn column) const {
    const Row& r = rows_[row];
    switch (column) {
    case SheetColumn::Percent:
        return {NumberTextOf(r.point.percent) + (r.point.descending ? u" ↓" : u""), CellMark::None};
    case SheetColumn::Applied:
        return TypedCell(AppliedText(r));
    case SheetColumn::Signal:
        return SignalCell(r);
    case SheetColumn::Expected: {
        const std::optional<double> expected = Expected(r);
        return expected
                   ? SheetCell{NumberTextOf(*expected), CellMark::None}
                   : SheetCell{u"invalide", CellMark::Invalid, ProblemText(ReadMeasurement(AppliedText(r)))};
    }
    case SheetColumn::ReadingBefore:
        return TypedCell(Reading(row, Phase::Before));
    case SheetColumn::ReadingAfter:
        return TypedCell(Reading(row, Phase::After));
    case SheetColumn::ErrorBefore:
        return ErrorCell(r, Phase::Before);
    case SheetColumn::Drift: {
        const std::optional<double> drift = RowDrift(row);
        return drift ? SheetCell{ErrorText(*drift), CellMark::None} : SheetCell{};
    }
    case SheetColumn::ErrorAfter:
        return ErrorCell(r, Phase::After);
    case SheetColumn::UncertaintyBefore:
        return UncertaintyCell(r, Phase::Before);
    case SheetColumn::UncertaintyAfter:
        return UncertaintyCell(r, Phase::After);
    }
    return {};
}

std::optional<Verdict> CalibrationSheet::PhaseVerdict(Phase phase) const {
    const std::optional<double> tolerance = Tolerance();
    if (!tolerance) {
        return std::nullopt;
    }
    std::vector<std::optional<double>> errors;
    std::vector<std::optional<Decision>> decisions;
    for (const Row& row : rows_) {
        errors.push_back(RowError(row, phase));
        decisions.push_back(RowDecision(row, phase, errors.back(), *tolerance));
    }
    std::optional<Verdict> verdict = Judge(errors, *tolerance);
    if (const std::optional<Decision> decision = mirelon::PhaseDecision(decisions); verdict && decision) {
        verdict->conforming = Passes(*decision);
    }
    return verdict;
}

std::optional<double> CalibrationSheet::PhaseHysteresis(Phase phase) const {
    std::vector<PointError> errors;
    for (const Row& row : rows_) {
        errors.push_back({row.point, RowError(row, phase)});
    }
    return Hysteresis(errors);
}

bool CalibrationSheet::HoldsTypedTexts() const {
    const auto typed = [](const Row& row) {
        return row.applied.has_value() || !row.readings[0].empty() || !row.readings[1].empty();
    };
    return !tag_.empty() || std::any_of(rows_.begin(), rows_.end(), typed) ||
           std::any_of(setAside_.begin(), setAside_.end(), typed);
}

std::u16string CalibrationSheet::ErrorText(double shownError) const {
    return ShownErrorText(shownError, separators_);
}

std::u16string CalibrationSheet::NumberTextOf(double value) const {
    return FormatNumber(value, kFieldFormat, separators_);
}

std::optional<double> CalibrationSheet::Expected(const Row& row) const {
    const MeasurementReading applied = ReadMeasurement(AppliedText(row));
    if (!applied.IsNumber()) {
        return std::nullopt;
    }
    return ExpectedOutput(scales_, applied.value, transfer_);
}

// Blank off a sensor input or where the applied input is no number; marked, never extrapolated,
// outside the sensor's range.
SheetCell CalibrationSheet::SignalCell(const Row& row) const {
    const MeasurementReading applied = ReadMeasurement(AppliedText(row));
    if (transfer_.kind != TransferKind::Sensor || !applied.IsNumber()) {
        return {};
    }
    const SensorTraits& sensor = TraitsOf(transfer_.sensor);
    if (!(applied.value >= sensor.lowest && applied.value <= sensor.highest)) {
        return {u"hors plage", CellMark::Invalid, u"hors de la plage du capteur"};
    }
    return {NumberTextOf(*SignalToInject(transfer_, applied.value)), CellMark::None};
}

std::optional<double> CalibrationSheet::RowError(const Row& row, Phase phase) const {
    const MeasurementReading reading = ReadMeasurement(RowReading(row, phase));
    const MeasurementReading applied = ReadMeasurement(AppliedText(row));
    if (!reading.IsNumber() || !applied.IsNumber()) {
        return std::nullopt;
    }
    return ShownReadingError(scales_, transfer_, applied.value, reading.value);
}

SheetCell CalibrationSheet::ErrorCell(const Row& row, Phase phase) const {
    const MeasurementReading reading = ReadMeasurement(RowReading(row, phase));
    if (IsInvalid(reading)) {
        return {u"invalide", CellMark::Invalid, ProblemText(reading)};
    }
    const std::optional<double> error = RowError(row, phase);
    if (!error) {
        return {};
    }
    const std::optional<double> tolerance = Tolerance();
    const std::optional<Decision> decision =
        tolerance ? RowDecision(row, phase, error, *tolerance) : std::nullopt;
    const bool fails = decision && !Passes(*decision);
    return {ErrorText(*error), fails ? CellMark::OutOfTolerance : CellMark::None};
}

SheetCell CalibrationSheet::TypedCell(const std::u16string& text) const {
    const MeasurementReading reading = ReadMeasurement(text);
    if (IsInvalid(reading)) {
        return {text, CellMark::Invalid, ProblemText(reading)};
    }
    return {text, CellMark::None};
}

std::u16string CalibrationSheet::SetPointText(double percent) const {
    return NumberTextOf(SetPointInput(scales_, percent));
}

std::optional<double> CalibrationSheet::RowDrift(std::size_t row) const {
    if (!driftReference_) {
        return std::nullopt;
    }
    CheckErrors asFound{scales_, inputUnit_, outputUnit_, {}};
    for (const Row& r : rows_) {
        asFound.points.push_back({r.point, RowError(r, Phase::Before)});
    }
    return Drift(asFound, driftReference_)[row];
}

std::u16string CalibrationSheet::AppliedText(const Row& row) const {
    return row.applied.value_or(SetPointText(row.point.percent));
}

} // namespace mirelon
