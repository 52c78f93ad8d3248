// SPDX-License-Identifier: MIT
// Reference standards as a technician uses them: registered in their window from the keyboard, a
// taken identifier refused inside the dialog, an expired certificate marked; then chosen in the
// calibration sheet with the day's conditions, kept in the draft, and refused at the closing once
// the certificate has expired.
#include "QtTestMain.h"
#include "RecordsTestSupport.h"
#include "SheetRecordsForm.h"

#include "PdfText.h"
#include "registerwindow/InstrumentDialog.h"
#include "standardswindow/StandardDialog.h"
#include "standardswindow/StandardsWindow.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace records_test;

namespace {

// Columns of the sheet's table that take the readings before and after adjustment. The last test
// finds the "U (%)" header at kBefore + 2, so 3 + 2 = 5, between the two reading columns. A change
// in the sheet's column order has to be followed here.
constexpr int kBefore = 3;
constexpr int kAfter = 6;

// Types each field of the open dialog over its text, then presses Enter, which stands for "OK".
void TypeStandard(mirelon::StandardDialog* dialog, const QString& identifier, const QString& due) {
    // The Enter at the end goes to QApplication::focusWidget(), which follows the active window,
    // so the dialog is made active before anything is typed.
    QApplication::setActiveWindow(dialog);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog);
    // The due date stands last on purpose of the Enter below: the loop leaves the focus in the
    // last field of this table, and that field receives the key.
    const std::pair<const char*, QString> texts[] = {{"Ed_Identifier", identifier},
                                                     {"Ed_Designation", QStringLiteral("Calibrateur")},
                                                     {"Ed_Certificate", QStringLiteral("C-77")},
                                                     {"Ed_DueDate", due}};
    for (const auto& [name, text] : texts) {
        auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        field->setFocus();
        // Ctrl+A selects what the field holds, so the typed text replaces it. The first test
        // retypes the same dialog after a refusal, and without the selection "ET-02" followed by
        // "ET-01" would run together.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Reads the display text from the model, not the painted cell, so a text cut short on the screen
// still compares whole.
QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

} // namespace

// Qt Test runs the private slots in the order declared, and feeds the slot of the same name from
// its _data slot. Each test opens its own TempRecords, so no standard or draft passes from one to
// another.
class TestStandards : public QObject {
    Q_OBJECT

private slots:
    void registeredFromTheirWindow();
    void chosenInTheSheetWithTheDaysConditions();
    void anExpiredCertificateRefusesTheClosing();
    void choiceHoldsHoweverItIsMade_data();
    void choiceHoldsHoweverItIsMade();
    void aLongIdentifierIsElidedAndWholeInItsTooltip();
    void aSpecifiedStandardAndARuleReachTheCertificate();
};

// Follows one entry that is accepted, then a second dialog that stays open through three refusals
// before its fourth text is taken. The table is checked after each acceptance, and the database at
// the end.
void TestStandards::registeredFromTheirWindow() {
    TempRecords records;
    ShownForm f(records.path);
    QTest::keyClick(f.form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    auto* window = f.form->findChild<mirelon::StandardsWindow*>();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Étalons - Mirelon"));
    auto* table = window->findChild<QTableView*>(QStringLiteral("TW_Standards"));
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Date d'échéance"));

    // The click must return while the dialog is open for the lookup after it to find anything. The
    // lookup takes the first dialog below the window, which is why the test waits for the old one
    // to be gone before asking for another.
    const auto newStandard = [window] {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Btn_New")), Qt::LeftButton);
        return window->findChild<mirelon::StandardDialog*>();
    };
    TypeStandard(newStandard(), QStringLiteral("ET-01"), QStringLiteral("31/01/2030"));
    // findChild also finds hidden widgets, so a null result means that the dialog has left the
    // window, not merely closed. That may take a turn of the event loop, hence the retrying check.
    QTRY_VERIFY(window->findChild<mirelon::StandardDialog*>() == nullptr);
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(Cell(table, 0, 2), QStringLiteral("C-77"));
    QCOMPARE(Cell(table, 0, 3), QStringLiteral("31/01/2030"));

    mirelon::StandardDialog* taken = newStandard();
    // ET-02 is still free, so the date alone can cause this refusal: year first is accepted with
    // dashes, not with slashes.
    TypeStandard(taken, QStringLiteral("ET-02"), QStringLiteral("2030/01/31"));
    QVERIFY(taken->isVisible());
    QCOMPARE(taken->findChild<QLabel*>(QStringLiteral("Lbl_Refusal"))->text(),
             QStringLiteral("La date d'échéance s'écrit AAAA-MM-JJ ou JJ/MM/AAAA."));
    // This date has an accepted form but April has 30 days, so the refusal quotes the date instead
    // of explaining the form.
    TypeStandard(taken, QStringLiteral("ET-02"), QStringLiteral("31/04/2030"));
    QVERIFY(taken->isVisible());
    QCOMPARE(taken->findChild<QLabel*>(QStringLiteral("Lbl_Refusal"))->text(),
             QStringLiteral("La date d'échéance « 31/04/2030 » n'existe pas."));
    // Now the date is good, in its other accepted form, and the identifier is the one registered
    // above. The check on the designation below shows that a refusal leaves the typed fields as
    // they were.
    TypeStandard(taken, QStringLiteral("ET-01"), QStringLiteral("2030-01-31"));
    QVERIFY(taken->isVisible());
    QCOMPARE(taken->findChild<QLabel*>(QStringLiteral("Lbl_Refusal"))->text(),
             QStringLiteral("L'identifiant « ET-01 » est déjà celui d'un autre étalon."));
    QCOMPARE(taken->findChild<QLineEdit*>(QStringLiteral("Ed_Designation"))->text(),
             QStringLiteral("Calibrateur"));
    // ET-00 sorts before ET-01, so the new standard has to appear in row 0 although it was
    // registered second. Its due date lies in the past, which brings the "(échu)" mark.
    TypeStandard(taken, QStringLiteral("ET-00"), QStringLiteral("2020-06-01"));
    QTRY_VERIFY(window->findChild<mirelon::StandardDialog*>() == nullptr);
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("ET-00"));
    QCOMPARE(Cell(table, 0, 3), QStringLiteral("01/06/2020 (échu)"));
    // Both dates are stored year first, whichever form was typed: 31/01/2030 became 2030-01-31.
    // ET-02 is absent, so the refused attempts wrote nothing.
    QCOMPARE(Query(records, QStringLiteral("SELECT identifier, due_date FROM reference_standards "
                                           "ORDER BY identifier")),
             QStringLiteral("ET-00|2020-06-01\nET-01|2030-01-31"));
}

// Two sheets in turn over the same records: the first fills the draft, the second must find it
// again from the tag alone.
void TestStandards::chosenInTheSheetWithTheDaysConditions() {
    TempRecords records;
    records.AddTransmitter();
    // Called for its effect, the returned id being unused: it puts the standard ET-01 in the
    // records for the sheet to offer.
    CalibratorId(*records.db);
    {
        // The block destroys the first form before the second opens, so what the second shows
        // comes from the records and not from widgets still alive.
        SheetRecordsForm f(records.path);
        f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
        f.ChooseFirstStandard();
        f.TypeLine("Ed_AmbientTemperature", QStringLiteral("21,5"));
        // 120 lies outside 0 to 100. The refusal is read from the field's accessible description,
        // and no error box may appear for it; the valid 45 typed next must clear the description.
        f.TypeLine("Ed_Humidity", QStringLiteral("120"));
        f.TypeLine("Ed_Procedure", QStringLiteral("PR-07 rev. B"));
        auto* humidity = f.InSheet<QLineEdit>("Ed_Humidity");
        QCOMPARE(humidity->accessibleDescription(),
                 QStringLiteral("L'humidité attend un pourcentage de 0 à 100."));
        f.TypeLine("Ed_Humidity", QStringLiteral("45"));
        QVERIFY(humidity->accessibleDescription().isEmpty());
        QVERIFY(f.errors.Shown().empty());
    }
    // The inner join returns a row only when the draft points to an existing standard, so the
    // result proves the link as well as the values. The temperature keeps its comma, as typed.
    QCOMPARE(
        Query(records, QStringLiteral("SELECT s.identifier, r.ambient_temperature, r.humidity, r.procedure "
                                      "FROM calibration_records r JOIN reference_standards s "
                                      "ON s.id = r.standard_id")),
        QStringLiteral("ET-01|21,5|45|PR-07 rev. B"));
    // Typing the tag brings the draft back. The space after "ET-01" in the check keeps a longer
    // identifier such as ET-010 from matching.
    SheetRecordsForm g(records.path);
    g.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    QVERIFY(g.InSheet<QComboBox>("CB_Standard")->currentText().startsWith(QStringLiteral("ET-01 ")));
    QCOMPARE(g.InSheet<QLineEdit>("Ed_Procedure")->text(), QStringLiteral("PR-07 rev. B"));
}

// An expired standard can be chosen and is marked in the list; it is the closing that refuses it.
// The readings and the technician are filled in first, so that the certificate is the one obstacle
// left and a single box appears.
void TestStandards::anExpiredCertificateRefusesTheClosing() {
    TempRecords records;
    records.AddTransmitter();
    // The form's clock is today's: a certificate due yesterday has expired.
    mirelon::StandardRegister(*records.db)
        .Create({0, QStringLiteral("ET-09"), {}, {}, QDate::currentDate().addDays(-1), {}, {}});
    SheetRecordsForm f(records.path);
    f.errors.ExpectBoxes();
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    for (int row = 0; row < 5; ++row) {
        f.TypeCell(row, kBefore, kAsFound[row]);
        f.TypeCell(row, kAfter, kAsLeft[row]);
    }
    f.TypeLine("Ed_Technician", QStringLiteral("A. Roux"));
    f.ChooseFirstStandard();
    // The list shows the due date itself, while the refusal below gives the first day without a
    // valid certificate. With a due date of the 9th and today the 10th, the list says the 9th and
    // the message says the 10th.
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(f.InSheet<QComboBox>("CB_Standard")->currentText(),
             QStringLiteral("ET-09 (échéance %1, échu)").arg(yesterday));
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
    QCOMPARE(f.errors.Shown().size(), std::size_t{1});
    QCOMPARE(
        f.errors.Shown().front().text,
        QStringLiteral("Le certificat de l'étalon « ET-09 » est échu depuis le %1 : choisissez un étalon "
                       "valide pour clore la vérification.")
            .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    // The refused closing must leave the record a draft, so that another standard can still be
    // chosen.
    QCOMPARE(Query(records, QStringLiteral("SELECT status FROM calibration_records")),
             QStringLiteral("draft"));
}

void TestStandards::choiceHoldsHoweverItIsMade_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse on the open list") << QStringLiteral("mouse");
    QTest::newRow("keys on the open list") << QStringLiteral("open keys");
    QTest::newRow("keys on the closed list") << QStringLiteral("closed keys");
}

// The list is read again when the choice opens or takes the focus: a choice made in the open list
// must survive the focus coming back from it.
void TestStandards::choiceHoldsHoweverItIsMade() {
    QFETCH(QString, way);
    TempRecords records;
    records.AddTransmitter();
    CalibratorId(*records.db);
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    auto* choice = f.InSheet<QComboBox>("CB_Standard");
    // The closed list goes through the form's own helper. The two other ways open the list, by a
    // click or by Alt+Down, and then share the steps below.
    if (way == QStringLiteral("closed keys")) {
        f.ChooseFirstStandard();
    } else {
        if (way == QStringLiteral("mouse")) {
            QTest::mouseClick(choice, Qt::LeftButton);
        } else {
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Down, Qt::AltModifier);
        }
        QTRY_VERIFY(choice->view()->isVisible());
        QAbstractItemView* list = choice->view();
        // The first standard is at row 1, because row 0 holds an entry that is not a standard. One
        // Down from row 0 therefore reaches the same row as the mouse click.
        const QModelIndex first = list->model()->index(1, 0);
        if (way == QStringLiteral("mouse")) {
            // The open list takes no release until a double click's time has passed, as for a person.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            // visualRect gives viewport coordinates, so the click goes to the viewport and not to
            // the list around it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        } else {
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        }
        QTRY_VERIFY(!list->isVisible());
    }
    QTRY_VERIFY2(choice->currentText().startsWith(QStringLiteral("ET-01 ")),
                 qPrintable(choice->currentText()));
    // Leaves time for the focus to come back and the list to be read again. The first check can
    // pass just before that reading; the second one catches a choice lost by it.
    QTest::qWait(50);
    QVERIFY(choice->currentText().startsWith(QStringLiteral("ET-01 ")));
    QCOMPARE(Query(records, QStringLiteral("SELECT s.identifier FROM calibration_records r "
                                           "JOIN reference_standards s ON s.id = r.standard_id")),
             QStringLiteral("ET-01"));
    QVERIFY(f.errors.Shown().empty());
}

// 150 characters would widen the first column until the due date scrolled out of view.
void TestStandards::aLongIdentifierIsElidedAndWholeInItsTooltip() {
    TempRecords records;
    // Pads "ET-" with nines up to 150 characters: 3 + 147.
    const QString identifier = QStringLiteral("ET-").leftJustified(150, u'9');
    mirelon::StandardRegister(*records.db).Create({0, identifier, {}, {}, QDate(2030, 1, 31), {}, {}});
    mirelon::StandardsWindow window(*records.db);
    window.show();
    window.Refresh();
    auto* table = window.findChild<QTableView*>(QStringLiteral("TW_Standards"));
    const QModelIndex first = table->model()->index(0, 0);
    QCOMPARE(first.data(Qt::ToolTipRole).toString(), identifier);
    // The column must be narrower than the identifier's full width, which means the text is cut
    // and the tooltip is where it can be read whole. The due date column must then start inside
    // the visible width.
    QVERIFY(table->columnWidth(0) < table->fontMetrics().horizontalAdvance(identifier));
    const QRect due = table->visualRect(table->model()->index(0, 3));
    QVERIFY(due.left() < table->viewport()->width());

    records.AddTransmitter();
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    f.ChooseFirstStandard();
    auto* choice = f.InSheet<QComboBox>("CB_Standard");
    const QString chosen = identifier + QStringLiteral(" (échéance 31/01/2030)");
    QCOMPARE(choice->currentText(), chosen);
    QCOMPARE(choice->toolTip(), chosen);
    // The whole text has to be available in two places: on the closed choice and on its entry in
    // the open list. The size hint below must stay under the identifier's width, so the longest
    // entry does not stretch the sheet.
    QCOMPARE(choice->itemData(choice->currentIndex(), Qt::ToolTipRole).toString(), chosen);
    QVERIFY(choice->sizeHint().width() < choice->fontMetrics().horizontalAdvance(identifier));
}

// The standard's accuracy and the instrument's rule typed once in their dialogs, from the
// keyboard; the check closed with them prints each point's U, the TUR and the rule.
void TestStandards::aSpecifiedStandardAndARuleReachTheCertificate() {
    TempRecords records;
    const mirelon::Instrument instrument = records.AddTransmitter();
    mirelon::StandardRegister standards(*records.db);
    const mirelon::ReferenceStandard calibrator = standards.Get(CalibratorId(*records.db));
    {
        mirelon::StandardDialog dialog(standards, calibrator);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Tab from the due date through the two groups to the traceability.
        dialog.findChild<QLineEdit*>(QStringLiteral("Ed_DueDate"))->setFocus();
        // Each turn presses Tab before it types, so the order of the texts is the dialog's tab
        // order: three for the input group, three for the output group, then the factor k and the
        // traceability. A field inserted between them shifts the texts after it. "0,02" and
        // "0.001" show that both decimal marks are read.
        for (const QString& text : {QStringLiteral("0,02"), QStringLiteral("0.001"), QStringLiteral("mA"),
                                    QStringLiteral("0.01"), QStringLiteral("0.01"), QStringLiteral("bar"),
                                    QStringLiteral("2"), QStringLiteral("raccorde au SI par C-4711")}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Read again from the register, since the calibrator fetched before the dialog still holds the
    // old values.
    const mirelon::ReferenceStandard specified = standards.Get(calibrator.id);
    QCOMPARE(specified.accuracy.input, std::optional(mirelon::StandardFunction{0.02, 0.001, u"mA"}));
    QCOMPARE(specified.accuracy.output, std::optional(mirelon::StandardFunction{0.01, 0.01, u"bar"}));
    QCOMPARE(specified.traceability, QStringLiteral("raccorde au SI par C-4711"));
    {
        mirelon::InstrumentRegister instruments(*records.db);
        mirelon::InstrumentDialog dialog(instruments, instrument.id, instrument.fields);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* rule = dialog.findChild<QComboBox*>(QStringLiteral("CB_DecisionRule"));
        rule->setFocus();
        // Two presses from the entry shown at first reach "Non binaire". The caption is checked
        // before Enter accepts the dialog, and the database must then hold the code non_binary,
        // not the caption.
        QTest::keyClick(rule, Qt::Key_Down);
        QTest::keyClick(rule, Qt::Key_Down);
        QCOMPARE(rule->currentText(), QStringLiteral("Non binaire"));
        QTest::keyClick(rule, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Query(records, QStringLiteral("SELECT decision_rule FROM instruments")),
             QStringLiteral("non_binary"));

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("certificat.pdf"));
    SheetRecordsForm f(records.path);
    f.TypeLine("Ed_Tag", QStringLiteral("PT-101"));
    // The readings are typed before the standard is chosen, so the U columns and the TUR have to
    // be worked out for points already in the table.
    for (int row = 0; row < 5; ++row) {
        f.TypeCell(row, kBefore, kAsFound[row]);
        f.TypeCell(row, kAfter, kAsLeft[row]);
    }
    f.TypeLine("Ed_Technician", QStringLiteral("A. Roux"));
    f.ChooseFirstStandard();
    // The U columns come with the specified standard, after each error column.
    QCOMPARE(f.Header(kBefore + 2), QStringLiteral("U (%)"));
    QVERIFY(f.InSheet<QLabel>("Lbl_Uncertainty")
                ->text()
                .contains(QStringLiteral("Règle de décision : Non binaire")));
    QVERIFY(f.InSheet<QLabel>("Lbl_Uncertainty")->text().contains(QStringLiteral("TUR avant réglage : ")));
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    f.errors.AnswerQuestionsWith(QMessageBox::Yes);
    QTest::mouseClick(f.InSheet<QPushButton>("Btn_CloseCheck"), Qt::LeftButton);
    // Ten points: five rows, each with a reading before and one after adjustment. All of them must
    // carry an uncertainty and the rule.
    QCOMPARE(
        Query(records, QStringLiteral("SELECT count(*) FROM calibration_points WHERE expanded_uncertainty "
                                      "IS NOT NULL AND decision_rule = 'non_binary'")),
        QStringLiteral("10"));
    QVERIFY(f.sheet->ExportPdf(pdf));
    const std::optional<QString> text = PdfText(pdf);
    QVERIFY2(text, "pdftotext is missing: scripts/bootstrap installs it");
    // Line breaks and runs of spaces in the extracted text become single spaces, so a phrase that
    // the page wraps is still found. A failure prints the text as extracted.
    const QString flat = text->simplified();
    for (const QString& item :
         {QStringLiteral("U (%)"), QStringLiteral("TUR avant réglage : "),
          QStringLiteral("TUR après réglage : "), QStringLiteral("Règle de décision : Non binaire"),
          QStringLiteral("Raccordement : raccorde au SI par C-4711"),
          QStringLiteral("facteur d'élargissement k = 2"), QStringLiteral("Laboratoire : non renseigné")}) {
        QVERIFY2(flat.contains(item), qPrintable(item + QStringLiteral("\n\n") + *text));
    }
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it for the test to link.
MIRELON_TEST_MAIN(TestStandards)
#include "tst_standards.moc"
