// SPDX-License-Identifier: MIT
#include "outputs/SheetPdf.h"

#include "calibration/TransferFunction.h"
#include "database/FrenchTime.h"
#include "database/IsoTime.h"
#include "outputs/PdfPage.h"
#include "outputs/TrailTexts.h"
#include "qttext/QtText.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace mirelon {

namespace {

// Page units are points: an A4 page is 595 by 842 of them.
constexpr int kPointsPerInch = 72;
// The left, right and bottom margins, in points: an A4 page 595 wide keeps 595 - 2 × 48 = 499 for
// its text and tables.
constexpr qreal kMargin = 48;
// The page's own heading band lies within the page's top margin.
constexpr qreal kTopMargin = 30;
// The ratios, the rule and the statements beneath the verdicts, in small type.
constexpr qreal kStatementPoints = 8;

// The report number alone tells a certificate from a draft's sheet. The title, the issuer, the
// date's caption and the closing statement all follow from it, so it must be in the output before
// anything is written.
bool Closed(const SheetOutput& output) {
    return !output.reportNumber.empty();
}

QString Captioned(std::u16string_view caption, std::u16string_view text) {
    return ToQString(caption) + QStringLiteral(" : ") + ToQString(text);
}

QString DocumentKind(const SheetOutput& output) {
    return Closed(output) ? QStringLiteral("Certificat d'étalonnage")
                          : QStringLiteral("Feuille d'étalonnage");
}

// Some point's U is given.
bool GivesUncertainty(const SheetOutput& output) {
    // One phase's ratio text is enough, since the coverage statement is printed once for both.
    return !output.beforeRatio.empty() || !output.afterRatio.empty();
}

// A certificate says who issued it and what was calibrated, each item even while not given.
void WriteIssuerAndItem(PdfPage& page, const SheetOutput& output) {
    if (!Closed(output)) {
        return;
    }
    // The address's lines are joined to the name by commas: "Labo" with "1 rue A", a blank line
    // and "75000 Paris" reads "Labo, 1 rue A, 75000 Paris". Skipping empty parts keeps a blank
    // line from leaving two commas in a row, and an empty address adds nothing.
    QStringList laboratory{ToQString(output.laboratoryName.empty() ? kNotGiven : output.laboratoryName)};
    laboratory << ToQString(output.laboratoryAddress).split(u'\n', Qt::SkipEmptyParts);
    page.Text(ToQString(kLaboratoryCaption) + QStringLiteral(" : ") + laboratory.join(QStringLiteral(", ")));
    QStringList item;
    // The first pair spells out its type so that the braces after it can be read as the same one.
    // The texts go by pointer, which spares copies and holds because the output outlives the loop.
    for (const auto& [caption, text] : {std::pair{kCustomerCaption, &output.customer},
                                        {kManufacturerCaption, &output.manufacturer},
                                        {kModelCaption, &output.model},
                                        {kSerialNumberCaption, &output.serialNumber}}) {
        item << Captioned(caption, text->empty() ? kNotGiven : *text);
    }
    page.Text(item.join(QStringLiteral("    ")));
}

// The ratios, why no U is given, the rule and what the uncertainty and the results stand for.
void WriteDecisionBasis(PdfPage& page, const SheetOutput& output) {
    for (const std::u16string& line : UncertaintyLines(output)) {
        page.Text(ToQString(line), kStatementPoints);
    }
    page.Text(ToQString(RuleLine(output.rule)), kStatementPoints);
    // The coverage statement explains a U, so it is left out when neither phase has a ratio to
    // show.
    if (GivesUncertainty(output)) {
        page.Text(ToQString(kCoverageStatement), kStatementPoints);
    }
    if (Closed(output)) {
        page.Text(ToQString(kItemOnlyStatement), kStatementPoints);
    }
}

SheetRow RowOf(const QStringList& texts) {
    SheetRow row;
    for (const QString& text : texts) {
        // Only the cell's text is given; its other members keep their defaults.
        row.push_back({text.toStdU16String()});
    }
    return row;
}

void WriteTrail(PdfPage& page, const SheetOutput& output, const std::vector<TrailEntry>& trail) {
    // An empty trail prints nothing, not even the annex's heading. That is how a caller who leaves
    // out SheetPdf's last argument gets a sheet without an annex.
    if (trail.empty()) {
        return;
    }
    std::vector<SheetRow> rows;
    for (const TrailEntry& entry : trail) {
        // The points' percents take the sheet's own decimal separator, so that the annex writes
        // numbers as the main table does.
        rows.push_back(RowOf(TrailCells(entry, {output.decimalSeparator, u' '})));
    }
    page.Gap(12);
    page.Text(QStringLiteral("Annexe : journal des modifications"), 11, true);
    // The note is printed only when some row bears the « (local) » mark that it explains.
    if (HasLocalEntries(trail)) {
        page.Text(QString::fromUtf8(kLocalTrailNote), kStatementPoints);
    }
    page.Gap(4);
    page.Table(RowOf(TrailHeader()), rows);
}

// A check without adjustment has one phase to print: the as-left one only repeats it.
void WriteRecord(PdfPage& page, const SheetOutput& whole, const QString& isoDateTime,
                 const std::vector<TrailEntry>& trail) {
    // Everything below must read this copy and not `whole`, or the as-left phase of a check
    // without adjustment would come back in part of the page.
    const SheetOutput output = whole.withoutAdjustment ? AsFoundOnly(whole) : whole;
    page.Text(DocumentKind(output), 18, true);
    page.Gap(6);
    if (Closed(output)) {
        page.Text(ToQString(kReportCaption) + QStringLiteral(" ") + ToQString(output.reportNumber), 11, true);
    }
    if (!output.corrects.empty()) {
        page.Text(ToQString(kCorrectsCaption) + QStringLiteral(" ") + ToQString(output.corrects), 11, true);
        page.Text(Captioned(kCorrectionReasonCaption, output.correctionReason));
    }
    WriteIssuerAndItem(page, output);
    page.Text(Captioned(kTagCaption, output.tag), 11, true);
    if (!output.description.empty()) {
        page.Text(Captioned(kDescriptionCaption, output.description));
    }
    if (!output.location.empty()) {
        page.Text(Captioned(kLocationCaption, output.location));
    }
    page.Text(Captioned(kInputScaleCaption, RangeWithUnit(output.input, output.inputUnit)));
    page.Text(Captioned(kOutputScaleCaption, RangeWithUnit(output.output, output.outputUnit)));
    // A certificate names the function even where the other outputs leave the straight line unsaid.
    page.Text(Captioned(kTransferCaption, output.transfer.empty() ? TransferName({}) : output.transfer));
    page.Text(Captioned(kToleranceCaption, output.tolerance));
    page.Gap(8);
    for (const CaptionedText& line : ConditionLines(output)) {
        page.Text(Captioned(line.caption, line.text));
    }
    if (!output.traceability.empty()) {
        page.Text(Captioned(kTraceabilityCaption, output.traceability));
    }
    for (const std::u16string& line : output.capturedReadings) {
        page.Text(Captioned(kCapturedReadingsCaption, line));
    }
    if (!output.technician.empty()) {
        page.Text(Captioned(kTechnicianCaption, output.technician));
    }
    const QString frenchDateTime = FrenchDateTime(FromIsoText(isoDateTime));
    // A time that gives no French text is printed as it was received, so the line still shows what
    // the caller passed.
    page.Text((Closed(output) ? QStringLiteral("Date de clôture : ") : QStringLiteral("Date : ")) +
              (frenchDateTime.isEmpty() ? isoDateTime : frenchDateTime));
    if (!output.issueDate.empty()) {
        page.Text(Captioned(kIssueDateCaption, output.issueDate));
    }
    page.Gap(10);
    page.Table(output.header, output.points);
    page.Gap(12);
    if (output.withoutAdjustment) {
        page.Text(ToQString(kWithoutAdjustmentLine));
    }
    page.Text(ToQString(output.before.line), 11, true);
    if (!output.after.line.empty()) {
        page.Text(ToQString(output.after.line), 11, true);
    }
    // Each phase's hysteresis line is printed only if it has a text, the as-found one first.
    for (const PhaseHysteresisText* hysteresis : {&output.beforeHysteresis, &output.afterHysteresis}) {
        if (!hysteresis->line.empty()) {
            page.Text(ToQString(hysteresis->line));
        }
    }
    WriteDecisionBasis(page, output);
    page.Gap(18);
    // Either the boxes or the signature lines are printed, never both: with no signatures the loop
    // below has nothing to write. The technician's name is already in the first box, while the
    // approver's stays blank to be filled by hand.
    if (output.signatures.empty()) {
        page.Signatures({{ToQString(kTechnicianCaption), ToQString(output.technician)},
                         {QStringLiteral("Approbateur"), {}}});
    }
    for (const std::u16string& signature : output.signatures) {
        page.Text(ToQString(signature));
    }
    if (!output.digest.empty()) {
        page.Gap(6);
        page.Text(Captioned(kDigestCaption, output.digest));
    }
    // The annex comes before the closing words, so that "Fin du rapport" ends the whole document
    // and not just its main part.
    WriteTrail(page, output, trail);
    page.Gap(6);
    page.Text(QStringLiteral("Fin du rapport"), 9);
}

} // namespace

// Builds the title from the parts that are there: a draft for PT-101 gives "Feuille d'étalonnage —
// PT-101", and one without a tag gives the kind alone.
QString PdfTitle(const SheetOutput& output) {
    QString title = DocumentKind(output);
    if (Closed(output)) {
        title += QStringLiteral(" n° ") + ToQString(output.reportNumber);
    }
    if (!output.tag.empty()) {
        title += QStringLiteral(" — ") + ToQString(output.tag);
    }
    return title;
}

// Lays the record out twice on the same writer: the first pass finds how many pages it takes, the
// second is given that count and the title for its page headings. WriteRecord must therefore place
// the same content for the same arguments, or the count would not match the pages.
QByteArray SheetPdf(const SheetOutput& output, const QString& isoDateTime,
                    const std::vector<TrailEntry>& trail) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer and the painter live in the block below so that both are gone before the bytes
    // are returned. The painter, declared last, is destroyed first and ends the document while its
    // writer and the buffer still exist.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // An archive's format: every font embedded, colours defined, the metadata in XMP.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kTopMargin, kMargin, kMargin),
                                         QPageLayout::Point));
        // At 72 dots an inch one painter unit is one point, which lets the margins, gaps and type
        // sizes share a single unit. The writer's settings all come before the painter, whose
        // construction starts the document.
        writer.setResolution(kPointsPerInch);
        writer.setTitle(PdfTitle(output));
        writer.setCreator(QStringLiteral("Mirelon"));
        QPainter painter(&writer);
        // The page count is what this pass is for, so it has none to give yet.
        PdfPage counted(writer, painter, {}, std::nullopt);
        WriteRecord(counted, output, isoDateTime, trail);
        PdfPage page(writer, painter, PdfTitle(output), counted.PageCount());
        WriteRecord(page, output, isoDateTime, trail);
    }
    return bytes;
}

} // namespace mirelon
