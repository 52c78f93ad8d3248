// SPDX-License-Identifier: MIT
#include "uncertainty/PointUncertainty.h"

#include "number/MeasurementText.h"
#include "uncertainty/ReadingResolution.h"

#include <cmath>
#include <string_view>

namespace mirelon {

namespace {

// The sensors' signal units ("Ω", "mV") as UTF-16: well-formed UTF-8 within the basic plane.
std::u16string Utf16Of(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t trailing = lead < 0x80 ? 0 : (lead < 0xE0 ? 1 : 2);
        char32_t c = trailing == 0 ? lead : lead & (trailing == 1 ? 0x1F : 0x0F);
        for (std::size_t k = 1; k <= trailing && i + k < utf8.size(); ++k) {
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        text.push_back(static_cast<char16_t>(c));
        i += 1 + trailing;
    }
    return text;
}

std::u16string MismatchNote(std::u16string_view standardUnit, std::u16string_view instrumentUnit) {
    return u"incertitude non calculée : unité de l'étalon (" + std::u16string(standardUnit) +
           u") différente de celle de l'instrument (" + std::u16string(instrumentUnit) + u")";
}

} // namespace

UncertaintyBudget::UncertaintyBudget(const Scales& scales, const TransferFunction& transfer,
                                     const InstrumentUnits& units,
                                     const std::optional<StandardAccuracy>& standard)
    : span_(std::fabs(scales.y - scales.x)), input_(scales, transfer) {
    if (!standard) {
        return;
    }
    standard_ = *standard;
    if (!standard_.input && !standard_.output) {
        basis_ = UncertaintyBasis::NotSpecified;
        return;
    }
    const std::u16string inputUnit =
        transfer.kind == TransferKind::Sensor ? Utf16Of(TraitsOf(transfer.sensor).unit) : units.input;
    for (const auto& [function, unit] :
         {std::pair{&standard_.input, &inputUnit}, {&standard_.output, &units.output}}) {
        if (*function && (*function)->unit != *unit) {
            basis_ = UncertaintyBasis::UnitMismatch;
            note_ = MismatchNote((*function)->unit, *unit);
            return;
        }
    }
    basis_ = UncertaintyBasis::Worked;
}

std::optional<double> UncertaintyBudget::InputAtOutput(double appliedInput) const {
    if (basis_ != UncertaintyBasis::Worked) {
        return std::nullopt;
    }
    const std::optional<double> setValue = input_.SetValue(appliedInput);
    if (!setValue) {
        return std::nullopt;
    }
    if (!standard_.input) {
        return 0.0;
    }
    const double u = StandardUncertainty(*standard_.input, *setValue, standard_.coverageFactor);
    return input_.AtOutput(appliedInput, *setValue, u);
}

std::optional<PointUncertainty> UncertaintyBudget::Point(double inputAtOutput,
                                                         std::u16string_view readingText) const {
    const std::optional<double> reading = MeasurementValue(readingText);
    const std::optional<double> resolution = ReadingResolution(readingText);
    if (basis_ != UncertaintyBasis::Worked || !(span_ > 0 && std::isfinite(span_)) || !reading ||
        !resolution) {
        return std::nullopt;
    }
    PointUncertainty point;
    point.inputAtOutput = inputAtOutput;
    if (standard_.output) {
        point.output = StandardUncertainty(*standard_.output, *reading, standard_.coverageFactor);
    }
    point.resolution = ResolutionUncertainty(*resolution);
    point.combined = std::hypot(point.inputAtOutput, point.output, point.resolution);
    point.expanded = kExpandedCoverageFactor * point.combined;
    point.percentOfSpan = 100 * point.expanded / span_;
    // Scales near the doubles' end can overflow the budget; an infinite U is no uncertainty to show.
    if (!std::isfinite(point.percentOfSpan)) {
        return std::nullopt;
    }
    return point;
}

} // namespace mirelon
