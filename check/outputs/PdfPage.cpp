// SPDX-License-Identifier: MIT
#include "outputs/PdfPage.h"

#include "outputs/SheetMarks.h"
#include "qttext/QtText.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace mirelon {

namespace {

// Lays out text, tables and signature boxes down the page, with y_ as the next free position.
// Text, signatures and the start of a table ask Reserve for their height, which may turn the page;
// later table rows make that check themselves. Heights are measured alike whether pages are
// painted or only counted, and y_ moves on by the same amounts, so that both layouts break at the
// same places. A table fixes its column widths first, then measures each row with FitCell before
// drawing it.
constexpr qreal kLine = 17;
// Every page keeps this band at its top for its number, so that both layouts place everything alike.
constexpr qreal kHeadingBand = 22;
constexpr qreal kHeadingFont = 8;
constexpr qreal kSignatureFont = 10;
constexpr qreal kSignatureGap = 24;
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

// Bold type is wider, so the column widths, the fitting and the drawing all take the weight from
// here; otherwise a text could be measured in one weight and drawn in another.
bool IsBold(const SheetCell& cell, bool header) {
    return header || cell.mark == CellMark::OutOfTolerance;
}

} // namespace

// Sizes are taken from the layout in points, so the painter must draw in points too. The first
// page's heading is painted here, since NewPage runs only for the pages after it.
PdfPage::PdfPage(QPdfWriter& writer, QPainter& painter, QString heading, std::optional<int> pageCount)
    : writer_(writer), painter_(painter), heading_(std::move(heading)), pageCount_(pageCount),
      painting_(pageCount.has_value()), width_(writer.pageLayout().paintRect(QPageLayout::Point).width()),
      height_(writer.pageLayout().paintRect(QPageLayout::Point).height()), y_(kHeadingBand) {
    PaintHeading();
}

void PdfPage::Text(const QString& text, qreal pointSize, bool bold) {
    SetFont(pointSize, bold);
    const QTextOption option = Wrapping(Qt::AlignLeft | Qt::AlignVCenter);
    // A single line takes at least 1.7 times its type size, 17 at size 10; wrapped text takes its
    // measured height when that is more.
    const qreal height = std::max(
        kLine * pointSize / 10, painter_.boundingRect(QRectF(0, 0, width_, height_), text, option).height());
    Reserve(height);
    if (painting_) {
        painter_.drawText(QRectF(0, y_, width_, height), text, option);
    }
    y_ += height;
}

void PdfPage::Gap(qreal height) {
    // Does not turn the page itself: past the bottom, the next block does so and starts under the
    // band, without the gap.
    y_ += height;
}

void PdfPage::Table(const SheetRow& header, const std::vector<SheetRow>& rows) {
    const std::vector<qreal> widths = ColumnWidths(header, rows);
    // A long round trip's rows are set closer, so that more of the table stays on its first page.
    const qreal least = rows.size() > 13 ? 15 : 18;
    // Measured once and reused for the header on each page, as the widths no longer change.
    const qreal headerHeight = RowHeight(header, widths, true, kHeaderRowHeight);
    // The header never ends a page alone.
    Reserve(headerHeight + (rows.empty() ? 0 : RowHeight(rows.front(), widths, false, least)));
    DrawRow(header, widths, true, headerHeight);
    for (const SheetRow& row : rows) {
        const qreal height = RowHeight(row, widths, false, least);
        // A row is not split: one that would pass the bottom moves whole to a new page, under a
        // repeated header.
        if (y_ + height > height_) {
            NewPage();
            DrawRow(header, widths, true, headerHeight);
        }
        DrawRow(row, widths, false, height);
    }
}

void PdfPage::Signatures(const std::vector<SignatureBox>& boxes) {
    const qreal nameLine = kLine * 1.5;
    const qreal signatureLine = kLine * 3;
    // The block is 25.5 + 51 + 25.5 = 102 high and is reserved in one go, so that a name is not
    // parted from its signature line.
    Reserve(nameLine + signatureLine + nameLine);
    // Two boxes on a width of 500 get (500 - 24) / 2 = 238 each. There must be at least one box.
    const qreal boxWidth =
        (width_ - kSignatureGap * static_cast<qreal>(boxes.size() - 1)) / static_cast<qreal>(boxes.size());
    // Set after Reserve, because the heading of a new page leaves its own font on the painter.
    SetFont(kSignatureFont, false);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const qreal left = static_cast<qreal>(b) * (boxWidth + kSignatureGap);
        // The three baselines lie 17, 70.5 and 93.5 below the top of the block, which leaves most
        // of the height free above the signature line.
        CaptionedLine(left, boxWidth, y_ + kLine, boxes[b].caption + QStringLiteral(" :"), boxes[b].name);
        CaptionedLine(left, boxWidth, y_ + nameLine + signatureLine - 6, QStringLiteral("Signature :"), {});
        CaptionedLine(left, boxWidth, y_ + nameLine + signatureLine + kLine, QStringLiteral("Date :"), {});
    }
    y_ += nameLine + signatureLine + nameLine;
}

void PdfPage::CaptionedLine(qreal left, qreal width, qreal baseline, const QString& caption,
                            const QString& filled) {
    // Leaves y_ alone, so counting can skip it whole: Signatures moves on by the block's height
    // itself.
    if (!painting_) {
        return;
    }
    const qreal captionWidth = Advance(caption) + 4;
    painter_.drawText(QPointF(left, baseline), caption);
    if (!filled.isEmpty()) {
        // A long name ends in an ellipsis at the box's edge rather than running into the next box.
        const QString name = QFontMetricsF(painter_.font(), painter_.device())
                                 .elidedText(filled, Qt::ElideRight, width - captionWidth);
        painter_.drawText(QPointF(left + captionWidth, baseline), name);
        return;
    }
    painter_.drawLine(QPointF(left + captionWidth, baseline + 2), QPointF(left + width, baseline + 2));
}

void PdfPage::Reserve(qreal height) {
    // A block taller than a whole page starts on a page that is still empty; without the first
    // test it would leave a blank page behind.
    if (y_ > kHeadingBand && y_ + height > height_) {
        NewPage();
    }
}

void PdfPage::NewPage() {
    // Counting only raises page_ and leaves the writer's pages untouched.
    if (painting_) {
        writer_.newPage();
    }
    ++page_;
    y_ = kHeadingBand;
    PaintHeading();
}

// One page needs no number; a longer record names itself and numbers every page.
void PdfPage::PaintHeading() {
    // The page count is read only when painting, as it is absent otherwise. Skipping the heading
    // does not shift the layout, since its band is kept on every page.
    if (!painting_ || *pageCount_ < 2) {
        return;
    }
    SetFont(kHeadingFont, false);
    const QRectF band(0, 0, width_, kHeadingBand - 8);
    painter_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, heading_);
    painter_.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("Page %1 / %2").arg(page_).arg(*pageCount_));
    painter_.drawLine(QPointF(0, kHeadingBand - 6), QPointF(width_, kHeadingBand - 6));
}

void PdfPage::SetFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Without ligatures: "fi" stays two letters that a search or a copy of the text finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    painter_.setFont(font);
}

qreal PdfPage::Advance(const QString& text) const {
    // Measured for the painter's own device, as screen metrics could differ from the widths drawn
    // in the PDF.
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text);
}

// A column narrower than an even share keeps the width its longest value (or header word) needs;
// the others share what is left, and what no column needs is spread evenly.
std::vector<qreal> PdfPage::ColumnWidths(const SheetRow& header, const std::vector<SheetRow>& rows) {
    std::vector<qreal> wanted(header.size(), 0);
    for (std::size_t c = 0; c < header.size(); ++c) {
        SetFont(kHeaderFont, true);
        // A header may wrap between words, so only its longest word counts; a value counts whole,
        // with its mark.
        for (const QString& word : ToQString(header[c].text).split(QLatin1Char(' '))) {
            wanted[c] = std::max(wanted[c], Advance(word));
        }
        // Each row must have as many cells as the header: columns are indexed here by the header's
        // count, and in RowHeight and DrawRow by the row's own.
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
    // On a width of 300, columns wanting 50, 120 and 200 start with a share of 100: the first
    // settles at 50. The other two share 250, and the second settles at 120. The last wants more
    // than the 130 left and gets 130. Each round settles a column or returns, so the loop ends.
    while (!open.empty()) {
        const qreal share = remaining / static_cast<qreal>(open.size());
        // Moves the columns that are still too wide to the front and those that fit to the tail.
        // The order changes, but the entries are column numbers, so each width still reaches its
        // own column.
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
    // Reached only when every column got what it wanted: 40, 60 and 80 on 300 leave 120, so each
    // gains 40.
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
        // At size 8.5, a text 80 wide in a space of 60 goes to 8.5 * 60 / 80 - 0.05 = 6.325.
        // Widths need not shrink exactly with the size, so it is measured again; the 0.05 makes
        // each try smaller, down to the smallest size at the latest.
        size = std::max(kSmallestValueFont, size * inner / advance - 0.05);
        SetFont(size, IsBold(cell, header));
    }
    return painter_.boundingRect(QRectF(0, 0, inner, height_), text, Wrapping(CellAlignment(header)))
        .height();
}

qreal PdfPage::RowHeight(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal least) {
    qreal height = least;
    for (std::size_t c = 0; c < row.size(); ++c) {
        // The text is centred vertically, so the extra 4 leaves 2 above it and 2 below.
        height = std::max(height, FitCell(row[c], widths[c], header) + 4);
    }
    return height;
}

void PdfPage::DrawRow(const SheetRow& row, const std::vector<qreal>& widths, bool header, qreal height) {
    // Counting must move down exactly as painting does, or the page total in the headings would be
    // wrong.
    if (!painting_) {
        y_ += height;
        return;
    }
    qreal x = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
        const SheetCell& cell = row[c];
        const QRectF box(x, y_, widths[c], height);
        if (const std::optional<QColor> fill =
                header ? QColor(0xEE, 0xEE, 0xEE) : MarkBackground(cell.mark)) {
            painter_.fillRect(box, *fill);
        }
        // Called for the font it leaves on the painter: measuring the row ended on the font of its
        // last cell.
        FitCell(cell, widths[c], header);
        painter_.setPen(MarkForeground(cell.mark).value_or(Qt::black));
        painter_.drawText(box.adjusted(kCellPadding, 0, -kCellPadding, 0), ToQString(MarkedText(cell)),
                          Wrapping(CellAlignment(header)));
        // Back to black before the border, which would otherwise take the colour of the mark.
        painter_.setPen(Qt::black);
        painter_.drawRect(box);
        x += widths[c];
    }
    y_ += height;
}

} // namespace mirelon
