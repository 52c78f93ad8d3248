// SPDX-License-Identifier: MIT
// The calibration worksheet of one loop: the scales, the instrument tag, the tolerance and one row
// per set point, each holding the texts typed into its applied input and its readings before and
// after adjustment. Every other cell, the marks and the verdicts are derived from these texts, which
// stay exactly as typed; a text that is not a number marks its cell and is never guessed at.
#pragma once

#include "calibration/LoopCheck.h"
#include "number/NumberText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirelon {

enum class SheetColumn { Percent, Applied, Expected, ReadingBefore, ErrorBefore, ReadingAfter, ErrorAfter };
inline constexpr int kSheetColumns = 7;

// Before adjustment ("as found") and after it ("as left").
enum class Phase { Before, After };

enum class CellMark { None, Invalid, OutOfTolerance };

struct SheetCell {
    std::u16string text;
    CellMark mark = CellMark::None;
};

class CalibrationSheet {
public:
    CalibrationSheet(const LoopScales& scales, NumberSeparators separators);

    static bool IsEditable(SheetColumn column);
    static const char16_t* Header(SheetColumn column);

    // New scales put every applied input back on its set point; the readings stay.
    void SetScales(const LoopScales& scales);
    const LoopScales& Scales() const { return scales_; }
    NumberSeparators Separators() const { return separators_; }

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

    std::size_t RowCount() const { return rows_.size(); }
    const SetPoint& Point(std::size_t row) const { return rows_[row].point; }
    // Only the applied input and the two readings take a text; other columns ignore it.
    void SetCellText(std::size_t row, SheetColumn column, std::u16string text);
    SheetCell Cell(std::size_t row, SheetColumn column) const;

    std::optional<Verdict> PhaseVerdict(Phase phase) const;

    // True when a user typed something the sheet would lose: a reading, an applied input other than
    // its set point (in the rows shown or set aside), or a tag.
    bool HoldsTypedTexts() const;
    // "+0.80" style texts: a sign unless zero, two decimals, the locale's separator.
    std::u16string ErrorText(double shownError) const;
    std::u16string NumberTextOf(double value) const;

private:
    struct Row {
        SetPoint point;
        std::u16string applied;
        std::array<std::u16string, 2> readings;
    };
    enum class Reading { Missing, Invalid, Number };
    struct ReadValue {
        Reading kind;
        double value;
    };

    ReadValue Read(const std::u16string& text) const;
    std::optional<double> Expected(const Row& row) const;
    // The shown error, or none when a reading, the applied input or the span is missing or invalid.
    std::optional<double> RowError(const Row& row, Phase phase) const;
    SheetCell ErrorCell(const Row& row, Phase phase) const;
    SheetCell TypedCell(const std::u16string& text) const;
    std::u16string SetPointText(double percent) const;

    LoopScales scales_;
    NumberSeparators separators_;
    CheckPoints points_ = CheckPoints::Five;
    bool roundTrip_ = false;
    std::u16string tag_;
    std::u16string toleranceText_;
    std::vector<Row> rows_;
    std::vector<Row> setAside_;
};

} // namespace mirelon
