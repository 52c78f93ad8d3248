// SPDX-License-Identifier: MIT
// The calibration worksheet of one loop: the scales, the instrument tag, the tolerance and one row
// per set point, each holding the texts typed into its applied input and its readings before and
// after adjustment. Every other cell, the marks and the verdicts are derived from these texts, which
// stay exactly as typed; a text that is not a number marks its cell and is never guessed at. Numbers
// are read in the strict syntax of a record (MeasurementText.h), not in the main window's.
#pragma once

#include "calibration/LoopCheck.h"
#include "checkrules/Drift.h"
#include "number/MeasurementText.h"
#include "number/NumberText.h"
#include "uncertainty/PhaseJudging.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirelon {

// The longest tag and cell text a window lets the user type or paste in.
inline constexpr int kTagMaximum = 100;
inline constexpr int kCellTextMaximum = 100;

enum class SheetColumn {
    Percent,
    Applied,
    Signal, // the ohms or millivolts to inject, shown for a sensor input only
    Expected,
    ReadingBefore,
    ErrorBefore,
    UncertaintyBefore, // U%, shown while the standard specifies a function
    Drift,
    ReadingAfter,
    ErrorAfter,
    UncertaintyAfter
};
inline constexpr int kSheetColumns = 11;

// Before adjustment ("as found") and after it ("as left").
enum class Phase { Before, After };

enum class CellMark { None, Invalid, OutOfTolerance };

struct SheetCell {
    std::u16string text;
    CellMark mark = CellMark::None;
    std::u16string reason = {}; // why a text is not a number, where that can be told
};

class CalibrationSheet {
public:
    CalibrationSheet(const mirelon::Scales& scales, NumberSeparators separators);

    static bool IsEditable(SheetColumn column);
    static const char16_t* Header(SheetColumn column);

    // An applied input left on its set point follows new scales; a typed one is put back on its set
    // point too, or kept as typed. The readings stay.
    enum class TypedInputs { Replace, Keep };
    void SetScales(const mirelon::Scales& scales, TypedInputs typed = TypedInputs::Replace);
    // Whether an applied input, shown or set aside with its points, was typed away from its set point.
    bool HasTypedInputs() const;
    const mirelon::Scales& Scales() const { return scales_; }
    NumberSeparators Separators() const { return separators_; }

    // Linear until set: the expected outputs follow it, and a sensor input shows its signal.
    void SetTransfer(const TransferFunction& transfer);
    const TransferFunction& Transfer() const { return transfer_; }
    // The columns shown, in order: every column but the signal, which a sensor input adds after
    // the applied input.
    std::vector<SheetColumn> Columns() const;

    // Rebuilds the rows; a point keeps its typed texts, also across a change and back.
    void SetPoints(CheckPoints points, bool roundTrip);
    CheckPoints Points() const { return points_; }
    bool RoundTrip() const { return roundTrip_; }

    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }
    // Starts at 0.5; the tolerance is none for a text that is not a number, or a negative one.
    const std::u16string& ToleranceText() const { return toleranceText_; }
    void SetToleranceText(std::u16string text) { toleranceText_ = std::move(text); }
    std::optional<double> Tolerance() const;
    // The tolerance's text, marked invalid with its reason where it gives no tolerance.
    SheetCell ToleranceCell() const;

    std::size_t RowCount() const { return rows_.size(); }
    const SetPoint& Point(std::size_t row) const { return rows_[row].point; }
    // Only the applied input and the two readings take a text; other columns ignore it. An applied
    // input typed as its set point's own text stays on the set point.
    void SetCellText(std::size_t row, SheetColumn column, std::u16string text);
    SheetCell Cell(std::size_t row, SheetColumn column) const;
    // The applied input as typed; none while it stays on the set point.
    const std::optional<std::u16string>& TypedApplied(std::size_t row) const { return rows_[row].applied; }
    // The reading as typed; as left is the as-found text while the instrument is left as found.
    const std::u16string& Reading(std::size_t row, Phase phase) const;
    // Empties every applied input and reading, in the rows shown and those set aside.
    void ClearTexts();

    // "Sans réglage": found within tolerance and not adjusted, so the as-left readings are the
    // as-found ones; the as-left texts typed before stay set aside and come back when it is unset.
    bool WithoutAdjustment() const { return withoutAdjustment_; }
    void SetWithoutAdjustment(bool without);
    bool IsEditableAt(SheetColumn column) const;

    // The units of the instrument's input and output scales; empty while not known.
    void SetUnits(std::u16string inputUnit, std::u16string outputUnit);
    const std::u16string& InputUnit() const { return inputUnit_; }
    const std::u16string& OutputUnit() const { return outputUnit_; }
    // The as-left errors of the instrument's previous check, for the drift column, which compares
    // them only when they were taken in this check's units; without a reference it stays blank.
    void SetDriftReference(std::optional<CheckErrors> previousAsLeft);
    // The column's title with the unit of its values where one is known: "Relevé avant (bar)",
    // "Signal à injecter (Ω)".
    std::u16string ColumnHeader(SheetColumn column) const;

    // The chosen standard's accuracy (none without a standard) and the instrument's rule. Every
    // point's U follows them, worked out again for a row only when its texts, the loop or these change.
    void SetUncertainty(std::optional<StandardAccuracy> standard, DecisionRule rule);
    const std::optional<StandardAccuracy>& Standard() const { return standard_; }
    DecisionRule Rule() const { return rule_; }
    // While the standard specifies a function: the U columns are shown, empty under a unit mismatch.
    bool ShowsUncertainty() const;
    // Why no U is worked out, for a unit mismatch; empty otherwise.
    const std::u16string& UncertaintyNote() const;
    // A point's U in % of span as shown; none without one.
    std::optional<double> ShownUncertainty(std::size_t row, Phase phase) const;
    // The phase's worst decision under the rule; none while a reading is missing or no tolerance applies.
    std::optional<Decision> PhaseDecision(Phase phase) const;
    // The phase's test uncertainty ratio; none without a U.
    std::optional<double> PhaseRatio(Phase phase) const;

    // Conforming while the phase's decision passes (PhaseJudging.h).
    std::optional<Verdict> PhaseVerdict(Phase phase) const;
    // The phase's Hysteresis() over the rows shown; none for a check one way only.
    std::optional<double> PhaseHysteresis(Phase phase) const;

    // True when a user typed something the sheet would lose: a reading, an applied input other than
    // its set point (in the rows shown or set aside), or a tag.
    bool HoldsTypedTexts() const;
    // "+0.80" style texts: a sign unless zero, two decimals, the locale's separator.
    std::u16string ErrorText(double shownError) const;
    std::u16string NumberTextOf(double value) const;

private:
    struct RowUncertaintyKept {
        std::optional<PointUncertainty> point;
        std::optional<double> shownPercent;
    };
    struct Row {
        SetPoint point;
        std::optional<std::u16string> applied; // none while on the set point
        std::array<std::u16string, 2> readings;
        // Worked out at first need after a change: the row's u_in,out, then each phase's point.
        mutable std::optional<std::optional<double>> inputAtOutput = {};
        mutable std::array<std::optional<RowUncertaintyKept>, 2> uncertainty = {};
    };
    const UncertaintyBudget& Budget() const;
    void ForgetUncertainties();
    const RowUncertaintyKept& RowUncertainty(const Row& row, Phase phase) const;
    // None without a shown error.
    std::optional<Decision> RowDecision(const Row& row, Phase phase, std::optional<double> error,
                                        double tolerance) const;
    SheetCell UncertaintyCell(const Row& row, Phase phase) const;
    std::optional<double> Expected(const Row& row) const;
    const std::u16string& RowReading(const Row& row, Phase phase) const;
    // The shown error, or none when a reading, the applied input or the span is missing or invalid.
    std::optional<double> RowError(const Row& row, Phase phase) const;
    SheetCell ErrorCell(const Row& row, Phase phase) const;
    SheetCell SignalCell(const Row& row) const;
    SheetCell TypedCell(const std::u16string& text) const;
    std::u16string SetPointText(double percent) const;
    std::u16string AppliedText(const Row& row) const;
    std::optional<double> RowDrift(std::size_t row) const;

    mirelon::Scales scales_;
    NumberSeparators separators_;
    CheckPoints points_ = CheckPoints::Five;
    bool roundTrip_ = false;
    std::u16string tag_;
    std::u16string toleranceText_;
    std::vector<Row> rows_;
    std::vector<Row> setAside_;
    bool withoutAdjustment_ = false;
    std::optional<CheckErrors> driftReference_;
    TransferFunction transfer_;
    std::u16string inputUnit_;
    std::u16string outputUnit_;
    std::optional<StandardAccuracy> standard_;
    DecisionRule rule_ = DecisionRule::Simple;
    mutable std::optional<UncertaintyBudget> budget_;
};

} // namespace mirelon
