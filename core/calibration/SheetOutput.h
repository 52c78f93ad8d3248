// SPDX-License-Identifier: MIT
// The calibration sheet as every output shows it, built once from the sheet: the tag, the scales,
// the tolerance, the table's header and point rows, and the verdict of each phase; the record's
// technician and report number, which the sheet does not hold, are the window's to add. The window, the
// clipboard, the CSV file and the PDF record all read it and build none of these texts themselves.
#pragma once

#include "calibration/CalibrationSheet.h"

#include <string>
#include <vector>

namespace mirelon {

using SheetRow = std::vector<SheetCell>;

inline constexpr std::u16string_view kTagCaption = u"Repère";
inline constexpr std::u16string_view kToleranceCaption = u"Tolérance (% de l'étendue)";
inline constexpr std::u16string_view kTransferCaption = u"Fonction de transfert";
inline constexpr std::u16string_view kInputScaleCaption = u"Échelle d'entrée";
inline constexpr std::u16string_view kOutputScaleCaption = u"Échelle de sortie";
inline constexpr std::u16string_view kTechnicianCaption = u"Technicien";
inline constexpr std::u16string_view kReportCaption = u"Rapport n°";
inline constexpr std::u16string_view kDigestCaption = u"Empreinte";
inline constexpr std::u16string_view kDescriptionCaption = u"Désignation";
inline constexpr std::u16string_view kLocationCaption = u"Emplacement";
inline constexpr std::u16string_view kStandardCaption = u"Étalon";
inline constexpr std::u16string_view kAmbientTemperatureCaption = u"Température ambiante (°C)";
inline constexpr std::u16string_view kHumidityCaption = u"Humidité (%)";
inline constexpr std::u16string_view kProcedureCaption = u"Procédure";
// What a certificate prints for an item not given: a standard a record was closed without, the
// laboratory, the customer, the make, the model or the serial number.
inline constexpr std::u16string_view kNotGiven = u"non renseigné";
inline constexpr std::u16string_view kNoStandard = kNotGiven;
inline constexpr std::u16string_view kCorrectsCaption = u"Corrige le relevé n°";
inline constexpr std::u16string_view kCorrectionReasonCaption = u"Motif de la correction";
inline constexpr std::u16string_view kLaboratoryCaption = u"Laboratoire";
inline constexpr std::u16string_view kCustomerCaption = u"Client";
inline constexpr std::u16string_view kManufacturerCaption = u"Fabricant";
inline constexpr std::u16string_view kModelCaption = u"Modèle";
inline constexpr std::u16string_view kSerialNumberCaption = u"N° de série";
inline constexpr std::u16string_view kTraceabilityCaption = u"Raccordement";
inline constexpr std::u16string_view kCapturedReadingsCaption = u"Relevés acquis";
inline constexpr std::u16string_view kDecisionRuleCaption = u"Règle de décision";
inline constexpr std::u16string_view kIssueDateCaption = u"Date d'émission";
inline constexpr std::u16string_view kCoverageStatement =
    u"L'incertitude élargie indiquée est l'incertitude-type composée multipliée par le facteur "
    u"d'élargissement k = 2, ce qui correspond à un niveau de confiance d'environ 95 %.";
inline constexpr std::u16string_view kItemOnlyStatement =
    u"Les résultats ne se rapportent qu'à l'objet étalonné.";
// How many of a closed record's digest's hexadecimal digits its copies print.
inline constexpr int kShownDigestDigits = 16;

// One scale's bounds as the sheet shows numbers, and "4 à 20".
struct ScaleText {
    std::u16string lower;
    std::u16string upper;
    std::u16string range;
};
ScaleText ScaleTextOf(const CalibrationSheet& sheet, double lower, double upper);
// "Entrée : 4 à 20    Sortie : 0 à 250".
std::u16string ScalesCaption(const ScaleText& input, const ScaleText& output);

// One phase's verdict; every text but the label is empty while readings are missing.
struct PhaseVerdictText {
    std::u16string label;        // "Verdict avant"
    std::u16string largestError; // "+0.60"
    std::u16string word;         // "CONFORME" or "NON CONFORME"
    std::u16string line;         // "Verdict avant réglage : écart max +0.60 % — NON CONFORME"
};
// The verdict as a table row: its label, "Écart max (%)", the largest error and the word.
SheetRow VerdictRow(const PhaseVerdictText& verdict);

// One phase's hysteresis on a round trip; every text is empty for a check one way only, or while
// a reading is missing.
struct PhaseHysteresisText {
    std::u16string label; // "Hystérésis avant"
    std::u16string value; // "0.15"
    std::u16string line;  // "Hystérésis avant réglage : écart aller-retour max 0.15 %"
};
// The hysteresis as a table row, beneath the verdicts: its label, "Écart aller-retour max (%)" and
// the value.
SheetRow HysteresisRow(const PhaseHysteresisText& hysteresis);

struct SheetOutput {
    char16_t decimalSeparator = u'.'; // of every number text below
    std::u16string tag;
    ScaleText input;
    ScaleText output;
    std::u16string tolerance; // as typed, or "Tolérance invalide": never a text that gives no tolerance
    // "Racine carrée (coupure 10 %)", "Pt100", "thermocouple K (soudure froide 20 °C)"; empty for
    // the straight line, which needs no saying.
    std::u16string transfer;
    // The columns of `header` and of each row of `points`.
    std::vector<SheetColumn> columns;
    SheetRow header;
    std::vector<SheetRow> points;
    // "Sans réglage": found within tolerance and not adjusted; the as-left phase repeats the as-found.
    bool withoutAdjustment = false;
    PhaseVerdictText before;
    PhaseVerdictText after;
    std::u16string technician;   // empty while nobody is named
    std::u16string reportNumber; // a closed record's, else empty
    std::u16string digest;       // a closed record's first kShownDigestDigits digits, else empty
    // A correction's: the report number of the record it corrects, and why; else empty.
    std::u16string corrects;
    std::u16string correctionReason;
    // The instrument's designation and location, from the records; empty for a sheet outside them.
    std::u16string description;
    std::u16string location;
    // "ET-04 Calibrateur de process, certificat C-2291, échéance 01/03/2027"; kNoStandard for a
    // closed record without one; empty while a draft names none.
    std::u16string standard;
    // As typed; empty while not given.
    std::u16string ambientTemperature;
    std::u16string humidity;
    std::u16string procedure;
    // The scales' units, from the records; empty for a sheet outside them.
    std::u16string inputUnit;
    std::u16string outputUnit;
    PhaseHysteresisText beforeHysteresis;
    PhaseHysteresisText afterHysteresis;
    // The rule the verdicts are decided under, and why no U is given where the units differ.
    DecisionRule rule = DecisionRule::Simple;
    std::u16string uncertaintyNote;
    // "TUR avant réglage : 9.3:1", with « TUR inférieur à 4:1 » after a ratio below it; empty without U.
    std::u16string beforeRatio;
    std::u16string afterRatio;
    // From the records, for a certificate: empty while not given.
    std::u16string laboratoryName;
    std::u16string laboratoryAddress;
    std::u16string customer;
    std::u16string manufacturer;
    std::u16string model;
    std::u16string serialNumber;
    std::u16string traceability;
    // Which readings were captured and from what, one line a source; none when all were typed.
    std::vector<std::u16string> capturedReadings;
    std::u16string issueDate; // this copy's, in French; empty outside the records
};

// Whether the table has the U columns: the standard specifies a function.
bool ShowsUncertainty(const SheetOutput& output);
// What every output says beneath the verdicts of the uncertainty: each phase's ratio and why no U
// is given.
std::vector<std::u16string> UncertaintyLines(const SheetOutput& output);
// Simple acceptance without any U is what every sheet meant before rules: the copies and the window
// leave it unsaid; the certificate names its rule always.
bool RuleGoesWithoutSaying(const SheetOutput& output);

// "Règle de décision : Bande de garde (w = U) (conforme si |écart| ≤ tolérance − U)".
std::u16string RuleLine(DecisionRule rule);

// The output with the as-found phase alone: its as-left columns, verdict and hysteresis left out.
SheetOutput AsFoundOnly(SheetOutput output);
inline constexpr std::u16string_view kWithoutAdjustmentLine =
    u"Sans réglage : l'instrument a été trouvé dans la tolérance et n'a pas été réglé.";

// A caption and the text it introduces.
struct CaptionedText {
    std::u16string_view caption;
    std::u16string text;
};
// The check's conditions that hold a value, in the order every output prints them: the standard,
// the ambient temperature, the humidity, the procedure.
std::vector<CaptionedText> ConditionLines(const SheetOutput& output);
// "4 à 20 mA": the scale's range and its unit, where the record gives one.
std::u16string RangeWithUnit(const ScaleText& scale, std::u16string_view unit);

SheetOutput SheetOutputOf(const CalibrationSheet& sheet);

// The cell's text with " ✗" after an error beyond the tolerance, so the mark never rests on colour.
std::u16string MarkedText(const SheetCell& cell);

} // namespace mirelon
