// SPDX-License-Identifier: MIT
// Where readings come from, as the dialogs take it from the keyboard: a standard's SCPI link on TCP
// or on a serial line, an instrument's reading from the control system over Modbus TCP; each field
// shown for its link only, and a field that does not read refused with its reason, the dialog kept
// open with what was typed.
#include "LinkExamples.h"
#include "QtTestMain.h"
#include "RecordsTestSupport.h"

#include "registerwindow/InstrumentDialog.h"
#include "standardswindow/StandardDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace mirelon;
using namespace records_test;

// Works the standard and instrument dialogs with synthetic key events over temporary records, then
// reads the registers back to see what was saved. Two tests walk the Tab chain from the field
// before the link choice to the last field, so they check the tab order as well as the parsing.
// Another changes the choice directly to watch the dialog's geometry, and the data-driven one
// spoils a single field of a whole link. A dialog has to be shown and active before keys are sent,
// because the helpers act on whatever widget has the focus. The metatype lets a StandardLink be a
// column of a test data table.
Q_DECLARE_METATYPE(mirelon::StandardLink)

namespace {

// QApplication::focusWidget() is null while no window of the application is active, so this has to
// run before TabAndType(). The result of the wait is not checked here.
void Activate(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&dialog);
}

// Types text as the keyboard does, accented letters included (QTest::keyClicks takes ASCII only).
void TypeOver(QWidget* field, const QString& text) {
    // Clearing comes first and does not depend on the text, so an empty text leaves the field
    // blank instead of keeping its default.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // A line edit inserts the text an event carries, so Key_unknown with the character as its text
    // is enough, for É as for A.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// From the focused field: Tab to the next, then type over it, or press Down as many times as a
// text "↓↓" says on a choice.
void TabAndType(const QStringList& texts) {
    // The Tab comes before the typing, so the field focused at the call is left untouched. Callers
    // focus the widget just before the first one they want to fill.
    for (const QString& text : texts) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus is read again after each Tab because Qt skips hidden fields, so the next field
        // depends on the link chosen so far.
        QWidget* field = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(field) != nullptr) {
            // Only the length of the text counts on a choice: "↓↓↓" presses Down three times, and
            // so would any three characters.
            for (qsizetype down = 0; down < text.size(); ++down) {
                QTest::keyClick(field, Qt::Key_Down);
            }
        } else {
            TypeOver(field, text);
        }
    }
}

} // namespace

// Each test function builds its own TempRecords, so no test or data row sees what another one
// saved.
class TestLinkFields : public QObject {
    Q_OBJECT

private slots:
    // In each row the first text works the link choice and the other six go to the fields then
    // shown, in tab order. The hidden column names the fields that belong to the other link.
    void standardLinkFromTheKeyboard_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<StandardLink>("link");
        QTest::addColumn<QStringList>("hidden");
        // After « Liaison »: host, port; then the measure and source commands, settling, readings.
        QTest::newRow("tcp") << QStringList{QStringLiteral("↓"),
                                            QStringLiteral("banc-3.atelier.example"),
                                            QStringLiteral("5026"),
                                            QStringLiteral("MEAS:CURR:DC?"),
                                            QStringLiteral("SOUR:CURR {valeur}"),
                                            QStringLiteral("2.5"),
                                            QStringLiteral("3")}
                             << ExampleTcpLink()
                             << QStringList{QStringLiteral("Ed_LinkDevice"),
                                            QStringLiteral("Ed_LinkBaudRate")};
        // The empty text stands for no source command. It still uses up its Tab, so that the two
        // "1" after it land on the settling time and the number of readings.
        QTest::newRow("serial") << QStringList{QStringLiteral("↓↓"),
                                               QStringLiteral("/dev/ttyUSB0"),
                                               QStringLiteral("19200"),
                                               QStringLiteral("MEAS:VOLT?"),
                                               QString(),
                                               QStringLiteral("1"),
                                               QStringLiteral("1")}
                                << ExampleSerialLink()
                                << QStringList{QStringLiteral("Ed_LinkHost"), QStringLiteral("Ed_LinkPort")};
    }

    void standardLinkFromTheKeyboard() {
        QFETCH(QStringList, typed);
        QFETCH(StandardLink, link);
        QFETCH(QStringList, hidden);
        TempRecords records;
        StandardRegister standards(*records.db);
        const ReferenceStandard calibrator = standards.Get(CalibratorId(*records.db));
        {
            // The inner block destroys the dialog before the register is read, so the last
            // comparison sees what was stored and not what the dialog still holds.
            StandardDialog dialog(standards, calibrator);
            Activate(dialog);
            // The calibrator starts with no link, so the fields of both links and the common
            // commands are hidden. isVisibleTo() asks about the field's own state within the
            // dialog, whether or not the dialog is on the screen.
            for (const char* name :
                 {"Ed_LinkHost", "Ed_LinkDevice", "Ed_MeasureCommand", "Ed_ReadingsPerPoint"}) {
                QVERIFY(!dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->isVisibleTo(&dialog));
            }
            // The port already holds its default while it is still hidden.
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Ed_LinkPort"))->text(),
                     QStringLiteral("5025"));
            // Traceability comes just before the link choice in the tab order. The first Tab must
            // land on the choice, which the accessible name below confirms.
            dialog.findChild<QLineEdit*>(QStringLiteral("Ed_Traceability"))->setFocus();
            TabAndType(typed.mid(0, 1));
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Liaison"));
            // Checked as soon as the choice is made, before anything is typed into the fields it
            // reveals.
            for (const QString& name : hidden) {
                QVERIFY2(!dialog.findChild<QLineEdit*>(name)->isVisibleTo(&dialog), qPrintable(name));
            }
            TabAndType(typed.mid(1));
            // The focus ends here only if the chain has exactly one stop per text. A field added,
            // removed or moved in the dialog shows up as another name.
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Lectures par point"));
            // Return in the last field must act as the default button. A dialog's result starts as
            // Rejected, so the next check passes only if the dialog was really accepted.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(standards.Get(calibrator.id).link, link);
    }

    // Opened low on the screen, the dialog grows with the link's rows and moves up so that its
    // buttons stay on the screen.
    void growingDialogStaysOnScreen() {
        TempRecords records;
        StandardRegister standards(*records.db);
        StandardDialog dialog(standards, standards.Get(CalibratorId(*records.db)));
        const QRect room = dialog.screen()->availableGeometry();
        // Puts the top edge so low that the short dialog only just fits. With a bottom at 799 and
        // a size hint of 300 high, the top is at 499, and any added row would run off the screen.
        dialog.move(room.left(), room.bottom() - dialog.sizeHint().height());
        Activate(dialog);
        const int shortHeight = dialog.height();
        // Index 1 is the entry that one Down reaches from the first. Setting it in code emits the
        // same index change as the keyboard does.
        dialog.findChild<QComboBox*>(QStringLiteral("CB_Link"))->setCurrentIndex(1);
        // Growing and moving may take several turns of the event loop, so both conditions are
        // polled. The second uses the frame geometry, which counts the title bar and borders too.
        QTRY_VERIFY(dialog.height() > shortHeight);
        QTRY_VERIFY2(room.contains(dialog.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(dialog.frameGeometry().x())
                                    .arg(dialog.frameGeometry().y())
                                    .arg(dialog.frameGeometry().width())
                                    .arg(dialog.frameGeometry().height())));
    }

    void instrumentReadingFromTheKeyboard() {
        TempRecords records;
        const Instrument instrument = records.AddTransmitter();
        InstrumentRegister instruments(*records.db);
        {
            InstrumentDialog dialog(instruments, instrument.id, instrument.fields);
            Activate(dialog);
            auto* host = dialog.findChild<QLineEdit*>(QStringLiteral("Ed_ModbusHost"));
            QVERIFY(!host->isVisibleTo(&dialog));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Ed_ModbusPort"))->text(),
                     QStringLiteral("502"));
            // The decision rule plays the part that traceability has in the standard's dialog: it
            // is the stop before the choice, so one Tab and one Down select the first kind of
            // reading.
            dialog.findChild<QComboBox*>(QStringLiteral("CB_DecisionRule"))->setFocus();
            TabAndType({QStringLiteral("↓")});
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Lecture"));
            QVERIFY(host->isVisibleTo(&dialog));
            // Host, port, unit, register, the type three down, factor and offset.
            TabAndType({QStringLiteral("10.0.4.21"), QStringLiteral("1502"), QStringLiteral("17"),
                        QStringLiteral("1200"), QStringLiteral("↓↓↓"), QStringLiteral("0.01"),
                        QStringLiteral("-5")});
            // Three presses from the first encoding reach the fourth. The text is compared because
            // the number of presses alone does not tell which encoding was chosen.
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("CB_ModbusEncoding"))->currentText(),
                     QStringLiteral("flottant 32 bits, mot de poids faible d'abord"));
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Décalage"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // The texts typed above and ExampleModbusReading() describe the same reading, so a change
        // to one needs the same change in the other.
        QCOMPARE(instruments.Get(instrument.id).fields.reading, ExampleModbusReading());
    }

    void aFieldThatDoesNotReadIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("mended");
        // The default "12" is valid in every field whose row leaves mended out, from ports and
        // rates to the factor and offset. Host, device and command rows give their own.
        const auto row = [](const char* name, const char* field, const QString& text, const QString& refusal,
                            const QString& mended = QStringLiteral("12")) {
            QTest::newRow(name) << QString::fromLatin1(field) << text << refusal << mended;
        };
        row("standardHost", "Ed_LinkHost", QStringLiteral("banc 3"),
            QStringLiteral("Hôte : nom d'hôte ou adresse IPv4 attendu."), QStringLiteral("banc-3"));
        row("standardPort", "Ed_LinkPort", QStringLiteral("0"),
            QStringLiteral("Port : nombre entier de 1 à 65535 attendu."));
        // 5025 is in range, so it is the sign alone that gets this refused.
        row("portWithSign", "Ed_LinkPort", QStringLiteral("+5025"),
            QStringLiteral("Port : nombre entier de 1 à 65535 attendu."));
        row("device", "Ed_LinkDevice", QString(),
            QStringLiteral("Périphérique : chemin d'une liaison série attendu, tel /dev/ttyUSB0."),
            QStringLiteral("/dev/ttyUSB1"));
        // The number lies within the limits but is not whole.
        row("baudRate", "Ed_LinkBaudRate", QStringLiteral("9600.5"),
            QStringLiteral("Débit (bauds) : nombre entier de 1 à 4000000 attendu."));
        row("noMeasure", "Ed_MeasureCommand", QString(),
            QStringLiteral("Commande de mesure : commande requise."), QStringLiteral("MEAS?"));
        row("accentedMeasure", "Ed_MeasureCommand", QStringLiteral("MESURE:ÉTAT?"),
            QStringLiteral(
                "Commande de mesure : caractères imprimables seulement (lettres sans accent, chiffres, "
                "signes)."),
            QStringLiteral("MEAS?"));
        row("sourceWithoutValue", "Ed_SourceCommand", QStringLiteral("SOUR:CURR 5"),
            QStringLiteral("Commande de source : {valeur} attendu là où va la valeur à régler."),
            QStringLiteral("SOUR:CURR {valeur}"));
        row("settle", "Ed_SettleSeconds", QStringLiteral("-1"),
            QStringLiteral("Stabilisation (s) : nombre de secondes de 0 à 3600 attendu."));
        row("readings", "Ed_ReadingsPerPoint", QStringLiteral("0"),
            QStringLiteral("Lectures par point : nombre entier de 1 à 100 attendu."));
        row("readingHost", "Ed_ModbusHost", QStringLiteral("plc_1"),
            QStringLiteral("Hôte : nom d'hôte ou adresse IPv4 attendu."), QStringLiteral("plc-1"));
        // One above the highest port, as 0 in the standardPort row is one below the lowest.
        row("readingPort", "Ed_ModbusPort", QStringLiteral("65536"),
            QStringLiteral("Port : nombre entier de 1 à 65535 attendu."));
        row("unit", "Ed_ModbusUnit", QStringLiteral("256"),
            QStringLiteral("Esclave : nombre entier de 0 à 255 attendu."));
        row("register", "Ed_ModbusRegister", QStringLiteral("-1"),
            QStringLiteral("Registre : nombre entier de 0 à 65535 attendu."));
        row("factor", "Ed_ModbusFactor", QStringLiteral("0"),
            QStringLiteral("Facteur : nombre non nul attendu."));
        // An empty offset is refused, not read as 0.
        row("offset", "Ed_ModbusOffset", QString(), QStringLiteral("Décalage : nombre requis."));
    }

    // Each dialog starts from a link that reads whole, the device on a serial one: the one field typed
    // over is the one refused, and nothing is saved; typed right, it loses its mark.
    void aFieldThatDoesNotReadIsRefused() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, mended);
        TempRecords records;
        StandardRegister standards(*records.db);
        ReferenceStandard standard = standards.Get(CalibratorId(*records.db));
        // The device and baud rate are shown for a serial link only. On the TCP link the
        // visibility check below would fail for them.
        const bool serial =
            field == QStringLiteral("Ed_LinkDevice") || field == QStringLiteral("Ed_LinkBaudRate");
        standard.link = serial ? ExampleSerialLink() : ExampleTcpLink();
        standard = standards.Update(standard);
        InstrumentFields fields = Transmitter(QStringLiteral("PT-101"));
        fields.reading = ExampleModbusReading();
        const Instrument instrument = InstrumentRegister(*records.db).Create(fields);
        InstrumentRegister instruments(*records.db);
        // Declared after the registers, so it is destroyed before them and the dialog never
        // outlives the registers it was given.
        std::unique_ptr<QDialog> dialog;
        if (field.startsWith(QStringLiteral("Ed_Modbus"))) {
            dialog = std::make_unique<InstrumentDialog>(instruments, instrument.id, instrument.fields);
        } else {
            dialog = std::make_unique<StandardDialog>(standards, standard);
        }
        Activate(*dialog);
        auto* edit = dialog->findChild<QLineEdit*>(field);
        QVERIFY(edit->isVisibleTo(dialog.get()));
        edit->setFocus();
        TypeOver(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);

        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Lbl_Refusal"))->text(), refusal);
        // A refusal keeps the text exactly as typed and the focus in the field, ready for
        // correction.
        QCOMPARE(edit->text(), text);
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(!edit->accessibleDescription().isEmpty());
        // Marked, the field is read again as it is edited.
        TypeOver(edit, mended);
        // The mark, seen here as the accessible description, goes while typing, without another
        // Return.
        QCOMPARE(edit->accessibleDescription(), QString());
        // The mended text is never submitted, so both records must still equal what they held when
        // the dialog opened.
        QCOMPARE(standards.Get(standard.id).link, standard.link);
        QCOMPARE(instruments.Get(instrument.id).fields.reading, ExampleModbusReading());
    }
};

MIRELON_TEST_MAIN(TestLinkFields)
#include "tst_link_fields.moc"
