// SPDX-License-Identifier: MIT
// Failures met through the real modal error box: one box at a time, held buttons and drags end
// with it, and a field that fails on leaving stops the press or key that moved the focus.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "fields/TsRadioGroup.h"
#include "slider/TAbHSlider.h"

#include <QRadioButton>
#include <QToolButton>

namespace {

QToolButton* UpButton(const ShownForm& f, const char* field) {
    return f.Find(field)->findChild<QToolButton*>(QStringLiteral("UpButton"));
}

// Every text the window shows, so a test can say that nothing else moved.
QStringList AllTexts(const ShownForm& f) {
    QStringList texts;
    for (const char* name : {"A", "B", "X", "Y", "V", "R", "Ed_Offset", "Ed_FIN", "Ed_Delta"}) {
        texts << f.Find<QLineEdit>(name)->text();
    }
    texts << QString::number(f.Find<mirelon::TsRadioGroup>("RG_Resolution")->itemIndex());
    texts << QString::number(f.Find<mirelon::TAbHSlider>("Slider")->Value());
    return texts;
}

// Types a text into a field and leaves it there, uncommitted, with the focus once the window is
// active again after the boxes the typing raised.
void TypeWithoutCommitting(const ShownForm& f, const char* name, const QString& text) {
    QWidget* field = f.Find(name);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    f.Activate();
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

} // namespace

class TestMainFormErrors : public QObject {
    Q_OBJECT

private slots:
    void heldSpinButtonUnderAFailingFieldOpensOneBox();
    void failedLeaveStopsTheActionThatMovedTheFocus_data();
    void failedLeaveStopsTheActionThatMovedTheFocus();
};

// A field holding a text that does not convert, a press on the slider, then the Up button of another
// field held: each fails once, and the held button's repeat does not reopen the box.
void TestMainFormErrors::heldSpinButtonUnderAFailingFieldOpensOneBox() {
    ShownForm f;
    f.errors.KeepBoxesOpen([] { return 150; }); // longer than the repeat's start delay and interval
    TypeWithoutCommitting(f, "X", QStringLiteral("1e999"));
    QTest::keyClick(f.Find("X"), Qt::Key_Return);
    f.Activate();
    const std::size_t afterTyping = f.errors.Shown().size();
    QVERIFY(afterTyping >= 2); // at the last keystroke and at Enter

    QWidget* slider = f.Find("Slider");
    QTest::mouseClick(slider, Qt::LeftButton, {}, slider->rect().center());
    QCOMPARE(f.errors.Shown().size(), afterTyping + 1);
    f.Activate();

    QToolButton* up = UpButton(f, "Y");
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    QTest::qWait(2000);
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    QCOMPARE(f.errors.Shown().size(), afterTyping + 2);
    QCOMPARE(f.errors.MostOpenAtOnce(), 1);
    QVERIFY(!up->isDown());
    QCOMPARE(f.Text("Y"), QStringLiteral("100"));
    QCOMPARE(f.Text("X"), QStringLiteral("1e999"));
}

void TestMainFormErrors::failedLeaveStopsTheActionThatMovedTheFocus_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    for (const char* text : {"-e5", "1e5000"}) {
        for (const char* action : {"slider press", "slider drag", "spin button", "resolution item"}) {
            QTest::addRow("%s, %s", text, action) << QString::fromLatin1(text) << QString::fromLatin1(action);
        }
    }
}

void TestMainFormErrors::failedLeaveStopsTheActionThatMovedTheFocus() {
    QFETCH(QString, text);
    QFETCH(QString, action);
    ShownForm f;
    f.errors.ExpectBoxes();
    TypeWithoutCommitting(f, "A", text);
    QTRY_VERIFY(!f.errors.Shown().empty()); // the keystroke that made the text so
    const std::size_t before = f.errors.Shown().size();
    const QStringList texts = AllTexts(f);

    auto* slider = f.Find<mirelon::TAbHSlider>("Slider");
    const QPoint knob = slider->KnobRect().center();
    if (action == QLatin1String("slider press")) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() * 3 / 4, knob.y()));
    } else if (action == QLatin1String("slider drag")) {
        QTest::mousePress(slider, Qt::LeftButton, {}, knob);
        QTest::mouseMove(slider, knob + QPoint(200, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, knob + QPoint(200, 0));
    } else if (action == QLatin1String("spin button")) {
        QToolButton* up = UpButton(f, "B");
        QTest::mouseClick(up, Qt::LeftButton, {}, up->rect().center());
    } else {
        QRadioButton* item = f.Find<mirelon::TsRadioGroup>("RG_Resolution")->Button(1);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    QCOMPARE(f.errors.Shown().size(), before + 1);
    QCOMPARE(AllTexts(f), texts);
    QCOMPARE(f.Text("A"), text);
    f.Activate();
    QTRY_COMPARE(QApplication::focusWidget(), f.Find("A"));
}

MIRELON_TEST_MAIN(TestMainFormErrors)
#include "tst_fmain_errors.moc"
