// SPDX-License-Identifier: MIT
#include "calibration/SheetText.h"

#include "number/NumberText.h"

#include <algorithm>

namespace mirelon {

namespace {

constexpr std::array<SheetColumn, kSheetColumns> kColumns{
    SheetColumn::Percent,     SheetColumn::Applied,      SheetColumn::Expected,  SheetColumn::ReadingBefore,
    SheetColumn::ErrorBefore, SheetColumn::ReadingAfter, SheetColumn::ErrorAfter};

SheetRow TextRow(std::initializer_list<std::u16string> texts) {
    SheetRow row;
    for (const std::u16string& text : texts) {
        row.push_back({text, CellMark::None});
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

// A typed text could hold a tab or a line break pasted in; either would split the cell.
std::u16string ClipboardCell(const SheetCell& cell) {
    std::u16string text = cell.text;
    std::replace_if(
        text.begin(), text.end(), [](char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }, u' ');
    return text;
}

// Quoted when it holds the separator, a quote or a line break. A text that a spreadsheet would take
// for a formula gains a leading apostrophe, unless it reads as a plain signed number.
std::u16string CsvCell(const SheetCell& cell, char16_t separator) {
    std::u16string text = cell.text;
    const bool formulaLike = !text.empty() && (text[0] == u'=' || text[0] == u'@' || text[0] == u'+' ||
                                               text[0] == u'-' || text[0] == u'\t' || text[0] == u'\r');
    const bool signedNumber = text.size() > 1 && (text[0] == u'+' || text[0] == u'-') &&
                              std::all_of(text.begin() + 1, text.end(), [](char16_t c) {
                                  return IsDigit(c) || c == u'.' || c == u',' || c == u'e' || c == u'E';
                              });
    if (formulaLike && !signedNumber) {
        text.insert(text.begin(), u'\'');
    }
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

std::u16string VerdictWord(const std::optional<Verdict>& verdict) {
    if (!verdict) {
        return {};
    }
    return verdict->conforming ? u"CONFORME" : u"NON CONFORME";
}

SheetRow VerdictRow(const CalibrationSheet& sheet, Phase phase) {
    const std::optional<Verdict> verdict = sheet.PhaseVerdict(phase);
    return TextRow({phase == Phase::Before ? u"Verdict avant" : u"Verdict après", u"Écart max (%)",
                    verdict ? sheet.ErrorText(verdict->largestError) : std::u16string(),
                    VerdictWord(verdict)});
}

std::u16string MarkedText(const SheetCell& cell) {
    return cell.mark == CellMark::OutOfTolerance ? cell.text + u" ✗" : cell.text;
}

std::u16string VerdictSentence(const CalibrationSheet& sheet, Phase phase) {
    const std::optional<Verdict> verdict = sheet.PhaseVerdict(phase);
    if (!verdict) {
        return {};
    }
    return u"écart max " + sheet.ErrorText(verdict->largestError) + u" % — " + VerdictWord(verdict);
}

std::vector<SheetRow> SheetTableRows(const CalibrationSheet& sheet) {
    std::vector<SheetRow> rows;
    SheetRow header;
    for (SheetColumn column : kColumns) {
        header.push_back({CalibrationSheet::Header(column), CellMark::None});
    }
    rows.push_back(header);
    for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
        SheetRow row;
        for (SheetColumn column : kColumns) {
            row.push_back(sheet.Cell(r, column));
        }
        rows.push_back(row);
    }
    rows.push_back(VerdictRow(sheet, Phase::Before));
    rows.push_back(VerdictRow(sheet, Phase::After));
    return rows;
}

std::u16string TabSeparatedText(const CalibrationSheet& sheet) {
    std::u16string text;
    for (const SheetRow& row : SheetTableRows(sheet)) {
        text += Joined(row, u'\t', ClipboardCell) + u"\n";
    }
    return text;
}

std::string CsvBytes(const CalibrationSheet& sheet, std::u16string_view isoDateTime) {
    const char16_t separator = sheet.Separators().decimal == u',' ? u';' : u',';
    const LoopScales& scales = sheet.Scales();
    std::vector<SheetRow> rows{
        TextRow({u"Repère", sheet.Tag()}),
        TextRow({u"Date", std::u16string(isoDateTime)}),
        TextRow({u"Échelle d'entrée", sheet.NumberTextOf(scales.a), sheet.NumberTextOf(scales.b)}),
        TextRow({u"Échelle de sortie", sheet.NumberTextOf(scales.x), sheet.NumberTextOf(scales.y)}),
        TextRow({u"Tolérance (% de l'étendue)", sheet.ToleranceText()}),
        SheetRow{},
    };
    std::vector<SheetRow> table = SheetTableRows(sheet);
    table.insert(table.end() - 2, SheetRow{});
    rows.insert(rows.end(), table.begin(), table.end());
    std::u16string text;
    for (const SheetRow& row : rows) {
        text +=
            Joined(row, separator, [separator](const SheetCell& cell) { return CsvCell(cell, separator); }) +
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
