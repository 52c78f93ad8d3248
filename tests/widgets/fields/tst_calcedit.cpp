// SPDX-License-Identifier: MIT
// The calculator field and its pop-up, driven by real keys and clicks; the pop-up's arithmetic
// through its engine.
#include "FieldWindow.h"
#include "QtTestMain.h"
#include "fields/CalcEngine.h"
#include "fields/TsCalcEdit.h"

#include <QLabel>
#include <QToolButton>

using namespace mirelon;

namespace {

struct CalcWindow : FieldWindow<TsCalcEdit> {
    int changes = 0;
    CalcWindow() {
        control->SetOnChange([this] { ++changes; });
        control->EndLoading();
    }
    void TypeAndLeave(const QString& text) {
        QTest::mouseClick(control, Qt::LeftButton);
        control->selectAll();
        QTest::keyClicks(control, text);
        QTest::keyClick(control, Qt::Key_Tab);
    }
    QWidget* Popup() const { return QApplication::activePopupWidget(); }
    void Press(const QString& caption) {
        for (auto* key : Popup()->findChildren<QToolButton*>()) {
            if (key->text() == caption) {
                QTest::mouseClick(key, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no key " + caption));
    }
    void OpenPopup() {
        QTest::mouseClick(control->findChild<QToolButton*>(QStringLiteral("DropDownButton")), Qt::LeftButton);
        QVERIFY(Popup() != nullptr);
    }
};

} // namespace

class TestCalcEdit : public QObject {
    Q_OBJECT
private slots:
    void formatsWhenUnfocused_data();
    void formatsWhenUnfocused();
    void firstTypedCharacterRaisesOnChange();
    void refusesWhatFormsNoNumber();
    void escapeRestoresLastValue();
    void popupEqualsWritesResult();
    void popupDivisionByZeroShowsError();
    void keyboardOpensAndClosesPopup_data();
    void keyboardOpensAndClosesPopup();
    void engine_data();
    void engine();
};

void TestCalcEdit::formatsWhenUnfocused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::newRow("groups") << "1234567.891"
                            << "1 234 567.89"
                            << "1234567.891";
    QTest::newRow("negative") << "-1234.5"
                              << "-1 234.50"
                              << "-1234.5";
    QTest::newRow("rounded up a group") << "999.999"
                                        << "1 000.00"
                                        << "999.999";
    QTest::newRow("small") << "12"
                           << "12.00"
                           << "12";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "0";
    QTest::newRow("rounds to zero") << "-0.001"
                                    << "0"
                                    << "-0.001";
    QTest::newRow("emptied") << ""
                             << "0"
                             << "0";
}

void TestCalcEdit::formatsWhenUnfocused() {
    QFETCH(QString, typed);
    CalcWindow w;
    QCOMPARE(w.control->text(), QStringLiteral("0"));
    w.TypeAndLeave(typed);
    QTEST(w.control->text(), "shown");
    QCOMPARE(w.changes, static_cast<int>(typed.size())); // one per keystroke, none for reformatting
    QTest::keyClick(w.other, Qt::Key_Backtab);
    QTEST(w.control->text(), "edited");
    QCOMPARE(w.changes, static_cast<int>(typed.size()));
}

void TestCalcEdit::firstTypedCharacterRaisesOnChange() {
    CalcWindow w;
    w.control->SetOnChange([&] {
        ++w.changes;
        w.other->setFocus(Qt::OtherFocusReason); // as the form answers
    });
    QTest::mouseClick(w.control, Qt::LeftButton);
    w.control->selectAll();
    QTest::keyClicks(w.control, "5");
    QCOMPARE(w.changes, 1);
    QCOMPARE(QApplication::focusWidget(), w.other);
    QCOMPARE(w.control->text(), QStringLiteral("5.00"));
}

void TestCalcEdit::refusesWhatFormsNoNumber() {
    CalcWindow w;
    QTest::mouseClick(w.control, Qt::LeftButton);
    w.control->selectAll();
    QTest::keyClicks(w.control, "-1.5");
    QCOMPARE(w.changes, 4);
    QTest::keyClicks(w.control, "a.-+ ");
    w.control->setCursorPosition(0);
    QTest::keyClicks(w.control, "7");
    QCOMPARE(w.control->text(), QStringLiteral("-1.5"));
    QCOMPARE(w.beeps, 6);
    QCOMPARE(w.changes, 4);
}

void TestCalcEdit::escapeRestoresLastValue() {
    CalcWindow w;
    w.TypeAndLeave("42");
    QTest::mouseClick(w.control, Qt::LeftButton);
    w.control->selectAll();
    QTest::keyClicks(w.control, "7");
    QTest::keyClick(w.control, Qt::Key_Escape);
    QCOMPARE(w.control->text(), QStringLiteral("42"));
    QCOMPARE(w.control->Value(), 42.0);
}

void TestCalcEdit::popupEqualsWritesResult() {
    CalcWindow w;
    w.TypeAndLeave("12");
    w.changes = 0;
    w.OpenPopup();
    QCOMPARE(w.Popup()->findChild<QLabel*>(QStringLiteral("Display"))->text(), QStringLiteral("12"));
    w.control->setText(QStringLiteral("99")); // changes while the calculator is open raise nothing
    QCOMPARE(w.changes, 0);
    for (const char* key : {"+", "3", "*", "2", "="}) {
        w.Press(QString::fromLatin1(key));
    }
    QCOMPARE(w.Popup(), nullptr);
    QCOMPARE(w.control->text(), QStringLiteral("30"));
    QCOMPARE(w.control->Value(), 30.0);
    QCOMPARE(QApplication::focusWidget(), w.control);
    QCOMPARE(w.changes, 1);
    QTest::keyClick(w.control, Qt::Key_Tab);
    QCOMPARE(w.control->text(), QStringLiteral("30.00"));
    QCOMPARE(w.changes, 1);
}

void TestCalcEdit::popupDivisionByZeroShowsError() {
    CalcWindow w;
    w.OpenPopup();
    for (const char* key : {"1", "/", "0", "="}) {
        w.Press(QString::fromLatin1(key));
    }
    QVERIFY(w.Popup() != nullptr);
    QCOMPARE(w.Popup()->findChild<QLabel*>(QStringLiteral("Display"))->text(), QStringLiteral("Error"));
    QCOMPARE(w.control->text(), QStringLiteral("0"));
    QCOMPARE(w.changes, 0);
    QTest::keyClick(w.Popup(), Qt::Key_Escape);
    QCOMPARE(w.Popup(), nullptr);
    QCOMPARE(w.changes, 0);
}

void TestCalcEdit::keyboardOpensAndClosesPopup_data() {
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("openModifiers");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<int>("closeModifiers");
    QTest::newRow("Alt+Down, Escape")
        << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Escape) << 0;
    QTest::newRow("F4, Escape") << int(Qt::Key_F4) << 0 << int(Qt::Key_Escape) << 0;
    QTest::newRow("F4, F4") << int(Qt::Key_F4) << 0 << int(Qt::Key_F4) << 0;
    QTest::newRow("Alt+Down, Alt+Down")
        << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Down) << int(Qt::AltModifier);
}

// A closed pop-up leaves the field with the keyboard and its value, and raises nothing.
void TestCalcEdit::keyboardOpensAndClosesPopup() {
    QFETCH(int, openKey);
    QFETCH(int, openModifiers);
    QFETCH(int, closeKey);
    QFETCH(int, closeModifiers);
    CalcWindow w;
    w.TypeAndLeave("12");
    w.changes = 0;
    QTest::mouseClick(w.control, Qt::LeftButton);
    QTest::keyClick(w.control, Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
    QVERIFY(w.Popup() != nullptr);
    QCOMPARE(w.Popup()->findChild<QLabel*>(QStringLiteral("Display"))->text(), QStringLiteral("12"));
    QTest::keyClick(w.Popup(), Qt::Key(closeKey), Qt::KeyboardModifiers(closeModifiers));
    QCOMPARE(w.Popup(), nullptr);
    QCOMPARE(QApplication::focusWidget(), w.control);
    QCOMPARE(w.control->text(), QStringLiteral("12"));
    QCOMPARE(w.changes, 0);
    QTest::keyClick(w.control, Qt::Key_F4, Qt::AltModifier); // the window's own close key
    QCOMPARE(w.Popup(), nullptr);
}

void TestCalcEdit::engine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("hasResult");
    QTest::newRow("sum") << "12+3="
                         << "15" << true;
    QTest::newRow("left to right") << "2*3-1="
                                   << "5" << true;
    QTest::newRow("decimals") << "1.5*2="
                              << "3" << true;
    QTest::newRow("binary noise dropped") << ".1+.2="
                                          << "0.3" << true;
    QTest::newRow("operator replaced") << "6+/2="
                                       << "3" << true;
    QTest::newRow("repeat entry") << "5+="
                                  << "10" << true;
    QTest::newRow("leading zeros") << "007="
                                   << "7" << true;
    QTest::newRow("division by zero") << "1/0="
                                      << "Error" << false;
    QTest::newRow("chained division by zero") << "1/0+"
                                              << "Error" << false;
    QTest::newRow("digit after error") << "1/0+4"
                                       << "4" << true;
    QTest::newRow("clear") << "9+1C"
                           << "0" << true;
}

void TestCalcEdit::engine() {
    QFETCH(QString, keys);
    QFETCH(bool, hasResult);
    mirelon::CalcEngine calc({u'.', u','});
    std::optional<double> result = 0.0;
    for (const QChar key : keys) {
        if (key.isDigit()) {
            calc.Digit(key.digitValue());
        } else if (key == u'.') {
            calc.DecimalSeparator();
        } else if (key == u'C') {
            calc.Clear();
        } else if (key == u'=') {
            result = calc.Equals();
        } else {
            calc.Operator(key.unicode());
        }
    }
    QTEST(QString::fromStdU16String(calc.Display()), "display");
    QCOMPARE(calc.Equals().has_value(), hasResult);
    if (keys.endsWith(u'=')) {
        QCOMPARE(result.has_value(), hasResult);
    }
}

MIRELON_TEST_MAIN(TestCalcEdit)
#include "tst_calcedit.moc"
