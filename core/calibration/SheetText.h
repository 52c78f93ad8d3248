// SPDX-License-Identifier: MIT
// The calibration sheet as text for other programs to read: the clipboard's tab-separated table and
// the CSV file, both written from the sheet's output, and the name suggested for its files.
#pragma once

#include "calibration/SheetOutput.h"

#include <string>
#include <string_view>

namespace mirelon {

// The table's header, its point rows, both verdict rows and a round trip's hysteresis rows, then
// the conditions of the check that hold a value (standard, ambient temperature, humidity,
// procedure) as caption and text; cells separated by tabs and rows by line feeds, for pasting into
// a spreadsheet. A text that would run as a formula is kept from it as in the CSV file.
std::u16string TabSeparatedText(const SheetOutput& output);

// UTF-8 with a byte-order mark, CRLF line ends, ";" between cells when numbers use a decimal comma,
// else ",". A first block names the tag, the designation and location, the date and time, the
// technician, the report number and digest when there are, the scales (with their units where
// known), the tolerance and the conditions of the check that hold a value; the verdicts and a round
// trip's hysteresis follow the table after an empty line.
std::string CsvBytes(const SheetOutput& output, std::u16string_view isoDateTime);

// The longest file name, in bytes, that the usual file systems take.
inline constexpr std::size_t kLongestFileName = 255;

// A file name made from the tag's letters, digits, '-' and '_' only, so that a tag can never name
// another folder; "etalonnage" when nothing of the tag remains. The tag is cut where the name would
// grow past kLongestFileName.
std::u16string SuggestedFileName(std::u16string_view tag, std::u16string_view extension);

} // namespace mirelon
