// SPDX-License-Identifier: MIT
// The slider's value model: 32-bit steps, range and step-count changes, wheel notches and the
// pointer mapping, and when its notifications are raised.
#include "ExactFloat.h"
#include "QtTestMain.h"
#include "slider/SliderModel.h"

#include <QObject>
#include <QTest>

#include <cmath>

using namespace mirelon;

namespace {

// A model past loading at the given step count, counting its notifications from the given digit on.
struct LoadedModel {
    // The step count comes before MoveTo, so that digit is a position on the final scale, and the
    // handlers come last, so that none of this setup is counted. They capture this, so a
    // LoadedModel must stay where it was built and not be copied or moved.
    explicit LoadedModel(int digitalTo = 1000, int digit = 0) {
        model.SetDigitalTo(digitalTo);
        model.EndLoading();
        model.MoveTo(digit);
        model.SetOnValueChange([this] { ++changes; });
        model.SetOnValueChanged([this] { ++changed; });
        model.SetOnSettingsChanged([this] { ++repaints; });
    }
    // Releases after every key, so each key is a change of its own. changedWaitsForTheRelease
    // calls PressKey directly to hold a key down.
    void Press(const QList<int>& keys) {
        for (int key : keys) {
            model.PressKey(static_cast<SliderKey>(key));
            model.Release();
        }
    }
    SliderModel model;
    int changes = 0;
    int changed = 0;
    // Counts settings notifications, which a range or step-count change raises and an ignored
    // bound does not.
    int repaints = 0;
};

// A bound arrives as the double of a scale field narrowed to a float.
void Apply(SliderModel& model, const QString& setting, double bound) {
    if (setting == "ValueFrom") {
        model.SetValueFrom(static_cast<float>(bound));
    } else if (setting == "ValueTo") {
        model.SetValueTo(static_cast<float>(bound));
    } else {
        // Any setting name other than the two bounds ends up here, so a misspelt name in a data
        // row would change the step count.
        model.SetDigitalTo(static_cast<int>(bound));
    }
}

} // namespace

class TestSliderModel : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheDefaults();
    void keySteps_data();
    void keySteps();
    void settingsChangeKeepsTheValue_data();
    void settingsChangeKeepsTheValue();
    void ignoredBound_data();
    void ignoredBound();
    void valueFromZeroStoresAMillionth();
    void wheel_data();
    void wheel();
    void pointer_data();
    void pointer();
    void nearestToValue_data();
    void nearestToValue();
    void loadingRaisesNothing();
    void changedWaitsForTheRelease();
    void disabledKeysDoNothing();
};

void TestSliderModel::startsAtTheDefaults() {
    const LoadedModel loaded;
    const SliderModel& model = loaded.model;
    QCOMPARE(model.Settings().ValueFrom, 0.0f);
    QCOMPARE(model.Settings().ValueTo, 100.0f);
    QCOMPARE(model.Settings().DigitalFrom, 0);
    QCOMPARE(model.Settings().DigitalTo, 1000);
    QCOMPARE(Exact(model.Value()), Exact(0.0f));
    QCOMPARE(model.Digit(), 0);
    QCOMPARE(model.ChangeSmall(), 1);
    QCOMPARE(model.ChangeLarge(), 10);
    QCOMPARE(model.EnabledKeys(), kAllSliderKeys);
    // 100 / 1000 gives 0.1 per digit, and its inverse is 10 digits per value unit.
    QCOMPARE(Exact(model.ValuePerDigit()), Exact(0.1f));
    QCOMPARE(Exact(model.DigitsPerValue()), Exact(10.0f));
}

void TestSliderModel::keySteps_data() {
    QTest::addColumn<int>("digitalTo");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("digit");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("changes");

    // The long literal and the 0.1f of the next row are the same 32-bit float.
    QTest::newRow("Right from the start") << 1000 << QList<int>{VK_RIGHT} << 1 << 0.100000001490116f << 1;
    QTest::newRow("Up") << 1000 << QList<int>{VK_UP} << 1 << 0.1f << 1;
    QTest::newRow("End") << 1000 << QList<int>{VK_END} << 1000 << 100.0f << 1;
    QTest::newRow("Home after End") << 1000 << QList<int>{VK_END, VK_HOME} << 0 << 0.0f << 2;
    QTest::newRow("PageUp from the start") << 1000 << QList<int>{VK_PRIOR} << 10 << 1.0f << 1;
    // PageUp goes to 10 and the first PageDown back to 0. The second finds the knob at home and
    // raises nothing, so three keys make two changes.
    QTest::newRow("PageDown past home") << 1000 << QList<int>{VK_PRIOR, VK_NEXT, VK_NEXT} << 0 << 0.0f << 2;
    QTest::newRow("Left and Down at home") << 1000 << QList<int>{VK_LEFT, VK_DOWN} << 0 << 0.0f << 0;
    QTest::newRow("Right and Up at the end")
        << 1000 << QList<int>{VK_END, VK_RIGHT, VK_UP} << 1000 << 100.0f << 1;
    // End gives 1000, Left 999, and PageUp would reach 1009 but stops at 1000. All three moved the
    // knob, hence three changes.
    QTest::newRow("PageUp past the end")
        << 1000 << QList<int>{VK_END, VK_LEFT, VK_PRIOR} << 1000 << 100.0f << 3;
    QTest::newRow("End at 10000 steps") << 10000 << QList<int>{VK_END} << 10000 << 100.0f << 1;
    // The step is a 32-bit 0.001, which is slightly above a thousandth. Multiplied by 100000 it
    // gives about 100.0000047, and the nearest float is 100.0000076, not 100. Computing in double
    // would break this row.
    QTest::newRow("End at 100000 steps")
        << 100000 << QList<int>{VK_END} << 100000 << 100.00000762939453f << 1;
}

void TestSliderModel::keySteps() {
    QFETCH(int, digitalTo);
    QFETCH(QList<int>, keys);
    QFETCH(float, value);
    LoadedModel loaded(digitalTo);
    loaded.Press(keys);
    QTEST(loaded.model.Digit(), "digit");
    QCOMPARE(Exact(loaded.model.Value()), Exact(value));
    QTEST(loaded.changes, "changes");
}

void TestSliderModel::settingsChangeKeepsTheValue_data() {
    QTest::addColumn<int>("digitalTo");
    QTest::addColumn<int>("startDigit");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("bound");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("digitAfterKey");
    QTest::addColumn<float>("valueAfterKey");

    // The value 0 lies below the new range, so the digit is (0 - 10) * 1000 / 90 = -111. Right
    // would give -110, which is held to 0, the start of the range, with the value 10.
    QTest::newRow("ValueFrom raised at the left end")
        << 1000 << 0 << "ValueFrom" << 10.0 << -111 << int(VK_RIGHT) << 0 << 10.0f;
    // 100 * 1000 / 90 gives 1111, beyond the last step. Left and Right both end at 1000, since
    // 1110 and 1112 are each held to the range.
    QTest::newRow("ValueTo lowered at the right end, Left")
        << 1000 << 1000 << "ValueTo" << 90.0 << 1111 << int(VK_LEFT) << 1000 << 90.0f;
    QTest::newRow("ValueTo lowered at the right end, Right")
        << 1000 << 1000 << "ValueTo" << 90.0 << 1111 << int(VK_RIGHT) << 1000 << 90.0f;
    // Digit 10 stands for the value 1. With the range doubled a step is worth 0.2, so the same
    // value is digit 5, and Right moves to 6, or 1.2.
    QTest::newRow("ValueTo raised") << 1000 << 10 << "ValueTo" << 200.0 << 5 << int(VK_RIGHT) << 6
                                    << 1.2000000476837158f;
    // The value 1 lies 101 above the new start, and 101 / 0.2 = 505. After Right the sum passes
    // through about 101.2, where neighbouring floats are some 0.0000076 apart, which is why the
    // result is a little above 1.2.
    QTest::newRow("ValueFrom lowered")
        << 1000 << 10 << "ValueFrom" << -100.0 << 505 << int(VK_RIGHT) << 506 << 1.2000014781951904f;
    // With the bounds reversed the scale stays at 10 digits per value, so the digit is (0 - 200) *
    // 10 = -2000, and the next key brings it to 0.
    QTest::newRow("ValueFrom above ValueTo keeps the digits per value")
        << 1000 << 0 << "ValueFrom" << 200.0 << -2000 << int(VK_RIGHT) << 0 << 200.0f;
    QTest::newRow("finer resolution in the middle")
        << 1000 << 500 << "DigitalTo" << 10000.0 << 5000 << int(VK_RIGHT) << 5001 << 50.0099983215332f;
    // Digit 12345 of 100000 is the value 12.345. At 1000 steps that is 123.45, so the digit reads
    // 123 while the value stays 12.345. A key then steps from the rounded digit: Right gives 124
    // and 12.4, Left gives 122 and 12.2.
    QTest::newRow("coarser resolution between steps, Right")
        << 100000 << 12345 << "DigitalTo" << 1000.0 << 123 << int(VK_RIGHT) << 124 << 12.40000057220459f;
    QTest::newRow("coarser resolution between steps, Left")
        << 100000 << 12345 << "DigitalTo" << 1000.0 << 123 << int(VK_LEFT) << 122 << 12.199999809265137f;
}

void TestSliderModel::settingsChangeKeepsTheValue() {
    QFETCH(int, digitalTo);
    QFETCH(int, startDigit);
    QFETCH(QString, setting);
    QFETCH(double, bound);
    QFETCH(int, key);
    QFETCH(float, valueAfterKey);
    LoadedModel loaded(digitalTo, startDigit);
    const float value = loaded.model.Value();

    Apply(loaded.model, setting, bound);
    QTEST(loaded.model.Digit(), "digit");
    // The value must survive to the last bit. Recomputing it from the rounded digit would turn
    // 12.345 into 12.3.
    QCOMPARE(Exact(loaded.model.Value()), Exact(value));
    QCOMPARE(loaded.repaints, 1);

    loaded.model.PressKey(static_cast<SliderKey>(key));
    loaded.model.Release();
    QTEST(loaded.model.Digit(), "digitAfterKey");
    QCOMPARE(Exact(loaded.model.Value()), Exact(valueAfterKey));
    // The key accounts for this single change, so the settings change itself raised none.
    QCOMPARE(loaded.changes, 1);
    QCOMPARE(loaded.changed, 1);
}

void TestSliderModel::ignoredBound_data() {
    QTest::addColumn<double>("valueFrom");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("bound");

    // Equal bounds would leave a range of no width, so such a bound is dropped.
    QTest::newRow("ValueFrom equal to ValueTo") << 0.0 << "ValueFrom" << 100.0;
    // Without the check for an unchanged bound, this 0 would be stored as a millionth, as
    // valueFromZeroStoresAMillionth shows.
    QTest::newRow("ValueFrom equal to itself stays exactly 0") << 0.0 << "ValueFrom" << 0.0;
    QTest::newRow("ValueTo equal to ValueFrom") << 0.0 << "ValueTo" << 0.0;
    QTest::newRow("ValueTo equal to itself") << 0.0 << "ValueTo" << 100.0;
    // Floats near a million are 0.0625 apart, so 1000000.001 narrows to exactly 1000000. The
    // comparison must be made after narrowing for this row to be ignored.
    QTest::newRow("ValueTo narrowing to ValueFrom") << 1000000.0 << "ValueTo" << 1000000.001;
    QTest::newRow("ValueFrom narrowing to ValueTo") << 0.0 << "ValueFrom" << 100.000001;
    QTest::newRow("DigitalTo unchanged") << 0.0 << "DigitalTo" << 1000.0;
}

void TestSliderModel::ignoredBound() {
    QFETCH(double, valueFrom);
    QFETCH(QString, setting);
    QFETCH(double, bound);
    LoadedModel loaded(1000, 500);
    loaded.model.SetValueFrom(static_cast<float>(valueFrom));
    // Taken after the row's starting bound is set. For 1000000 that is a real change with a
    // notification of its own, so the later checks compare with this state and not with zero.
    const SignalSettings before = loaded.model.Settings();
    const int digit = loaded.model.Digit();
    const int repaints = loaded.repaints;

    Apply(loaded.model, setting, bound);
    QCOMPARE(Exact(loaded.model.Settings().ValueFrom), Exact(before.ValueFrom));
    QCOMPARE(Exact(loaded.model.Settings().ValueTo), Exact(before.ValueTo));
    QCOMPARE(loaded.model.Settings().DigitalTo, before.DigitalTo);
    QCOMPARE(loaded.model.Digit(), digit);
    QCOMPARE(loaded.repaints, repaints);
    QCOMPARE(loaded.changes, 0);
}

void TestSliderModel::valueFromZeroStoresAMillionth() {
    LoadedModel loaded;
    // Moves the bound away from 0 first, because setting 0 on a bound that is already 0 is
    // ignored.
    loaded.model.SetValueFrom(10.0f);
    loaded.model.SetValueFrom(0.0f);
    QCOMPARE(Exact(loaded.model.Settings().ValueFrom), Exact(9.99999997e-7f));
    // The range changes kept the old value, so End moves the knob off the start and Home then
    // computes the value there from the stored bound.
    loaded.Press({VK_END, VK_HOME});
    QCOMPARE(Exact(loaded.model.Value()), Exact(0.000001f));
}

void TestSliderModel::wheel_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("digit");

    QTest::newRow("one notch forward") << 120 << 6;
    QTest::newRow("one notch back") << -120 << 4;
    // Just a delta of exactly 120 or -120 counts as a step. Larger, smaller and combined turns are
    // dropped and not split or added up.
    QTest::newRow("two notches at once") << 240 << 5;
    QTest::newRow("two notches back at once") << -240 << 5;
    QTest::newRow("half a notch") << 60 << 5;
    QTest::newRow("just short of a notch back") << -119 << 5;
    QTest::newRow("just over a notch") << 121 << 5;
    QTest::newRow("no turn") << 0 << 5;
}

void TestSliderModel::wheel() {
    QFETCH(int, delta);
    QFETCH(int, digit);
    // Starting at 5 leaves room on both sides, so a digit that stays put is due to the delta and
    // not to an end of the range.
    LoadedModel loaded(1000, 5);
    loaded.model.Wheel(delta);
    QCOMPARE(loaded.model.Digit(), digit);
    QCOMPARE(loaded.changes, digit == 5 ? 0 : 1);
}

void TestSliderModel::pointer_data() {
    QTest::addColumn<int>("digitalTo");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("digit");

    QTest::newRow("left end") << 1000 << 10 << 110 << 10 << 0;
    QTest::newRow("beyond the left end") << 1000 << 10 << 110 << -50 << 0;
    // One pixel of a 100-pixel trench is worth 1000 / 100 = 10 steps.
    QTest::newRow("one pixel in") << 1000 << 10 << 110 << 11 << 10;
    QTest::newRow("middle") << 1000 << 10 << 110 << 60 << 500;
    QTest::newRow("right end") << 1000 << 10 << 110 << 110 << 1000;
    QTest::newRow("beyond the right end") << 1000 << 10 << 110 << 5000 << 1000;
    // One pixel of 400 is 2.5 steps, which rounds to the even 2. In the next row three pixels give
    // 7.5, which rounds to the even 8.
    QTest::newRow("half step rounds down to even") << 1000 << 0 << 400 << 1 << 2;
    QTest::newRow("half step rounds up to even") << 1000 << 0 << 400 << 3 << 8;
    // The trench is 774 pixels wide, so one pixel is worth 100000 / 774 = 129.2 steps. The digits
    // between two pixels can't be reached by pointing.
    QTest::newRow("finest resolution jumps") << 100000 << 11 << 785 << 12 << 129;
    // Equal ends give no width to divide by, so the call must leave the digit at its starting 500.
    QTest::newRow("empty trench does nothing") << 1000 << 10 << 10 << 10 << 500;
}

void TestSliderModel::pointer() {
    QFETCH(int, digitalTo);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, x);
    LoadedModel loaded(digitalTo, 500);
    loaded.model.PointAt(x, left, right);
    QTEST(loaded.model.Digit(), "digit");
}

void TestSliderModel::nearestToValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("changes");

    QTest::newRow("a step") << 12.3 << 123 << 1;
    QTest::newRow("between steps rounds to nearest") << 12.36 << 124 << 1;
    // 12.25 lies at 122.5 steps and goes to the even 122, the same rounding as for the pointer.
    QTest::newRow("half step rounds to even") << 12.25 << 122 << 1;
    QTest::newRow("the current position") << 50.0 << 500 << 0;
    QTest::newRow("below the range") << -7.0 << 0 << 1;
    // Far too large for an int or a float, so the value has to be limited to the range before it
    // is narrowed to a digit.
    QTest::newRow("far beyond the range") << 1e300 << 1000 << 1;
    // NaN compares false with both ends of the range, so limiting alone would not catch it. The
    // knob stays and nothing is raised.
    QTest::newRow("not a number") << std::nan("") << 500 << 0;
}

void TestSliderModel::nearestToValue() {
    QFETCH(double, value);
    LoadedModel loaded(1000, 500);
    loaded.model.MoveToValue(value);
    QTEST(loaded.model.Digit(), "digit");
    QTEST(loaded.changes, "changes");
}

void TestSliderModel::loadingRaisesNothing() {
    SliderModel model;
    int notifications = 0;
    model.SetOnValueChange([&] { ++notifications; });
    model.SetOnValueChanged([&] { ++notifications; });
    // These calls would raise notifications on a loaded model. They do move the position, which
    // the Home key at the end depends on.
    model.PressKey(VK_PRIOR);
    model.Wheel(120);
    model.PointAt(50, 0, 100);
    model.Release();
    model.SetValueTo(50.0f);
    QCOMPARE(notifications, 0);

    model.EndLoading();
    // What happened during loading is not announced afterwards.
    QCOMPARE(notifications, 0);
    // The pointer left the value at 50, which is now the end of the range, so Home is a real move:
    // one notification for the change and one for the release.
    model.PressKey(VK_HOME);
    model.Release();
    QCOMPARE(notifications, 2);
}

void TestSliderModel::changedWaitsForTheRelease() {
    LoadedModel loaded;
    for (int repeat = 0; repeat < 3; ++repeat) {
        loaded.model.PressKey(VK_RIGHT);
    }
    QCOMPARE(loaded.changes, 3);
    QCOMPARE(loaded.changed, 0);
    loaded.model.Release();
    // The first release ended the change, so a second one has nothing left to report.
    loaded.model.Release();
    QCOMPARE(loaded.changed, 1);

    // A new step count turns digit 3 into 30 but keeps the value, so the release after it must not
    // report a change.
    loaded.model.SetDigitalTo(10000);
    loaded.model.Release();
    QCOMPARE(loaded.changed, 1);
}

void TestSliderModel::disabledKeysDoNothing() {
    LoadedModel loaded;
    loaded.model.SetEnabledKeys(kAllSliderKeys & ~VK_RIGHT);
    loaded.Press({VK_RIGHT});
    QCOMPARE(loaded.model.Digit(), 0);
    // Up makes the same one-step move as Right, so keys are disabled one by one and not by what
    // they do.
    loaded.Press({VK_UP});
    QCOMPARE(loaded.model.Digit(), 1);

    // Switches off the keyboard as a whole: End is still among the enabled keys, yet the digit
    // stays at 1.
    loaded.model.SetEnableKeyboard(false);
    loaded.Press({VK_END});
    QCOMPARE(loaded.model.Digit(), 1);
}

MIRELON_TEST_MAIN(TestSliderModel)
#include "tst_slider_model.moc"
