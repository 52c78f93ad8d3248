// SPDX-License-Identifier: MIT
// Writes the calibration record onto PDF pages from top to bottom: paragraphs that wrap, a table
// whose every value is shown whole, and signature lines. What does not fit the page goes on a new
// one, the table's header repeated.
#pragma once

#include "calibration/SheetOutput.h"

#include <QString>

#include <vector>

class QPainter;
class QPdfWriter;

namespace mirelon {

class PdfPage {
public:
    // Paints through `painter`, which must be open on `writer`.
    PdfPage(QPdfWriter& writer, QPainter& painter);

    // Wrapped at word boundaries, and anywhere within a word wider than the page.
    void Text(const QString& text, qreal pointSize = 10, bool bold = false);
    void Gap(qreal height);
    // Each column as wide as its longest value where the page allows; a value still too wide is set
    // in smaller type, and wrapped only past the smallest.
    void Table(const SheetRow& header, const std::vector<SheetRow>& rows);
    void SignatureLine(const QString& caption);

private:
    void Reserve(qreal height);
    void SetFont(qreal pointSize, bool bold);
    qreal Advance(const QString& text) const;
    std::vector<qreal> ColumnWidths(const SheetRow& header, const std::vector<SheetRow>& rows);
    // Sets the cell's font, smaller where a value is too wide, and gives the height of its text.
    qreal FitCell(const SheetCell& cell, qreal width, bool header);
    qreal RowHeight(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal least);
    void DrawRow(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal height);

    QPdfWriter& writer_;
    QPainter& painter_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
};

} // namespace mirelon
