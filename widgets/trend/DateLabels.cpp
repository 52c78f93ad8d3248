// SPDX-License-Identifier: MIT
#include "trend/DateLabels.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

namespace mirelon {

namespace {
namespace chrono = std::chrono;

constexpr int kLabelSpacing = 6; // free pixels between neighbouring labels, as on the number rulers
// 1970-01-05 was a Monday: weekly labels fall on Mondays.
constexpr int kMondayOffset = 4;

enum class Unit { Day, Month, Year };

struct DateStep {
    Unit unit;
    long long count;
};

chrono::year_month_day CivilOf(long long day) {
    return chrono::year_month_day(chrono::sys_days(chrono::days(day)));
}

long long DayOf(chrono::year_month_day date) {
    return chrono::sys_days(date).time_since_epoch().count();
}

long long FloorDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

// The days from first to last where the step puts a label.
std::vector<long long> StepDays(DateStep step, long long first, long long last) {
    std::vector<long long> days;
    if (step.unit == Unit::Day) {
        for (long long day =
                 FloorDiv(first - kMondayOffset + step.count - 1, step.count) * step.count + kMondayOffset;
             day <= last; day += step.count) {
            days.push_back(day);
        }
        return days;
    }
    const chrono::year_month_day start = CivilOf(first);
    // Months are counted from January of year 0, so every step starts a year on its first label.
    const long long monthsPerStep = step.unit == Unit::Month ? step.count : 12 * step.count;
    const long long startMonth =
        static_cast<int>(start.year()) * 12LL + static_cast<unsigned>(start.month()) - 1;
    for (long long month = FloorDiv(startMonth, monthsPerStep) * monthsPerStep;; month += monthsPerStep) {
        const chrono::year_month_day date(
            chrono::year(static_cast<int>(FloorDiv(month, 12))),
            chrono::month(static_cast<unsigned>(month - FloorDiv(month, 12) * 12 + 1)), chrono::day(1));
        const long long day = DayOf(date);
        if (day > last) {
            return days;
        }
        if (day >= first) {
            days.push_back(day);
        }
    }
}

// The steps from the shortest; the years go on growing until one fits.
DateStep StepAt(std::size_t index) {
    static constexpr DateStep kShortSteps[] = {{Unit::Day, 1},   {Unit::Day, 2},   {Unit::Day, 7},
                                               {Unit::Month, 1}, {Unit::Month, 2}, {Unit::Month, 3},
                                               {Unit::Month, 6}};
    constexpr std::size_t kShortCount = std::size(kShortSteps);
    if (index < kShortCount) {
        return kShortSteps[index];
    }
    const std::size_t years = index - kShortCount;
    static constexpr long long kMantissas[] = {1, 2, 5};
    long long power = 1;
    for (std::size_t i = 0; i < years / 3; ++i) {
        power *= 10;
    }
    return {Unit::Year, kMantissas[years % 3] * power};
}

AxisLabel MakeLabel(const TChartAxis& axis, long long day, const TextWidth& width, int leftLimit,
                    int rightLimit) {
    const double value = static_cast<double>(day);
    AxisLabel label{value, axis.CalcPosValue(value), 0, 0, DateText(value)};
    label.width = width(label.text);
    label.left = std::max(leftLimit, std::min(label.position - label.width / 2, rightLimit - label.width));
    return label;
}

bool Overlap(const std::vector<AxisLabel>& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i - 1].left + labels[i - 1].width + kLabelSpacing > labels[i].left) {
            return true;
        }
    }
    return false;
}

void AppendTwoDigits(std::u16string& text, unsigned value) {
    text += static_cast<char16_t>(u'0' + value / 10);
    text += static_cast<char16_t>(u'0' + value % 10);
}
} // namespace

std::u16string DateText(double day) {
    const chrono::year_month_day date = CivilOf(static_cast<long long>(std::floor(day)));
    std::u16string text;
    AppendTwoDigits(text, static_cast<unsigned>(date.day()));
    text += u'/';
    AppendTwoDigits(text, static_cast<unsigned>(date.month()));
    text += u'/';
    const std::string year = std::to_string(static_cast<int>(date.year()));
    text.append(4 - std::min<std::size_t>(4, year.size()), u'0');
    text.append(year.begin(), year.end());
    return text;
}

std::vector<AxisLabel> LayoutDateLabels(const TChartAxis& axis, const TextWidth& width, int leftLimit,
                                        int rightLimit) {
    const long long first = static_cast<long long>(std::ceil(axis.Minimum()));
    const long long last = static_cast<long long>(std::floor(axis.Maximum()));
    std::vector<AxisLabel> labels;
    for (std::size_t index = 0;; ++index) {
        const std::vector<long long> days = StepDays(StepAt(index), first, last);
        if (days.empty()) {
            const double middle = (axis.Minimum() + axis.Maximum()) / 2;
            return {
                MakeLabel(axis, static_cast<long long>(std::floor(middle)), width, leftLimit, rightLimit)};
        }
        labels.clear();
        for (const long long day : days) {
            labels.push_back(MakeLabel(axis, day, width, leftLimit, rightLimit));
        }
        if (!Overlap(labels)) {
            return labels;
        }
    }
}

} // namespace mirelon
