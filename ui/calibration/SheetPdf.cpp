// SPDX-License-Identifier: MIT
#include "calibration/SheetPdf.h"

#include "calibration/SheetMarks.h"
#include "calibration/SheetText.h"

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

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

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

    void Table(const std::vector<SheetRow>& rows) {
        const qreal cellWidth = width_ / kSheetColumns;
        // Eleven points there and back still fit the page with the verdicts and signatures.
        const qreal rowHeight = rows.size() > 14 ? 15 : 18;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool header = r == 0;
            const qreal height = header ? 30 : rowHeight;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const SheetCell& cell = rows[r][c];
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

QString ScaleText(const CalibrationSheet& sheet, double lower, double upper) {
    return ToQString(sheet.NumberTextOf(lower)) + QStringLiteral(" à ") +
           ToQString(sheet.NumberTextOf(upper));
}

QString VerdictLine(const CalibrationSheet& sheet, Phase phase) {
    return (phase == Phase::Before ? QStringLiteral("Verdict avant réglage : ")
                                   : QStringLiteral("Verdict après réglage : ")) +
           ToQString(VerdictSentence(sheet, phase));
}

} // namespace

QByteArray SheetPdf(const CalibrationSheet& sheet, const QString& isoDateTime) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point));
        writer.setResolution(kPointsPerInch);
        writer.setTitle(QStringLiteral("Feuille d'étalonnage ") + ToQString(sheet.Tag()));
        writer.setCreator(QStringLiteral("Mirelon"));
        QPainter painter(&writer);
        PageWriter page(painter, writer.pageLayout().paintRect(QPageLayout::Point).width());
        const LoopScales& scales = sheet.Scales();
        page.Text(QStringLiteral("Feuille d'étalonnage"), 18, true);
        page.Gap(6);
        page.Text(QStringLiteral("Repère : ") + ToQString(sheet.Tag()), 11, true);
        page.Text(QStringLiteral("Date : ") + isoDateTime);
        page.Text(QStringLiteral("Échelle d'entrée : ") + ScaleText(sheet, scales.a, scales.b));
        page.Text(QStringLiteral("Échelle de sortie : ") + ScaleText(sheet, scales.x, scales.y));
        page.Text(QStringLiteral("Tolérance (% de l'étendue) : ") + ToQString(sheet.ToleranceText()));
        page.Gap(10);
        std::vector<SheetRow> rows = SheetTableRows(sheet);
        rows.resize(rows.size() - 2); // the two verdict rows are written as sentences below
        page.Table(rows);
        page.Gap(12);
        page.Text(VerdictLine(sheet, Phase::Before), 11, true);
        page.Text(VerdictLine(sheet, Phase::After), 11, true);
        page.Gap(24);
        page.SignatureLine(QStringLiteral("Technicien :"));
        page.SignatureLine(QStringLiteral("Signature :"));
    }
    return bytes;
}

} // namespace mirelon
