// SPDX-License-Identifier: MIT
// The temperature sensor window as a technician uses it: opened from the main window's shortcut,
// driven from the keyboard alone, a temperature or a signal typed and the other read, the sensor and
// the cold junction changed, a value out of range marked on its field without an error box, and a
// table copied for a spreadsheet.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "sensorwindow/SensorWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

enum SensorIndex { Pt100 = 0, K = 5 };

const QString kPt100Table = QStringLiteral("Température (°C)\tSignal (Ω)\n"
                                           "0.000\t100.0000\n10.000\t103.9025\n20.000\t107.7935\n");

// The main window with the sensor window opened by its shortcut and active.
struct SensorForm : ShownForm {
    mirelon::SensorWindow* window = nullptr;

    SensorForm() { window = Open(); }

    mirelon::SensorWindow* Open() const {
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        auto* opened = form->findChild<mirelon::SensorWindow*>();
        if (opened != nullptr) {
            QApplication::setActiveWindow(opened);
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(opened);
        }
        return opened;
    }

    template <typename Control = QLineEdit> Control* In(const char* name) const {
        return window->findChild<Control*>(QString::fromLatin1(name));
    }
    QString Text(const char* name) const { return In(name)->text(); }
    QString Label(const char* name) const { return In<QLabel>(name)->text(); }

    // Moves the keyboard focus with Tab, as a user does, to the named control.
    void TabTo(const char* name) const {
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget()->objectName() != QLatin1String(name);
             ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
    void Retype(const char* name, const QString& text) const {
        TabTo(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void ChooseSensor(int index) const {
        TabTo("CB_Sensor");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
    }
    void CopyTable(const QString& start, const QString& end, const QString& step) const {
        Retype("Ed_TableStart", start);
        Retype("Ed_TableEnd", end);
        Retype("Ed_TableStep", step);
        TabTo("Btn_CopyTable");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
};

} // namespace

class TestSensorWindow : public QObject {
    Q_OBJECT

private slots:
    void opensOnceFromTheShortcutAndClosesWithTheForm();
    void typingOneFieldFillsTheOther_data();
    void typingOneFieldFillsTheOther();
    void anotherSensorConvertsTheSameTemperature();
    void aValueOutOfRangeIsMarkedWithItsReason();
    void copiesATableOrSaysWhyNot();
    void numbersFollowTheLocale();
    void everyFieldIsNamedByItsCaption();
};

void TestSensorWindow::opensOnceFromTheShortcutAndClosesWithTheForm() {
    SensorForm f;
    QVERIFY(f.window);
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->isActiveWindow());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Capteurs de température - Mirelon"));
    QCOMPARE(QApplication::focusWidget(), f.In("Ed_Temperature"));
    QCOMPARE(f.Label("Lbl_TemperatureRange"), QStringLiteral("de -200 à 850 °C"));
    QCOMPARE(f.Label("Lbl_SignalRange"), QStringLiteral("de 18.5201 à 390.4811 Ω"));
    QVERIFY(!f.In("Ed_ColdJunction")->isEnabled());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QVERIFY(f.window->close());
    f.Activate();
    QCOMPARE(f.Open(), f.window);
    QCOMPARE(f.form->findChildren<mirelon::SensorWindow*>().size(), 1);
    QVERIFY(f.window->isActiveWindow());
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("138.5055"));

    const QPointer<mirelon::SensorWindow> window = f.window;
    f.form.reset();
    QVERIFY(window.isNull());
}

void TestSensorWindow::typingOneFieldFillsTheOther_data() {
    QTest::addColumn<int>("sensor");
    QTest::addColumn<QString>("coldJunction"); // left as it is when empty
    QTest::addColumn<QString>("typedField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("otherField");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Pt100 at 150 °C") << int(Pt100) << ""
                                     << "Ed_Temperature"
                                     << "150"
                                     << "Ed_Signal"
                                     << "157.3251";
    QTest::newRow("Pt100 from its resistance") << int(Pt100) << ""
                                               << "Ed_Signal"
                                               << "138.5055"
                                               << "Ed_Temperature"
                                               << "100.000";
    QTest::newRow("K at 100 °C") << int(K) << "0"
                                 << "Ed_Temperature"
                                 << "100"
                                 << "Ed_Signal"
                                 << "4.0962";
    QTest::newRow("K from a comma-typed signal") << int(K) << "0"
                                                 << "Ed_Signal"
                                                 << "4,096"
                                                 << "Ed_Temperature"
                                                 << "99.994";
    QTest::newRow("K with the cold junction at 25 °C") << int(K) << "25"
                                                       << "Ed_Signal"
                                                       << "4.096"
                                                       << "Ed_Temperature"
                                                       << "124.310";
}

void TestSensorWindow::typingOneFieldFillsTheOther() {
    QFETCH(int, sensor);
    QFETCH(QString, coldJunction);
    QFETCH(QString, typedField);
    QFETCH(QString, typed);
    QFETCH(QString, otherField);
    QFETCH(QString, shown);
    SensorForm f;
    f.ChooseSensor(sensor);
    if (!coldJunction.isEmpty()) {
        f.Retype("Ed_ColdJunction", coldJunction);
    }
    f.Retype(qPrintable(typedField), typed);
    QCOMPARE(f.Text(qPrintable(otherField)), shown);
    QCOMPARE(f.Text(qPrintable(typedField)), typed);
    QCOMPARE(f.In(qPrintable(typedField))->cursorPosition(), typed.size()); // typing goes on where it was
    QCOMPARE(f.In(qPrintable(typedField))->accessibleDescription(), QString());
}

void TestSensorWindow::anotherSensorConvertsTheSameTemperature() {
    SensorForm f;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("138.5055"));
    f.ChooseSensor(K);
    QCOMPARE(f.In<QComboBox>("CB_Sensor")->currentText(), QStringLiteral("Thermocouple K"));
    QCOMPARE(f.Text("Ed_Temperature"), QStringLiteral("100"));
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("4.0962"));
    QCOMPARE(f.In("Ed_Signal")->accessibleName(), QStringLiteral("Signal (mV)"));
    QCOMPARE(f.Label("Lbl_SignalRange"), QStringLiteral("de -6.4577 à 54.8863 mV"));
    QVERIFY(f.In("Ed_ColdJunction")->isEnabled());
    QCOMPARE(f.Text("Ed_ColdJunction"), QStringLiteral("0"));

    f.Retype("Ed_ColdJunction", QStringLiteral("25"));
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("3.0960"));
    QCOMPARE(f.Label("Lbl_SignalRange"), QStringLiteral("de -7.4579 à 53.8861 mV"));

    f.ChooseSensor(Pt100);
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("138.5055"));
    QCOMPARE(f.In("Ed_Signal")->accessibleName(), QStringLiteral("Signal (Ω)"));
    QVERIFY(!f.In("Ed_ColdJunction")->isEnabled());
}

void TestSensorWindow::aValueOutOfRangeIsMarkedWithItsReason() {
    SensorForm f;
    const QColor normal = f.In("Ed_Temperature")->palette().color(QPalette::Base);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("900"));
    const QString reason = QStringLiteral("Température hors de la plage du Pt100 : de -200 à 850 °C");
    QLineEdit* temperature = f.In("Ed_Temperature");
    QCOMPARE(temperature->text(), QStringLiteral("900"));
    QCOMPARE(f.Text("Ed_Signal"), QString());
    QCOMPARE(f.Label("Lbl_TemperatureReason"), reason);
    QVERIFY(f.In<QLabel>("Lbl_TemperatureReason")->isVisible());
    QCOMPARE(temperature->accessibleDescription(), reason);
    QCOMPARE(temperature->toolTip(), reason);
    QVERIFY(temperature->palette().color(QPalette::Base) != normal);
    QVERIFY(f.errors.Shown().empty());

    QTest::keyClick(temperature, Qt::Key_Backspace);
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("134.7069"));
    QCOMPARE(f.Label("Lbl_TemperatureReason"), QString());
    QVERIFY(!f.In<QLabel>("Lbl_TemperatureReason")->isVisible());
    QCOMPARE(temperature->accessibleDescription(), QString());
    QCOMPARE(temperature->palette().color(QPalette::Base), normal);

    f.ChooseSensor(K);
    f.Retype("Ed_ColdJunction", QStringLiteral("1400"));
    QCOMPARE(f.Label("Lbl_ColdJunctionReason"),
             QStringLiteral("Soudure froide hors de la plage du thermocouple K : de -270 à 1372 °C"));
    QCOMPARE(f.Text("Ed_Signal"), QString());
    QCOMPARE(f.Label("Lbl_SignalRange"), QString());
    QVERIFY(f.errors.Shown().empty());
}

void TestSensorWindow::copiesATableOrSaysWhyNot() {
    SensorForm f;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    f.CopyTable(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("10"));
    QCOMPARE(QApplication::clipboard()->text(), kPt100Table);
    QCOMPARE(f.Label("Lbl_TableStatus"), QStringLiteral("Tableau copié : 3 lignes"));
    QCOMPARE(f.Label("Lbl_TableReason"), QString());
    f.CopyTable(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("10"));
    QCOMPARE(f.Label("Lbl_TableStatus"), QStringLiteral("Tableau copié : 1 ligne"));

    QApplication::clipboard()->setText(QStringLiteral("before"));
    f.CopyTable(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    const QString reason = QStringLiteral("Pas (°C) : le pas ne peut pas être nul");
    QCOMPARE(f.Label("Lbl_TableReason"), reason);
    QVERIFY(f.In<QLabel>("Lbl_TableReason")->isVisible());
    QCOMPARE(f.Label("Lbl_TableStatus"), QString());
    QCOMPARE(f.In("Ed_TableStep")->accessibleDescription(), reason);
    QCOMPARE(f.In("Ed_TableEnd")->accessibleDescription(), QString());

    f.CopyTable(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.001"));
    QCOMPARE(f.Label("Lbl_TableReason"),
             QStringLiteral("Pas (°C) : plus de 10000 lignes, choisissez un pas plus grand"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(f.errors.Shown().empty());
}

void TestSensorWindow::numbersFollowTheLocale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    SensorForm f;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100.0"));
    QCOMPARE(f.Text("Ed_Signal"), QStringLiteral("138,5055"));
    QCOMPARE(f.Label("Lbl_SignalRange"), QStringLiteral("de 18,5201 à 390,4811 Ω"));
    f.CopyTable(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("10"));
    QCOMPARE(QApplication::clipboard()->text(), QString(kPt100Table).replace(u'.', u','));
}

void TestSensorWindow::everyFieldIsNamedByItsCaption() {
    SensorForm f;
    f.ChooseSensor(K);
    QList<QWidget*> named;
    for (const QLabel* caption : f.window->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) {
            QCOMPARE(caption->buddy()->accessibleName(), caption->text());
            named << caption->buddy();
        }
    }
    QCOMPARE(named.size(), 7);
    for (QLineEdit* field : f.window->findChildren<QLineEdit*>()) {
        QVERIFY2(named.contains(field), qPrintable(field->objectName()));
    }
    QVERIFY(named.contains(f.In<QComboBox>("CB_Sensor")));
    QVERIFY(!f.In<QWidget>("Btn_CopyTable")->accessibleName().isEmpty());
}

MIRELON_TEST_MAIN(TestSensorWindow)
#include "tst_sensor_window.moc"
