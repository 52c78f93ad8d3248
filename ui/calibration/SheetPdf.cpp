// SPDX-License-Identifier: MIT
#include "calibration/SheetPdf.h"

#include "calibration/SheetMarks.h"
#include "common/QtText.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace mirelon {

namespace {

// Page units are points: an A4 page is 595 by 842 of them.
constexpr int kPointsPerInch = 72;
constexpr qreal kMargin = 48;
constexpr qreal kLine = 17;

class PageWriter {
public:
    PageWriter(QPainter& painter, qreal width) : painter_(painter), width_(width) {}

    void Text(const QString& text, qreal pointSize = 10, bool bold = false) {
        SetFont(pointSize, bold);
        painter_.drawText(QRectF(0, y_, width_, kLine * pointSize / 10), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
        y_ += kLine * pointSize / 10;
    }

    void Gap(qreal height) { y_ += height; }

    void Table(const SheetRow& headerRow, const std::vector<SheetRow>& points) {
        const qreal cellWidth = width_ / kSheetColumns;
        // Eleven points there and back still fit the page with the verdicts and signatures.
        const qreal rowHeight = points.size() > 13 ? 15 : 18;
        std::vector<const SheetRow*> rows{&headerRow};
        for (const SheetRow& row : points) {
            rows.push_back(&row);
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool header = r == 0;
            const qreal height = header ? 30 : rowHeight;
            for (std::size_t c = 0; c < rows[r]->size(); ++c) {
                const SheetCell& cell = (*rows[r])[c];
                const QRectF box(static_cast<qreal>(c) * cellWidth, y_, cellWidth, height);
                if (const std::optional<QColor> fill =
                        header ? QColor(0xEE, 0xEE, 0xEE) : MarkBackground(cell.mark)) {
                    painter_.fillRect(box, *fill);
                }
                SetFont(header ? 7.5 : 8.5, header || cell.mark == CellMark::OutOfTolerance);
                painter_.setPen(MarkForeground(cell.mark).value_or(Qt::black));
                painter_.drawText(box.adjusted(3, 0, -3, 0),
                                  (header ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter |
                                      Qt::TextWordWrap,
                                  ToQString(MarkedText(cell)));
                painter_.setPen(Qt::black);
                painter_.drawRect(box);
            }
            y_ += height;
        }
    }

    void SignatureLine(const QString& caption) {
        SetFont(10, false);
        painter_.drawText(QRectF(0, y_, 110, kLine), Qt::AlignLeft | Qt::AlignVCenter, caption);
        painter_.drawLine(QPointF(110, y_ + kLine - 2), QPointF(width_ * 0.7, y_ + kLine - 2));
        y_ += kLine * 2;
    }

private:
    void SetFont(qreal pointSize, bool bold) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
    }

    QPainter& painter_;
    qreal width_;
    qreal y_ = 0;
};

} // namespace

QByteArray SheetPdf(const SheetOutput& output, const QString& isoDateTime) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point));
        writer.setResolution(kPointsPerInch);
        writer.setTitle(QStringLiteral("Feuille d'étalonnage ") + ToQString(output.tag));
        writer.setCreator(QStringLiteral("Mirelon"));
        QPainter painter(&writer);
        PageWriter page(painter, writer.pageLayout().paintRect(QPageLayout::Point).width());
        const auto captioned = [](std::u16string_view caption, std::u16string_view text) {
            return ToQString(caption) + QStringLiteral(" : ") + ToQString(text);
        };
        page.Text(QStringLiteral("Feuille d'étalonnage"), 18, true);
        page.Gap(6);
        page.Text(captioned(kTagCaption, output.tag), 11, true);
        page.Text(QStringLiteral("Date : ") + isoDateTime);
        page.Text(captioned(kInputScaleCaption, output.input.range));
        page.Text(captioned(kOutputScaleCaption, output.output.range));
        page.Text(captioned(kToleranceCaption, output.tolerance));
        page.Gap(10);
        page.Table(output.header, output.points);
        page.Gap(12);
        page.Text(ToQString(output.before.line), 11, true);
        page.Text(ToQString(output.after.line), 11, true);
        page.Gap(24);
        page.SignatureLine(QStringLiteral("Technicien :"));
        page.SignatureLine(QStringLiteral("Signature :"));
    }
    return bytes;
}

} // namespace mirelon
