// SPDX-License-Identifier: MIT
// The main window as the user meets it: start-up, layout, keyboard order and the field cascades.
#include "Contrast.h"
#include "QtTestMain.h"
#include "ShownForm.h"

#include "fields/TAbToggleSwitch.h"
#include "fields/TsRadioGroup.h"
#include "skins/BuiltinSkins.h"
#include "skins/TsSkinManager.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>

namespace {

// The colours drawn inside `area` of the image.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(image.pixel(x, y) | 0xff000000u);
        }
    }
    return colours;
}

// Where a part of a radio item (its text, its disc) lies in the window.
QRect ItemPart(QRadioButton* item, QStyle::SubElement part, const QWidget* window) {
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    return item->style()->subElementRect(part, &option, item).translated(item->mapTo(window, QPoint()));
}

// The middle of a disc: the selected item's mark, or the bare disc of the others.
QRect DiscMiddle(const QRect& disc) {
    return QRect(disc.center() - QPoint(1, 1), QSize(3, 3));
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheStartValues();
    void layoutMatchesTheFormDescription_data();
    void layoutMatchesTheFormDescription();
    void hiddenLabelsStayHidden();
    void resolutionItemsDrawWhiteUnderEverySkin_data();
    void resolutionItemsDrawWhiteUnderEverySkin();
    void resolutionChoiceShowsUnderEverySkin_data();
    void resolutionChoiceShowsUnderEverySkin();
    void placedOnTheCentreOfTheDesktop();
    void tabCycle();
    void typingAnInputMinimumRunsItsCascade();
    void spinButtonStepsAndRepeats();
    void escapeLeavesTheErrorState();
    void leavingTheInputValueReplacesItByTheNumberShown();
    void unconvertibleTextShowsTheConversionError();
    void switchSwapsTheScales_data();
    void switchSwapsTheScales();
    void typingIntoACalculatorHandsTheFocusToTheSlider();
};

void TestMainForm::startsWithTheStartValues() {
    ShownForm f;
    for (const char* name : {"A", "X", "V", "R", "Ed_FIN"}) {
        QCOMPARE(f.Text(name), QStringLiteral("0"));
    }
    for (const char* name : {"B", "Y", "Ed_Delta"}) {
        QCOMPARE(f.Text(name), QStringLiteral("100"));
    }
    QCOMPARE(f.Find<QLineEdit>("Ed_Offset")->text(), QStringLiteral("0.00"));
    QCOMPARE(f.Field("A")->Model().MaxValue(), 99.999);
    QCOMPARE(f.Field("B")->Model().MinValue(), 1.0);
    QCOMPARE(f.Field("X")->Model().MaxValue(), 99.999);
    QCOMPARE(f.Field("Y")->Model().MinValue(), 1.0);
    QCOMPARE(QApplication::focusWidget(), f.Find("Slider"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Torvane Automation"));
    QCOMPARE(f.form->size(), QSize(797, 409));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QVERIFY(!(f.form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(f.errors.Shown().empty());
    QVERIFY(!f.form->Converter().UpdatingR());
    QVERIFY(!f.form->Converter().UpdatingY());
}

void TestMainForm::layoutMatchesTheFormDescription_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("inForm");
    QTest::newRow("resolution band") << "sPanel5" << QRect(0, 0, 797, 69);
    QTest::newRow("input band") << "sPanel4" << QRect(0, 69, 797, 56);
    QTest::newRow("slider") << "Slider" << QRect(1, 124, 796, 53);
    QTest::newRow("chart") << "Chart1" << QRect(0, 175, 797, 130);
    QTest::newRow("output band") << "sPanel1" << QRect(0, 306, 797, 54);
    QTest::newRow("final band") << "sPanel3" << QRect(0, 360, 797, 49);
    QTest::newRow("A") << "A" << QRect(8, 69 + 14, 93, 29);
    QTest::newRow("V") << "V" << QRect(343, 69 + 12, 139, 29);
    QTest::newRow("B") << "B" << QRect(681, 69 + 14, 97, 29);
    QTest::newRow("X") << "X" << QRect(8, 306 + 11, 93, 29);
    QTest::newRow("R") << "R" << QRect(343, 306 + 13, 139, 29);
    QTest::newRow("Y") << "Y" << QRect(681, 306 + 11, 97, 29);
    QTest::newRow("Ed_Delta") << "Ed_Delta" << QRect(62, 360 + 10, 104, 29);
    QTest::newRow("Ed_Offset") << "Ed_Offset" << QRect(354, 360 + 10, 107, 27);
    QTest::newRow("Ed_FIN") << "Ed_FIN" << QRect(639, 360 + 10, 139, 29);
    QTest::newRow("RG_Resolution") << "RG_Resolution" << QRect(12, 8, 249, 49);
    QTest::newRow("sCalcEdit2") << "sCalcEdit2" << QRect(391, 22, 107, 28);
    QTest::newRow("Switch") << "Switch" << QRect(707, 22, 81, 29);
}

void TestMainForm::layoutMatchesTheFormDescription() {
    QFETCH(QString, name);
    QFETCH(QRect, inForm);
    ShownForm f;
    QWidget* control = f.form->findChild<QWidget*>(name);
    QVERIFY(control);
    QVERIFY(control->isVisible());
    QCOMPARE(QRect(control->mapTo(f.form.get(), QPoint(0, 0)), control->size()), inForm);
}

void TestMainForm::hiddenLabelsStayHidden() {
    ShownForm f;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        QVERIFY(!f.Find(name)->isVisible());
    }
    QWidget* panel2 = f.Find("sPanel2");
    QVERIFY(panel2->visibleRegion().isEmpty());
    QCOMPARE(f.Find<QLabel>("Label14")->text(), QStringLiteral("Valeur Finnal"));
    QCOMPARE(f.Find<QLabel>("Label9")->text(), QStringLiteral("Invertion"));
}

void TestMainForm::resolutionItemsDrawWhiteUnderEverySkin_data() {
    QTest::addColumn<QString>("skin");
    for (const QString& name : mirelon::BuiltinSkinNames()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The group keeps its own font colour, white, for its caption and its item texts alike: the item
// texts hold white and none of the form skin's font colour. The form starts in the default
// manager's skin; the others are switched to, as the screenshot tool does.
void TestMainForm::resolutionItemsDrawWhiteUnderEverySkin() {
    QFETCH(QString, skin);
    ShownForm f;
    mirelon::TsSkinManager::DefaultManager()->SetSkinName(skin);
    const QColor formFont = *mirelon::ParseSkinOptions(*mirelon::BuiltinSkinText(skin))->at("FORM").fontColor;
    const QImage window = f.form->grab().toImage();
    auto* group = f.Find<mirelon::TsRadioGroup>("RG_Resolution");
    for (int i = 0; i < 3; ++i) {
        QRadioButton* item = group->Button(i);
        const QSet<QRgb> colours =
            ColoursIn(window, ItemPart(item, QStyle::SE_RadioButtonContents, f.form.get()));
        QVERIFY2(colours.contains(qRgb(255, 255, 255)), qPrintable(item->text()));
        QVERIFY2(formFont == Qt::white || !colours.contains(formFont.rgb()), qPrintable(item->text()));
    }
}

void TestMainForm::resolutionChoiceShowsUnderEverySkin_data() {
    resolutionItemsDrawWhiteUnderEverySkin_data();
}

// The selected item's mark stands out from its disc by at least 3:1, the contrast asked of a
// control's state; the discs of the other items are bare.
void TestMainForm::resolutionChoiceShowsUnderEverySkin() {
    QFETCH(QString, skin);
    ShownForm f;
    mirelon::TsSkinManager::DefaultManager()->SetSkinName(skin);
    auto* group = f.Find<mirelon::TsRadioGroup>("RG_Resolution");
    for (const int selected : {0, 2}) {
        group->setItemIndex(selected);
        const QImage window = f.form->grab().toImage();
        const QRect selectedDisc =
            ItemPart(group->Button(selected), QStyle::SE_RadioButtonIndicator, f.form.get());
        const QRect bareDisc = ItemPart(group->Button(1), QStyle::SE_RadioButtonIndicator, f.form.get());
        const QSet<QRgb> bare = ColoursIn(window, DiscMiddle(bareDisc));
        QCOMPARE(bare.size(), 1);
        const QColor disc = QColor::fromRgb(*bare.begin());
        QVERIFY2(ColoursIn(window, selectedDisc).contains(disc.rgb()), "the selected item keeps its disc");
        for (const QRgb mark : ColoursIn(window, DiscMiddle(selectedDisc))) {
            const double contrast = Contrast(QColor::fromRgb(mark), disc);
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("mark %1 on disc %2: %3:1")
                                                     .arg(QColor::fromRgb(mark).name(), disc.name())
                                                     .arg(contrast, 0, 'f', 2)));
        }
        const QRect otherDisc =
            ItemPart(group->Button(2 - selected), QStyle::SE_RadioButtonIndicator, f.form.get());
        QCOMPARE(ColoursIn(window, DiscMiddle(otherDisc)), bare);
    }
}

void TestMainForm::placedOnTheCentreOfTheDesktop() {
    ShownForm f;
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop = desktop.united(screen->geometry());
    }
    // A window manager adds its frame only once the window is mapped, after it was placed, so the
    // centre may lie off by up to the frame's extra size.
    const QRect outer = f.form->frameGeometry();
    const QPoint offCentre = outer.center() - desktop.center();
    QVERIFY2(std::abs(offCentre.x()) <= outer.width() - f.form->width() + 1,
             qPrintable(QString::number(offCentre.x())));
    QVERIFY2(std::abs(offCentre.y()) <= outer.height() - f.form->height() + 1,
             qPrintable(QString::number(offCentre.y())));
    QVERIFY(outer.left() >= desktop.left());
    QVERIFY(outer.top() >= desktop.top());
}

void TestMainForm::tabCycle() {
    ShownForm f;
    const QStringList cycle{"Y",          "X",          "R",          "Ed_Offset", "Ed_FIN",
                            "Ed_Delta",   "B",          "A",          "V",         "RG_Resolution",
                            "sCalcEdit1", "sCalcEdit2", "sCalcEdit3", "Slider",    "Y"};
    for (const QString& expected : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus->objectName().isEmpty()) {
            focus = focus->parentWidget(); // a radio button of the group
        }
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), expected);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Slider"));
    QVERIFY(f.errors.Shown().empty());
}

void TestMainForm::typingAnInputMinimumRunsItsCascade() {
    ShownForm f;
    f.TypeInto("A", "20");
    QCOMPARE(f.Value("A"), 20.0);
    QCOMPARE(f.Field("B")->Model().MinValue(), 20.001);
    QCOMPARE(f.Text("R"), QStringLiteral("-25"));
    QCOMPARE(f.Text("Ed_FIN"), QStringLiteral("-25"));
    f.TypeInto("A", "150");
    QCOMPARE(f.Text("A"), QStringLiteral("99.999"));
}

void TestMainForm::spinButtonStepsAndRepeats() {
    ShownForm f;
    QWidget* y = f.Find("Y");
    QWidget* up = y->childAt(y->width() - 5, 5);
    QVERIFY(up);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.Text("Y"), QStringLiteral("101"));
    QCOMPARE(f.Text("Ed_Delta"), QStringLiteral("101"));
    QTest::mousePress(up, Qt::LeftButton);
    QTest::qWait(500 + 100 * 3 + 50);
    QTest::mouseRelease(up, Qt::LeftButton);
    QVERIFY2(f.Value("Y") >= 104.0, qPrintable(f.Text("Y")));
    QCOMPARE(f.Text("Ed_Delta"), f.Text("Y"));
}

void TestMainForm::escapeLeavesTheErrorState() {
    ShownForm f;
    mirelon::TAbNumEdit* b = f.Field("B");
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    QTest::keyClicks(b, "1x");
    QCOMPARE(b->Model().State(), mirelon::EditState::esError);
    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(b->Model().State(), mirelon::EditState::esNormal);
    QCOMPARE(b->text(), QStringLiteral("100"));
    QVERIFY(f.errors.Shown().empty());
}

void TestMainForm::leavingTheInputValueReplacesItByTheNumberShown() {
    ShownForm f;
    QWidget* slider = f.Find("Slider");
    for (int i = 0; i < 333; ++i) {
        QTest::keyClick(slider, Qt::Key_Right);
    }
    QCOMPARE(f.Value("V"), static_cast<double>(333 * 0.1f));
    QCOMPARE(f.Value("V"), 33.29999923706055);
    QTest::mouseClick(f.Find("V"), Qt::LeftButton);
    QTest::mouseClick(f.Find("Ed_Offset"), Qt::LeftButton);
    QCOMPARE(f.Value("V"), 33.3);
}

void TestMainForm::unconvertibleTextShowsTheConversionError() {
    ShownForm f;
    f.errors.ExpectBoxes();
    QWidget* x = f.Find("X");
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(5, x->height() / 2));
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(x, "-e5");
    QTRY_COMPARE(f.errors.Shown().size(), std::size_t{2});
    const ShownError& shown = f.errors.Shown().front();
    QCOMPARE(shown.caption, QStringLiteral("Mirelon"));
    QCOMPARE(shown.text, QStringLiteral("'-e' n'est pas une valeur en virgule flottante correcte."));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(f.Value("X"), 0.0);
    QCOMPARE(f.Text("X"), QStringLiteral("-e5"));
}

void TestMainForm::switchSwapsTheScales_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("flips");
    QTest::newRow("coloured half") << QPoint(10, 10) << true;
    QTest::newRow("button half") << QPoint(70, 10) << false;
}

void TestMainForm::switchSwapsTheScales() {
    QFETCH(QPoint, press);
    QFETCH(bool, flips);
    ShownForm f;
    f.TypeInto("A", "4");
    f.TypeInto("B", "20");
    auto* toggle = f.Find<mirelon::TAbToggleSwitch>("Switch");
    QTest::mouseClick(toggle, Qt::LeftButton, {}, press);
    QCOMPARE(f.Text("A"), QStringLiteral("0"));
    QCOMPARE(f.Text("B"), QStringLiteral("100"));
    QCOMPARE(f.Text("X"), QStringLiteral("4"));
    QCOMPARE(f.Text("Y"), QStringLiteral("20"));
    QCOMPARE(toggle->checked(), flips);
    // A real double click: press and release, then the second press as a double click, and release.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, press);
    QTest::mouseDClick(toggle, Qt::LeftButton, {}, press);
    QTest::mouseRelease(toggle, Qt::LeftButton, {}, press);
    QCOMPARE(f.Text("A"), QStringLiteral("4"));
    QCOMPARE(f.Text("Y"), QStringLiteral("100"));
    QVERIFY(f.errors.Shown().empty());
}

void TestMainForm::typingIntoACalculatorHandsTheFocusToTheSlider() {
    ShownForm f;
    QWidget* calc = f.Find("sCalcEdit1");
    QTest::mouseClick(calc, Qt::LeftButton, {}, QPoint(5, calc->height() / 2));
    QCOMPARE(QApplication::focusWidget(), calc);
    QTest::keyClicks(calc, "5");
    QCOMPARE(QApplication::focusWidget(), f.Find("Slider"));
    QCOMPARE(f.Text("R"), QStringLiteral("0"));
}

MIRELON_TEST_MAIN(TestMainForm)
#include "tst_fmain.moc"
