// SPDX-License-Identifier: MIT
#include "calibration/SheetPdf.h"

#include "calibration/PdfPage.h"
#include "common/QtText.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace mirelon {

namespace {

// Page units are points: an A4 page is 595 by 842 of them.
constexpr int kPointsPerInch = 72;
constexpr qreal kMargin = 48;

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
        PdfPage page(writer, painter);
        const auto captioned = [](std::u16string_view caption, std::u16string_view text) {
            return ToQString(caption) + QStringLiteral(" : ") + ToQString(text);
        };
        page.Text(QStringLiteral("Feuille d'étalonnage"), 18, true);
        page.Gap(6);
        page.Text(captioned(kTagCaption, output.tag), 11, true);
        page.Text(QStringLiteral("Date : ") + isoDateTime);
        if (!output.technician.empty()) {
            page.Text(captioned(kTechnicianCaption, output.technician));
        }
        if (!output.reportNumber.empty()) {
            page.Text(ToQString(kReportCaption) + QStringLiteral(" ") + ToQString(output.reportNumber), 11,
                      true);
        }
        page.Text(captioned(kInputScaleCaption, output.input.range));
        page.Text(captioned(kOutputScaleCaption, output.output.range));
        page.Text(captioned(kToleranceCaption, output.tolerance));
        if (!output.transfer.empty()) {
            page.Text(captioned(kTransferCaption, output.transfer));
        }
        page.Gap(10);
        page.Table(output.header, output.points);
        page.Gap(12);
        page.Text(ToQString(output.before.line), 11, true);
        page.Text(ToQString(output.after.line), 11, true);
        page.Gap(24);
        // A blank line for the name when the sheet names nobody.
        if (output.technician.empty()) {
            page.SignatureLine(ToQString(kTechnicianCaption) + QStringLiteral(" :"));
        }
        page.SignatureLine(QStringLiteral("Signature :"));
        if (!output.digest.empty()) {
            page.Gap(12);
            page.Text(captioned(kDigestCaption, output.digest));
        }
    }
    return bytes;
}

} // namespace mirelon
