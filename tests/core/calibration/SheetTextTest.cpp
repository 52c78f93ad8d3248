// SPDX-License-Identifier: MIT
#include "calibration/SheetText.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr Scales kMilliampToBar{4, 20, 0, 250};

CalibrationSheet FilledSheet(NumberSeparators separators, const std::u16string& tag) {
    CalibrationSheet sheet(kMilliampToBar, separators);
    sheet.SetTag(tag);
    const std::u16string d(1, separators.decimal);
    const std::vector<std::u16string> before{u"0" + d + u"3", u"62", u"126", u"187" + d + u"5",
                                             u"251" + d + u"5"};
    for (std::size_t row = 0; row < before.size(); ++row) {
        sheet.SetCellText(row, SheetColumn::ReadingBefore, before[row]);
    }
    sheet.SetCellText(0, SheetColumn::ReadingAfter, u"0");
    return sheet;
}

TEST(SheetTextTest, CsvBytesWithDecimalPoint) {
    const std::string expected = "\xEF\xBB\xBF"
                                 "Rep\xC3\xA8re,PT-101\r\n"
                                 "Date,2026-12-16T06:30:00\r\n"
                                 "\xC3\x89"
                                 "chelle d'entr\xC3\xA9"
                                 "e,4,20\r\n"
                                 "\xC3\x89"
                                 "chelle de sortie,0,250\r\n"
                                 "Tol\xC3\xA9rance (% de l'\xC3\xA9tendue),0.5\r\n"
                                 "\r\n"
                                 "%,Entr\xC3\xA9"
                                 "e appliqu\xC3\xA9"
                                 "e,Sortie attendue,Relev\xC3\xA9 avant,"
                                 "\xC3\x89"
                                 "cart avant (%),D\xC3\xA9rive (%),Relev\xC3\xA9 apr\xC3\xA8s,\xC3\x89"
                                 "cart apr\xC3\xA8s (%)\r\n"
                                 "0,4,0,0.3,+0.12,,0,0.00\r\n"
                                 "25,8,62.5,62,-0.20,,,\r\n"
                                 "50,12,125,126,+0.40,,,\r\n"
                                 "75,16,187.5,187.5,0.00,,,\r\n"
                                 "100,20,250,251.5,+0.60,,,\r\n"
                                 "\r\n"
                                 "Verdict avant,\xC3\x89"
                                 "cart max (%),+0.60,NON CONFORME\r\n"
                                 "Verdict apr\xC3\xA8s,\xC3\x89"
                                 "cart max (%),,\r\n";
    EXPECT_EQ(CsvBytes(SheetOutputOf(FilledSheet({u'.', u','}, u"PT-101")), u"2026-12-16T06:30:00"),
              expected);
}

// A record's technician and report number follow the date; a draft has no number to give.
TEST(SheetTextTest, CsvNamesTheTechnicianAndTheReport) {
    SheetOutput output = SheetOutputOf(FilledSheet({u'.', u','}, u"PT-101"));
    output.technician = u"A. Roux";
    const std::string draft = CsvBytes(output, u"2026-12-16T06:30:00");
    EXPECT_NE(draft.find("Date,2026-12-16T06:30:00\r\nTechnicien,A. Roux\r\n\xC3\x89"
                         "chelle d'entr"),
              std::string::npos)
        << draft;
    EXPECT_EQ(draft.find("Rapport"), std::string::npos) << draft;
    output.reportNumber = u"2026-0001";
    const std::string closed = CsvBytes(output, u"2026-12-16T06:30:00");
    EXPECT_NE(closed.find("Technicien,A. Roux\r\nRapport n\xC2\xB0,2026-0001\r\n"), std::string::npos)
        << closed;
}

TEST(SheetTextTest, CsvWithDecimalCommaSeparatesBySemicolon) {
    const std::string csv =
        CsvBytes(SheetOutputOf(FilledSheet({u',', u' '}, u"PT-101")), u"2026-12-16T06:30:00");
    EXPECT_NE(csv.find("Tol\xC3\xA9rance (% de l'\xC3\xA9tendue);0,5\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n25;8;62,5;62;-0,20;;;\r\n"), std::string::npos);
    EXPECT_NE(csv.find("Verdict avant;\xC3\x89"
                       "cart max (%);+0,60;NON CONFORME\r\n"),
              std::string::npos);
}

// A reading typed with the other decimal separator is written as every other number of the file:
// never quoted as a text with a comma in it, never read as two cells.
TEST(SheetTextTest, CsvWritesTypedNumbersWithTheFilesDecimalSeparator) {
    CalibrationSheet point = FilledSheet({u'.', u','}, u"PT-101");
    point.SetCellText(1, SheetColumn::ReadingBefore, u"62,4");
    point.SetCellText(1, SheetColumn::Applied, u"8,01");
    point.SetToleranceText(u"0,5");
    SheetOutput output = SheetOutputOf(point);
    output.ambientTemperature = u"21,5";
    const std::string dotted = CsvBytes(output, u"2026-12-16T06:30:00");
    EXPECT_NE(dotted.find("\r\n25,8.01,62.6563,62.4,-0.10,,,\r\n"), std::string::npos) << dotted;
    EXPECT_NE(dotted.find("(% de l'\xC3\xA9tendue),0.5\r\n"), std::string::npos);
    EXPECT_NE(dotted.find(" (\xC2\xB0"
                          "C),21.5\r\n"),
              std::string::npos);
    EXPECT_EQ(dotted.find('"'), std::string::npos);

    CalibrationSheet comma = FilledSheet({u',', u' '}, u"PT-101");
    comma.SetCellText(1, SheetColumn::ReadingBefore, u"62.4");
    const std::string semicolons = CsvBytes(SheetOutputOf(comma), u"2026-12-16T06:30:00");
    EXPECT_NE(semicolons.find("\r\n25;8;62,5;62,4;-0,04;;;\r\n"), std::string::npos) << semicolons;
}

// The straight line goes without saying; any other function is named after the tolerance.
TEST(SheetTextTest, CsvNamesATransferFunctionOtherThanTheLine) {
    CalibrationSheet sheet = FilledSheet({u'.', u','}, u"TT-2");
    sheet.SetTransfer({.kind = TransferKind::Sensor, .sensor = SensorType::K, .coldJunction = 22.5});
    std::string csv = CsvBytes(SheetOutputOf(sheet), u"2026-12-16T06:30:00");
    EXPECT_NE(
        csv.find("(% de l'\xC3\xA9tendue),0.5\r\nFonction de transfert,thermocouple K (soudure froide 22.5 "
                 "\xC2\xB0"
                 "C)\r\n\r\n"),
        std::string::npos);
    sheet.SetTransfer({.kind = TransferKind::SquareRoot, .cutoffPercent = 10});
    csv = CsvBytes(SheetOutputOf(sheet), u"2026-12-16T06:30:00");
    EXPECT_NE(csv.find("\r\nFonction de transfert,Racine carr\xC3\xA9"
                       "e (coupure 10 %)\r\n"),
              std::string::npos);
}

// A tolerance that holds no number is never written as if it held, and nothing is judged.
TEST(SheetTextTest, CsvOfAnInvalidToleranceSaysSoAndGivesNoVerdict) {
    CalibrationSheet sheet = FilledSheet({u'.', u','}, u"PT-101");
    sheet.SetToleranceText(u"0.5%");
    const std::string csv = CsvBytes(SheetOutputOf(sheet), u"2026-12-16T06:30:00");
    EXPECT_NE(csv.find("\r\nTol\xC3\xA9rance (% de l'\xC3\xA9tendue),Tol\xC3\xA9rance invalide\r\n"),
              std::string::npos);
    EXPECT_EQ(csv.find("0.5%"), std::string::npos);
    EXPECT_NE(csv.find("\r\n100,20,250,251.5,+0.60,,,\r\n"), std::string::npos); // the error, unmarked
    EXPECT_NE(csv.find("\r\nVerdict avant,\xC3\x89"
                       "cart max (%),,\r\n"),
              std::string::npos);
}

struct TagCase {
    const char* name;
    std::u16string tag;
    std::string csvLine;
};

class CsvTagTest : public ::testing::TestWithParam<TagCase> {};

// A tag is free text: it is quoted where it would split its cell, and never runs as a formula.
TEST_P(CsvTagTest, TagStaysOneHarmlessCell) {
    const std::string csv =
        CsvBytes(SheetOutputOf(FilledSheet({u'.', u','}, GetParam().tag)), u"2026-12-16T06:30:00");
    EXPECT_EQ(csv.substr(3, csv.find("\r\nDate") - 3), GetParam().csvLine);
}

INSTANTIATE_TEST_SUITE_P(Tags, CsvTagTest,
                         ::testing::Values(TagCase{"plain", u"FT-7", "Rep\xC3\xA8re,FT-7"},
                                           TagCase{"separator", u"PT,101", "Rep\xC3\xA8re,\"PT,101\""},
                                           TagCase{"quote", u"PT \"A\"", "Rep\xC3\xA8re,\"PT \"\"A\"\"\""},
                                           TagCase{"lineBreak", u"PT\n101", "Rep\xC3\xA8re,\"PT\n101\""},
                                           TagCase{"formula", u"=HYPERLINK(\"x\")",
                                                   "Rep\xC3\xA8re,\"'=HYPERLINK(\"\"x\"\")\""},
                                           TagCase{"atSign", u"@SUM(A1)", "Rep\xC3\xA8re,'@SUM(A1)"},
                                           TagCase{"minusFormula", u"-2+3", "Rep\xC3\xA8re,'-2+3"},
                                           TagCase{"empty", u"", "Rep\xC3\xA8re,"}),
                         CaseName());

TEST(SheetTextTest, TabSeparatedTableWithVerdicts) {
    CalibrationSheet sheet = FilledSheet({u'.', u','}, u"PT-101");
    sheet.SetCellText(1, SheetColumn::ReadingAfter, u"62\t5\n");
    const std::u16string text = TabSeparatedText(SheetOutputOf(sheet));
    EXPECT_EQ(text.substr(0, text.find(u'\n')), u"%\tEntrée appliquée\tSortie attendue\tRelevé avant\tÉcart "
                                                u"avant (%)\tDérive (%)\tRelevé après\tÉcart après (%)");
    EXPECT_NE(text.find(u"\n25\t8\t62.5\t62\t-0.20\t\t62 5 \tinvalide\n"), std::u16string::npos);
    EXPECT_NE(
        text.find(u"\nVerdict avant\tÉcart max (%)\t+0.60\tNON CONFORME\nVerdict après\tÉcart max (%)\t\t\n"),
        std::u16string::npos);
}

// Five points there and back, 0 to 100 % then 75 % down to 0 %, read before and after adjustment.
CalibrationSheet RoundTripSheet() {
    CalibrationSheet sheet(kMilliampToBar, {u'.', u','});
    sheet.SetTag(u"PT-101");
    sheet.SetPoints(CheckPoints::Five, true);
    const std::vector<std::u16string> before{u"0.3",    u"62",    u"126",   u"187.5", u"251.5",
                                             u"187.75", u"126.5", u"62.25", u"0.5"};
    const std::vector<std::u16string> after{u"0.1",   u"62.6",  u"124.9", u"187.25", u"250.2",
                                            u"187.5", u"125.1", u"62.5",  u"0"};
    for (std::size_t row = 0; row < before.size(); ++row) {
        sheet.SetCellText(row, SheetColumn::ReadingBefore, before[row]);
        sheet.SetCellText(row, SheetColumn::ReadingAfter, after[row]);
    }
    return sheet;
}

// What the records add to a sheet's output, as the window's record gives it.
SheetOutput WithRecordTexts(SheetOutput output) {
    output.description = u"Pression refoulement";
    output.location = u"Local pompes";
    output.technician = u"A. Roux";
    output.reportNumber = u"2026-0001";
    output.standard = u"ET-04 Calibrateur de process, certificat C-2291, échéance 2027-03-01";
    output.ambientTemperature = u"21,5";
    output.humidity = u"45";
    output.procedure = u"PR-12 rév. B";
    output.inputUnit = u"mA";
    output.outputUnit = u"bar";
    return output;
}

// Before: the way down reads +0.10 at 75 % against 0.00 up, +0.20 at 50 % against +0.40 (the
// largest gap), -0.10 at 25 % against -0.20 and +0.20 at 0 % against +0.12. After: 0.00 at 75 %
// against -0.10 is the largest.
TEST(SheetTextTest, CsvPrintsTheRecordsLinesAndTheHysteresis) {
    const std::string expected = "\xEF\xBB\xBF"
                                 "Rep\xC3\xA8re,PT-101\r\n"
                                 "D\xC3\xA9signation,Pression refoulement\r\n"
                                 "Emplacement,Local pompes\r\n"
                                 "Date,2026-03-14T09:30:00+01:00\r\n"
                                 "Technicien,A. Roux\r\n"
                                 "Rapport n\xC2\xB0,2026-0001\r\n"
                                 "\xC3\x89"
                                 "chelle d'entr\xC3\xA9"
                                 "e,4,20,mA\r\n"
                                 "\xC3\x89"
                                 "chelle de sortie,0,250,bar\r\n"
                                 "Tol\xC3\xA9rance (% de l'\xC3\xA9tendue),0.5\r\n"
                                 "\xC3\x89"
                                 "talon,\"ET-04 Calibrateur de process, certificat C-2291, \xC3\xA9"
                                 "ch\xC3\xA9"
                                 "ance 2027-03-01\"\r\n"
                                 "Temp\xC3\xA9rature ambiante (\xC2\xB0"
                                 "C),21.5\r\n"
                                 "Humidit\xC3\xA9 (%),45\r\n"
                                 "Proc\xC3\xA9"
                                 "dure,PR-12 r\xC3\xA9v. B\r\n"
                                 "\r\n";
    const std::string csv =
        CsvBytes(WithRecordTexts(SheetOutputOf(RoundTripSheet())), u"2026-03-14T09:30:00+01:00");
    EXPECT_EQ(csv.substr(0, expected.size()), expected) << csv;
    const std::string tail = "Verdict avant,\xC3\x89"
                             "cart max (%),+0.60,NON CONFORME\r\n"
                             "Verdict apr\xC3\xA8s,\xC3\x89"
                             "cart max (%),-0.10,CONFORME\r\n"
                             "Hyst\xC3\xA9r\xC3\xA9sis avant,\xC3\x89"
                             "cart aller-retour max (%),0.20\r\n"
                             "Hyst\xC3\xA9r\xC3\xA9sis apr\xC3\xA8s,\xC3\x89"
                             "cart aller-retour max (%),0.10\r\n";
    ASSERT_GE(csv.size(), tail.size());
    EXPECT_EQ(csv.substr(csv.size() - tail.size()), tail) << csv;
}

TEST(SheetTextTest, ClipboardPrintsTheHysteresisThenTheConditionsThatHoldAValue) {
    SheetOutput output = WithRecordTexts(SheetOutputOf(RoundTripSheet()));
    output.humidity.clear();
    const std::u16string text = TabSeparatedText(output);
    const std::u16string tail =
        u"Verdict après\tÉcart max (%)\t-0.10\tCONFORME\n"
        u"Hystérésis avant\tÉcart aller-retour max (%)\t0.20\n"
        u"Hystérésis après\tÉcart aller-retour max (%)\t0.10\n"
        u"Étalon\tET-04 Calibrateur de process, certificat C-2291, échéance 2027-03-01\n"
        u"Température ambiante (°C)\t21,5\n"
        u"Procédure\tPR-12 rév. B\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find(u"Humidité"), std::u16string::npos);
}

// The hysteresis needs a round trip with every reading of a phase that is checked both ways.
TEST(SheetTextTest, HysteresisOnlyWhereAPhaseCanGiveIt) {
    CalibrationSheet sheet = RoundTripSheet();
    sheet.SetCellText(6, SheetColumn::ReadingAfter, u"");
    SheetOutput output = SheetOutputOf(sheet);
    EXPECT_EQ(output.beforeHysteresis.line, u"Hystérésis avant réglage : écart aller-retour max 0.20 %");
    EXPECT_EQ(output.afterHysteresis.line, u"");
    EXPECT_EQ(TabSeparatedText(output).find(u"Hystérésis après"), std::u16string::npos);
    sheet.SetPoints(CheckPoints::Five, false);
    output = SheetOutputOf(sheet);
    EXPECT_EQ(output.beforeHysteresis.line, u"");
    EXPECT_EQ(CsvBytes(output, u"2026-03-14").find("Hyst"), std::string::npos);
    // A decimal comma is the sheet's own.
    CalibrationSheet comma(kMilliampToBar, {u',', u' '});
    comma.SetPoints(CheckPoints::Five, true);
    comma.SetCellText(0, SheetColumn::ReadingBefore, u"0,3");
    for (std::size_t row = 1; row < comma.RowCount(); ++row) {
        comma.SetCellText(row, SheetColumn::ReadingBefore, row + 1 == comma.RowCount() ? u"0" : u"1000");
    }
    EXPECT_EQ(SheetOutputOf(comma).beforeHysteresis.value, u"0,12");
}

struct FileNameCase {
    const char* name;
    std::u16string tag;
    std::u16string fileName;
};

class SuggestedFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SuggestedFileNameTest, KeepsOnlySafeCharacters) {
    EXPECT_EQ(SuggestedFileName(GetParam().tag, u"csv"), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, SuggestedFileNameTest,
    ::testing::Values(FileNameCase{"plain", u"PT-101", u"PT-101.csv"},
                      FileNameCase{"parentFolder", u"../../etc/passwd", u"etcpasswd.csv"},
                      FileNameCase{"onlyDots", u"..", u"etalonnage.csv"},
                      FileNameCase{"empty", u"", u"etalonnage.csv"},
                      FileNameCase{"accentsAndSpaces", u"Débit FT 12", u"DbitFT12.csv"},
                      FileNameCase{"shellCharacters", u"a;rm -rf $HOME`", u"arm-rfHOME.csv"},
                      // Cut to the 255 bytes of a file name, the extension kept.
                      FileNameCase{"longTag", std::u16string(300, u'A'), std::u16string(251, u'A') + u".csv"},
                      FileNameCase{"longTagAmongDroppedCharacters", u"é" + std::u16string(260, u'7') + u"é",
                                   std::u16string(251, u'7') + u".csv"}),
    CaseName());

} // namespace

// The copies carry what the certificate prints: each U beside its error, the ratios, the rule and
// the instrument's identity. The worked example: 0-10 bar on 4-20 mA, 0.25 %, "12.004" at 50 %.
TEST(SheetTextTest, CopiesCarryTheUncertaintyTheRatioAndTheRule) {
    CalibrationSheet sheet({0, 10, 4, 20}, {u'.', u','});
    sheet.SetUnits(u"bar", u"mA");
    sheet.SetToleranceText(u"0.25");
    sheet.SetUncertainty(
        StandardAccuracy{StandardFunction{0.02, 0.001, u"bar"}, StandardFunction{0.01, 0.0015, u"mA"}, 2.0},
        DecisionRule::GuardBand);
    const std::u16string readings[] = {u"4.000", u"8.000", u"12.004", u"16.000", u"20.000"};
    for (std::size_t row = 0; row < 5; ++row) {
        sheet.SetCellText(row, SheetColumn::ReadingBefore, readings[row]);
    }
    SheetOutput output = SheetOutputOf(sheet);
    output.serialNumber = u"SN 0042";
    const std::u16string clipboard = TabSeparatedText(output);
    for (const std::u16string_view line :
         {std::u16string_view(
              u"%\tEntrée appliquée (bar)\tSortie attendue (mA)\tRelevé avant (mA)\t"
              u"Écart avant (%)\tU (%)\tDérive (%)\tRelevé après (mA)\tÉcart après (%)\tU (%)\n"),
          std::u16string_view(u"50\t5\t12\t12.004\t+0.03\t0.027\t\t\t\t\n"),
          std::u16string_view(u"TUR avant réglage : 6.6:1\n"),
          std::u16string_view(
              u"Règle de décision : Bande de garde (w = U) (conforme si |écart| ≤ tolérance − U)\n"),
          std::u16string_view(u"N° de série\tSN 0042\n")}) {
        EXPECT_NE(clipboard.find(line), std::u16string::npos) << ToUtf8(std::u16string(line));
    }
    const std::string csv = CsvBytes(output, u"2026-12-16T06:30:00");
    EXPECT_NE(csv.find("50,5,12,12.004,+0.03,0.027,,,,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("TUR avant réglage : 6.6:1\r\n"), std::string::npos) << csv;
}
