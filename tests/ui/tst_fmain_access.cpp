// SPDX-License-Identifier: MIT
// The window as assistive technology reads it: every control's role, French name, value and states,
// the slider's value interface, the switch's press action and the chart's description.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "chart/TChart.h"
#include "fields/TAbToggleSwitch.h"
#include "fields/TsRadioGroup.h"
#include "slider/TAbHSlider.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>
#include <QToolButton>

namespace {

QAccessibleInterface* Accessible(QObject* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface) {
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    }
    return iface;
}

} // namespace

class TestMainAccess : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreNamedEditableTexts_data();
    void fieldsAreNamedEditableTexts();
    void fieldInErrorSaysSo();
    void buttonsInsideFieldsAreNamed();
    void windowIsNamedByItsCaption();
    void sliderReadsTheInputScale();
    void sliderValueSetLikeAUserMove();
    void switchIsACheckableButtonOutOfTheTabCycle();
    void switchPressRunsTheInversion();
    void chartDescribesScalesAndCursor();
};

void TestMainAccess::fieldsAreNamedEditableTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("A") << "A" << QStringLiteral("Échelle d'entrée, minimum") << false;
    QTest::newRow("B") << "B" << QStringLiteral("Échelle d'entrée, maximum") << false;
    QTest::newRow("X") << "X" << QStringLiteral("Échelle de sortie, minimum") << false;
    QTest::newRow("Y") << "Y" << QStringLiteral("Échelle de sortie, maximum") << false;
    QTest::newRow("V") << "V" << QStringLiteral("Valeur d'entrée") << true;
    QTest::newRow("R") << "R" << QStringLiteral("Résultat") << false;
    QTest::newRow("Ed_Offset") << "Ed_Offset" << QStringLiteral("Offset") << false;
    QTest::newRow("Ed_FIN") << "Ed_FIN" << QStringLiteral("Valeur finale") << true;
    QTest::newRow("Ed_Delta") << "Ed_Delta" << QStringLiteral("Étendue de sortie") << true;
    QTest::newRow("sCalcEdit1") << "sCalcEdit1" << QStringLiteral("Calculatrice 1") << false;
    QTest::newRow("sCalcEdit2") << "sCalcEdit2" << QStringLiteral("Calculatrice 2") << false;
    QTest::newRow("sCalcEdit3") << "sCalcEdit3" << QStringLiteral("Calculatrice 3") << false;
}

void TestMainAccess::fieldsAreNamedEditableTexts() {
    QFETCH(QString, field);
    QFETCH(bool, readOnly);
    ShownForm f;
    f.TypeInto("B", "20");
    auto* control = f.Find<QLineEdit>(qPrintable(field));
    QAccessibleInterface* iface = Accessible(control);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QTEST(iface->text(QAccessible::Name), "name");
    QCOMPARE(iface->text(QAccessible::Value), control->text());
    QVERIFY(!iface->text(QAccessible::Value).isEmpty());
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QVERIFY(iface->text(QAccessible::Description).isEmpty());
}

void TestMainAccess::fieldInErrorSaysSo() {
    ShownForm f;
    QWidget* field = f.Find("A");
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QTest::keyClicks(field, "4z");
    QCOMPARE(Accessible(field)->text(QAccessible::Description), QStringLiteral("Saisie invalide"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(Accessible(field)->text(QAccessible::Description).isEmpty());
}

void TestMainAccess::buttonsInsideFieldsAreNamed() {
    ShownForm f;
    for (const char* spin : {"A", "B", "X", "Y", "R", "Ed_Offset"}) {
        QWidget* field = f.Find(spin);
        for (const auto& [button, name] :
             {std::pair{"UpButton", "Augmenter"}, std::pair{"DownButton", "Diminuer"}}) {
            QAccessibleInterface* iface = Accessible(field->findChild<QToolButton*>(button));
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
        }
    }
    for (const char* calc : {"sCalcEdit1", "sCalcEdit2", "sCalcEdit3"}) {
        QAccessibleInterface* iface = Accessible(f.Find(calc)->findChild<QToolButton*>("DropDownButton"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Ouvrir la calculatrice"));
    }
}

void TestMainAccess::windowIsNamedByItsCaption() {
    ShownForm f;
    QAccessibleInterface* iface = Accessible(f.form.get());
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), f.form->windowTitle());
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
}

void TestMainAccess::sliderReadsTheInputScale() {
    ShownForm f;
    f.TypeInto("A", "4");
    f.TypeInto("B", "20");
    auto* slider = f.Find<mirelon::TAbHSlider>("Slider");
    slider->setFocus(Qt::MouseFocusReason);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(slider, Qt::Key_Right);
    }
    QAccessibleInterface* iface = Accessible(slider);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Valeur d'entrée"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), f.Value("V"));
    QCOMPARE(f.Text("V"), QStringLiteral("4.032")); // the first step brings the knob into the range
    QCOMPARE(value->minimumValue().toDouble(), 4.0);
    QCOMPARE(value->maximumValue().toDouble(), 20.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 0.016);
    QRadioButton* finer = f.Find<mirelon::TsRadioGroup>("RG_Resolution")->Button(1);
    QTest::mouseClick(finer, Qt::LeftButton, {}, QPoint(6, finer->height() / 2));
    QCOMPARE(value->minimumStepSize().toDouble(), 0.0016);
}

void TestMainAccess::sliderValueSetLikeAUserMove() {
    ShownForm f;
    f.TypeInto("A", "4");
    f.TypeInto("B", "20");
    auto* slider = f.Find<mirelon::TAbHSlider>("Slider");
    Accessible(slider)->valueInterface()->setCurrentValue(12.003);
    QCOMPARE(slider->Digit(), 500);
    QCOMPARE(f.Text("V"), QStringLiteral("12"));
    QCOMPARE(f.Text("R"), QStringLiteral("50"));
    Accessible(slider)->valueInterface()->setCurrentValue(1e9);
    QCOMPARE(slider->Digit(), 1000);
    QCOMPARE(f.Text("V"), QStringLiteral("20"));
    QVERIFY(f.errors.Shown().empty());
}

void TestMainAccess::switchIsACheckableButtonOutOfTheTabCycle() {
    ShownForm f;
    auto* toggle = f.Find<mirelon::TAbToggleSwitch>("Switch");
    QAccessibleInterface* iface = Accessible(toggle);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Inverser les échelles"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    QVERIFY(!iface->state().focusable);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(5, toggle->height() / 2)); // the coloured half
    QVERIFY(iface->state().checked);
}

void TestMainAccess::switchPressRunsTheInversion() {
    ShownForm f;
    f.TypeInto("A", "4");
    f.TypeInto("Y", "50");
    auto* toggle = f.Find<mirelon::TAbToggleSwitch>("Switch");
    QAccessibleActionInterface* actions = Accessible(toggle)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.Text("A"), QStringLiteral("0"));
    QCOMPARE(f.Text("B"), QStringLiteral("50"));
    QCOMPARE(f.Text("X"), QStringLiteral("4"));
    QCOMPARE(f.Text("Y"), QStringLiteral("100"));
    QVERIFY(!toggle->checked()); // as a click on the button half: the face stays
}

void TestMainAccess::chartDescribesScalesAndCursor() {
    ShownForm f;
    auto* chart = f.Find<mirelon::TChart>("Chart1");
    chart->grab();
    QAccessibleInterface* iface = Accessible(chart);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Règles d'échelle"));
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Entrée 0 … 100, sortie 0 … 100, curseur à 50"));
    f.TypeInto("A", "4");
    f.TypeInto("B", "20");
    f.TypeInto("X", "-2.5");
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Entrée 4 … 20, sortie -2.5 … 100, curseur à 50"));
    QTest::keyClick(f.Find("Slider"), Qt::Key_End);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Entrée 4 … 20, sortie -2.5 … 100, curseur à 20"));
}

MIRELON_TEST_MAIN(TestMainAccess)
#include "tst_fmain_access.moc"
