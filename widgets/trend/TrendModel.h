// SPDX-License-Identifier: MIT
// The arithmetic of the trend chart, without Qt: an instrument's closed records over time, their
// largest errors before and after adjustment, the tolerance band, the rulers that map dates and
// errors to pixels, the point nearest a pointer and the point the keys step to.
#pragma once

#include "chart/ChartAxis.h"
#include "chart/ChartLayout.h"
#include "number/NumberText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mirelon {

enum class TrendPhase { AsFound, AsLeft };

struct TrendRecord {
    std::u16string reportNumber;
    double day = 0.0;     // from 1970-01-01, the fraction being the time of day
    double asFound = 0.0; // the largest errors, in percent of span
    double asLeft = 0.0;
    double tolerance = 0.0; // in percent of span
};

struct TrendPoint {
    std::size_t record = 0; // in the order of the dates
    TrendPhase phase = TrendPhase::AsFound;

    bool operator==(const TrendPoint&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A stretch of the band: the tolerance of one record from its date until the next record's.
struct BandSpan {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

enum class TrendStep { Previous, Next, First, Last, OtherPhase };

// "2026-0003 — 16/12/2026 — après réglage : +0.12 %".
std::u16string TrendReadoutText(const TrendRecord& record, TrendPhase phase, NumberSeparators separators);

class TrendModel {
public:
    TrendModel();

    // Sorts the records by date and ranges the rulers on them.
    void SetRecords(std::vector<TrendRecord> records);
    const std::vector<TrendRecord>& Records() const { return records_; }
    bool Empty() const { return records_.empty(); }

    // Lays the rulers on the plot's edges.
    void SetPlot(const PlotArea& plot);
    const PlotArea& Plot() const { return plot_; }
    const TChartAxis& DateAxis() const { return dates_; }
    const TChartAxis& ErrorAxis() const { return errors_; }

    double Error(TrendPoint point) const;
    PixelPoint PixelOf(TrendPoint point) const;
    std::vector<BandSpan> Band() const;

    // The point nearest the pixel within the radius, none when no point is that close.
    std::optional<TrendPoint> HitTest(int x, int y, int radius) const;
    // From the point shown, or from none: the newest record after adjustment for any step.
    std::optional<TrendPoint> Step(const std::optional<TrendPoint>& from, TrendStep step) const;

private:
    std::vector<TrendRecord> records_;
    PlotArea plot_;
    TChartAxis dates_;
    TChartAxis errors_;
};

} // namespace mirelon
