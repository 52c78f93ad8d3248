// SPDX-License-Identifier: MIT
#include "chart/ChartLayout.h"

namespace mirelon {

PlotArea ComputePlotArea(int width, int height, int labelHeight) {
    const int rulerRoom = labelHeight + kLabelGap + kMajorTickOut;
    return {width * kMarginLeftPercent / 100, height * kMarginTopPercent / 100 + rulerRoom,
            width - 1 - width * kMarginRightPercent / 100,
            height - 1 - height * kMarginBottomPercent / 100 - rulerRoom};
}

} // namespace mirelon
