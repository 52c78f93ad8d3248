// SPDX-License-Identifier: MIT
// The calibration sheet as text for others to read: the rows every output shares (the table's header,
// one row per point, the two verdicts), the clipboard's tab-separated text and the CSV file.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

using SheetRow = std::vector<SheetCell>;

// "CONFORME", "NON CONFORME", or empty while readings are missing.
std::u16string VerdictWord(const std::optional<Verdict>& verdict);
// The phase's label, "Écart max (%)", the largest error and the verdict word (both empty while
// readings are missing).
SheetRow VerdictRow(const CalibrationSheet& sheet, Phase phase);

// The cell's text with " ✗" after an error beyond the tolerance, so the mark never rests on colour.
std::u16string MarkedText(const SheetCell& cell);
// "écart max +0.60 % — NON CONFORME", or empty while readings are missing.
std::u16string VerdictSentence(const CalibrationSheet& sheet, Phase phase);

// The header, one row per point, then the verdict before and after adjustment.
std::vector<SheetRow> SheetTableRows(const CalibrationSheet& sheet);

// The table rows, cells separated by tabs and rows by line feeds, for pasting into a spreadsheet.
std::u16string TabSeparatedText(const CalibrationSheet& sheet);

// UTF-8 with a byte-order mark, CRLF line ends, ";" between cells when numbers use a decimal
// comma, else ",". A first block names the tag, the date and time, the scales and the tolerance.
std::string CsvBytes(const CalibrationSheet& sheet, std::u16string_view isoDateTime);

// The longest file name, in bytes, that the usual file systems take.
inline constexpr std::size_t kLongestFileName = 255;

// A file name made from the tag's letters, digits, '-' and '_' only, so that a tag can never name
// another folder; "etalonnage" when nothing of the tag remains. The tag is cut where the name would
// grow past kLongestFileName.
std::u16string SuggestedFileName(std::u16string_view tag, std::u16string_view extension);

} // namespace mirelon
