// SPDX-License-Identifier: MIT
#include "checkrules/ClosingCheck.h"

#include "duedates/FrenchDate.h"
#include "number/MeasurementText.h"
#include "number/NumberText.h"

#include <algorithm>

namespace mirelon {

namespace {
constexpr NumberSeparators kFrenchSeparators{u',', u' '};
constexpr DisplayFormat kPercentFormat{0, 4};

std::u16string PointText(const SetPoint& point) {
    return FormatNumber(point.percent, kPercentFormat, kFrenchSeparators) + u" %" +
           (point.descending ? u" ↓" : u"");
}

std::u16string MissingReadings(const std::vector<ClosingPoint>& points, bool ClosingPoint::*phase,
                               std::u16string_view what) {
    std::u16string list;
    for (const ClosingPoint& p : points) {
        if (!(p.*phase)) {
            list += (list.empty() ? u"" : u", ") + PointText(p.point);
        }
    }
    return list.empty() ? list : std::u16string(what) + list;
}

std::u16string ExpiredStandardSentence(const ClosingStandard& standard) {
    std::u16string sentence = u"Le certificat de l'étalon « ";
    sentence += standard.identifier;
    // Valid through its due date: the day after is the first it no longer covers.
    sentence += u" » est échu depuis le ";
    sentence += FrenchDateText(std::chrono::sys_days(standard.dueDate) + std::chrono::days(1));
    sentence += u" : choisissez un étalon valide pour clore la vérification.";
    return sentence;
}

bool IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}
} // namespace

bool AmbientTemperatureAccepted(std::u16string_view text) {
    return IsBlank(text) || MeasurementValue(text).has_value();
}

bool HumidityAccepted(std::u16string_view text) {
    const std::optional<double> humidity = MeasurementValue(text);
    return IsBlank(text) || (humidity && *humidity >= 0 && *humidity <= 100);
}

std::u16string MissingForClosing(const ClosingInputs& inputs) {
    std::vector<std::u16string> missing;
    if (!inputs.tagKnown) {
        missing.push_back(u"le repère de l'instrument");
    }
    if (!inputs.outputSpanPositive) {
        missing.push_back(u"une échelle de sortie d'étendue positive");
    } else {
        missing.push_back(MissingReadings(inputs.points, &ClosingPoint::asFound, u"les relevés avant à "));
        if (!inputs.withoutAdjustment) {
            missing.push_back(MissingReadings(inputs.points, &ClosingPoint::asLeft, u"les relevés après à "));
        }
        missing.push_back(
            MissingReadings(inputs.points, &ClosingPoint::applied, u"les entrées appliquées à "));
    }
    if (!inputs.toleranceValid) {
        missing.push_back(u"une tolérance valide");
    }
    if (IsBlank(inputs.technician)) {
        missing.push_back(u"le nom du technicien");
    }
    if (!inputs.standard) {
        missing.push_back(u"l'étalon utilisé");
    }
    if (!AmbientTemperatureAccepted(inputs.ambientTemperature)) {
        missing.push_back(u"une température ambiante en nombre");
    }
    if (!HumidityAccepted(inputs.humidity)) {
        missing.push_back(u"une humidité de 0 à 100 %");
    }
    std::u16string text;
    for (const std::u16string& item : missing) {
        if (!item.empty()) {
            text += (text.empty() ? u"Pour clore la vérification, il manque : " : u" ; ") + item;
        }
    }
    text += text.empty() ? u"" : u".";
    if (inputs.withoutAdjustment && !inputs.asFoundConforming) {
        if (!text.empty()) {
            text += u' ';
        }
        text += u"Sans réglage n'est possible que si les relevés avant réglage sont dans la tolérance.";
    }
    if (inputs.standard && inputs.standard->dueDate < inputs.closingDate) {
        if (!text.empty()) {
            text += u' ';
        }
        text += ExpiredStandardSentence(*inputs.standard);
    }
    return text;
}

} // namespace mirelon
