// SPDX-License-Identifier: MIT
// The arithmetic of the two scales. Sums and products are formed in the 80-bit extended type and
// rounded to double exactly where the results are named, so results match to the last bit.
#pragma once

namespace mirelon {

inline constexpr double kScaleGap = 0.001;

double ForwardConversion(double a, double b, double x, double y, double v);
double BackwardConversion(double a, double b, double x, double r, double v);
double FinalValue(long double offset, double r);
double OutputSpan(double x, double y);
double LowerLimitAbove(double minimum); // minimum + kScaleGap
double UpperLimitBelow(double maximum); // maximum - kScaleGap
int ResolutionSteps(int itemIndex);
// A scale bound as the slider's 32-bit range end, rounded to nearest. Bounds beyond half the float
// range are held there, so that neither end nor the span between them overflows to infinity.
float SliderBound(double bound);

} // namespace mirelon
