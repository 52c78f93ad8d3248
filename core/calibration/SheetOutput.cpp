// SPDX-License-Identifier: MIT
#include "calibration/SheetOutput.h"

#include "calibration/ShownErrorText.h"
#include "uncertainty/ShownUncertainty.h"

#include <algorithm>

namespace mirelon {

namespace {

std::u16string DecisionWord(Decision decision) {
    switch (decision) {
    case Decision::Conforming:
        return u"CONFORME";
    case Decision::ConditionallyConforming:
        return u"CONFORME SOUS RÉSERVE";
    case Decision::ConditionallyNonConforming:
        return u"NON CONFORME SOUS RÉSERVE";
    case Decision::NonConforming:
        break;
    }
    return u"NON CONFORME";
}

std::u16string RatioLine(const CalibrationSheet& sheet, Phase phase) {
    const std::optional<double> ratio = sheet.PhaseRatio(phase);
    if (!ratio) {
        return {};
    }
    std::u16string line = (phase == Phase::Before ? u"TUR avant réglage : " : u"TUR après réglage : ") +
                          RatioText(*ratio, sheet.Separators());
    if (IsLowRatio(*ratio)) {
        line += u" — " + std::u16string(kLowRatioNote);
    }
    return line;
}

PhaseVerdictText VerdictText(const CalibrationSheet& sheet, Phase phase) {
    const bool before = phase == Phase::Before;
    PhaseVerdictText text;
    text.label = before ? u"Verdict avant" : u"Verdict après";
    const std::u16string lineStart = before ? u"Verdict avant réglage : " : u"Verdict après réglage : ";
    const std::optional<Verdict> verdict = sheet.PhaseVerdict(phase);
    if (!verdict) {
        text.line = lineStart;
        return text;
    }
    text.largestError = sheet.ErrorText(verdict->largestError);
    const std::optional<Decision> decision = sheet.PhaseDecision(phase);
    text.word = decision ? DecisionWord(*decision) : verdict->conforming ? u"CONFORME" : u"NON CONFORME";
    text.line = lineStart + u"écart max " + text.largestError + u" % — " + text.word;
    return text;
}

PhaseHysteresisText HysteresisText(const CalibrationSheet& sheet, Phase phase) {
    const std::optional<double> hysteresis = sheet.PhaseHysteresis(phase);
    if (!hysteresis) {
        return {};
    }
    const bool before = phase == Phase::Before;
    PhaseHysteresisText text;
    text.label = before ? u"Hystérésis avant" : u"Hystérésis après";
    text.value = ShownMagnitudeText(*hysteresis, sheet.Separators());
    text.line = (before ? u"Hystérésis avant réglage" : u"Hystérésis après réglage") +
                std::u16string(u" : écart aller-retour max ") + text.value + u" %";
    return text;
}

std::u16string TransferText(const CalibrationSheet& sheet) {
    const TransferFunction& transfer = sheet.Transfer();
    switch (transfer.kind) {
    case TransferKind::Linear:
        return {};
    case TransferKind::SquareRoot:
        return TransferName(transfer) + u" (coupure " + sheet.NumberTextOf(transfer.cutoffPercent) + u" %)";
    case TransferKind::Sensor:
        break;
    }
    if (!IsThermocouple(transfer.sensor)) {
        return TransferName(transfer);
    }
    return TransferName(transfer) + u" (soudure froide " + sheet.NumberTextOf(transfer.coldJunction) +
           u" °C)";
}

} // namespace

ScaleText ScaleTextOf(const CalibrationSheet& sheet, double lower, double upper) {
    ScaleText text{sheet.NumberTextOf(lower), sheet.NumberTextOf(upper), {}};
    text.range = text.lower + u" à " + text.upper;
    return text;
}

std::u16string ScalesCaption(const ScaleText& input, const ScaleText& output) {
    return u"Entrée : " + input.range + u"    Sortie : " + output.range;
}

SheetRow VerdictRow(const PhaseVerdictText& verdict) {
    return {{verdict.label, CellMark::None},
            {u"Écart max (%)", CellMark::None},
            {verdict.largestError, CellMark::None},
            {verdict.word, CellMark::None}};
}

SheetRow HysteresisRow(const PhaseHysteresisText& hysteresis) {
    return {{hysteresis.label, CellMark::None},
            {u"Écart aller-retour max (%)", CellMark::None},
            {hysteresis.value, CellMark::None}};
}

std::vector<CaptionedText> ConditionLines(const SheetOutput& output) {
    std::vector<CaptionedText> lines;
    for (const CaptionedText& line : {CaptionedText{kStandardCaption, output.standard},
                                      CaptionedText{kAmbientTemperatureCaption, output.ambientTemperature},
                                      CaptionedText{kHumidityCaption, output.humidity},
                                      CaptionedText{kProcedureCaption, output.procedure}}) {
        if (!line.text.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::u16string RangeWithUnit(const ScaleText& scale, std::u16string_view unit) {
    return unit.empty() ? scale.range : scale.range + u" " + std::u16string(unit);
}

SheetOutput SheetOutputOf(const CalibrationSheet& sheet) {
    const Scales& scales = sheet.Scales();
    // The record's texts are the caller's to add.
    SheetOutput output;
    output.decimalSeparator = sheet.Separators().decimal;
    output.tag = sheet.Tag();
    output.input = ScaleTextOf(sheet, scales.a, scales.b);
    output.output = ScaleTextOf(sheet, scales.x, scales.y);
    output.tolerance = sheet.Tolerance() ? sheet.ToleranceText() : u"Tolérance invalide";
    output.transfer = TransferText(sheet);
    output.before = VerdictText(sheet, Phase::Before);
    output.after = VerdictText(sheet, Phase::After);
    output.beforeHysteresis = HysteresisText(sheet, Phase::Before);
    output.afterHysteresis = HysteresisText(sheet, Phase::After);
    output.withoutAdjustment = sheet.WithoutAdjustment();
    output.rule = sheet.Rule();
    output.uncertaintyNote = sheet.UncertaintyNote();
    output.beforeRatio = RatioLine(sheet, Phase::Before);
    output.afterRatio = RatioLine(sheet, Phase::After);
    output.columns = sheet.Columns();
    const std::vector<SheetColumn>& columns = output.columns;
    for (SheetColumn column : columns) {
        output.header.push_back({sheet.ColumnHeader(column), CellMark::None});
    }
    for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
        SheetRow& row = output.points.emplace_back();
        for (SheetColumn column : columns) {
            row.push_back(sheet.Cell(r, column));
        }
    }
    return output;
}

SheetOutput AsFoundOnly(SheetOutput output) {
    for (std::size_t i = output.columns.size(); i-- > 0;) {
        const SheetColumn column = output.columns[i];
        if (column == SheetColumn::ReadingAfter || column == SheetColumn::ErrorAfter ||
            column == SheetColumn::UncertaintyAfter) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            output.columns.erase(output.columns.begin() + at);
            output.header.erase(output.header.begin() + at);
            for (SheetRow& row : output.points) {
                row.erase(row.begin() + at);
            }
        }
    }
    output.after = {};
    output.afterHysteresis = {};
    output.afterRatio.clear();
    return output;
}

bool ShowsUncertainty(const SheetOutput& output) {
    return std::find(output.columns.begin(), output.columns.end(), SheetColumn::UncertaintyBefore) !=
           output.columns.end();
}

std::vector<std::u16string> UncertaintyLines(const SheetOutput& output) {
    std::vector<std::u16string> lines;
    for (const std::u16string* line : {&output.beforeRatio, &output.afterRatio, &output.uncertaintyNote}) {
        if (!line->empty()) {
            lines.push_back(*line);
        }
    }
    return lines;
}

bool RuleGoesWithoutSaying(const SheetOutput& output) {
    return output.rule == DecisionRule::Simple && !ShowsUncertainty(output);
}

std::u16string RuleLine(DecisionRule rule) {
    std::u16string definition;
    switch (rule) {
    case DecisionRule::Simple:
        definition = u"conforme si |écart| ≤ tolérance";
        break;
    case DecisionRule::GuardBand:
        definition = u"conforme si |écart| ≤ tolérance − U";
        break;
    case DecisionRule::NonBinary:
        definition = u"conforme si |écart| ≤ tolérance − U ; conforme sous réserve jusqu'à la tolérance ; "
                     u"non conforme sous réserve jusqu'à tolérance + U ; non conforme au-delà";
        break;
    }
    return std::u16string(kDecisionRuleCaption) + u" : " + std::u16string(DecisionRuleName(rule)) + u" (" +
           definition + u")";
}

std::u16string MarkedText(const SheetCell& cell) {
    return cell.mark == CellMark::OutOfTolerance ? cell.text + u" ✗" : cell.text;
}

} // namespace mirelon
