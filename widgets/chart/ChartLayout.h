// SPDX-License-Identifier: MIT
// The place of the plot area within the chart and the sizes of the rulers drawn around it.
#pragma once

namespace mirelon {

inline constexpr int kMarginLeftPercent = 3;
inline constexpr int kMarginRightPercent = 3;
inline constexpr int kMarginTopPercent = 4;
inline constexpr int kMarginBottomPercent = 4;

inline constexpr int kMajorTickOut = 10;
inline constexpr int kMajorTickIn = 30;
inline constexpr int kMinorTickCount = 5;
inline constexpr int kMinorTickLength = 5;
inline constexpr int kLabelGap = 2; // between a label and the outer end of its tick

// Edges in pixels, all inclusive: the rulers lie on the top and bottom rows.
struct PlotArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Keeps room above and below the plot area for the outer ticks and a row of labels.
PlotArea ComputePlotArea(int width, int height, int labelHeight);

} // namespace mirelon
