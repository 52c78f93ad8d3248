// SPDX-License-Identifier: MIT
// Writes the calibration record onto PDF pages from top to bottom: paragraphs that wrap, a table
// whose every value is shown whole, and signature boxes. What does not fit the page goes on a new
// one, the table's header repeated. A record of several pages says "Page n / N" at the top of each,
// so it is laid out twice: once to count the pages, painting nothing, then to paint them.
#pragma once

#include "calibration/SheetOutput.h"

#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QPdfWriter;

namespace mirelon {

// A signature's box: whose it is, and the name when the record gives one (else a line to write it on).
struct SignatureBox {
    QString caption; // "Technicien"
    QString name;
};

class PdfPage {
public:
    // Paints through `painter`, which must be open on `writer`. With `pageCount`, the pages are
    // painted, and each is headed with `heading` and its number when there are more than one;
    // without it nothing is painted and the pages are only counted.
    PdfPage(QPdfWriter& writer, QPainter& painter, QString heading, std::optional<int> pageCount);

    // The pages begun so far.
    int PageCount() const { return page_; }

    // Wrapped at word boundaries, and anywhere within a word wider than the page.
    void Text(const QString& text, qreal pointSize = 10, bool bold = false);
    void Gap(qreal height);
    // Each column as wide as its longest value where the page allows; a value still too wide is set
    // in smaller type, and wrapped only past the smallest.
    void Table(const SheetRow& header, const std::vector<SheetRow>& rows);
    // Side by side, kept on one page: each box's name, a line to sign on and one for the date.
    void Signatures(const std::vector<SignatureBox>& boxes);

private:
    void Reserve(qreal height);
    void NewPage();
    void PaintHeading();
    void SetFont(qreal pointSize, bool bold);
    qreal Advance(const QString& text) const;
    // The caption at the left of the box's width, then the name or a line to the box's right edge.
    void CaptionedLine(qreal left, qreal width, qreal baseline, const QString& caption,
                       const QString& filled);
    std::vector<qreal> ColumnWidths(const SheetRow& header, const std::vector<SheetRow>& rows);
    // Sets the cell's font, smaller where a value is too wide, and gives the height of its text.
    qreal FitCell(const SheetCell& cell, qreal width, bool header);
    qreal RowHeight(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal least);
    void DrawRow(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal height);

    QPdfWriter& writer_;
    QPainter& painter_;
    const QString heading_;
    const std::optional<int> pageCount_;
    const bool painting_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
    int page_ = 1;
};

} // namespace mirelon
