// SPDX-License-Identifier: MIT
// The certificate of a closed record, checked with the tools an auditor's office would use: qpdf
// for its structure, pdfinfo for the PDF/A marker and the metadata, pdffonts for the embedded
// fonts, pdftotext for what it says. Records are built in memory, as the records file gives them.
#include "PdfText.h"
#include "PinnedLocale.h"
#include "QtTestMain.h"
#include "RecordsTestSupport.h"

#include "conversion/SetPoints.h"
#include "outputs/RecordCertificate.h"
#include "outputs/RecordOutputTexts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

namespace {

// Passed to RecordCertificate so that numbers come out with a decimal point, as in "+0.60",
// although the certificate's words are French. Every expected row below relies on it.
constexpr mirelon::NumberSeparators kPoint{u'.', u','};
// Put on the record as it stands, not computed from its contents, so changing a reading in a test
// does not change it. Only its first 16 characters are expected in the outputs.
const QString kDigest = QStringLiteral("6b9443f479b86b27c842bb68af609c0bb4f31b0e68f14d7b742847618c69f24b");

// Tells ClosedRecord whether to fill in the reference standard, the ambient temperature, the
// humidity and the procedure. With NothingMore they stay as a new Record has them, which stands
// for a record closed before those were kept.
enum class Kept { StandardAndConditions, NothingMore };

// PT-101, 4-20 mA on 0-250 bar, closed as 2026-0001; `readings` gives each set point's as-found
// and as-left texts.
template <typename Readings>
mirelon::Record ClosedRecord(mirelon::CheckPoints points, bool roundTrip, Kept kept, Readings readings) {
    // `readings` is called once a set point, in order, with the index and the set point, and must
    // return a pair of texts, as-found first. Callers may go by the index (FivePoints) or by the
    // set point itself (ElevenThereAndBack).
    mirelon::Record record;
    record.key.id = 1;
    record.status = mirelon::RecordStatus::Closed;
    record.reportNumber = QStringLiteral("2026-0001");
    record.startedAt = records_test::FixedNow();
    record.closedAt = records_test::FixedNow();
    record.technician = QStringLiteral("A. Roux");
    record.tolerance = 0.5;
    record.loop = records_test::Transmitter(QStringLiteral("PT-101")).loop;
    // The loop has to carry the same `points` and `roundTrip` that SetPoints is given below, or
    // the record would describe one set of checks and hold the readings of another.
    record.loop.points = points;
    record.loop.roundTrip = roundTrip;
    if (kept == Kept::StandardAndConditions) {
        record.standard = mirelon::ReferenceStandard{7,
                                                     QStringLiteral("ET-04"),
                                                     QStringLiteral("Calibrateur de process"),
                                                     QStringLiteral("C-2291"),
                                                     QDate(2027, 3, 1),
                                                     {},
                                                     {}};
        record.ambientTemperature = QStringLiteral("21.5");
        record.humidity = QStringLiteral("45");
        record.procedure = QStringLiteral("PR-12 rév. B");
    }
    // The set points depend on the number of points and the direction alone, not on the loop's
    // scales. That is why WorkedExample can replace the scales after the record has been built.
    const std::vector<mirelon::SetPoint> setPoints = mirelon::SetPoints(points, roundTrip);
    for (std::size_t i = 0; i < setPoints.size(); ++i) {
        mirelon::RecordPoint point;
        point.point = setPoints[i];
        // std::tie unpacks the pair straight into the two fields, so the order of the pair decides
        // which text is as-found and which is as-left.
        std::tie(point.asFoundText, point.asLeftText) = readings(i, setPoints[i]);
        record.points.push_back(point);
    }
    record.digest = kDigest;
    return record;
}

// The five readings of the records' documentation: +0.60 before adjustment, -0.10 after.
mirelon::Record FivePoints(Kept kept) {
    // Goes by the index alone, so the two lists of readings must have an entry for each of the
    // five set points, in ascending order.
    return ClosedRecord(mirelon::CheckPoints::Five, false, kept, [](std::size_t i, const mirelon::SetPoint&) {
        return std::pair(records_test::kAsFound[int(i)], records_test::kAsLeft[int(i)]);
    });
}

// Eleven points there and back: found 0.5 bar high on the way up (2 bar at 50 %) and 0.25 bar low
// on the way down, left 0.1 bar high up and low down.
mirelon::Record ElevenThereAndBack() {
    // The offsets are chosen to give round errors on the 250 bar span: 0.5 bar is +0.20 %, 2 bar
    // is +0.80 % and beyond the 0.5 % tolerance, -0.25 bar is -0.10 %, and 0.1 bar either way is
    // 0.04 %.
    return ClosedRecord(mirelon::CheckPoints::Eleven, true, Kept::StandardAndConditions,
                        [](std::size_t, const mirelon::SetPoint& point) {
                            // One percent of 250 bar is 2.5 bar, so the 50 % point expects 125
                            // bar.
                            const double expected = point.percent * 2.5;
                            // The direction is tested first, so the 2 bar error falls on the
                            // rising 50 % point only. The falling one reads 124.75 against 127 on
                            // the way up, a gap of 2.25 bar, which is the 0.90 % hysteresis
                            // expected below.
                            const double found = point.descending ? -0.25 : point.percent == 50 ? 2 : 0.5;
                            const double left = point.descending ? -0.1 : 0.1;
                            return std::pair(QString::number(expected + found),
                                             QString::number(expected + left));
                        });
}

// The exit code stays at -1 when the tool is missing, crashes or runs too long, so a check for 0
// covers those cases too. `out` then holds the reason, or whatever the tool printed, for the
// failure message.
struct ToolRun {
    int exitCode = -1;
    QString out;
};

// A tool that scripts/bootstrap installs: without it the run fails, saying so, rather than skipping.
ToolRun RunTool(const QString& tool, const QStringList& arguments) {
    // findExecutable searches the PATH and returns an empty string when it finds nothing.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return {-1, tool + QStringLiteral(" is missing: scripts/bootstrap installs it")};
    }
    QProcess process;
    // Must come before start(): what is set on a QProcess afterwards does not reach a child that
    // is already running.
    PinLocale(process);
    process.start(program, arguments);
    // Allows the tool 30 seconds. waitForFinished also returns false when the program could not be
    // started, so that case ends in the same message.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed process to be gone, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        return {-1, tool + QStringLiteral(" did not finish")};
    }
    // exitCode() means something only after a normal exit, so a crash is turned into -1. Standard
    // error is appended to the output so that a failed check shows the tool's own complaint.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// The "emb" column of pdffonts' table, one entry a font, below the title and its line of dashes.
QStringList EmbeddedColumn(const QString& table) {
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With no title and dashes there is no table, for instance after a failed run. The caller must
    // reject the empty list, since a loop over it would check nothing.
    if (lines.size() < 2) {
        return {};
    }
    // The search includes the spaces around the word so that it cannot match inside another
    // heading; the 1 added steps over the leading space. If the heading is not found, -1 + 1 gives
    // column 0, and the entries become the first three characters of the font names.
    const int column = int(lines[0].indexOf(QStringLiteral(" emb ")) + 1);
    QStringList entries;
    for (const QString& line : lines.mid(2)) {
        // Cuts the three characters under the heading, which read "yes" for an embedded font and
        // "no" followed by a space for one that is not.
        entries << line.mid(column, 3);
    }
    return entries;
}

// The name is fixed, so a second certificate in the same folder replaces the first. The file is
// closed by its destructor on return, so its content is complete before a tool reads it, and
// `folder` must outlive the returned path because its destructor removes the directory.
QString WriteCertificate(const QTemporaryDir& folder, const mirelon::Record& record,
                         const mirelon::Laboratory& laboratory = {}) {
    const QString path = folder.filePath(QStringLiteral("certificat.pdf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Issued one day after the record was closed, so the two dates differ in the text: closed
        // 14/03/2026, issued 15/03/2026. A certificate that printed one in place of the other
        // would fail.
        file.write(mirelon::RecordCertificate(record, std::nullopt, kPoint, laboratory,
                                              records_test::FixedNow().addDays(1)));
    }
    return path;
}

// The transmitter of the records' worked example: 0-10 bar on 4-20 mA, 0.25 % of span, read right
// on but at 50 %, "12.004"; its standard sets the input to 0.02 % + 0.001 bar and reads the output to
// 0.01 % + 0.0015 mA (in `outputUnit`), k = 2.
mirelon::Record WorkedExample(mirelon::DecisionRule rule, const std::u16string& outputUnit) {
    mirelon::Record record =
        ClosedRecord(mirelon::CheckPoints::Five, false, Kept::StandardAndConditions,
                     [](std::size_t i, const mirelon::SetPoint&) {
                         // 12.004 is 0.004 mA high on a 16 mA span, an error of 0.025 %. The
                         // trailing zeros count: the expected uncertainties add up only if each
                         // reading has a resolution of 0.001 mA, so "20" would not do for
                         // "20.000".
                         const QStringList readings{"4.000", "8.000", "12.004", "16.000", "20.000"};
                         return std::pair(readings[int(i)], readings[int(i)]);
                     });
    // Input low and high, then output low and high. These replace the 4-20 mA to 0-250 bar scales
    // that ClosedRecord took over from PT-101.
    record.loop.scales = {0, 10, 4, 20};
    record.loop.inputUnit = QStringLiteral("bar");
    record.loop.outputUnit = QStringLiteral("mA");
    record.toleranceText = QStringLiteral("0.25");
    // The text and the number state the same tolerance and have to be changed together.
    record.tolerance = 0.25;
    // Dereferencing the optional needs a standard to be there, hence StandardAndConditions above.
    // At 5 bar, 0.02 % of the value plus 0.001 is 0.002 bar, or 0.02 % of the 10 bar span.
    record.standard->accuracy.input = mirelon::StandardFunction{0.02, 0.001, u"bar"};
    // At 12.004 mA this gives 0.0027 mA, or 0.01688 % of span. The resolution adds 2 x 0.001 / √12
    // mA, or 0.00361 %. The root of the sum of squares with the input's 0.02 % is the 0.0264172 %
    // expected at 50 %. A unit other than the loop's mA leaves the uncertainty uncalculated.
    record.standard->accuracy.output = mirelon::StandardFunction{0.01, 0.0015, outputUnit};
    record.standard->traceability = QStringLiteral("raccordé au SI par le certificat C-4711");
    record.identity = {QStringLiteral("Papeterie du Val"), QStringLiteral("Fabricant A"),
                       QStringLiteral("PX-20"), QStringLiteral("SN 0042"), rule};
    return record;
}

// pdftotext keeps or drops the space before a way-down arrow as the glyphs' widths fall: "0 ↓" and
// "0↓" are the same cell.
std::optional<QString> CertificateText(const QTemporaryDir& folder, const mirelon::Record& record) {
    std::optional<QString> text = PdfText(WriteCertificate(folder, record));
    if (text) {
        // The pattern also matches when no space precedes the arrow, so "0↓", "0 ↓" and wider gaps
        // all become "0 ↓", the form the expected rows are written in.
        text->replace(QRegularExpression(QStringLiteral("\\s*↓")), QStringLiteral(" ↓"));
    }
    return text;
}

} // namespace

// Qt Test keeps the columns of a data table as meta types, so addColumn and QFETCH need these
// types declared. The macro specialises a Qt template and has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(mirelon::Record)
Q_DECLARE_METATYPE(mirelon::RecordStatus)
Q_DECLARE_METATYPE(std::optional<mirelon::ReferenceStandard>)
Q_DECLARE_METATYPE(mirelon::Laboratory)

class TestCertificate : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot with the same name plus "_data" is not a
    // test itself: it fills the table first, and the test then runs once a row. Renaming one of a
    // pair without the other breaks the link.
    void isAnArchiveFile_data();
    void isAnArchiveFile();
    void holdsEveryItem_data();
    void holdsEveryItem();
    void numbersTheLongRecordsPages();
    void namesTheStandard_data();
    void namesTheStandard();
    void statesTheUncertaintyAndTheIssuer_data();
    void statesTheUncertaintyAndTheIssuer();
};

// The page counts are part of the check: five points fit on one page, while the 0-100-0 run needs
// a second.
void TestCertificate::isAnArchiveFile_data() {
    QTest::addColumn<mirelon::Record>("record");
    QTest::addColumn<int>("pages");
    QTest::newRow("five points") << FivePoints(Kept::StandardAndConditions) << 1;
    QTest::newRow("eleven points there and back") << ElevenThereAndBack() << 2;
}

void TestCertificate::isAnArchiveFile() {
    QFETCH(mirelon::Record, record);
    QFETCH(int, pages);
    QTemporaryDir folder;
    const QString path = WriteCertificate(folder, record);

    // qpdf exits with 0 only when it has neither errors nor warnings to report, so a mere warning
    // fails the test too.
    const ToolRun check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));

    const ToolRun meta = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    QVERIFY2(meta.exitCode == 0, qPrintable(meta.out));
    // PDF/A, part 1, conformance level B, in the XMP as an element or an attribute.
    QVERIFY2(meta.out.contains(QRegularExpression(QStringLiteral("pdfaid:part(>|=[\"'])1\\b"))),
             qPrintable(meta.out));
    // The word boundary after the value keeps a longer one that merely begins with "B" from
    // passing.
    QVERIFY2(meta.out.contains(QRegularExpression(QStringLiteral("pdfaid:conformance(>|=[\"'])B\\b"))),
             qPrintable(meta.out));

    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(HasLine(info.out, QStringLiteral("Title: Certificat d'étalonnage n° 2026-0001 — PT-101")),
             qPrintable(info.out));
    QVERIFY2(HasLine(info.out, QStringLiteral("Creator: Mirelon")), qPrintable(info.out));
    QVERIFY2(HasLine(info.out, QStringLiteral("Pages: %1").arg(pages)), qPrintable(info.out));
    // A4 upright, in points. The width may carry decimals, but the height has to be printed as
    // 842.
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))),
             qPrintable(info.out));

    const ToolRun fonts = RunTool(QStringLiteral("pdffonts"), {path});
    QVERIFY2(fonts.exitCode == 0, qPrintable(fonts.out));
    const QStringList embedded = EmbeddedColumn(fonts.out);
    // Without this check the loop below would pass on a certificate in which pdffonts found no
    // font, or on a table that could not be read.
    QVERIFY2(!embedded.isEmpty(), qPrintable(fonts.out));
    for (const QString& entry : embedded) {
        QVERIFY2(entry == QStringLiteral("yes"), qPrintable(fonts.out));
    }
}

// A row reads: set point in %, applied mA, expected bar, then reading and error as found, and
// reading and error as left. At 50 %, 12 mA should give 125 bar; 126 is 1 bar high, or +0.40 % of
// 250, and 124.9 is -0.04 %.
void TestCertificate::holdsEveryItem_data() {
    QTest::addColumn<mirelon::Record>("record");
    QTest::addColumn<QStringList>("lines"); // besides those every certificate of PT-101 holds
    QTest::addColumn<QStringList>("absent");
    const QStringList fiveRows{"0 4 0 0.3 +0.12 0.1 +0.04", "25 8 62.5 62 -0.20 62.6 +0.04",
                               "50 12 125 126 +0.40 124.9 -0.04", "75 16 187.5 187.5 0.00 187.25 -0.10",
                               "100 20 250 251.5 +0.60 ✗ 250.2 +0.08"};
    // The largest error is picked by size but printed with its sign. As found it is 1.5 bar at 100
    // %, +0.60 % and over the 0.5 % tolerance; as left it is 0.25 bar low at 75 %, -0.10 %.
    const QStringList fiveVerdicts{"Verdict avant réglage : écart max +0.60 % — NON CONFORME",
                                   "Verdict après réglage : écart max -0.10 % — CONFORME"};
    // A record of a single page prints no page number, one without a way down has no hysteresis,
    // and one whose readings carry no provenance has no line for captured readings.
    QTest::newRow("five points")
        << FivePoints(Kept::StandardAndConditions)
        << QStringList{"Étalon : ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027",
                       "Température ambiante (°C) : 21.5", "Humidité (%) : 45", "Procédure : PR-12 rév. B"} +
               fiveRows + fiveVerdicts
        << QStringList{"Page", "Hystérésis", "Relevés acquis"};
    // Captured from the calibrator before adjustment and after it at two points, the third read
    // from the control system.
    const mirelon::ReadingProvenance calibrator{mirelon::ReadingProvenance::Source::Scpi,
                                                QStringLiteral("Etalons SA,CL-7"), records_test::FixedNow(),
                                                3, 0.002};
    const mirelon::ReadingProvenance plc{mirelon::ReadingProvenance::Source::Modbus,
                                         QStringLiteral("modbus://10.0.4.21:502/17/1200"),
                                         records_test::FixedNow(), 1, 0};
    mirelon::Record captured = FivePoints(Kept::StandardAndConditions);
    for (std::size_t i = 0; i < captured.points.size(); ++i) {
        captured.points[i].asFoundProvenance = calibrator;
        // Only 0 % and 25 % come from the calibrator after adjustment. 75 % and 100 % get no
        // provenance and must be left out of the list, while the as-found side names all five
        // points.
        captured.points[i].asLeftProvenance = i < 2 ? std::optional(calibrator) : std::nullopt;
    }
    // Replaces the empty value the loop left at 50 %, so the as-left readings have two sources and
    // the certificate needs a separate line for the second.
    captured.points[2].asLeftProvenance = plc;
    QTest::newRow("captured readings")
        << captured
        << QStringList{"Relevés acquis : avant réglage 0 %, 25 %, 50 %, 75 %, 100 % ; après réglage 0 %, 25 "
                       "% — "
                       "SCPI « Etalons SA,CL-7 »",
                       "Relevés acquis : après réglage 50 % — Modbus TCP « modbus://10.0.4.21:502/17/1200 »"}
        << QStringList{"Hystérésis"};
    // A closed record without a standard says so, whereas missing conditions and procedure leave
    // no label behind at all.
    QTest::newRow("closed before standards were kept")
        << FivePoints(Kept::NothingMore) << QStringList{"Étalon : non renseigné"} + fiveRows + fiveVerdicts
        << QStringList{"Page", "Hystérésis", "Température ambiante", "Humidité", "Procédure"};
    mirelon::Record asFound = FivePoints(Kept::StandardAndConditions);
    // The flag goes with equal as-found and as-left texts. The table then loses its as-left
    // columns: the first row ends after "0.1 +0.04", and there is one verdict only.
    asFound.withoutAdjustment = true;
    for (mirelon::RecordPoint& point : asFound.points) {
        point.asFoundText = point.asLeftText;
    }
    QTest::newRow("without adjustment")
        << asFound
        << QStringList{"Sans réglage : l'instrument a été trouvé dans la tolérance et n'a pas été réglé.",
                       "0 4 0 0.1 +0.04", "100 20 250 250.2 +0.08",
                       "Verdict avant réglage : écart max -0.10 % — CONFORME"}
        << QStringList{"Verdict après", "Relevé après", "Écart après", "Hystérésis", "Relevés acquis"};
    // Left as found, the as-left readings repeat the as-found ones and where they came from.
    asFound.points[3].asFoundProvenance = plc;
    // The row added above holds its own copy of `asFound`, so these changes reach the next row
    // only. Index 3 is the 75 % point, which must be listed once, as found, and not again as left.
    asFound.points[3].asLeftProvenance = plc;
    QTest::newRow("captured without adjustment")
        << asFound
        << QStringList{"Relevés acquis : avant réglage 75 % — Modbus TCP « modbus://10.0.4.21:502/17/1200 »"}
        << QStringList{"après réglage 75 %"};
    mirelon::Record correction = FivePoints(Kept::StandardAndConditions);
    // Stays 2026-0001 because holdsEveryItem looks for that report number in every row of the
    // table; the corrected record's number is the one that differs.
    correction.reportNumber = QStringLiteral("2026-0001");
    correction.correctsReportNumber = QStringLiteral("2025-0042");
    correction.correctionReason = QStringLiteral("Relevé à 50 % mal saisi");
    QTest::newRow("correction") << correction
                                << QStringList{"Corrige le relevé n° 2025-0042",
                                               "Motif de la correction : Relevé à 50 % mal saisi"}
                                << QStringList{"Hystérésis"};
    // A falling row has an arrow after its set point. At 90 % the input is 4 + 0.9 x 16 = 18.4 mA
    // and 225 bar is expected; 224.75 gives -0.10 %. As left, 0.1 bar high going up and 0.1 low
    // coming down make 0.2 bar, or 0.08 % hysteresis.
    QTest::newRow("eleven points there and back")
        << ElevenThereAndBack()
        << QStringList{"Étalon : ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027",
                       "Certificat d'étalonnage n° 2026-0001 — PT-101 Page 1 / 2",
                       "Certificat d'étalonnage n° 2026-0001 — PT-101 Page 2 / 2",
                       "0 4 0 0.5 +0.20 0.1 +0.04",
                       "50 12 125 127 +0.80 ✗ 125.1 +0.04",
                       "100 20 250 250.5 +0.20 250.1 +0.04",
                       "90 ↓ 18.4 225 224.75 -0.10 224.9 -0.04",
                       "0 ↓ 4 0 -0.25 -0.10 -0.1 -0.04",
                       "Verdict avant réglage : écart max +0.80 % — NON CONFORME",
                       "Verdict après réglage : écart max +0.04 % — CONFORME",
                       "Hystérésis avant réglage : écart aller-retour max 0.90 %",
                       "Hystérésis après réglage : écart aller-retour max 0.08 %"}
        << QStringList{"Page 3"};
}

void TestCertificate::holdsEveryItem() {
    QFETCH(mirelon::Record, record);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);
    QTemporaryDir folder;
    const std::optional<QString> extracted = CertificateText(folder, record);
    QVERIFY2(extracted, "pdftotext is missing: scripts/bootstrap installs it");
    const QString& text = *extracted;
    // QFETCH made `lines` a local copy, so the items common to all rows can be appended here
    // without touching the table.
    lines << QStringLiteral("Certificat d'étalonnage") << QStringLiteral("Rapport n° 2026-0001")
          << QStringLiteral("Repère : PT-101") << QStringLiteral("Désignation : Pression refoulement")
          << QStringLiteral("Emplacement : Local pompes") << QStringLiteral("Échelle d'entrée : 4 à 20 mA")
          << QStringLiteral("Échelle de sortie : 0 à 250 bar")
          << QStringLiteral("Fonction de transfert : Linéaire")
          << QStringLiteral("Tolérance (% de l'étendue) : 0.5") << QStringLiteral("Technicien : A. Roux")
          << QStringLiteral("Date de clôture : 14/03/2026 09:30 (UTC+01:00)")
          << QStringLiteral("Empreinte : 6b9443f479b86b27");
    for (const QString& line : lines) {
        QVERIFY2(HasLine(text, line), qPrintable(line + QStringLiteral("\n\n") + text));
    }
    // `absent` is searched as plain text anywhere in the document, not as whole lines, so a short
    // word such as "Page" rules out every line that contains it.
    for (const QString& words : absent) {
        QVERIFY2(!text.contains(words), qPrintable(words + QStringLiteral("\n\n") + text));
    }
    // Both signatures, each with its line to sign on and its date.
    const QString signatures = text.simplified();
    QVERIFY2(signatures.contains(QRegularExpression(QStringLiteral(
                 "Technicien : A\\. Roux Approbateur : Signature : Signature : Date : Date :"))),
             qPrintable(text));
    // pdftotext ends each page with a form feed.
    const QStringList nonBlank =
        text.split(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), Qt::SkipEmptyParts);
    // The form feed counts as white space in the pattern, so it goes with the last line break, and
    // the empty part after it is skipped. What remains last is the last printed line, which proves
    // that nothing follows the end mark.
    QCOMPARE(nonBlank.last(), QStringLiteral("Fin du rapport"));
}

// A record of several pages names itself on each with its number. Here a long procedure pushes the
// table across the page: its header comes again, and each row is printed once.
void TestCertificate::numbersTheLongRecordsPages() {
    mirelon::Record record = ElevenThereAndBack();
    // The sentence is repeated eight times so that the procedure takes up enough of the first page
    // to leave room there for only part of the table.
    record.procedure = QStringLiteral("PR-12 rév. B : ") +
                       QStringLiteral("mise sous tension trente minutes avant la vérification, purge des "
                                      "prises d'impulsion, montée puis descente sans dépassement, ")
                           .repeated(8);
    QTemporaryDir folder;
    const std::optional<QString> text = CertificateText(folder, record);
    QVERIFY2(text, "pdftotext is missing: scripts/bootstrap installs it");
    const QStringList pages = text->split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // The checks below read pages[0] and pages[1], so a shorter document has to stop the test
    // here.
    QVERIFY2(pages.size() >= 2, qPrintable(*text));
    for (int page = 0; page < pages.size(); ++page) {
        const QString heading = QStringLiteral("Certificat d'étalonnage n° 2026-0001 — PT-101 Page %1 / %2")
                                    .arg(page + 1)
                                    .arg(pages.size());
        QVERIFY2(HasLine(pages[page], heading), qPrintable(pages[page]));
    }
    const qsizetype firstRow = pages[0].indexOf(
        QRegularExpression(QStringLiteral("^\\s*0\\s+4\\s"), QRegularExpression::MultilineOption));
    // The first row on page one and the last one not yet there show, together with the next check,
    // that the page break really falls inside the table. If a change of layout moved the whole
    // table to one page, this fails rather than letting the later checks prove nothing.
    QVERIFY2(firstRow >= 0 && !HasLine(pages[0], QStringLiteral("0 ↓ 4 0 -0.25 -0.10 -0.1 -0.04")),
             qPrintable(pages[0]));
    QVERIFY2(HasLine(pages[1], QStringLiteral("0 ↓ 4 0 -0.25 -0.10 -0.1 -0.04")), qPrintable(pages[1]));
    for (const QString& page : pages.mid(0, 2)) {
        // This column title stands for the table's header: one on each of the two pages means that
        // it is repeated after the break and not doubled.
        QCOMPARE(page.count(QStringLiteral("Dérive (%)")), 1);
    }
    // Each row by its set point, its way and its applied input.
    for (const mirelon::RecordPoint& point : record.points) {
        // For 90 % on the way down the pattern is "90 ↓", white space, then "18\.4"; for 50 %
        // going up it is "50" then "12". The arrow stands between set point and input, so a rising
        // row cannot match its falling twin. The input is 4 mA plus 0.16 mA a percent.
        const QString row =
            QStringLiteral("^\\s*%1%2\\s+%3\\s")
                .arg(QString::number(point.point.percent),
                     point.point.descending ? QStringLiteral(" ↓") : QString(),
                     QRegularExpression::escape(QString::number(4 + 0.16 * point.point.percent)));
        // QString::count would count overlapping matches.
        QRegularExpressionMatchIterator matches =
            QRegularExpression(row, QRegularExpression::MultilineOption).globalMatch(*text);
        int found = 0;
        // next() is called in the loop's own step, after the body, so each match is counted before
        // the iterator moves past it.
        for (; matches.hasNext(); matches.next()) {
            ++found;
        }
        // Zero means the row was lost at the page break, two that it was printed on both sides of
        // it.
        QVERIFY2(found == 1, qPrintable(row));
    }
}

void TestCertificate::namesTheStandard_data() {
    QTest::addColumn<mirelon::RecordStatus>("status");
    QTest::addColumn<std::optional<mirelon::ReferenceStandard>>("standard");
    QTest::addColumn<QString>("expected");
    const mirelon::ReferenceStandard full{7,
                                          QStringLiteral("ET-04"),
                                          QStringLiteral("Calibrateur de process"),
                                          QStringLiteral("C-2291"),
                                          QDate(2027, 3, 1),
                                          {},
                                          {}};
    // Shows that missing parts take their punctuation with them: with neither designation nor
    // certificate the text goes from the code straight to the due date, "ET-04, échéance
    // 01/03/2027".
    mirelon::ReferenceStandard bare = full;
    bare.designation.clear();
    bare.certificate.clear();
    QTest::newRow("closed with one")
        << mirelon::RecordStatus::Closed << std::optional(full)
        << QStringLiteral("ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027");
    QTest::newRow("without designation or certificate")
        << mirelon::RecordStatus::Closed << std::optional(bare)
        << QStringLiteral("ET-04, échéance 01/03/2027");
    QTest::newRow("closed without one")
        << mirelon::RecordStatus::Closed << std::optional<mirelon::ReferenceStandard>()
        << QStringLiteral("non renseigné");
    // A draft may still be given its standard, so the text stays empty; "non renseigné" is kept
    // for a closed record, where the absence is final.
    QTest::newRow("draft without one yet")
        << mirelon::RecordStatus::Draft << std::optional<mirelon::ReferenceStandard>() << QString();
    QTest::newRow("draft with one")
        << mirelon::RecordStatus::Draft << std::optional(full)
        << QStringLiteral("ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027");
}

// A draft has no number or digest to print yet; a closed record names its standard, or says it has none.
void TestCertificate::namesTheStandard() {
    QFETCH(mirelon::RecordStatus, status);
    QFETCH(std::optional<mirelon::ReferenceStandard>, standard);
    QFETCH(QString, expected);
    mirelon::Record record = FivePoints(Kept::StandardAndConditions);
    // Only the status is changed: the record keeps the report number and digest ClosedRecord gave
    // it. A draft must therefore print neither because of its status, not because the fields are
    // empty.
    record.status = status;
    record.standard = standard;
    mirelon::SheetOutput output;
    // Checks the texts directly, without making a PDF, so this test needs none of the outside
    // tools.
    mirelon::AddRecordTexts(output, record);
    QCOMPARE(QString::fromStdU16String(output.standard), expected);
    const bool closed = status == mirelon::RecordStatus::Closed;
    QCOMPARE(QString::fromStdU16String(output.reportNumber), closed ? record.reportNumber : QString());
    QCOMPARE(QString::fromStdU16String(output.digest), closed ? kDigest.left(16) : QString());
    // These last three do not depend on the status: a draft and a closed record must give the same
    // texts.
    QCOMPARE(QString::fromStdU16String(output.technician), QStringLiteral("A. Roux"));
    QCOMPARE(QString::fromStdU16String(output.inputUnit), QStringLiteral("mA"));
    QCOMPARE(QString::fromStdU16String(output.procedure), QStringLiteral("PR-12 rév. B"));
}

// At 50 %: U% 0.0264172 shown 0.027 beside the error +0.03 (+0.025 half-way, away from zero); the
// largest U% is at 100 %, 0.0373 shown 0.038, so the TUR is 0.25 / 0.038 = 6.58, shown 6.6:1.
void TestCertificate::statesTheUncertaintyAndTheIssuer_data() {
    QTest::addColumn<mirelon::Record>("record");
    QTest::addColumn<mirelon::Laboratory>("laboratory");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("absent");
    // Shared by both rows: required where the uncertainty is calculated, and forbidden where it is
    // not, since there would be no figure for it to explain.
    const QString coverage = QStringLiteral(
        "L'incertitude élargie indiquée est l'incertitude-type composée multipliée par le facteur "
        "d'élargissement k = 2, ce qui correspond à un niveau de confiance d'environ 95 %.");
    const QStringList everyCertificate{
        "Les résultats ne se rapportent qu'à l'objet étalonné.",
        "Date d'émission : 15/03/2026 09:30 (UTC+01:00)",
        "Client : Papeterie du Val Fabricant : Fabricant A Modèle : PX-20 N° de série : SN 0042",
        "Raccordement : raccordé au SI par le certificat C-4711", "U (%)"};
    // The address is given on two lines and expected on one, joined by a comma. The guard band
    // still accepts the worst point: 0.025 % is within 0.25 - 0.027 = 0.223 %.
    QTest::newRow("guard band")
        << WorkedExample(mirelon::DecisionRule::GuardBand, u"mA")
        << mirelon::Laboratory{QStringLiteral("Laboratoire de métrologie"),
                               QStringLiteral("12 rue des Forges\n38000 Grenoble")}
        << everyCertificate +
               QStringList{"Laboratoire : Laboratoire de métrologie, 12 rue des Forges, 38000 Grenoble",
                           "50 5 12 12.004 +0.03 0.027 12.004 +0.03 0.027",
                           "TUR avant réglage : 6.6:1",
                           "TUR après réglage : 6.6:1",
                           "Règle de décision : Bande de garde (w = U) (conforme si |écart| ≤ "
                           "tolérance − U)",
                           "Verdict avant réglage : écart max +0.03 % — CONFORME",
                           coverage}
        << QStringList{"TUR inférieur", "incertitude non calculée"};
    // The standard reads in V and the instrument gives mA, so no uncertainty can be formed. The
    // reason is printed, the rows lose their U figures while the "U (%)" heading stays, and no TUR
    // appears. The empty Laboratory gives "non renseigné".
    QTest::newRow("unit mismatch")
        << WorkedExample(mirelon::DecisionRule::NonBinary, u"V") << mirelon::Laboratory{}
        << everyCertificate + QStringList{"Laboratoire : non renseigné",
                                          "incertitude non calculée : unité de l'étalon (V) différente de "
                                          "celle de l'instrument (mA)",
                                          "50 5 12 12.004 +0.03 12.004 +0.03",
                                          "Règle de décision : Non binaire"}
        << QStringList{"TUR", "0.027", coverage};
}

// Each item is looked for in the text with its line ends made spaces: a long statement wraps.
void TestCertificate::statesTheUncertaintyAndTheIssuer() {
    QFETCH(mirelon::Record, record);
    QFETCH(mirelon::Laboratory, laboratory);
    QFETCH(QStringList, held);
    QFETCH(QStringList, absent);
    QTemporaryDir folder;
    // Uses PdfText directly: the worked example has no way down, so there are no arrows whose
    // spacing CertificateText would have to even out.
    const std::optional<QString> text = PdfText(WriteCertificate(folder, record, laboratory));
    QVERIFY2(text, "pdftotext is missing: scripts/bootstrap installs it");
    const QString flat = text->simplified();
    for (const QString& item : held) {
        QVERIFY2(flat.contains(item), qPrintable(item + QStringLiteral("\n\n") + *text));
    }
    // Searched in the flattened text as well; in the raw text a forbidden statement could go
    // unnoticed because a line break splits it.
    for (const QString& item : absent) {
        QVERIFY2(!flat.contains(item), qPrintable(item + QStringLiteral("\n\n") + *text));
    }
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; without it the class's meta-object would be missing at link time.
MIRELON_TEST_MAIN(TestCertificate)
#include "tst_certificate.moc"
