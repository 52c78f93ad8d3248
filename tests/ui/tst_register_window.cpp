// SPDX-License-Identifier: MIT
// The register window as a technician uses it: opened by its shortcut, an instrument created from
// the keyboard, a wrong number or a taken tag refused inside the dialog with nothing typed lost, the
// list filtered as the search is typed, retired instruments hidden unless asked for, the list read
// anew when the window comes back, a fault of the file written in the window, and the history of
// an instrument's closed checks.
#include "ErrorBoxCatcher.h"
#include "QtTestMain.h"
#include "RecordsTestSupport.h"
#include "ShownForm.h"

#include "Contrast.h"
#include "registerwindow/HistoryWindow.h"
#include "registerwindow/InstrumentDialog.h"
#include "registerwindow/RegisterWindow.h"
#include "registerwindow/StateColours.h"
#include "trend/TrendChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <set>

namespace {

using mirelon::InstrumentListModel;

// Waits for the window to take the keyboard, as it does once the window manager activates it.
void ActivateWindow(QWidget* window) {
    // Asking for activation is not enough, because focus moves later, through the event loop. The
    // wait below gives the window its focus before keys are sent. Its result is dropped on
    // purpose: a timeout does not fail the test here, but shows in the focus checks that follow.
    QApplication::setActiveWindow(window);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
}

// Types text as the keyboard does, accented letters included (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text) {
    // Each character goes out as a click of its own, with Key_unknown and the character as the
    // event's text, so a field inserts the text whatever the keyboard layout. An empty string
    // sends nothing, which is why Type has to clear a field by itself.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The main window on a register of its own, with the register window opened by its shortcut.
struct RegisterForm : records_test::TempRecords, ShownForm {
    // Null until Open has run, and found among the form's children rather than created here.
    // Table, Button, Column and Dialog go through it, so a test calls Open before any of them. Add
    // needs only the database and may come earlier.
    mirelon::RegisterWindow* window = nullptr;

    // Bases are built in the order they are listed, so TempRecords has set up the path before
    // ShownForm receives it, and the form is destroyed before the records it stands on. Swapping
    // the two bases would break both.
    RegisterForm() : ShownForm(path) {}

    // Sends the shortcut to the main form, then looks the window up by type in the form's object
    // tree. It is activated last so that the focus is settled when a test begins to type.
    void Open() {
        QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        window = form->findChild<mirelon::RegisterWindow*>();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        ActivateWindow(window);
    }

    // Finds a control at any depth by object name and type. A wrong name or a type that does not
    // match gives null, and most callers use the result at once, so renaming a control in the
    // window means renaming it here too.
    template <typename Control = QWidget> Control* In(QWidget* parent, const char* name) const {
        return parent->findChild<Control*>(QString::fromLatin1(name));
    }
    QTableView* Table() const { return In<QTableView>(window, "TV_Instruments"); }
    QPushButton* Button(const char* name) const { return In<QPushButton>(window, name); }

    // Reads the texts from the model behind the view, not from the register, so the result has the
    // filter and the sort order of the list on screen. Comparing whole columns therefore checks
    // order as well as content.
    QStringList Column(int column) const {
        QStringList texts;
        const QAbstractItemModel* model = Table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }
    // A tag that is not listed gives row -1 and so an empty string, which makes the caller's
    // comparison fail with a readable value instead of asking the model for an invalid row.
    QString Cell(const QString& tag, int column) const {
        const int row = static_cast<int>(Column(InstrumentListModel::Tag).indexOf(tag));
        return row < 0 ? QString() : Table()->model()->index(row, column).data().toString();
    }

    // Presses the button from the keyboard: Tab to it, then Space.
    void Press(const char* name) const {
        QPushButton* button = Button(name);
        // The focus is set directly, so the tab order is not exercised here. Space is the key that
        // clicks a focused button.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Returns the instrument dialog only while it is visible, so null means closed even if the
    // object still exists. Tests rely on this to tell a saved dialog from a refused one. It also
    // activates the dialog, so that QApplication::focusWidget() is a widget inside it afterwards.
    mirelon::InstrumentDialog* Dialog() const {
        auto* dialog = window->findChild<mirelon::InstrumentDialog*>();
        if (dialog != nullptr && dialog->isVisible()) {
            ActivateWindow(dialog);
            return dialog;
        }
        return nullptr;
    }
    // Types into a field of the open dialog as a user does: select what is there, type over it.
    void Type(const char* name, const QString& text) const {
        auto* field = In<QLineEdit>(Dialog(), name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Typing replaces the selection, but an empty text has no key to do it. Without Delete the
        // old content would stay, and the row that expects an empty field to be refused would test
        // the default value instead.
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        }
        TypeText(field, text);
    }
    // Return goes to whichever widget has the focus, so the dialog must be open and a field in it
    // focused, as Type leaves it. This submits the dialog without touching its buttons.
    void PressEnterInDialog() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // The row comes from the model as shown, so the tag has to pass the current filter; otherwise
    // the check fails and names the tag. The table takes the focus first, so a key sent next acts
    // on the selected row.
    void SelectTag(const QString& tag) const {
        const int row = static_cast<int>(Column(InstrumentListModel::Tag).indexOf(tag));
        QVERIFY2(row >= 0, qPrintable(tag));
        Table()->setFocus();
        Table()->selectRow(row);
    }

    // Writes straight to the register, past the window. An open list does not show the new
    // instrument until it is read again, so most tests call this before Open, and
    // readAnewWhenActivatedAgain uses the delay on purpose.
    void Add(const QString& tag, const QString& description) {
        mirelon::InstrumentFields fields = records_test::Transmitter(tag);
        fields.loop.description = description;
        mirelon::InstrumentRegister(*db).Create(fields);
    }
};

} // namespace

// The class keeps no fields: each test that needs records or windows builds its own inside the
// slot, so tests do not depend on their order. A slot whose name ends in _data supplies the rows
// for the slot of the same name, which runs once for each row.
class TestRegisterWindow : public QObject {
    Q_OBJECT

private slots:
    void newInstrumentFromTheKeyboard() {
        RegisterForm f;
        f.Open();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Instruments - Mirelon"));
        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList());
        f.Press("Btn_New");
        QVERIFY(f.Dialog() != nullptr);
        // The dialog must open with the focus in the tag field, because the next lines type into
        // the focused widget without naming it.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ed_Tag"));
        // The spaces around the tag are there to be dropped: the list and FindByTag are asked for
        // plain TT-101 below.
        TypeText(QApplication::focusWidget(), QStringLiteral("  TT-101 "));
        // One Tab must lead from the tag to the description. The saved description compared at the
        // end shows whether it did.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TypeText(QApplication::focusWidget(), QStringLiteral("Température four"));
        f.Type("Ed_InputMin", QStringLiteral("4"));
        f.Type("Ed_InputMax", QStringLiteral("20"));
        f.Type("Ed_InputUnit", QStringLiteral("mA"));
        // A decimal comma here and a decimal point in the tolerance below: both are accepted,
        // whichever the locale uses. 1200,5 is saved as 1200.5.
        f.Type("Ed_OutputMax", QStringLiteral("1200,5"));
        f.Type("Ed_OutputUnit", QStringLiteral("°C"));
        f.Type("Ed_Tolerance", QStringLiteral("0.25"));
        f.Type("Ed_Interval", QStringLiteral("6"));
        f.PressEnterInDialog();
        QVERIFY(f.Dialog() == nullptr);

        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList{QStringLiteral("TT-101")});
        QCOMPARE(f.Cell(QStringLiteral("TT-101"), InstrumentListModel::State),
                 QStringLiteral("Jamais vérifié"));
        // The new instrument is also the selected one after saving, so the user can go on with it
        // without searching for it.
        QCOMPARE(f.window->SelectedId(),
                 mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("TT-101"))->id);
        const mirelon::InstrumentFields saved =
            mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("TT-101"))->fields;
        QCOMPARE(saved.loop.description, QStringLiteral("Température four"));
        // The numbers typed above come back as values. The 0.0 was typed nowhere in this test, so
        // it has to come from the dialog's own starting values.
        QCOMPARE(saved.loop.scales.a, 4.0);
        QCOMPARE(saved.loop.scales.b, 20.0);
        QCOMPARE(saved.loop.scales.x, 0.0);
        QCOMPARE(saved.loop.scales.y, 1200.5);
        QCOMPARE(saved.loop.outputUnit, QStringLiteral("°C"));
        QCOMPARE(saved.tolerancePercentSpan, 0.25);
        QCOMPARE(saved.intervalMonths, 6);
    }

    void enterOnARowEditsIt() {
        RegisterForm f;
        f.Add(QStringLiteral("PT-202"), QStringLiteral("Pression cuve"));
        f.Open();
        f.SelectTag(QStringLiteral("PT-202"));
        QTest::keyClick(f.Table(), Qt::Key_Return);
        QVERIFY(f.Dialog() != nullptr);
        // The texts 20 and 250 come from the values records_test::Transmitter gave the instrument.
        // They show that the dialog was filled from the selected row, and that whole numbers are
        // written without decimals.
        QCOMPARE(f.In<QLineEdit>(f.Dialog(), "Ed_InputMax")->text(), QStringLiteral("20"));
        QCOMPARE(f.In<QLineEdit>(f.Dialog(), "Ed_OutputMax")->text(), QStringLiteral("250"));
        f.Type("Ed_Description", QStringLiteral("Pression cuve 2"));
        f.PressEnterInDialog();
        QVERIFY(f.Dialog() == nullptr);
        // The row shows the new text without the window being reopened, so saving must also
        // refresh the list.
        QCOMPARE(f.Cell(QStringLiteral("PT-202"), InstrumentListModel::Description),
                 QStringLiteral("Pression cuve 2"));
    }

    // Each row gives a field, a text it must refuse and a fragment of the reason shown. The test
    // only asks that the label contain the fragment, so the rest of the sentence may be reworded
    // freely.
    void invalidNumberMarksItsField_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        // Either separator is accepted alone, as the first test shows with 1200,5 and 0.25. It is
        // the two together that make the number ambiguous and have it refused.
        QTest::newRow("two separators") << QByteArray("Ed_InputMax") << "1,2.5"
                                        << "plus d'un séparateur décimal";
        QTest::newRow("percent sign") << QByteArray("Ed_Tolerance") << "0.5%"
                                      << "« % » non admis";
        QTest::newRow("multiplier") << QByteArray("Ed_OutputMax") << "2k"
                                    << "lettre de multiple non admise";
        QTest::newRow("lone sign") << QByteArray("Ed_OutputMin") << "-"
                                   << "signe sans chiffres";
        QTest::newRow("empty") << QByteArray("Ed_InputMin") << ""
                               << "Nombre requis.";
        QTest::newRow("part of a month") << QByteArray("Ed_Interval") << "1.5"
                                         << "Nombre entier de mois";
        QTest::newRow("negative months") << QByteArray("Ed_Interval") << "-1"
                                         << "Nombre entier de mois";
    }
    void invalidNumberMarksItsField() {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        RegisterForm f;
        f.Open();
        f.Press("Btn_New");
        f.Type("Ed_Tag", QStringLiteral("FT-303"));
        f.Type("Ed_Location", QStringLiteral("Atelier"));
        // Typed after the tag and the location, so that the refusal comes with good values already
        // in other fields. Those must still be there afterwards.
        f.Type(field.constData(), typed);
        f.PressEnterInDialog();

        mirelon::InstrumentDialog* dialog = f.Dialog();
        QVERIFY(dialog != nullptr);
        auto* edit = f.In<QLineEdit>(dialog, field.constData());
        // The label's name is derived from the field's: mid(3) drops "Ed_", so Ed_InputMax gives
        // Lbl_InputMaxReason. A numeric field added to the rows needs a label that follows this
        // pattern.
        auto* line = f.In<QLabel>(dialog, ("Lbl_" + field.mid(3) + "Reason").constData());
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().contains(reason), qPrintable(line->text()));
        QCOMPARE(edit->toolTip(), line->text());
        QCOMPARE(edit->text(), typed);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(f.In<QLineEdit>(dialog, "Ed_Tag")->text(), QStringLiteral("FT-303"));
        QCOMPARE(f.In<QLineEdit>(dialog, "Ed_Location")->text(), QStringLiteral("Atelier"));
        // A refused field must stop the whole save: the good tag alone must not leave a
        // half-filled instrument in the register.
        QVERIFY(!mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("FT-303")));

        // Put right, the mark goes as it is typed, and the same dialog saves.
        f.Type(field.constData(), QStringLiteral("12"));
        QVERIFY(!line->isVisible());
        QVERIFY(edit->toolTip().isEmpty());
        f.PressEnterInDialog();
        QVERIFY(f.Dialog() == nullptr);
        QVERIFY(mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("FT-303")));
    }

    // The function's own number is read as the scales are: a wrong one keeps the dialog open on it.
    void transferFunctionChosenFromTheKeyboard_data() {
        // The steps count presses of Down from the entry selected when the dialog opens, so they
        // depend on the order of the combo box. An entry inserted before one of these shifts its
        // count, and the key compared at the end reveals it.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("key");
        QTest::newRow("square root") << 1 << QByteArray("Ed_Cutoff") << "150"
                                     << "La coupure attend un pourcentage de 0 à 100."
                                     << "square_root";
        QTest::newRow("thermocouple K") << 7 << QByteArray("Ed_ColdJunction") << "1500"
                                        << "hors de la plage du thermocouple K"
                                        << "k";
    }
    void transferFunctionChosenFromTheKeyboard() {
        QFETCH(int, steps);
        QFETCH(QByteArray, field);
        QFETCH(QString, wrong);
        QFETCH(QString, reason);
        QFETCH(QString, key);
        RegisterForm f;
        f.Open();
        f.Press("Btn_New");
        f.Type("Ed_Tag", QStringLiteral("TT-404"));
        auto* choice = f.In<QComboBox>(f.Dialog(), "CB_Transfer");
        choice->setFocus();
        for (int step = 0; step < steps; ++step) {
            // Down moves the selection of the closed combo box by one entry. The field for the
            // function's own number is filled only afterwards, once its function is chosen.
            QTest::keyClick(choice, Qt::Key_Down);
        }
        f.Type(field.constData(), wrong);
        f.PressEnterInDialog();
        mirelon::InstrumentDialog* dialog = f.Dialog();
        QVERIFY(dialog != nullptr);
        // Unlike the scale fields, which have a reason label each, the cut-off and the cold
        // junction report through this one label. The focus is what tells which field is wrong.
        auto* line = f.In<QLabel>(dialog, "Lbl_TransferReason");
        QVERIFY2(line->isVisible() && line->text().contains(reason), qPrintable(line->text()));
        QCOMPARE(QApplication::focusWidget(), f.In<QLineEdit>(dialog, field.constData()));

        // 20 is valid for both rows: a percentage between 0 and 100 for the cut-off, and a cold
        // junction within the range of thermocouple K.
        f.Type(field.constData(), QStringLiteral("20"));
        QVERIFY(!line->isVisible());
        QVERIFY(f.In<QLineEdit>(dialog, field.constData())->toolTip().isEmpty());
        f.PressEnterInDialog();
        QVERIFY(f.Dialog() == nullptr);
        const mirelon::TransferFunction saved =
            mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("TT-404"))->fields.loop.transfer;
        QCOMPARE(QString::fromStdString(mirelon::TransferKey(saved)), key);
        // Only the number that belongs to the chosen function is compared: the cut-off for the
        // square root row, the cold junction for the other.
        QCOMPARE(field == "Ed_Cutoff" ? saved.cutoffPercent : saved.coldJunction, 20.0);
    }

    void tagRefusedWithItsReason_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        // The leading space matters: the tag is still recognised as taken, so it is compared
        // without its surrounding spaces. This refusal appears in the dialog's general line, while
        // a blank tag is marked at its own field.
        QTest::newRow("taken") << " PT-202" << QByteArray("Lbl_Refusal")
                               << "déjà celui d'un autre instrument";
        QTest::newRow("blank") << "   " << QByteArray("Lbl_TagReason") << "Le repère est obligatoire.";
    }
    void tagRefusedWithItsReason() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        RegisterForm f;
        f.Add(QStringLiteral("PT-202"), QStringLiteral("Pression cuve"));
        f.Open();
        f.Press("Btn_New");
        f.Type("Ed_Tag", typed);
        f.Type("Ed_Description", QStringLiteral("Pression ballon"));
        f.PressEnterInDialog();

        mirelon::InstrumentDialog* dialog = f.Dialog();
        QVERIFY(dialog != nullptr);
        auto* shown = f.In<QLabel>(dialog, line.constData());
        QVERIFY(shown->isVisible());
        QVERIFY2(shown->text().contains(reason), qPrintable(shown->text()));
        // The field keeps the text exactly as typed, spaces included. Trimming applies to the
        // value that is checked and saved, not to what the user sees.
        QCOMPARE(f.In<QLineEdit>(dialog, "Ed_Tag")->text(), typed);
        QCOMPARE(f.In<QLineEdit>(dialog, "Ed_Description")->text(), QStringLiteral("Pression ballon"));
        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList{QStringLiteral("PT-202")});
    }

    void searchFiltersAsItIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("tags");
        // The expected tags are in tag order, not in the order they were added: FT-303 comes
        // before TT-101 although it was created last.
        QTest::newRow("designation") << "four" << QStringList{"FT-303", "TT-101"};
        QTest::newRow("tag, any case") << "pt-" << QStringList{"PT-202"};
        // The text is found in the middle of a tag and in another case: t-3 is in FT-303, while
        // TT-101 and PT-202 have T-1 and T-2 at that place.
        QTest::newRow("tag and designation") << "t-3" << QStringList{"FT-303"};
        QTest::newRow("nothing matches") << "zz" << QStringList{};
        // Read as an SQL wildcard, % would match all three instruments. An empty list shows that
        // it is searched for as an ordinary character.
        QTest::newRow("wildcard typed as text") << "%" << QStringList{};
    }
    void searchFiltersAsItIsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, tags);
        RegisterForm f;
        f.Add(QStringLiteral("TT-101"), QStringLiteral("Température four"));
        f.Add(QStringLiteral("PT-202"), QStringLiteral("Pression cuve"));
        f.Add(QStringLiteral("FT-303"), QStringLiteral("Débit four"));
        f.Open();
        auto* search = f.In<QLineEdit>(f.window, "Ed_Search");
        QCOMPARE(QApplication::focusWidget(), search);
        QCOMPARE(search->accessibleName(), QStringLiteral("Rechercher"));
        TypeText(search, typed);
        // No Enter is sent before this comparison, so the filter has to follow each change of the
        // text, and clearing it must bring back all three rows.
        QCOMPARE(f.Column(InstrumentListModel::Tag), tags);
        search->clear();
        QCOMPARE(f.Column(InstrumentListModel::Tag).size(), 3);
    }

    void retiredHiddenUnlessShown() {
        RegisterForm f;
        f.Add(QStringLiteral("TT-101"), QStringLiteral("Température four"));
        f.Add(QStringLiteral("PT-202"), QStringLiteral("Pression cuve"));
        f.Open();
        // Nothing is selected when the window opens, so the buttons that act on one instrument
        // must be disabled.
        for (const char* name : {"Btn_Edit", "Btn_Check", "Btn_History", "Btn_Retire"}) {
            QVERIFY2(!f.Button(name)->isEnabled(), name);
        }
        f.SelectTag(QStringLiteral("TT-101"));
        QVERIFY(f.Button("Btn_Retire")->isEnabled());
        QCOMPARE(f.Button("Btn_Retire")->text(), QStringLiteral("Mettre hors service"));
        f.Press("Btn_Retire");
        // The retired row leaves the list at once because the box is not ticked. The instrument
        // stays in the register with its flag set, and with no row selected the button is disabled
        // again.
        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList{QStringLiteral("PT-202")});
        QVERIFY(mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("TT-101"))->retired);
        QVERIFY(!f.Button("Btn_Retire")->isEnabled());

        auto* showRetired = f.In<QCheckBox>(f.window, "Chk_ShowRetired");
        QCOMPARE(showRetired->text(), QStringLiteral("Afficher hors service"));
        showRetired->setFocus();
        QTest::keyClick(showRetired, Qt::Key_Space);
        QCOMPARE(f.Column(InstrumentListModel::Tag), (QStringList{"PT-202", "TT-101"}));
        QCOMPARE(f.Column(InstrumentListModel::State), (QStringList{"Jamais vérifié", "Hors service"}));
        f.SelectTag(QStringLiteral("TT-101"));
        // One button serves both directions, and its text follows the state of the selected
        // instrument.
        QCOMPARE(f.Button("Btn_Retire")->text(), QStringLiteral("Remettre en service"));
        f.Press("Btn_Retire");
        QVERIFY(!mirelon::InstrumentRegister(*f.db).FindByTag(QStringLiteral("TT-101"))->retired);
        QCOMPARE(f.Column(InstrumentListModel::State), (QStringList{"Jamais vérifié", "Jamais vérifié"}));
        QTest::keyClick(showRetired, Qt::Key_Space);
        // The box is now unticked, and both rows stay: TT-101 is back in service, so the filter
        // has nothing left to hide.
        QCOMPARE(f.Column(InstrumentListModel::Tag), (QStringList{"PT-202", "TT-101"}));
    }

    void headerClickSorts() {
        RegisterForm f;
        f.Add(QStringLiteral("A-1"), QStringLiteral("Zinc"));
        f.Add(QStringLiteral("B-2"), QStringLiteral("Acier"));
        f.Open();
        QCOMPARE(f.Column(InstrumentListModel::Tag), (QStringList{"A-1", "B-2"}));
        QHeaderView* header = f.Table()->horizontalHeader();
        // A point in the description section, a few pixels in from its left edge and halfway down.
        // The position is relative to the header's viewport, which is also the widget that must
        // receive the click.
        const QPoint description(header->sectionViewportPosition(InstrumentListModel::Description) + 5,
                                 header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, description);
        // Sorted by description, Acier comes before Zinc, which reverses the tag order the list
        // opened with.
        QCOMPARE(f.Column(InstrumentListModel::Tag), (QStringList{"B-2", "A-1"}));
    }

    // The sheet may add instruments while the register waits behind it.
    void readAnewWhenActivatedAgain() {
        RegisterForm f;
        f.Open();
        // Activating the main form takes the activation away from the register window. Without
        // this the later ActivateWindow would change nothing, and no new reading would be
        // triggered.
        f.Activate();
        f.Add(QStringLiteral("LT-404"), QStringLiteral("Niveau bac"));
        // Still empty: the list does not follow the file by itself, so the row found below can
        // only come from the activation.
        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList());
        ActivateWindow(f.window);
        QCOMPARE(f.Column(InstrumentListModel::Tag), QStringList{QStringLiteral("LT-404")});
    }

    void checkAndHistoryTellTheSelectedInstrument() {
        records_test::TempRecords records;
        const qint64 id = records.AddTransmitter().id;
        mirelon::RegisterWindow window(*records.db);
        // Vectors rather than a last value: a signal sent twice, or not at all, fails the
        // comparison as surely as a wrong id does. The window is used here without a main form, so
        // nothing else answers the signals.
        std::vector<qint64> checked;
        std::vector<qint64> histories;
        QObject::connect(&window, &mirelon::RegisterWindow::checkRequested, &window,
                         [&](qint64 instrumentId) { checked.push_back(instrumentId); });
        QObject::connect(&window, &mirelon::RegisterWindow::historyRequested, &window,
                         [&](qint64 instrumentId) { histories.push_back(instrumentId); });
        window.show();
        ActivateWindow(&window);
        auto* table = window.findChild<QTableView*>(QStringLiteral("TV_Instruments"));
        table->selectRow(0);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_Check")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Btn_History")), Qt::LeftButton);
        QCOMPARE(checked, std::vector<qint64>{id});
        QCOMPARE(histories, std::vector<qint64>{id});
    }

    void faultWrittenInTheWindow() {
        QTemporaryDir folder;
        ErrorBoxCatcher errors;
        // Boxes have to be announced before the window is built, since the fault may show as soon
        // as the register is read.
        errors.ExpectBoxes();
        // A folder where the file should be: the register cannot be opened.
        mirelon::RecordsDatabase db(folder.path());
        mirelon::RegisterWindow window(db);
        window.show();
        ActivateWindow(&window);
        auto* fault = window.findChild<QLabel*>(QStringLiteral("Lbl_Fault"));
        // The fault may appear only once events have been handled, so the check is retried instead
        // of made once.
        QTRY_VERIFY(fault->isVisible());
        QVERIFY2(fault->text().startsWith(QStringLiteral("Registre indisponible")),
                 qPrintable(fault->text()));
        TypeText(window.findChild<QLineEdit*>(QStringLiteral("Ed_Search")), QStringLiteral("abc"));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Ed_Search"))->text(), QStringLiteral("abc"));
        QVERIFY(fault->isVisible());
        // Each letter typed in the search asks for the list again on the same broken register. The
        // user must still see one box in all, while the text in the window stays and typing is not
        // lost.
        QTRY_COMPARE(errors.Shown().size(), std::size_t{1});
    }

    // Under the C locale as under any other: French dates, the locale's decimal point, and a
    // 100-character tag elided in its column, whole in its tooltip, the state still in view.
    void listTextsFollowOneRuleAndLongTagsAreElided() {
        // A default-constructed QLocale is a copy of the current default, kept here so that it can
        // be put back.
        const QLocale pinned;
        QLocale::setDefault(QLocale::c());
        records_test::TempRecords records;
        // Three characters followed by 97 sevens, a tag far wider than a column should become.
        const QString tag = QStringLiteral("PT-").leftJustified(100, u'7');
        records.CloseCheck(records.AddTransmitter(tag).id);
        mirelon::RegisterWindow window(*records.db);
        window.show();
        ActivateWindow(&window);
        auto* table = window.findChild<QTableView*>(QStringLiteral("TV_Instruments"));
        QStringList row;
        for (int column = 0; column < InstrumentListModel::ColumnCount; ++column) {
            row << table->model()->index(0, column).data().toString();
        }
        // Restored before the first comparison, because a failed QCOMPARE leaves the function at
        // once and would let the C locale leak into the tests that follow.
        QLocale::setDefault(pinned);
        QCOMPARE(row, (QStringList{tag, "Pression refoulement", "4 … 20 mA", "0 … 250 bar", "0.5",
                                   "14/03/2026", "14/03/2027", "À jour"}));
        QCOMPARE(table->model()->index(0, InstrumentListModel::Tag).data(Qt::ToolTipRole).toString(), tag);
        // The column is narrower than the tag's full text, so the view has to elide it. The
        // tooltip checked above is then the place where the whole tag can be read.
        QVERIFY(table->columnWidth(InstrumentListModel::Tag) < table->fontMetrics().horizontalAdvance(tag));
        const QRect state = table->visualRect(table->model()->index(0, InstrumentListModel::State));
        // The left edge of the state column must fall inside the visible area: a long tag may not
        // push the state out of view.
        QVERIFY(state.left() < table->viewport()->width());
    }

    void historyListsClosedChecks() {
        records_test::TempRecords records;
        const qint64 instrumentId = records.AddTransmitter().id;
        const qint64 first = records.CloseCheck(instrumentId);
        // The clock is moved between the two closings so that they have distinct dates and a
        // definite order: 14 March plus 30 days is the 13/04/2026 expected in the newest row.
        records.SetNow(records.now.addDays(30));
        const qint64 second = records.CloseCheck(instrumentId);
        mirelon::HistoryWindow window(*records.db);
        std::vector<qint64> opened;
        QObject::connect(&window, &mirelon::HistoryWindow::recordRequested, &window,
                         [&](qint64 recordId) { opened.push_back(recordId); });
        window.ShowInstrument(instrumentId);
        window.show();
        ActivateWindow(&window);
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("TW_History"));
        QCOMPARE(list->topLevelItemCount(), 2);
        const QTreeWidgetItem* newest = list->topLevelItem(0);
        QCOMPARE(newest->text(0), QStringLiteral("13/04/2026 09:30 (UTC+01:00)"));
        QCOMPARE(newest->text(2), QStringLiteral("A. Roux"));
        QVERIFY2(newest->text(3).startsWith(QStringLiteral("Non conforme (+0.60 %)")),
                 qPrintable(newest->text(3)));
        QVERIFY2(newest->text(4).startsWith(QStringLiteral("Conforme")), qPrintable(newest->text(4)));
        QVERIFY(!newest->text(5).isEmpty());               // drift from the first check
        QVERIFY(list->topLevelItem(1)->text(5).isEmpty()); // the first check has none
        // Nothing has been selected by the test, so Return opens the newest record only if the
        // window selected it itself. Down then moves to the older one, which is why the ids are
        // expected as second, then first.
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened, (std::vector<qint64>{second, first}));
    }

    // The chart above the list: the records in date order with their largest errors and tolerance,
    // and the words that say there is none.
    void historyChartsClosedChecks() {
        records_test::TempRecords records;
        const mirelon::Instrument instrument = records.AddTransmitter();
        // An instrument without any check, kept for the end of the test, where the chart has to
        // empty itself after having shown another instrument's records.
        const qint64 unchecked = records.AddTransmitter(QStringLiteral("PT-102")).id;
        const qint64 first = records.CloseCheck(instrument.id);
        records.SetNow(records.now.addDays(30));
        records.CloseCheck(instrument.id);
        // The first check corrected: its reading at 100 % was 250.5, so its largest error is at 50 %.
        records.SetNow(records.now.addDays(1));
        mirelon::DraftRecords drafts(*records.db);
        mirelon::RecordKey correction = drafts.StartCorrection(first, records_test::kCorrectionReason).key;
        // With a span of 250, a reading of 250.5 at 100 % is an error of 0.5 / 250 = 0.2 %. That
        // is below the 0.4 % left at another point, so the largest error falls from 0.6 to 0.4.
        drafts.Save(correction,
                    mirelon::ReadingChange{{100, false}, mirelon::Phase::Before, QStringLiteral("250.5")});
        mirelon::CloseRecord(*records.db, correction, records_test::kSigningPassword);
        mirelon::HistoryWindow window(*records.db);
        window.ShowInstrument(instrument.id);
        auto* chart = window.findChild<mirelon::TrendChart*>(QStringLiteral("Chart_Trend"));
        QVERIFY(chart != nullptr);
        const std::vector<mirelon::TrendRecord>& charted = chart->Model().Records();
        QCOMPARE(charted.size(), std::size_t{2});
        // The correction is closed on day 31, yet it is charted on the day of the check it
        // replaces: the gap to the second check stays 30 days. Placed by its own closing it would
        // come last, one day after the other.
        QVERIFY(qAbs(charted[1].day - charted[0].day - 30.0) < 0.1);
        // The corrected record leaves the chart to its correction, which stands in its place.
        QCOMPARE(charted[0].reportNumber, std::u16string(u"2026-0003"));
        QCOMPARE(charted[0].asFound, 0.4);
        QCOMPARE(charted[1].reportNumber, std::u16string(u"2026-0002"));
        QCOMPARE(charted[1].asFound, 0.6);
        for (const mirelon::TrendRecord& record : charted) {
            QCOMPARE(record.tolerance, instrument.fields.tolerancePercentSpan);
        }
        // The description holds words only when there is nothing to draw, so a screen reader is
        // told what the empty chart shows on screen.
        QVERIFY(chart->accessibleDescription().isEmpty());

        window.ShowInstrument(unchecked);
        QVERIFY(chart->Model().Empty());
        QCOMPARE(chart->accessibleDescription(), QStringLiteral("Aucune vérification close"));
    }

    // « Journal des modifications »: the selected record's trail, oldest first, and a field chosen
    // from the keyboard shows that field's entries alone.
    void historyShowsTheSelectedRecordsTrail() {
        records_test::TempRecords records;
        const qint64 instrumentId = records.AddTransmitter().id;
        records.CloseCheck(instrumentId);
        mirelon::DraftRecords drafts(*records.db);
        mirelon::RecordKey key = drafts.OpenDraft(instrumentId).key;
        // Typed before Fill so that the same reading is entered twice. Fill then replaces 0.4 with
        // 0.3, which gives the trail an entry with both an old and a new value.
        drafts.Save(key, mirelon::ReadingChange{{0, false}, mirelon::Phase::Before, QStringLiteral("0.4")});
        records.Fill(key);
        mirelon::CloseRecord(*records.db, key, records_test::kSigningPassword);
        mirelon::HistoryWindow window(*records.db);
        window.ShowInstrument(instrumentId);
        window.show();
        ActivateWindow(&window);
        auto* trail = window.findChild<QTreeWidget*>(QStringLiteral("TW_Trail"));
        const auto shown = [trail] {
            QStringList rows;
            for (int row = 0; row < trail->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = trail->topLevelItem(row);
                // Choosing a field hides rows instead of removing them, so hidden items have to be
                // skipped for the count to match what the user sees. The columns joined here are
                // the field, the point, the old value and the new one.
                if (!item->isHidden()) {
                    rows << item->text(2) + u'|' + item->text(3) + u'|' + item->text(4) + u'|' +
                                item->text(5);
                }
            }
            return rows;
        };
        // The newest record is selected: its first typing, then the sheet's, the closing and its
        // signature last.
        QCOMPARE(shown().size(), 1 + 10 + 2 + 1 + 1);
        QCOMPARE(shown().first(), QStringLiteral("Relevé avant réglage|0 %||0.4"));
        QCOMPARE(shown().value(1), QStringLiteral("Relevé avant réglage|0 %|0.4|0.3"));
        QCOMPARE(shown().value(shown().size() - 2), QStringLiteral("Clôture||brouillon|clos"));
        QCOMPARE(shown().last(), QStringLiteral("Signature|||Réalisé par"));
        auto* field = window.findChild<QComboBox*>(QStringLiteral("CB_TrailField"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(field->currentText(), QStringLiteral("Relevé avant réglage"));
        // The 0.4 typed first and five readings entered by Fill. The other entries belong to other
        // fields and are hidden.
        QCOMPARE(shown().size(), 6);
        // The older record's trail once it is selected.
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("TW_History"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // One entry fewer than the newest record's trail, since this check had no reading typed
        // twice. The full count also shows that the field chosen before no longer filters.
        QCOMPARE(shown().size(), 10 + 2 + 1 + 1);
        // Selecting another record puts the field choice back to its first entry, which shows the
        // whole trail. Keeping the old choice would hide most of the new record's entries without
        // a word.
        QCOMPARE(field->currentIndex(), 0);
    }

    void historyOpensFromTheMainWindow() {
        RegisterForm f;
        const qint64 id = f.AddTransmitter().id;
        f.CloseCheck(id);
        // Called directly rather than through the register window's button. The history window
        // must then be found, visible, in the main form's object tree.
        f.form->ShowHistory(id);
        auto* history = f.form->findChild<mirelon::HistoryWindow*>();
        QVERIFY(history != nullptr && history->isVisible());
        QCOMPARE(history->findChild<QTreeWidget*>(QStringLiteral("TW_History"))->topLevelItemCount(), 1);
    }

    // Each state reads in words; its colours stay readable and tell it from the others.
    void stateColoursReadable() {
        using mirelon::InstrumentState;
        // A set keeps equal colours once, so its size equals the number of states only if no two
        // share a background. The states are listed by hand below: a new one has to be added there
        // and the expected count raised.
        std::set<QRgb> backgrounds;
        for (const InstrumentState state :
             {InstrumentState::NeverChecked, InstrumentState::NonConforming, InstrumentState::NoDueDate,
              InstrumentState::Overdue, InstrumentState::DueSoon, InstrumentState::UpToDate,
              InstrumentState::Retired}) {
            const mirelon::StateColours colours = mirelon::ColoursOf(state);
            QVERIFY2(Contrast(colours.background, colours.text) >= 7.0,
                     qPrintable(QString::fromUtf16(mirelon::StateText(state))));
            // rgb() leaves the alpha out, so two backgrounds that differ only in transparency
            // would count as the same colour.
            backgrounds.insert(colours.background.rgb());
        }
        QCOMPARE(backgrounds.size(), std::size_t{7});
    }
};

// The test class is declared in this .cpp file, so the code moc generates for it has to be
// included here, after the class. Without that include its slots and meta-object would not link.
MIRELON_TEST_MAIN(TestRegisterWindow)
#include "tst_register_window.moc"
