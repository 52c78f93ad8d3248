// SPDX-License-Identifier: MIT
#include "uncertainty/PointUncertainty.h"

#include "number/MeasurementText.h"
#include "uncertainty/ReadingResolution.h"

#include <cmath>
#include <string_view>

namespace mirelon {

namespace {

// The sensors' signal units ("Ω", "mV") as UTF-16; they lie in the basic plane.
std::u16string Utf16Of(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            text.push_back(byte);
        } else if (byte < 0xE0 && i + 1 < utf8.size()) {
            text.push_back(static_cast<char16_t>((byte & 0x1F) << 6 | (utf8[++i] & 0x3F)));
        } else if (i + 2 < utf8.size()) {
            const auto second = static_cast<char16_t>((utf8[i + 1] & 0x3F) << 6);
            text.push_back(static_cast<char16_t>((byte & 0x0F) << 12 | second | (utf8[i + 2] & 0x3F)));
            i += 2;
        }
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
                                     const std::optional<StandardSpecification>& standard)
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
    if (basis_ != UncertaintyBasis::Worked || !(span_ > 0) || !reading || !resolution) {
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
    return point;
}

} // namespace mirelon
