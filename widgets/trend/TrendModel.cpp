// SPDX-License-Identifier: MIT
#include "trend/TrendModel.h"

#include "calibration/ShownErrorText.h"
#include "trend/DateLabels.h"

#include <algorithm>
#include <cmath>

namespace mirelon {

namespace {
// Turns a list of records into axis ranges, pixel positions, band stretches and the point to show.
// SetRecords sorts the records and sets the value ranges, while SetPlot sets the pixel ranges;
// either can change without the other, but PixelOf, Band and HitTest need both to be current. A
// TrendPoint is an index into the sorted list, so a point taken before SetRecords may mean another
// record afterwards.
constexpr double kDatePaddingShare = 0.05;   // of the dates' span, on each side
constexpr double kSmallestDatePadding = 1.0; // a day, so one record stands between two dated labels
constexpr double kErrorPaddingShare = 0.1;   // of the errors' span, above and below
constexpr double kEmptyErrorSpan = 1.0;      // when every error and the tolerance are 0

void SetBounds(TChartAxis& axis, double minimum, double maximum) {
    axis.SetSettings({.automatic = false,
                      .automaticMinimum = false,
                      .automaticMaximum = false,
                      .minimum = minimum,
                      .maximum = maximum});
}

std::u16string PhaseText(TrendPhase phase) {
    return phase == TrendPhase::AsFound ? u"avant réglage" : u"après réglage";
}
} // namespace

// DateText drops the time of day, so two records of one day are told apart by their report
// numbers.
std::u16string TrendReadoutText(const TrendRecord& record, TrendPhase phase, NumberSeparators separators) {
    const double error = phase == TrendPhase::AsFound ? record.asFound : record.asLeft;
    return record.reportNumber + u" \u2014 " + DateText(record.day) + u" \u2014 " + PhaseText(phase) +
           u" : " + ShownErrorText(error, separators) + u" %";
}

TrendModel::TrendModel()
    : dates_(TChartAxis::Orientation::Horizontal, false), errors_(TChartAxis::Orientation::Vertical, false) {}

void TrendModel::SetRecords(std::vector<TrendRecord> records) {
    records_ = std::move(records);
    // Stable, so records with the same day and time keep the order they were given in. The first
    // and last dates below, Band and Step all rely on the sorting.
    std::stable_sort(records_.begin(), records_.end(),
                     [](const TrendRecord& a, const TrendRecord& b) { return a.day < b.day; });
    if (records_.empty()) {
        SetBounds(dates_, 0.0, 1.0);
        SetBounds(errors_, -kEmptyErrorSpan / 2, kEmptyErrorSpan / 2);
        return;
    }
    const double firstDay = records_.front().day;
    const double lastDay = records_.back().day;
    // Dates 100 days apart get 5 days on each side; 10 days apart would get half a day, so the
    // minimum of 1 applies. A single record gets a range of two days, never an empty one.
    const double datePadding = std::max(kSmallestDatePadding, (lastDay - firstDay) * kDatePaddingShare);
    SetBounds(dates_, firstDay - datePadding, lastDay + datePadding);
    // 0 and both edges of the band always in range.
    double low = 0.0;
    double high = 0.0;
    for (const TrendRecord& record : records_) {
        low = std::min({low, -record.tolerance, record.asFound, record.asLeft});
        high = std::max({high, record.tolerance, record.asFound, record.asLeft});
    }
    const double span = high - low;
    // With tolerance 0.5 and errors 0.8 and 0.1, low is -0.5 and high 0.8, so the padding is 0.13
    // and the range -0.63 to 0.93. When all are 0 the range is -0.5 to 0.5, as for no records.
    const double errorPadding = span > 0.0 ? span * kErrorPaddingShare : kEmptyErrorSpan / 2;
    SetBounds(errors_, low - errorPadding, high + errorPadding);
}

void TrendModel::SetPlot(const PlotArea& plot) {
    plot_ = plot;
    dates_.SetPixelSpan(plot.left, plot.right);
    errors_.SetPixelSpan(plot.top, plot.bottom);
}

// An index beyond the records throws std::out_of_range, here and in PixelOf.
double TrendModel::Error(TrendPoint point) const {
    const TrendRecord& record = records_.at(point.record);
    return point.phase == TrendPhase::AsFound ? record.asFound : record.asLeft;
}

PixelPoint TrendModel::PixelOf(TrendPoint point) const {
    return {dates_.CalcPosValue(records_.at(point.record).day), errors_.CalcPosValue(Error(point))};
}

std::vector<BandSpan> TrendModel::Band() const {
    std::vector<BandSpan> band;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const double tolerance = records_[i].tolerance;
        // The first stretch starts at the plot's left edge and the last runs to its right edge, so
        // the band has no open ends.
        const int left = i == 0 ? plot_.left : dates_.CalcPosValue(records_[i].day);
        const int right =
            i + 1 == records_.size() ? plot_.right : dates_.CalcPosValue(records_[i + 1].day) - 1;
        // A stretch stops one pixel before the next record. With records at pixels 100, 180 and
        // 180 in a plot from 50 to 300, the stretches are 50 to 179 and 180 to 300; the middle
        // one, 180 to 179, is dropped and the later tolerance holds.
        if (right >= left) {
            band.push_back({left, right, errors_.CalcPosValue(tolerance), errors_.CalcPosValue(-tolerance)});
        }
    }
    return band;
}

std::optional<TrendPoint> TrendModel::HitTest(int x, int y, int radius) const {
    std::optional<TrendPoint> nearest;
    long long nearestDistance = static_cast<long long>(radius) * radius;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // After adjustment first: its square is drawn over the disc when both stand on one pixel.
        for (const TrendPhase phase : {TrendPhase::AsLeft, TrendPhase::AsFound}) {
            const PixelPoint pixel = PixelOf({i, phase});
            const long long dx = pixel.x - x;
            const long long dy = pixel.y - y;
            const long long distance = dx * dx + dy * dy;
            // The radius itself counts: for 8 the limit is 64, so a point 8 across is hit and one
            // 6 across and 6 down, at 72, is not. After a first hit only a smaller distance
            // replaces it, so a tie keeps the earlier record.
            if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
                nearest = TrendPoint{i, phase};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

std::optional<TrendPoint> TrendModel::Step(const std::optional<TrendPoint>& from, TrendStep step) const {
    // Returned before the subtraction below, which would wrap round for a size of 0.
    if (records_.empty()) {
        return std::nullopt;
    }
    const std::size_t last = records_.size() - 1;
    if (!from) {
        return TrendPoint{last, TrendPhase::AsLeft};
    }
    TrendPoint to = *from;
    switch (step) {
    case TrendStep::Previous:
        // The ends hold rather than wrap, and the unsigned index must not go below 0. The phase is
        // kept while moving between records.
        to.record = to.record == 0 ? 0 : to.record - 1;
        break;
    case TrendStep::Next:
        to.record = std::min(last, to.record + 1);
        break;
    case TrendStep::First:
        to.record = 0;
        break;
    case TrendStep::Last:
        to.record = last;
        break;
    case TrendStep::OtherPhase:
        to.phase = to.phase == TrendPhase::AsFound ? TrendPhase::AsLeft : TrendPhase::AsFound;
        break;
    }
    return to;
}

} // namespace mirelon
