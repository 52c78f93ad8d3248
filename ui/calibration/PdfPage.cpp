// SPDX-License-Identifier: MIT
#include "calibration/PdfPage.h"

#include "calibration/SheetMarks.h"
#include "common/QtText.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <numeric>
#include <optional>

namespace mirelon {

namespace {

constexpr qreal kLine = 17;
constexpr qreal kCellPadding = 3;
constexpr qreal kHeaderFont = 7.5;
constexpr qreal kValueFont = 8.5;
// Smaller print is hard to read: a value still too wide at this size wraps instead.
constexpr qreal kSmallestValueFont = 5;
constexpr qreal kHeaderRowHeight = 30;
// Keeps a text measured to fit from wrapping on the rounding of its layout.
constexpr qreal kWidthSlack = 1;

QTextOption Wrapping(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

Qt::Alignment CellAlignment(bool header) {
    return (header ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

bool IsBold(const SheetCell& cell, bool header) {
    return header || cell.mark == CellMark::OutOfTolerance;
}

} // namespace

PdfPage::PdfPage(QPdfWriter& writer, QPainter& painter)
    : writer_(writer), painter_(painter), width_(writer.pageLayout().paintRect(QPageLayout::Point).width()),
      height_(writer.pageLayout().paintRect(QPageLayout::Point).height()) {}

void PdfPage::Text(const QString& text, qreal pointSize, bool bold) {
    SetFont(pointSize, bold);
    const QTextOption option = Wrapping(Qt::AlignLeft | Qt::AlignVCenter);
    const qreal height = std::max(
        kLine * pointSize / 10, painter_.boundingRect(QRectF(0, 0, width_, height_), text, option).height());
    Reserve(height);
    painter_.drawText(QRectF(0, y_, width_, height), text, option);
    y_ += height;
}

void PdfPage::Gap(qreal height) {
    y_ += height;
}

void PdfPage::Table(const SheetRow& header, const std::vector<SheetRow>& rows) {
    const std::vector<qreal> widths = ColumnWidths(header, rows);
    // Eleven points there and back still fit the page with the verdicts and signatures.
    const qreal least = rows.size() > 13 ? 15 : 18;
    const qreal headerHeight = RowHeight(header, widths, true, kHeaderRowHeight);
    Reserve(headerHeight);
    DrawRow(header, widths, true, headerHeight);
    for (const SheetRow& row : rows) {
        const qreal height = RowHeight(row, widths, false, least);
        if (y_ + height > height_) {
            writer_.newPage();
            y_ = 0;
            DrawRow(header, widths, true, headerHeight);
        }
        DrawRow(row, widths, false, height);
    }
}

void PdfPage::SignatureLine(const QString& caption) {
    Reserve(kLine * 2);
    SetFont(10, false);
    painter_.drawText(QRectF(0, y_, 110, kLine), Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter_.drawLine(QPointF(110, y_ + kLine - 2), QPointF(width_ * 0.7, y_ + kLine - 2));
    y_ += kLine * 2;
}

void PdfPage::Reserve(qreal height) {
    if (y_ > 0 && y_ + height > height_) {
        writer_.newPage();
        y_ = 0;
    }
}

void PdfPage::SetFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    painter_.setFont(font);
}

qreal PdfPage::Advance(const QString& text) const {
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text);
}

// A column narrower than an even share keeps the width its longest value (or header word) needs;
// the others share what is left, and what no column needs is spread evenly.
std::vector<qreal> PdfPage::ColumnWidths(const SheetRow& header, const std::vector<SheetRow>& rows) {
    std::vector<qreal> wanted(header.size(), 0);
    for (std::size_t c = 0; c < header.size(); ++c) {
        SetFont(kHeaderFont, true);
        for (const QString& word : ToQString(header[c].text).split(QLatin1Char(' '))) {
            wanted[c] = std::max(wanted[c], Advance(word));
        }
        for (const SheetRow& row : rows) {
            SetFont(kValueFont, IsBold(row[c], false));
            wanted[c] = std::max(wanted[c], Advance(ToQString(MarkedText(row[c]))));
        }
        wanted[c] += 2 * kCellPadding + kWidthSlack;
    }
    std::vector<qreal> widths(wanted.size(), 0);
    std::vector<std::size_t> open(wanted.size());
    std::iota(open.begin(), open.end(), std::size_t{0});
    qreal remaining = width_;
    while (!open.empty()) {
        const qreal share = remaining / static_cast<qreal>(open.size());
        const auto settled =
            std::partition(open.begin(), open.end(), [&](std::size_t c) { return wanted[c] > share; });
        if (settled == open.end()) {
            for (const std::size_t c : open) {
                widths[c] = share;
            }
            return widths;
        }
        for (auto c = settled; c != open.end(); ++c) {
            widths[*c] = wanted[*c];
            remaining -= wanted[*c];
        }
        open.erase(settled, open.end());
    }
    const qreal spare = remaining / static_cast<qreal>(widths.size());
    for (qreal& width : widths) {
        width += spare;
    }
    return widths;
}

qreal PdfPage::FitCell(const SheetCell& cell, qreal width, bool header) {
    const QString text = ToQString(MarkedText(cell));
    const qreal inner = width - 2 * kCellPadding;
    qreal size = header ? kHeaderFont : kValueFont;
    SetFont(size, IsBold(cell, header));
    // A header wraps between its words; a value keeps its line in smaller type while it can.
    for (qreal advance = Advance(text); !header && advance > inner && size > kSmallestValueFont;
         advance = Advance(text)) {
        size = std::max(kSmallestValueFont, size * inner / advance - 0.05);
        SetFont(size, IsBold(cell, header));
    }
    return painter_.boundingRect(QRectF(0, 0, inner, height_), text, Wrapping(CellAlignment(header)))
        .height();
}

qreal PdfPage::RowHeight(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal least) {
    qreal height = least;
    for (std::size_t c = 0; c < row.size(); ++c) {
        height = std::max(height, FitCell(row[c], widths[c], header) + 4);
    }
    return height;
}

void PdfPage::DrawRow(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal height) {
    qreal x = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
        const SheetCell& cell = row[c];
        const QRectF box(x, y_, widths[c], height);
        if (const std::optional<QColor> fill =
                header ? QColor(0xEE, 0xEE, 0xEE) : MarkBackground(cell.mark)) {
            painter_.fillRect(box, *fill);
        }
        FitCell(cell, widths[c], header);
        painter_.setPen(MarkForeground(cell.mark).value_or(Qt::black));
        painter_.drawText(box.adjusted(kCellPadding, 0, -kCellPadding, 0), ToQString(MarkedText(cell)),
                          Wrapping(CellAlignment(header)));
        painter_.setPen(Qt::black);
        painter_.drawRect(box);
        x += widths[c];
    }
    y_ += height;
}

} // namespace mirelon
