// SPDX-License-Identifier: MIT
#include "conversion/ScaleConverter.h"
#include "StoredScaleFields.h"
#include "number/Exception.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace mirelon;

namespace {

// Runs a real ScaleConverter, which maps the input scale A to B onto the output scale X to Y,
// against fakes for the slider, the chart and the focus. A test types into a field or moves the
// slider, the bound handlers pass the change on to limits, slider range, chart and results, and
// the test reads the effects back from the fields and the fakes. The fixture binds the handlers
// before it starts the converter, so tests begin with both scales at 0 to 100. Fields, fakes and
// converter are new for each test.
class FakeSlider : public SliderPort {
public:
    float Value() const override { return value; }
    void SetValueFrom(float v) override { from = v; }
    void SetValueTo(float v) override { to = v; }
    void SetDigitalTo(int steps) override { digitalTo = steps; }

    float value = 0.0f;
    float from = 0.0f;
    float to = 100.0f;
    int digitalTo = 1000;
};

// Records every call; a test may make an axis refuse its bound as the real chart can.
class FakeChart : public ChartPort {
public:
    void UndoZoom() override { calls.push_back("UndoZoom"); }
    void SetAxisMinimum(ChartAxis axis, double v) override { Bound("SetMinimum", axis, v); }
    void SetAxisMaximum(ChartAxis axis, double v) override { Bound("SetMaximum", axis, v); }
    int SeriesCount() const override { return 2; }
    void ClearSeries(int s) override {
        series[s].clear();
        calls.push_back("Clear " + std::to_string(s));
    }
    // Points keep just their x and leave no entry in calls, so the expected call lists hold
    // bounds, clears and zoom resets.
    void AddXY(int s, double x, double) override { series[s].push_back(x); }
    void SetCursorXValue(double v) override { cursor = v; }

    // Throwing from here refuses a bound. Left empty or set back to nullptr, it accepts them all.
    std::function<void(const std::string&, ChartAxis, double)> refuse;
    std::vector<std::string> calls;
    std::vector<double> series[2];
    double cursor = 0.0;

private:
    // The refusal comes before the entry is written, so a refused bound never appears in calls.
    void Bound(const std::string& name, ChartAxis axis, double v) {
        if (refuse) {
            refuse(name, axis, v);
        }
        calls.push_back(name + (axis == ChartAxis::Top ? " Top " : " Bottom ") + std::to_string(v));
    }
};

class FakeFocus : public FocusPort {
public:
    void SetFocus(FocusTarget target) override { targets.push_back(target); }
    std::vector<FocusTarget> targets;
};

// The stored fields bound and started like the window at start-up.
class ScaleConverterTest : public ::testing::Test, protected StoredScaleFields {
protected:
    // The recorder on Ed_Delta must be in place before Start, or deltaShown would miss the spans
    // shown during start-up.
    void SetUp() override {
        converter.BindHandlers();
        Ed_Delta.SetOnValueChanged([this] { deltaShown.push_back(Ed_Delta.Value()); });
        converter.Start();
    }

    // Editing alone does not commit; Enter does, and it runs the handlers. An exception from the
    // chart therefore comes out of this call.
    static void Type(NumericField& f, const std::u16string& text) {
        f.EditText(text);
        f.PressEnter();
    }

    // The fake slider does not announce a new value, so the change handler is called by hand after
    // it is set.
    void MoveSlider(float value) {
        slider.value = value;
        converter.Slider1ValueChange();
    }

    void ExpectScales(double a, double b, double x, double y) {
        EXPECT_EQ(A.Value(), a);
        EXPECT_EQ(B.Value(), b);
        EXPECT_EQ(X.Value(), x);
        EXPECT_EQ(Y.Value(), y);
    }

    FakeSlider slider;
    FakeChart chart;
    FakeFocus focus;
    // Declared after the fakes because it is given them on construction: members are built in this
    // order and destroyed in reverse.
    ScaleConverter converter{Fields(), slider, chart, focus};
    std::vector<double> deltaShown;
};

TEST_F(ScaleConverterTest, StartUpReachesTheStartValues) {
    ExpectScales(0, 100, 0, 100);
    // Each minimum may go up to 0.001 below its maximum. The lower limits of the maxima still
    // stand at their start value of 1, and move to 0.001 above a minimum once that minimum is
    // edited.
    EXPECT_EQ(A.MaxValue(), 99.999);
    EXPECT_EQ(B.MinValue(), 1.0);
    EXPECT_EQ(X.MaxValue(), 99.999);
    EXPECT_EQ(Y.MinValue(), 1.0);
    EXPECT_EQ(R.Value(), 0.0);
    EXPECT_EQ(Ed_FIN.Value(), 0.0);
    EXPECT_EQ(deltaShown, (std::vector<double>{1.0, 100.0}));
    EXPECT_EQ(slider.to, 100.0f);
    // Start-up leaves 101 points in a series, whereas a later edit refills it with the two ends of
    // the scale.
    EXPECT_EQ(chart.series[0].size(), 101u);
    EXPECT_EQ(chart.series[1].size(), 101u);
    EXPECT_EQ(chart.series[1].back(), 100.0);
    EXPECT_FALSE(converter.UpdatingR());
    EXPECT_FALSE(converter.UpdatingY());
}

TEST_F(ScaleConverterTest, BoundHandlersCallTheChartInOrderAndFillTheScaleLine) {
    chart.calls.clear();
    Type(A, u"20");
    EXPECT_EQ(chart.calls, (std::vector<std::string>{"UndoZoom", "SetMinimum Top 20.000000", "Clear 0"}));
    EXPECT_EQ(chart.series[0], (std::vector<double>{20.0, 100.0}));
    EXPECT_EQ(B.MinValue(), 20.001);
    EXPECT_EQ(slider.from, 20.0f);
    // The slider still stands at 0, below the new minimum, and the result extrapolates: (0 - 20) *
    // 100 / 80 = -25.
    EXPECT_EQ(R.Value(), -25.0);
    EXPECT_EQ(Ed_FIN.Value(), -25.0);
    MoveSlider(60.0f);
    EXPECT_EQ(R.Value(), 50.0);
    EXPECT_EQ(chart.cursor, 60.0);
}

TEST_F(ScaleConverterTest, SliderMoveConvertsForward) {
    MoveSlider(25.0f);
    EXPECT_EQ(V.Value(), 25.0);
    EXPECT_EQ(R.Value(), 25.0);
    EXPECT_EQ(Ed_FIN.Value(), 25.0);
    EXPECT_EQ(Ed_Delta.Value(), 100.0);
}

// The typed 0.5 is raised to 1, and the limit of A follows the clamped value, not the typed one: 1
// - 0.001 = 0.999, which then holds the typed 150 down.
TEST_F(ScaleConverterTest, InputMaximumBelowItsStartLimitIsClamped) {
    Type(B, u"0.5");
    EXPECT_EQ(B.Value(), 1.0);
    EXPECT_EQ(A.MaxValue(), 0.999);
    EXPECT_EQ(slider.to, 1.0f);
    Type(A, u"150");
    EXPECT_EQ(A.Value(), 0.999);
}

TEST_F(ScaleConverterTest, OutputMaximumEditConvertsAgain) {
    Type(A, u"4");
    Type(B, u"20");
    MoveSlider(12.0f);
    // Editing the output maximum keeps the input value and recomputes the result: (12 - 4) * 50 /
    // 16 = 25.
    Type(Y, u"50");
    EXPECT_EQ(R.Value(), 25.0);
    EXPECT_EQ(X.MaxValue(), 49.999);
}

struct TypedResultCase {
    const char* name;
    std::u16string typed;
    double y, xMaximum, r, final, delta;
    std::size_t outputPoints;
};

class TypedResultTest : public ScaleConverterTest, public ::testing::WithParamInterface<TypedResultCase> {};

// A typed result moves the output maximum: with the slider at 12, 75 gives 75 * 16 / 8 = 150. For
// -10 the formula gives -20, which Y raises to its lower limit of 1. R still keeps the typed -10,
// as converting forward again from the clamped maximum would overwrite it with 0.5.
TEST_P(TypedResultTest, RunsTheConversionBackwards) {
    Type(A, u"4");
    Type(B, u"20");
    MoveSlider(12.0f);
    ASSERT_EQ(R.Value(), 50.0);
    const TypedResultCase& c = GetParam();
    Type(R, c.typed);
    EXPECT_EQ(Y.Value(), c.y);
    EXPECT_EQ(X.MaxValue(), c.xMaximum);
    EXPECT_EQ(R.Value(), c.r);
    EXPECT_EQ(Ed_FIN.Value(), c.final);
    EXPECT_EQ(Ed_Delta.Value(), c.delta);
    EXPECT_EQ(chart.series[1].back(), c.y);
    EXPECT_FALSE(converter.UpdatingY());
}

INSTANTIATE_TEST_SUITE_P(Examples, TypedResultTest,
                         ::testing::Values(TypedResultCase{"raises", u"75", 150, 149.999, 75, 75, 150, 2},
                                           TypedResultCase{"belowOutputMinimum", u"-10", 1, 0.999, -10, -10,
                                                           1, 2},
                                           TypedResultCase{"sameText", u"50", 100, 99.999, 50, 50, 100, 2}),
                         CaseName());

// With the slider at the input minimum no output maximum can produce the typed result. The
// backward conversion gives 0 there, and Y raises that to 1.
TEST_F(ScaleConverterTest, TypedResultRightAfterStartPutsOutputMaximumAtItsMinimum) {
    Type(R, u"50");
    EXPECT_EQ(Y.Value(), 1.0);
    EXPECT_EQ(Ed_Delta.Value(), 1.0);
    EXPECT_EQ(R.Value(), 50.0);
}

TEST_F(ScaleConverterTest, RepeatingDecimalsKeepTheFullDouble) {
    MoveSlider(30.0f);
    Type(R, u"10");
    EXPECT_EQ(Y.Value(), 33.333333333333336);
    EXPECT_EQ(Y.Text(), u"33.3333");
    EXPECT_EQ(Ed_Delta.Value(), 33.333333333333336);
}

// Going back from 50.00001 gives about 100.00002, which shows as 100 like before, so Y keeps its
// old value and the final value stays at 50.
TEST_F(ScaleConverterTest, ChangeBelowShownPrecisionNotifiesNothing) {
    Type(A, u"4");
    Type(B, u"20");
    MoveSlider(12.0f);
    Type(R, u"50.00001");
    EXPECT_EQ(R.Value(), 50.00001);
    EXPECT_EQ(Y.Value(), 100.0);
    EXPECT_EQ(Ed_FIN.Value(), 50.0);
    // An offset of 0 adds nothing, yet this keystroke brings R back from the typed 50.00001 to 50.
    Ed_Offset.TypeText(u"0");
    EXPECT_EQ(R.Value(), 50.0);
}

TEST_F(ScaleConverterTest, OffsetFollowsEveryKeystroke) {
    MoveSlider(50.0f);
    Ed_Offset.TypeText(u"2");
    Ed_Offset.TypeText(u"2.5");
    EXPECT_EQ(Ed_FIN.Value(), 52.5);
    // A lone minus sign is no number yet and counts as an offset of 0.
    Ed_Offset.TypeText(u"-");
    EXPECT_EQ(Ed_FIN.Value(), 50.0);
}

struct SwapCase {
    const char* name;
    std::u16string a, b, x, y;
    double afterA, afterB, afterX, afterY;
    double r;
};

class SwitchClickTest : public ScaleConverterTest, public ::testing::WithParamInterface<SwapCase> {};

// The swap goes through the limits in force at each moment. With 0 to 10 and 50 to 100, A should
// become 50 while B is still 10, so it stops at 9.999 before B becomes 100. The slider at 0 then
// gives -9.999 * 10 / 90.001, about -1.111.
TEST_P(SwitchClickTest, SwapsTheScalesThroughTheirLimits) {
    const SwapCase& c = GetParam();
    Type(Y, c.y);
    Type(X, c.x);
    Type(B, c.b);
    Type(A, c.a);
    converter.SwitchClick();
    ExpectScales(c.afterA, c.afterB, c.afterX, c.afterY);
    EXPECT_EQ(R.Value(), c.r);
}

INSTANTIATE_TEST_SUITE_P(Examples, SwitchClickTest,
                         ::testing::Values(SwapCase{"overlapping", u"4", u"20", u"0", u"100", 0, 100, 4, 20,
                                                    4},
                                           SwapCase{"outputAboveInputMaximum", u"0", u"10", u"50", u"100",
                                                    9.999, 100, 0, 10, -1.1109876556927145},
                                           SwapCase{"fractionalOnceRefusedByTheRuler", u"0", u"10.5", u"20",
                                                    u"30", 10.499, 30, 0, 10.5, -5.6530177939592852}),
                         CaseName());

TEST_F(ScaleConverterTest, SwapToZeroInputMinimumHandsZeroToTheSlider) {
    Type(A, u"4");
    Type(B, u"20");
    Type(Y, u"100");
    converter.SwitchClick();
    EXPECT_EQ(slider.from, 0.0f); // the slider itself turns a requested 0 into its own start value
    EXPECT_EQ(slider.to, 100.0f);
}

// The new limit of B and the slider range come before the chart bound, and the result and the
// chart points come after it. A refusal therefore leaves the first two changed and the others as
// they were.
TEST_F(ScaleConverterTest, RefusedBoundEndsTheCascadeAndKeepsEarlierSteps) {
    Type(B, u"10.5");
    MoveSlider(5.0f);
    const double r = R.Value();
    chart.refuse = [](const std::string& name, ChartAxis, double) {
        if (name == "SetMinimum") {
            throw Exception("Axis Minimum Value must be <= Maximum");
        }
    };
    A.EditText(u"10.2");
    EXPECT_THROW(A.PressEnter(), Exception);
    EXPECT_EQ(B.MinValue(), 10.200999999999999); // shown as 10.201
    EXPECT_EQ(slider.from, 10.2f);
    EXPECT_EQ(R.Value(), r);
    EXPECT_EQ(chart.series[0], (std::vector<double>{0.0, 10.5}));
    // The refused text is not committed, which is why leaving the field later tries it again.
    EXPECT_EQ(A.CommittedText(), u"0");
    chart.refuse = nullptr;
    EXPECT_TRUE(A.Leave()); // leaving re-commits the same text and runs the handler again
    EXPECT_EQ(chart.series[0], (std::vector<double>{10.2, 10.5}));
}

TEST_F(ScaleConverterTest, RefusalDuringBackwardConversionClearsUpdatingY) {
    Type(A, u"4");
    Type(B, u"20");
    MoveSlider(12.0f);
    chart.refuse = [](const std::string& name, ChartAxis axis, double) {
        if (name == "SetMaximum" && axis == ChartAxis::Bottom) {
            throw Exception("Axis Maximum Value must be >= Minimum");
        }
    };
    const double delta = Ed_Delta.Value();
    EXPECT_THROW(Type(R, u"75"), Exception);
    EXPECT_FALSE(converter.UpdatingY());
    // Y already holds the new maximum when the chart refuses it, but the span shown has not been
    // updated yet.
    EXPECT_EQ(Y.Value(), 150.0);
    EXPECT_EQ(Ed_Delta.Value(), delta);
    chart.refuse = nullptr;
    MoveSlider(8.0f);
    // The next move converts forward with the maximum that was kept: 4 * 150 / 16 = 37.5.
    EXPECT_EQ(R.Value(), 150.0 * 4 / 16);
}

TEST_F(ScaleConverterTest, ResolutionAndCalculatorHandTheFocusToTheSlider) {
    converter.RG_ResolutionClick(2);
    EXPECT_EQ(slider.digitalTo, 100000);
    // An index outside the choices falls back to 1000 steps. The 100000 set just before shows that
    // the slider really is set again.
    converter.RG_ResolutionClick(-1);
    EXPECT_EQ(slider.digitalTo, 1000);
    converter.sCalcEdit1Change();
    converter.FormShow();
    EXPECT_EQ(focus.targets,
              (std::vector<FocusTarget>{FocusTarget::Slider, FocusTarget::Slider, FocusTarget::Slider,
                                        FocusTarget::Offset, FocusTarget::Slider}));
}

// The slider hands over a float, so 33.3 arrives with extra digits. Leaving the field reads its
// shown text back, and these digits are lost.
TEST_F(ScaleConverterTest, LeavingADisplayFieldReplacesItsValueSilently) {
    MoveSlider(33.29999923706055f);
    ASSERT_EQ(V.Value(), 33.29999923706055);
    EXPECT_TRUE(V.Leave());
    EXPECT_EQ(V.Value(), 33.3);
}

TEST_F(ScaleConverterTest, BoundsBeyondTheFloatRangeKeepTheSliderRangeFinite) {
    Type(B, u"1e39");
    Type(A, u"-1e300");
    // Half the largest float at each end keeps the difference of the two ends within the float
    // range.
    const float limit = std::numeric_limits<float>::max() / 2;
    EXPECT_EQ(slider.to, limit);
    EXPECT_EQ(slider.from, -limit);
    EXPECT_TRUE(std::isfinite(slider.to - slider.from));
    Type(B, u"200");
    EXPECT_EQ(slider.to, 200.0f);
}

// Each product of the conversions overflows a double on this scale, while every result is small.
TEST_F(ScaleConverterTest, WidestInputScaleGivesFiniteResults) {
    Type(A, u"-1e308");
    Type(B, u"1e308");
    // The slider at 0 lies midway between the two ends, hence 50. After the swap the same 0 is the
    // input minimum, so the result is the output minimum, -1e308.
    EXPECT_EQ(R.Value(), 50.0);
    EXPECT_EQ(Ed_FIN.Value(), 50.0);
    Type(R, u"75");
    EXPECT_EQ(Y.Value(), 150.0);
    EXPECT_EQ(Ed_Delta.Value(), 150.0);
    converter.SwitchClick();
    ExpectScales(0, 150, -1e308, 1e308);
    EXPECT_EQ(R.Value(), -1e308);
}

TEST_F(ScaleConverterTest, MultiplierTextsReachTheScale) {
    Type(B, u"2k");
    EXPECT_EQ(B.Value(), 2000.0);
    EXPECT_EQ(slider.to, 2000.0f);
}

} // namespace
