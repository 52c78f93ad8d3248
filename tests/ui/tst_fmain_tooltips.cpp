// SPDX-License-Identifier: MIT
// The tooltips of the scale fields: the value at full precision and its place in its scale, the
// slope on the output span, in the locale's number format, worked out each time one is shown.
#include "QtTestMain.h"
#include "ShownForm.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Pins a locale for the fields built while it lives.
struct PinnedLocale {
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(kept); }
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;
    QLocale kept;
};

// Hovers a control as the user does and returns the tooltip it shows.
QString TooltipOf(QWidget* control) {
    const QPoint at(5, control->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

// "End", or Home and then a number of Page Up presses (ten steps each).
void MoveSlider(const ShownForm& f, const QString& keys) {
    QWidget* slider = f.Find("Slider");
    slider->setFocus(Qt::MouseFocusReason);
    if (keys == "End") {
        QTest::keyClick(slider, Qt::Key_End);
        return;
    }
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = keys.toInt(); i > 0; --i) {
        QTest::keyClick(slider, Qt::Key_PageUp);
    }
}

} // namespace

class TestMainTooltips : public QObject {
    Q_OBJECT

private slots:
    void tooltipTexts_data();
    void tooltipTexts();
    void tooltipFollowsLaterEdits();
};

void TestMainTooltips::tooltipTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>(
        "edits"); // field, text, ...; "Slider", "End" or a count of Page Up from Home
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tooltip");
    const QStringList input{"A", "4", "B", "20"};
    QTest::newRow("input value inside") << "en_US" << input + QStringList{"Slider", "50"} << "V"
                                        << QStringLiteral("12 : 50 % de l'échelle d'entrée 4 … 20");
    QTest::newRow("input minimum") << "en_US" << input << "A"
                                   << QStringLiteral("4 : 0 % de l'échelle d'entrée 4 … 20");
    QTest::newRow("input maximum") << "en_US" << input << "B"
                                   << QStringLiteral("20 : 100 % de l'échelle d'entrée 4 … 20");
    QTest::newRow("output maximum") << "en_US" << QStringList{} << "Y"
                                    << QStringLiteral("100 : 100 % de l'échelle de sortie 0 … 100");
    QTest::newRow("input value outside")
        << "en_US" << QStringList{"Slider", "End", "B", "80"} << "V"
        << QStringLiteral("100 : 125 % de l'échelle d'entrée 0 … 80, hors échelle");
    QTest::newRow("result outside") << "en_US" << QStringList{"Slider", "End", "B", "80"} << "R"
                                    << QStringLiteral(
                                           "125 : 125 % de l'échelle de sortie 0 … 100, hors échelle");
    QTest::newRow("final value outside")
        << "en_US" << QStringList{"Slider", "End", "Ed_Offset", "10"} << "Ed_FIN"
        << QStringLiteral("110 : 110 % de l'échelle de sortie 0 … 100, hors échelle");
    QTest::newRow("negative value inside")
        << "en_US" << QStringList{"A", "-10", "B", "10", "Slider", "25"} << "V"
        << QStringLiteral("-5 : 25 % de l'échelle d'entrée -10 … 10");
    QTest::newRow("negative result outside")
        << "en_US" << QStringList{"A", "20"} << "R"
        << QStringLiteral("-25 : -25 % de l'échelle de sortie 0 … 100, hors échelle");
    QTest::newRow("negative output scale")
        << "en_US" << QStringList{"X", "-50", "Y", "-10", "Slider", "25"} << "R"
        << QStringLiteral("-40 : 25 % de l'échelle de sortie -50 … -10");
    QTest::newRow("full precision") << "en_US" << QStringList{"Y", "33.3333333"} << "Y"
                                    << QStringLiteral(
                                           "33.3333333 : 100 % de l'échelle de sortie 0 … 33.3333333");
    QTest::newRow("percent in the display format")
        << "en_US" << QStringList{"B", "125", "Slider", "8", "B", "30"} << "V"
        << QStringLiteral("10 : 33.3333 % de l'échelle d'entrée 0 … 30");
    QTest::newRow("slope") << "en_US" << input << "Ed_Delta"
                           << QStringLiteral("Pente : 6.25 par unité d'entrée");
    QTest::newRow("comma locale") << "fr_FR" << QStringList{"B", "125", "Slider", "1", "Y", "2,5"} << "R"
                                  << QStringLiteral("0,025 : 1 % de l'échelle de sortie 0 … 2,5");
    QTest::newRow("comma locale, percent with decimals")
        << "fr_FR" << QStringList{"B", "125", "Slider", "1", "B", "100"} << "V"
        << QStringLiteral("1,25 : 1,25 % de l'échelle d'entrée 0 … 100");
    QTest::newRow("comma locale, outside")
        << "fr_FR" << QStringList{"Slider", "End", "B", "80"} << "V"
        << QStringLiteral("100 : 125 % de l'échelle d'entrée 0 … 80, hors échelle");
    QTest::newRow("comma locale slope")
        << "fr_FR" << input << "Ed_Delta" << QStringLiteral("Pente : 6,25 par unité d'entrée");
}

void TestMainTooltips::tooltipTexts() {
    QFETCH(QString, locale);
    QFETCH(QStringList, edits);
    QFETCH(QString, field);
    PinnedLocale pinned{QLocale(locale)};
    ShownForm f;
    for (int i = 0; i < edits.size(); i += 2) {
        if (edits[i] == "Slider") {
            MoveSlider(f, edits[i + 1]);
        } else {
            f.TypeInto(qPrintable(edits[i]), edits[i + 1]);
        }
    }
    QTEST(TooltipOf(f.Find(qPrintable(field))), "tooltip");
    QVERIFY(f.errors.Shown().empty());
}

// Nothing is stored on the fields: each showing reads the values of that moment.
void TestMainTooltips::tooltipFollowsLaterEdits() {
    ShownForm f;
    MoveSlider(f, "40");
    QCOMPARE(TooltipOf(f.Find("V")), QStringLiteral("40 : 40 % de l'échelle d'entrée 0 … 100"));
    f.TypeInto("B", "200");
    QCOMPARE(TooltipOf(f.Find("V")), QStringLiteral("40 : 20 % de l'échelle d'entrée 0 … 200"));
    QVERIFY(f.Find("V")->toolTip().isEmpty());
}

MIRELON_TEST_MAIN(TestMainTooltips)
#include "tst_fmain_tooltips.moc"
