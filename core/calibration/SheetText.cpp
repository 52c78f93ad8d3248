// SPDX-License-Identifier: MIT
#include "calibration/SheetText.h"

#include "number/MeasurementText.h"
#include "number/NumberText.h"

#include <algorithm>

namespace mirelon {

namespace {

SheetRow TextRow(std::initializer_list<std::u16string_view> texts) {
    SheetRow row;
    for (const std::u16string_view text : texts) {
        row.push_back({std::u16string(text), CellMark::None});
    }
    return row;
}

template <typename CellText>
std::u16string Joined(const SheetRow& row, char16_t separator, CellText cellText) {
    std::u16string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        line += cellText(row[i]);
    }
    return line;
}

enum class VerdictGap { None, EmptyRow };

// The header, the point rows, both verdict rows and, on a round trip, both hysteresis rows.
void AppendTable(std::vector<SheetRow>& rows, const SheetOutput& output, VerdictGap gap) {
    rows.push_back(output.header);
    rows.insert(rows.end(), output.points.begin(), output.points.end());
    if (gap == VerdictGap::EmptyRow) {
        rows.emplace_back();
    }
    rows.push_back(VerdictRow(output.before));
    rows.push_back(VerdictRow(output.after));
    for (const PhaseHysteresisText* hysteresis : {&output.beforeHysteresis, &output.afterHysteresis}) {
        if (!hysteresis->value.empty()) {
            rows.push_back(HysteresisRow(*hysteresis));
        }
    }
    for (const std::u16string& line : UncertaintyLines(output)) {
        rows.push_back(TextRow({line}));
    }
    if (!RuleGoesWithoutSaying(output)) {
        rows.push_back(TextRow({RuleLine(output.rule)}));
    }
}

// The conditions, then the instrument's identity and the standard's traceability where given.
void AppendConditions(std::vector<SheetRow>& rows, const SheetOutput& output) {
    for (const CaptionedText& line : ConditionLines(output)) {
        rows.push_back(TextRow({line.caption, line.text}));
    }
    for (const auto& [caption, text] : {std::pair{kCustomerCaption, &output.customer},
                                        {kManufacturerCaption, &output.manufacturer},
                                        {kModelCaption, &output.model},
                                        {kSerialNumberCaption, &output.serialNumber},
                                        {kTraceabilityCaption, &output.traceability}}) {
        if (!text->empty()) {
            rows.push_back(TextRow({caption, *text}));
        }
    }
}

// A scale's caption, its bounds, and its unit where the record gives one.
SheetRow ScaleRow(std::u16string_view caption, const ScaleText& scale, std::u16string_view unit) {
    SheetRow row = TextRow({caption, scale.lower, scale.upper});
    if (!unit.empty()) {
        row.push_back({std::u16string(unit), CellMark::None});
    }
    return row;
}

// A text that a spreadsheet would take for a formula gains a leading apostrophe, unless it reads as
// a plain signed number: the file and the clipboard alike paste into a spreadsheet.
std::u16string FormulaSafe(std::u16string text) {
    const bool formulaLike = !text.empty() && (text[0] == u'=' || text[0] == u'@' || text[0] == u'+' ||
                                               text[0] == u'-' || text[0] == u'\t' || text[0] == u'\r');
    const bool signedNumber = text.size() > 1 && (text[0] == u'+' || text[0] == u'-') &&
                              std::all_of(text.begin() + 1, text.end(), [](char16_t c) {
                                  return IsDigit(c) || c == u'.' || c == u',' || c == u'e' || c == u'E';
                              });
    if (formulaLike && !signedNumber) {
        text.insert(text.begin(), u'\'');
    }
    return text;
}

// A typed text could hold a tab or a line break pasted in; either would split the cell.
std::u16string ClipboardCell(const SheetCell& cell) {
    std::u16string text = FormulaSafe(cell.text);
    std::replace_if(
        text.begin(), text.end(), [](char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }, u' ');
    return text;
}

// A number typed with either decimal separator is written with the file's one, as every number
// the sheet works out is.
std::u16string WithDecimalSeparator(std::u16string text, char16_t decimal) {
    if (ReadMeasurement(text).IsNumber()) {
        std::replace_if(
            text.begin(), text.end(), [](char16_t c) { return c == u'.' || c == u','; }, decimal);
    }
    return text;
}

// Quoted when it holds the separator, a quote or a line break.
std::u16string CsvCell(const SheetCell& cell, char16_t separator, char16_t decimal) {
    const std::u16string text = FormulaSafe(WithDecimalSeparator(cell.text, decimal));
    if (text.find_first_of(std::u16string{separator, u'"', u'\n', u'\r'}) == std::u16string::npos) {
        return text;
    }
    std::u16string quoted = u"\"";
    for (char16_t c : text) {
        quoted += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    }
    return quoted + u"\"";
}

} // namespace

std::u16string TabSeparatedText(const SheetOutput& output) {
    std::vector<SheetRow> rows;
    AppendTable(rows, output, VerdictGap::None);
    AppendConditions(rows, output);
    std::u16string text;
    for (const SheetRow& row : rows) {
        text += Joined(row, u'\t', ClipboardCell) + u"\n";
    }
    return text;
}

std::string CsvBytes(const SheetOutput& output, std::u16string_view isoDateTime) {
    const char16_t separator = output.decimalSeparator == u',' ? u';' : u',';
    std::vector<SheetRow> rows{TextRow({kTagCaption, output.tag})};
    if (!output.description.empty()) {
        rows.push_back(TextRow({kDescriptionCaption, output.description}));
    }
    if (!output.location.empty()) {
        rows.push_back(TextRow({kLocationCaption, output.location}));
    }
    rows.push_back(TextRow({u"Date", isoDateTime}));
    if (!output.technician.empty()) {
        rows.push_back(TextRow({kTechnicianCaption, output.technician}));
    }
    if (!output.reportNumber.empty()) {
        rows.push_back(TextRow({kReportCaption, output.reportNumber}));
    }
    if (!output.digest.empty()) {
        rows.push_back(TextRow({kDigestCaption, output.digest}));
    }
    rows.push_back(ScaleRow(kInputScaleCaption, output.input, output.inputUnit));
    rows.push_back(ScaleRow(kOutputScaleCaption, output.output, output.outputUnit));
    rows.push_back(TextRow({kToleranceCaption, output.tolerance}));
    if (!output.transfer.empty()) {
        rows.push_back(TextRow({kTransferCaption, output.transfer}));
    }
    AppendConditions(rows, output);
    rows.push_back(SheetRow{});
    AppendTable(rows, output, VerdictGap::EmptyRow);
    std::u16string text;
    for (const SheetRow& row : rows) {
        text +=
            Joined(row, separator,
                   [&](const SheetCell& cell) { return CsvCell(cell, separator, output.decimalSeparator); }) +
            u"\r\n";
    }
    return "\xEF\xBB\xBF" + ToUtf8(text);
}

std::u16string SuggestedFileName(std::u16string_view tag, std::u16string_view extension) {
    std::u16string name;
    std::copy_if(tag.begin(), tag.end(), std::back_inserter(name), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || IsDigit(c) || c == u'-' || c == u'_';
    });
    // Every character kept is one byte in the file system's encoding.
    const std::size_t longestStem = kLongestFileName - std::min(kLongestFileName, extension.size() + 1);
    name.resize(std::min(name.size(), longestStem));
    return (name.empty() ? std::u16string(u"etalonnage") : name) + u"." + std::u16string(extension);
}

} // namespace mirelon
