// SPDX-License-Identifier: MIT
// Closing the windows as the window manager asks: closing the main window ends the program and asks
// first while the calibration sheet holds typed text the records do not have, and a close request meant for
// one window never closes another, also while the window menu is open.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "sheetwindow/CalibrationSheetWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>

namespace {

const QString kQuitQuestion = QStringLiteral("Quitter sans enregistrer la feuille ?");

// The main window with its calibration sheet open below it, clear of it and of the window menu, so
// that a click lands on the window it aims at.
struct SheetForm : ShownForm {
    mirelon::CalibrationSheetWindow* sheet = nullptr;

    explicit SheetForm(const QString& recordsPath = {}) : ShownForm(recordsPath) {
        form->ShowCalibrationSheet();
        sheet = form->findChild<mirelon::CalibrationSheetWindow*>();
        sheet->move(form->x(), form->frameGeometry().bottom() + 20);
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(sheet);
        Activate();
    }

    // "tag" types a tag without committing it; "saved reading" commits a tag, then a reading.
    void Type(const QString& what) const {
        auto* tag = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag"));
        if (what.startsWith(QStringLiteral("saved"))) {
            QTest::keyClicks(tag, QStringLiteral("PT-101"));
            QTest::keyClick(tag, Qt::Key_Return);
        }
        if (what.endsWith(QStringLiteral("reading"))) {
            QAbstractItemModel* cells = sheet->findChild<QTableView*>(QStringLiteral("Table"))->model();
            cells->setData(cells->index(2, 3), QStringLiteral("51.2"));
        } else if (what == QStringLiteral("tag")) {
            QTest::keyClicks(tag, QStringLiteral("PT-101"));
        }
    }

    // What the window manager does for Alt+F4 or the title bar's close button.
    static void CloseRequest(QWidget* window) { window->windowHandle()->close(); }

    void OpenWindowMenu() const {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, QPoint(5, 5)); // opens downwards
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    }
};

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainWindowAsksWhileTheSheetHoldsTypedText_data();
    void closingTheMainWindowAsksWhileTheSheetHoldsTypedText();
    void aCloseRequestClosesOnlyTheWindowItIsFor_data();
    void aCloseRequestClosesOnlyTheWindowItIsFor();
};

void TestClosing::closingTheMainWindowAsksWhileTheSheetHoldsTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("recordsUnavailable");
    QTest::addColumn<bool>("sheetClosedFirst");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question expected
    QTest::addColumn<bool>("quits");                         // the main window closes, and the program ends
    QTest::newRow("nothing typed") << "" << false << false << QMessageBox::NoButton << true;
    QTest::newRow("a reading, kept by the default answer")
        << "reading" << false << false << QMessageBox::No << false;
    QTest::newRow("a reading, given up") << "reading" << false << false << QMessageBox::Yes << true;
    QTest::newRow("a tag in a sheet closed before") << "tag" << false << true << QMessageBox::No << false;
    QTest::newRow("a reading saved in the records")
        << "saved reading" << false << false << QMessageBox::NoButton << true;
    QTest::newRow("a reading the unavailable records could not take")
        << "saved reading" << true << false << QMessageBox::No << false;
}

void TestClosing::closingTheMainWindowAsksWhileTheSheetHoldsTypedText() {
    QFETCH(QString, typed);
    QFETCH(bool, recordsUnavailable);
    QFETCH(bool, sheetClosedFirst);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, quits);
    const QTemporaryDir folder;
    // A folder where the records file should be: the sheet goes on without records.
    SheetForm f(recordsUnavailable ? folder.path() : QString());
    if (recordsUnavailable) {
        f.errors.ExpectBoxes();
    }
    f.Type(typed);
    if (sheetClosedFirst) {
        SheetForm::CloseRequest(f.sheet);
        QVERIFY(!f.sheet->isVisible());
    }
    if (answer != QMessageBox::NoButton) {
        f.errors.AnswerQuestionsWith(answer);
    }
    SheetForm::CloseRequest(f.form.get());
    QCOMPARE(f.form->isVisible(), !quits);
    if (answer == QMessageBox::NoButton) {
        QVERIFY(f.errors.Shown().empty());
        QVERIFY(!f.sheet->HoldsUnsavedTypedText());
        return;
    }
    // After the one box saying the records are unavailable, where they are.
    QCOMPARE(f.errors.Shown().size(), std::size_t{recordsUnavailable ? 2U : 1U});
    QCOMPARE(f.errors.Shown().back().caption, QStringLiteral("Mirelon"));
    QCOMPARE(f.errors.Shown().back().text, kQuitQuestion);
    QCOMPARE(f.errors.Shown().back().icon, QMessageBox::Question);
    QVERIFY(f.sheet->HoldsUnsavedTypedText());
    QVERIFY(quits || f.sheet->isVisible()); // shown again to ask about it
}

void TestClosing::aCloseRequestClosesOnlyTheWindowItIsFor_data() {
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("sent to the sheet") << false;
    QTest::newRow("sent to the window active after a click on the sheet") << true;
}

// The window menu is a pop-up of the main window and takes every press while it is open.
void TestClosing::aCloseRequestClosesOnlyTheWindowItIsFor() {
    QFETCH(bool, clickFirst);
    SheetForm f;
    f.OpenWindowMenu();
    if (clickFirst) {
        QTest::mouseClick(f.sheet->windowHandle(), Qt::LeftButton, {}, QPoint(40, 20));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), f.sheet);
        SheetForm::CloseRequest(QApplication::activeWindow());
    } else {
        SheetForm::CloseRequest(f.sheet);
    }
    QVERIFY(!f.sheet->isVisible());
    QVERIFY(f.form->isVisible());
}

MIRELON_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
