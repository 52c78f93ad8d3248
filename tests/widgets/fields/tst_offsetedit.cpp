// SPDX-License-Identifier: MIT
// The offset field driven by real keys, pastes, buttons, wheel notches and focus changes.
#include "FieldWindow.h"
#include "QtTestMain.h"
#include "fields/TsDecimalSpinEdit.h"

#include <QClipboard>
#include <QToolButton>
#include <QWheelEvent>

using namespace mirelon;

namespace {

struct OffsetWindow : FieldWindow<TsDecimalSpinEdit> {
    int changes = 0;
    OffsetWindow() {
        control->EndLoading();
        control->SetOnChange([this] { ++changes; });
    }
    // Types `text` as the user would, from an emptied field.
    void Type(const QString& text) {
        Focus();
        control->selectAll();
        QTest::keyClick(control, Qt::Key_Backspace);
        QTest::keyClicks(control, text);
        changes = 0;
        beeps = 0;
    }
    void Wheel(int delta) {
        const QPoint at = control->rect().center();
        QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &event);
    }
};

} // namespace

class TestOffsetEdit : public QObject {
    Q_OBJECT
private slots:
    void startsAtZeroWithLocaleSeparator();
    void filtersKeys_data();
    void filtersKeys();
    void filtersPastes();
    void steps_data();
    void steps();
    void clampsOnlyWhenLeft_data();
    void clampsOnlyWhenLeft();
};

void TestOffsetEdit::startsAtZeroWithLocaleSeparator() {
    OffsetWindow w;
    QCOMPARE(w.control->text(), QStringLiteral("0.00"));

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TsDecimalSpinEdit comma;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(comma.text(), QStringLiteral("0,00"));
    comma.Model().TypeText(u"2,5");
    QCOMPARE(comma.Model().Value(), 2.5L);
}

void TestOffsetEdit::filtersKeys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("digit") << "1.2" << 3 << QChar('5') << "1.25";
    QTest::newRow("separator") << "12" << 1 << QChar('.') << "1.2";
    QTest::newRow("second separator") << "1.2" << 3 << QChar('.') << "1.2";
    QTest::newRow("separator before sign") << "-5" << 0 << QChar('.') << "-5";
    QTest::newRow("minus first") << "5" << 0 << QChar('-') << "-5";
    QTest::newRow("plus first") << "5" << 0 << QChar('+') << "+5";
    QTest::newRow("sign not first") << "5" << 1 << QChar('-') << "5";
    QTest::newRow("second sign") << "-5" << 0 << QChar('+') << "-5";
    QTest::newRow("letter") << "5" << 1 << QChar('e') << "5";
    QTest::newRow("comma") << "5" << 1 << QChar(',') << "5";
    QTest::newRow("space") << "5" << 1 << QChar(' ') << "5";
}

void TestOffsetEdit::filtersKeys() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QChar, key);
    QFETCH(QString, after);
    OffsetWindow w;
    w.Type(before);
    w.control->setCursorPosition(cursor);
    QTest::keyClicks(w.control, QString(key));

    QCOMPARE(w.control->text(), after);
    const bool accepted = after != before;
    QCOMPARE(w.changes, accepted ? 1 : 0);
    QCOMPARE(w.beeps, accepted ? 0 : 1);
}

void TestOffsetEdit::filtersPastes() {
    OffsetWindow w;
    w.Type("");
    QApplication::clipboard()->setText(QStringLiteral("1a-2.5"));
    QTest::keyClick(w.control, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.control->text(), QStringLiteral("12.5"));
    QCOMPARE(w.changes, 1);
    QCOMPARE(w.beeps, 1);
    QCOMPARE(w.control->Model().Value(), 12.5L);

    // Enter is refused; Backspace edits and is told.
    QTest::keyClick(w.control, Qt::Key_Return);
    QCOMPARE(w.beeps, 2);
    QTest::keyClick(w.control, Qt::Key_Backspace);
    QCOMPARE(w.control->text(), QStringLiteral("12."));
    QCOMPARE(w.changes, 2);
}

void TestOffsetEdit::steps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");

    QTest::newRow("Up arrow") << "2.5"
                              << "up key"
                              << "3.50" << 1;
    QTest::newRow("Down arrow") << ""
                                << "down key"
                                << "-1.00" << 1;
    QTest::newRow("up button") << "-"
                               << "up button"
                               << "1.00" << 1;
    QTest::newRow("down button") << "0.004"
                                 << "down button"
                                 << "-1.00" << 1;
    QTest::newRow("wheel notch") << "1"
                                 << "wheel 120"
                                 << "2.00" << 1;
    QTest::newRow("two notches back") << "1"
                                      << "wheel -240"
                                      << "-1.00" << 2;
    QTest::newRow("part of a notch") << "1"
                                     << "wheel 60"
                                     << "1" << 0;
    QTest::newRow("clamped at maximum") << "99999999.5"
                                        << "up key"
                                        << "100000000.00" << 1;
    QTest::newRow("held at maximum") << "100000000.00"
                                     << "up key"
                                     << "100000000.00" << 0;
    QTest::newRow("down button at minimum") << "-100000000.00"
                                            << "down button"
                                            << "-100000000.00" << 0;
}

void TestOffsetEdit::steps() {
    QFETCH(QString, typed);
    QFETCH(QString, action);
    OffsetWindow w;
    w.Type(typed);
    if (action == QLatin1String("up key")) {
        QTest::keyClick(w.control, Qt::Key_Up);
    } else if (action == QLatin1String("down key")) {
        QTest::keyClick(w.control, Qt::Key_Down);
    } else if (action.startsWith(QLatin1String("wheel"))) {
        w.Wheel(action.section(' ', 1).toInt());
    } else {
        const QString name = action == QLatin1String("up button") ? "UpButton" : "DownButton";
        QTest::mouseClick(w.control->findChild<QToolButton*>(name), Qt::LeftButton);
    }
    QTEST(w.control->text(), "after");
    QTEST(w.changes, "changes");
    QCOMPARE(QApplication::focusWidget(), w.control);
}

void TestOffsetEdit::clampsOnlyWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("whileTyped");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("changesOnLeave");

    QTest::newRow("above maximum") << "123456789" << 123456789.0 << "100000000.00" << 1;
    QTest::newRow("below minimum") << "-100000000.5" << -100000000.5 << "-100000000.00" << 1;
    QTest::newRow("inside, kept as typed") << "12.3" << 12.3 << "12.3" << 0;
    QTest::newRow("lone minus") << "-" << 0.0 << "-" << 0;
}

void TestOffsetEdit::clampsOnlyWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(double, whileTyped);
    OffsetWindow w;
    w.Type(typed);
    QCOMPARE(static_cast<double>(w.control->Model().Value()), whileTyped);
    QTest::keyClick(w.control, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.other);
    QTEST(w.control->text(), "afterLeaving");
    QTEST(w.changes, "changesOnLeave");
}

MIRELON_TEST_MAIN(TestOffsetEdit)
#include "tst_offsetedit.moc"
