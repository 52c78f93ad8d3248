// SPDX-License-Identifier: MIT
// The calibration sheet as a technician uses it: opened from the main window's shortcut on its
// scales, filled from the keyboard alone, judged, and handed over as CSV and PDF, with clear error
// boxes for files that cannot be written.
#include "PdfText.h"
#include "QtTestMain.h"
#include "ShownForm.h"

#include "fields/TsDecimalSpinEdit.h"
#include "sheetwindow/CalibrationSheetWindow.h"

#include "PinnedLocale.h"
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr const char* kClock = "2026-12-16T06:30:00+00:00";

// The main window on a 4-20 mA to 0-250 bar loop, with an offset that must stay out of the sheet.
struct LoopForm : ShownForm {
    LoopForm() {
        TypeInto("B", QStringLiteral("20"));
        TypeInto("A", QStringLiteral("4"));
        TypeInto("Y", QStringLiteral("250"));
        auto* offset = Find<mirelon::TsDecimalSpinEdit>("Ed_Offset");
        QTest::mouseClick(offset, Qt::LeftButton, {}, QPoint(5, offset->height() / 2));
        QTest::keyClick(offset, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(offset, QStringLiteral("2.5"));
        QTest::keyClick(offset, Qt::Key_Tab);
    }

    mirelon::CalibrationSheetWindow* OpenSheet() const {
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        auto* sheet = form->findChild<mirelon::CalibrationSheetWindow*>();
        if (sheet != nullptr) {
            sheet->SetClock([] { return QString::fromLatin1(kClock); });
            QApplication::setActiveWindow(sheet);
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(sheet);
        }
        return sheet;
    }
};

QTableView* Table(const mirelon::CalibrationSheetWindow* sheet) {
    return sheet->findChild<QTableView*>(QStringLiteral("Table"));
}

QString Cell(const mirelon::CalibrationSheetWindow* sheet, int row, int column) {
    return Table(sheet)->model()->index(row, column).data().toString();
}

QStringList ColumnTexts(const mirelon::CalibrationSheetWindow* sheet, int column) {
    QStringList texts;
    for (int row = 0; row < Table(sheet)->model()->rowCount(); ++row) {
        texts << Cell(sheet, row, column);
    }
    return texts;
}

QString Label(const mirelon::CalibrationSheetWindow* sheet, const char* name) {
    return sheet->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Keys go where the keyboard focus is, as they do for a user: first the table, then its editor.
void Type(const QString& keys) {
    for (const QChar key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
}

// The editor commits an Enter through the event loop, as it does between a user's keys.
void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

// Answers the question box the next action opens with `answer`, and keeps its text.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->button(answer_) != nullptr) {
                asked_ = box->text();
                box->button(answer_)->click();
            }
        });
        timer_.start(5);
    }
    const QString& Asked() const { return asked_; }

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
    QString asked_;
};

// Columns: %, applied, expected, before, error before, after, error after.
enum { Percent, Applied, Expected, Before, ErrorBefore, Drift, After, ErrorAfter };

// Tabs from the table's first cell, where the focus lands, through every reading of the 5-point check,
// keeping the applied inputs as they are: one reading fails as found, all pass as left.
void TypeAllReadings() {
    const QStringList before{"0.3", "62", "126", "187.5", "251.5"};
    const QStringList after{"0.1", "62.6", "124.9", "187.25", "250.2"};
    for (int row = 0; row < before.size(); ++row) {
        if (row > 0) {
            Press(Qt::Key_Tab); // over the applied input, left as it is
        }
        Press(Qt::Key_Tab);
        Type(before[row]);
        Press(Qt::Key_Tab);
        Type(after[row]);
    }
    Press(Qt::Key_Return);
}

// The tag, then the Tabs over the tolerance, the two units, the point choice, the round trip, the
// transfer function, the technician, "Sans réglage", the standard and the day's three texts into the
// table, then every reading.
void FillTheCheck() {
    Type(QStringLiteral("PT-101"));
    for (int i = 0; i < 13; ++i) {
        Press(Qt::Key_Tab);
    }
    TypeAllReadings();
}

// The bytes of a file, or nothing when there is none.
std::optional<QByteArray> Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

constexpr const char* kOldContents = "ancien relevé 2025\r\n"; // the 20 bytes a new file must not lose

// A folder where writing stops part-way, as on a full disk: a small tmpfs filled to the brim where
// this run may mount one, else a plain folder under a limit on the size of any file this process
// writes, past which the system refuses the bytes as a full disk does.
class FailingPlace {
public:
    explicit FailingPlace(bool tmpfs) : tmpfs_(tmpfs) {
        mounted_ = tmpfs_ &&
                   ExecutePinned(QStringLiteral("mount"),
                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                  QStringLiteral("size=8k"), QStringLiteral("tmpfs"), folder_.path()}) == 0;
    }
    ~FailingPlace() {
        Restore();
        if (mounted_) {
            ExecutePinned(QStringLiteral("umount"), {folder_.path()});
        }
    }
    FailingPlace(const FailingPlace&) = delete;
    FailingPlace& operator=(const FailingPlace&) = delete;

    bool Ready() const { return !tmpfs_ || mounted_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    QStringList Entries() const {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    // The words Qt gives the refusal that comes: its own for a full disk, the system's for the
    // others, in whatever language the run's locale says.
    QString Reason() const { return qt_error_string(tmpfs_ ? ENOSPC : EFBIG); }

    // From here on, writing fails part-way.
    void Fill() {
        if (tmpfs_) {
            QFile filler(FilePath(QStringLiteral("filler")));
            if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                while (filler.write(QByteArray(512, 'x')) > 0) {
                }
            }
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = 16;
        limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    void Restore() {
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, SIG_DFL);
            limited_ = false;
        }
    }

private:
    QTemporaryDir folder_;
    bool tmpfs_;
    bool mounted_ = false;
    rlimit saved_{};
    bool limited_ = false;
};

// The user's home folder for one test: where the file dialog opens and suggests its name.
struct HomeFolder {
    QTemporaryDir folder;
    const QByteArray saved = qgetenv("HOME");
    HomeFolder() { qputenv("HOME", QFile::encodeName(folder.path())); }
    ~HomeFolder() { qputenv("HOME", saved); }
    QString FilePath(const QString& name) const { return folder.filePath(name); }
    QStringList Entries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }
};

// Plays the user's part in the windows an export opens, one step at a time: a name put in the file
// dialog's name field then Enter, or the answer to a question (a box with Yes and No). Error boxes
// are the ErrorBoxCatcher's. A question met out of turn is answered No; a file dialog still open
// once every step is played is cancelled, as a user would give up.
class ExportDriver {
public:
    struct Step {
        QString name; // for the file dialog; empty: Enter on the name it suggests
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
    };
    static Step Name(const QString& name = QString()) { return {name, QMessageBox::NoButton}; }
    static Step Answer(QMessageBox::StandardButton answer) { return {QString(), answer}; }

    explicit ExportDriver(QList<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        timer_.start();
    }

    const QStringList& Questions() const { return questions_; }
    bool AllPlayed() const { return next_ == steps_.size(); }

private:
    bool NextIsAnswer() const {
        return next_ < steps_.size() && steps_[next_].answer != QMessageBox::NoButton;
    }

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            if (question != answered_ && question->button(QMessageBox::Yes) != nullptr) {
                answered_ = question;
                questions_ << question->text();
                const QMessageBox::StandardButton answer =
                    NextIsAnswer() ? steps_[next_++].answer : QMessageBox::No;
                // Owned by the driver's timer, so that it never runs once the driver's test has ended.
                QTimer::singleShot(0, &timer_, [question = QPointer(question), answer] {
                    if (question) {
                        question->button(answer)->click();
                    }
                });
            }
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || typing_) {
            return;
        }
        typing_ = true;
        // Enter blocks while the boxes it opens are shown, so it runs outside this poll.
        QTimer::singleShot(0, &timer_, [this, dialog = QPointer(dialog)] {
            if (!dialog) {
                typing_ = false;
                return;
            }
            if (next_ < steps_.size() && !NextIsAnswer()) {
                auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                const QString name = steps_[next_++].name;
                if (!name.isEmpty()) {
                    field->setText(name);
                }
                QTest::keyClick(field, Qt::Key_Return);
            } else {
                dialog->reject();
            }
            typing_ = false;
        });
    }

    QList<Step> steps_;
    qsizetype next_ = 0;
    QTimer timer_;
    QPointer<QMessageBox> answered_;
    QStringList questions_;
    bool typing_ = false;
};

void ClickExport(const mirelon::CalibrationSheetWindow* sheet, bool csv) {
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(csv ? QStringLiteral("Btn_SaveCsv")
                                                             : QStringLiteral("Btn_ExportPdf")),
                      Qt::LeftButton);
}

} // namespace

class TestCalibrationSheet : public QObject {
    Q_OBJECT

private slots:
    void opensOnceOnTheMainWindowsScalesWithoutTheOffset();
    void closingHidesTheSheetWithItsContents();
    void aCellBeingTypedIsCommittedBeforeQuittingAndNeverAfter();
    void retakesTheScalesOnRequest();
    void aCheckRunsFromTheKeyboardAlone();
    void escapeUndoesAnEditAndHostileTextsStayAsTyped_data();
    void escapeUndoesAnEditAndHostileTextsStayAsTyped();
    void everyControlHasAFrenchAccessibleName();
    void copiesTheTableWithTheVerdicts();
    void savesTheCsvFile();
    void exportsAPdfRecord();
    void readsOnlyPlainNumbersAndSaysWhyNot();
    void thePdfShowsEveryValueWhole();
    void saysWhenTheWindowsScalesDiffer();
    void takingTheWindowsScalesAsksBeforeReplacingTypedInputs_data();
    void takingTheWindowsScalesAsksBeforeReplacingTypedInputs();
    void typingRightAfterClickingTheSelectedCellEditsIt();
    void noticesNeverMoveTheTable();
    void aLongPasteIsCutWithANotice();
    void copyProtectsFormulasAsTheCsvDoes();
    void unwritableTargetsShowTheFileAndTheReason_data();
    void unwritableTargetsShowTheFileAndTheReason();
    void failedWritesKeepTheOldFileAndSayWhy_data();
    void failedWritesKeepTheOldFileAndSayWhy();
    void aLinkIsWrittenThroughAndTheQuestionNamesItsTarget_data();
    void aLinkIsWrittenThroughAndTheQuestionNamesItsTarget();
    void namesThatCannotBeUsedSayWhy_data();
    void namesThatCannotBeUsedSayWhy();
    void theNameSuggestedForALongTagSaves();
    void anErrorBoxForAVeryLongPathStaysReadable();
};

void TestCalibrationSheet::opensOnceOnTheMainWindowsScalesWithoutTheOffset() {
    LoopForm loop;
    QCOMPARE(loop.Text("Ed_FIN"), QStringLiteral("-60")); // the result -62.5 at V 0, offset 2.5
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Feuille d'étalonnage - Mirelon"));
    QCOMPARE(ColumnTexts(sheet, Applied), (QStringList{"4", "8", "12", "16", "20"}));
    QCOMPARE(ColumnTexts(sheet, Expected), (QStringList{"0", "62.5", "125", "187.5", "250"}));
    QCOMPARE(Label(sheet, "Lbl_Scales"), QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 250"));

    QApplication::setActiveWindow(loop.form.get());
    QCOMPARE(loop.OpenSheet(), sheet);
    QCOMPARE(loop.form->findChildren<mirelon::CalibrationSheetWindow*>().size(), 1);
    QVERIFY(sheet->isActiveWindow());
    QVERIFY(loop.errors.Shown().empty());
}

void TestCalibrationSheet::closingHidesTheSheetWithItsContents() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTest::keyClicks(sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag")), QStringLiteral("PT-101"));
    Table(sheet)->model()->setData(Table(sheet)->model()->index(2, Before), QStringLiteral("126"));
    QVERIFY(sheet->close());
    QVERIFY(!sheet->isVisible());
    loop.TypeInto("Y", QStringLiteral("100"));
    QCOMPARE(loop.OpenSheet(), sheet);
    QCOMPARE(sheet->Sheet().Tag(), u"PT-101");
    QCOMPARE(Cell(sheet, 2, Before), QStringLiteral("126"));
    QCOMPARE(Cell(sheet, 2, Expected), QStringLiteral("125")); // the scales of the first opening
}

// The program asks before it ends: the cell typed into is committed first, as leaving it would. Taken
// down with a cell still being typed into, the window never writes into its sheet already gone.
void TestCalibrationSheet::aCellBeingTypedIsCommittedBeforeQuittingAndNeverAfter() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, Before));
    Type(QStringLiteral("62"));
    {
        const QuestionAnswerer answerer(QMessageBox::No);
        QVERIFY(!sheet->MayQuit());
        QCOMPARE(answerer.Asked(), QStringLiteral("Quitter sans enregistrer la feuille ?"));
    }
    QCOMPARE(Cell(sheet, 1, Before), QStringLiteral("62"));
    QApplication::setActiveWindow(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, Before));
    Type(QStringLiteral("126"));
}

void TestCalibrationSheet::retakesTheScalesOnRequest() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    loop.TypeInto("Y", QStringLiteral("100"));
    QCOMPARE(Cell(sheet, 4, Expected), QStringLiteral("250"));
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("Btn_RetakeScales")), Qt::LeftButton);
    QCOMPARE(ColumnTexts(sheet, Expected), (QStringList{"0", "25", "50", "75", "100"}));
    QCOMPARE(Label(sheet, "Lbl_Scales"), QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 100"));
}

void TestCalibrationSheet::aCheckRunsFromTheKeyboardAlone() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ed_Tag"));
    Type(QStringLiteral("PT-101"));
    Press(Qt::Key_Tab); // the tolerance
    Press(Qt::Key_Tab); // the input unit
    Press(Qt::Key_Tab); // the output unit
    Press(Qt::Key_Tab); // the point choice
    Press(Qt::Key_Tab); // round trip
    Press(Qt::Key_Tab); // the transfer function
    Press(Qt::Key_Tab); // the technician
    Press(Qt::Key_Tab); // "Sans réglage"
    Press(Qt::Key_Tab); // the reference standard
    Press(Qt::Key_Tab); // the ambient temperature
    Press(Qt::Key_Tab); // the humidity
    Press(Qt::Key_Tab); // the procedure
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Table(sheet));
    TypeAllReadings();
    QCOMPARE(ColumnTexts(sheet, Before), (QStringList{"0.3", "62", "126", "187.5", "251.5"}));
    QCOMPARE(ColumnTexts(sheet, ErrorBefore), (QStringList{"+0.12", "-0.20", "+0.40", "0.00", "+0.60 ✗"}));
    QCOMPARE(ColumnTexts(sheet, ErrorAfter), (QStringList{"+0.04", "+0.04", "-0.04", "-0.10", "+0.08"}));
    QCOMPARE(Table(sheet)->model()->index(4, ErrorBefore).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("+0.60, hors tolérance"));
    QCOMPARE(Label(sheet, "Lbl_VerdictBefore"),
             QStringLiteral("Verdict avant réglage : écart max +0.60 % — NON CONFORME"));
    QCOMPARE(Label(sheet, "Lbl_VerdictAfter"),
             QStringLiteral("Verdict après réglage : écart max -0.10 % — CONFORME"));
    // A tolerance that is not a number judges nothing, and its field says so.
    auto* tolerance = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tolerance"));
    tolerance->setText(QStringLiteral("0.5%"));
    QCOMPARE(Label(sheet, "Lbl_VerdictBefore"), QStringLiteral("Verdict avant réglage : "));
    QCOMPARE(Cell(sheet, 4, ErrorBefore), QStringLiteral("+0.60"));
    QCOMPARE(tolerance->accessibleDescription(), QStringLiteral("n'est pas un nombre"));
    tolerance->setText(QStringLiteral("0.6"));
    QCOMPARE(Label(sheet, "Lbl_VerdictBefore"),
             QStringLiteral("Verdict avant réglage : écart max +0.60 % — CONFORME"));
    QVERIFY(tolerance->accessibleDescription().isEmpty());
    // Past the last reading, Tab leaves the table for the record's closing, then the outputs.
    QCOMPARE(QApplication::focusWidget(), Table(sheet));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Btn_CloseCheck"));
    QVERIFY(loop.errors.Shown().empty());
}

void TestCalibrationSheet::escapeUndoesAnEditAndHostileTextsStayAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterEnter");
    QTest::addColumn<QString>("error");
    QTest::newRow("number") << "126"
                            << "126"
                            << "+0.40";
    QTest::newRow("multiplier") << "126000m"
                                << "126000m"
                                << "invalide";
    QTest::newRow("decimal comma") << "125,5"
                                   << "125,5"
                                   << "+0.20";
    QTest::newRow("lone sign") << "+"
                               << "+"
                               << "invalide";
    QTest::newRow("lone separator") << ","
                                    << ","
                                    << "invalide";
    QTest::newRow("percent prefix") << "%101"
                                    << "%101"
                                    << "invalide";
    QTest::newRow("word") << "abc"
                          << "abc"
                          << "invalide";
    QTest::newRow("formula") << "=1+1"
                             << "=1+1"
                             << "invalide";
    QTest::newRow("beyond range") << "1e5000"
                                  << "1e5000"
                                  << "invalide";
    QTest::newRow("sign before exponent") << "-e5"
                                          << "-e5"
                                          << "invalide";
    QTest::newRow("emptied") << ""
                             << ""
                             << "";
}

void TestCalibrationSheet::escapeUndoesAnEditAndHostileTextsStayAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, afterEnter);
    QFETCH(QString, error);
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, Before));
    Type(QStringLiteral("999"));
    Press(Qt::Key_Escape);
    QCOMPARE(Cell(sheet, 2, Before), QString());
    QCOMPARE(QApplication::focusWidget(), table);

    Press(Qt::Key_F2);
    Type(typed);

    Press(Qt::Key_Return);
    QCOMPARE(Cell(sheet, 2, Before), afterEnter);
    QCOMPARE(Cell(sheet, 2, ErrorBefore), error);
    QVERIFY(Label(sheet, "Lbl_VerdictBefore").endsWith(QStringLiteral(": ")));
    QVERIFY(loop.errors.Shown().empty());
}

void TestCalibrationSheet::everyControlHasAFrenchAccessibleName() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    int controls = 0;
    for (QWidget* control : sheet->findChildren<QWidget*>()) {
        const bool insideTable = control != table && table->isAncestorOf(control);
        if (control->focusPolicy() & Qt::TabFocus && control->isVisible() && !insideTable) {
            ++controls;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }
    QCOMPARE(controls, 28);
    QCOMPARE(sheet->findChild<QWidget*>(QStringLiteral("Ed_Tolerance"))->accessibleName(),
             QStringLiteral("Tolérance (% de l'étendue)"));
}

void TestCalibrationSheet::copiesTheTableWithTheVerdicts() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    Table(sheet)->setFocus();
    TypeAllReadings();
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("Btn_Copy")), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0),
             QStringLiteral("%\tEntrée appliquée\tSortie attendue\tRelevé avant\tÉcart avant (%)\t"
                            "Dérive (%)\tRelevé après\tÉcart après (%)"));
    QCOMPARE(lines.value(5), QStringLiteral("100\t20\t250\t251.5\t+0.60\t\t250.2\t+0.08"));
    QCOMPARE(lines.value(6), QStringLiteral("Verdict avant\tÉcart max (%)\t+0.60\tNON CONFORME"));
    QCOMPARE(lines.value(7), QStringLiteral("Verdict après\tÉcart max (%)\t-0.10\tCONFORME"));
}

void TestCalibrationSheet::savesTheCsvFile() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("PT-101.csv"));
    QVERIFY(sheet->SaveCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "Rep\xC3\xA8re,PT-101\r\nDate,2026-12-16T06:30:00+00:00\r\n"));
    QVERIFY(bytes.contains("\r\n100,20,250,251.5,+0.60,,250.2,+0.08\r\n"));
    QVERIFY(bytes.endsWith("Verdict apr\xC3\xA8s,\xC3\x89"
                           "cart max (%),-0.10,CONFORME\r\n"));
}

void TestCalibrationSheet::exportsAPdfRecord() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("PT-101.pdf"));
    QVERIFY(sheet->ExportPdf(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const std::optional<QString> extracted = PdfText(path);
    if (!extracted) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString& text = *extracted;
    for (const char* expected :
         {"Feuille d'étalonnage", "Repère : PT-101", "Date : 16/12/2026 06:30 (UTC+00:00)",
          "Échelle d'entrée : 4 à 20", "Échelle de sortie : 0 à 250", "Tolérance (% de l'étendue) : 0.5",
          "Verdict avant réglage : écart max +0.60 % — NON CONFORME",
          "Verdict après réglage : écart max -0.10 % — CONFORME", "Technicien :", "Signature :"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    // A sheet outside the records has no report number.
    QVERIFY(!text.contains(QStringLiteral("Rapport n°")));
    // Every row, its cells in order on one line.
    const QStringList rows{"0 4 0 0.3 +0.12 0.1 +0.04", "25 8 62.5 62 -0.20 62.6 +0.04",
                           "50 12 125 126 +0.40 124.9 -0.04", "75 16 187.5 187.5 0.00 187.25 -0.10",
                           "100 20 250 251.5 +0.60 ✗ 250.2 +0.08"};
    for (const QString& row : rows) {
        QVERIFY2(HasLine(text, row), qPrintable(row));
    }
}

// Under this locale a comma groups digits in the main window's fields; in the sheet it is a decimal
// point, and texts that are not plain numbers say why.
void TestCalibrationSheet::readsOnlyPlainNumbersAndSaysWhyNot() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    auto* tolerance = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tolerance"));
    tolerance->setFocus();
    tolerance->selectAll();
    Type(QStringLiteral("0,3"));
    QCOMPARE(Cell(sheet, 2, ErrorBefore), QStringLiteral("+0.40 ✗"));
    QCOMPARE(Label(sheet, "Lbl_VerdictBefore"),
             QStringLiteral("Verdict avant réglage : écart max +0.60 % — NON CONFORME"));
    QVERIFY(tolerance->toolTip().isEmpty());

    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, Before));
    Type(QStringLiteral("1k"));
    Press(Qt::Key_Return);
    QCOMPARE(Cell(sheet, 1, ErrorBefore), QStringLiteral("invalide"));
    QCOMPARE(table->model()->index(1, Before).data(Qt::ToolTipRole).toString(),
             QStringLiteral("n'est pas un nombre (lettre de multiple non admise)"));
    QCOMPARE(table->model()->index(1, Before).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("1k, n'est pas un nombre (lettre de multiple non admise)"));

    tolerance->setFocus();
    tolerance->selectAll();
    Type(QStringLiteral("%1"));
    QCOMPARE(tolerance->toolTip(), QStringLiteral("n'est pas un nombre (« % » non admis)"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("PT-101.pdf"));
    QVERIFY(sheet->ExportPdf(path));
    const std::optional<QString> text = PdfText(path);
    if (!text) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    QVERIFY2(HasLine(*text, QStringLiteral("Tolérance (% de l'étendue) : Tolérance invalide")),
             qPrintable(*text));
    QVERIFY(!text->contains(QStringLiteral("%1")));
    QVERIFY(HasLine(*text, QStringLiteral("Verdict avant réglage :")));
    QVERIFY(!text->contains(QStringLiteral("CONFORME")));
    QVERIFY(loop.errors.Shown().empty());
}

// A record never prints a number other than the one it holds: each value shown whole, on its line.
void TestCalibrationSheet::thePdfShowsEveryValueWhole() {
    ShownForm loop;
    loop.TypeInto("B", QStringLiteral("1.7976931348623157E+308"));
    loop.TypeInto("A", QStringLiteral("-1.7976931348623157E+308"));
    QTest::keyClick(loop.form.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    auto* sheet = loop.form->findChild<mirelon::CalibrationSheetWindow*>();
    QVERIFY(sheet);
    QCOMPARE(
        Label(sheet, "Lbl_Scales"),
        QStringLiteral("Entrée : -1.7976931348623157E+308 à 1.7976931348623157E+308    Sortie : 0 à 100"));
    const QString tag = QStringLiteral("Transmetteur de pression du ballon de reprise des condensats, "
                                       "ligne deux, poste de relevage nord");
    QTest::keyClicks(sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag")), tag);
    QAbstractItemModel* cells = Table(sheet)->model();
    cells->setData(cells->index(0, Before), QStringLiteral("123456789012.3456"));
    cells->setData(cells->index(1, Before), QStringLiteral("99999999999999999999"));
    cells->setData(cells->index(2, After), QStringLiteral("-0.000000000123456789"));
    QCOMPARE(Cell(sheet, 0, ErrorBefore), QStringLiteral("+123456789012.35 ✗"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.pdf"));
    QVERIFY(sheet->ExportPdf(path));
    const std::optional<QString> text = PdfText(path);
    if (!text) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList shown;
        for (int column = 0; column < cells->columnCount(); ++column) {
            if (!Cell(sheet, row, column).isEmpty()) {
                shown << Cell(sheet, row, column);
            }
        }
        QVERIFY2(HasLine(*text, shown.join(QLatin1Char(' '))),
                 qPrintable(shown.join(QLatin1Char(' ')) + *text));
    }
    const QString flowing = text->simplified();
    QVERIFY2(flowing.contains(QStringLiteral("Repère : ") + tag), qPrintable(flowing));
    QVERIFY(flowing.contains(
        QStringLiteral("Échelle d'entrée : -1.7976931348623157E+308 à 1.7976931348623157E+308")));
}

void TestCalibrationSheet::saysWhenTheWindowsScalesDiffer() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    auto* note = sheet->findChild<QLabel*>(QStringLiteral("Lbl_ScalesDiffer"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    loop.Activate();
    loop.TypeInto("Y", QStringLiteral("1000"));
    loop.TypeInto("X", QStringLiteral("100"));
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("Échelles de la fenêtre principale : Entrée : 4 à 20    Sortie : 100 à 1000"));
    QCOMPARE(Label(sheet, "Lbl_Scales"), QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 250"));
    QCOMPARE(Cell(sheet, 4, Expected), QStringLiteral("250"));
    // Closed and opened again, the sheet keeps its scales and still says so.
    QVERIFY(sheet->close());
    loop.Activate();
    QCOMPARE(loop.OpenSheet(), sheet);
    QVERIFY(note->isVisible());
    loop.Activate();
    loop.TypeInto("X", QStringLiteral("0"));
    loop.TypeInto("Y", QStringLiteral("250"));
    QTRY_VERIFY(!note->isVisible());
}

void TestCalibrationSheet::takingTheWindowsScalesAsksBeforeReplacingTypedInputs_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typedInput"); // afterwards
    QTest::addColumn<QString>("scales");
    const QString before = QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 250");
    const QString after = QStringLiteral("Entrée : 4 à 20    Sortie : 0 à 100");
    QTest::newRow("replace") << int(QMessageBox::Yes) << "8" << after;
    QTest::newRow("keep") << int(QMessageBox::No) << "8.1" << after;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << "8.1" << before;
}

void TestCalibrationSheet::takingTheWindowsScalesAsksBeforeReplacingTypedInputs() {
    QFETCH(int, answer);
    QFETCH(QString, typedInput);
    QFETCH(QString, scales);
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, Applied));
    Type(QStringLiteral("8.1"));
    Press(Qt::Key_Return);
    loop.TypeInto("Y", QStringLiteral("100"));
    const QuestionAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer));
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("Btn_RetakeScales")), Qt::LeftButton);
    QVERIFY2(answerer.Asked().contains(QStringLiteral("entrées appliquées")), qPrintable(answerer.Asked()));
    QCOMPARE(Cell(sheet, 1, Applied), typedInput);
    QCOMPARE(Cell(sheet, 2, Applied), QStringLiteral("12"));
    QCOMPARE(Label(sheet, "Lbl_Scales"), scales);
    QVERIFY(loop.errors.Shown().empty());
}

// Qt waits a double-click interval before editing a clicked cell that was already selected; keys
// typed meanwhile must not be lost.
void TestCalibrationSheet::typingRightAfterClickingTheSelectedCellEditsIt() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    const QPoint cell = table->visualRect(table->model()->index(2, Before)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    Type(QStringLiteral("126"));
    Press(Qt::Key_Return);
    QCOMPARE(Cell(sheet, 2, Before), QStringLiteral("126"));
    QCOMPARE(Cell(sheet, 2, ErrorBefore), QStringLiteral("+0.40"));
}

// A notice appearing or going, above or below, never moves a row of the table under the pointer.
void TestCalibrationSheet::noticesNeverMoveTheTable() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    // Within the sheet's window, wherever the window manager puts the window itself.
    const auto rowTop = [table, sheet] {
        return table->viewport()->mapTo(sheet, table->visualRect(table->model()->index(2, 0)).topLeft());
    };
    const QPoint before = rowTop();
    loop.Activate();
    loop.TypeInto("Y", QStringLiteral("1000"));
    QTRY_VERIFY(sheet->findChild<QLabel*>(QStringLiteral("Lbl_ScalesDiffer"))->isVisible());
    QCOMPARE(rowTop(), before);
    QGuiApplication::clipboard()->setText(QString(150, QLatin1Char('7')));
    auto* tag = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag"));
    QApplication::setActiveWindow(sheet);
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(sheet->findChild<QLabel*>(QStringLiteral("Lbl_Notice"))->isVisible());
    QCOMPARE(rowTop(), before);
    loop.Activate();
    loop.TypeInto("Y", QStringLiteral("250"));
    QTRY_VERIFY(!sheet->findChild<QLabel*>(QStringLiteral("Lbl_ScalesDiffer"))->isVisible());
    QCOMPARE(rowTop(), before);
}

// A paste longer than the field takes is cut, and the sheet says so.
void TestCalibrationSheet::aLongPasteIsCutWithANotice() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    auto* notice = sheet->findChild<QLabel*>(QStringLiteral("Lbl_Notice"));
    QVERIFY(notice);
    QVERIFY(notice->text().isEmpty());
    const QString longText(100 * 1024, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(longText);
    auto* tag = sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag"));
    QCOMPARE(QApplication::focusWidget(), tag);
    QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sheet->Sheet().Tag().size(), std::size_t{100});
    QCOMPARE(notice->text(),
             QStringLiteral("Le repère prend au plus 100 caractères : la suite n'a pas été prise."));
    QVERIFY(notice->isVisible());

    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, Before));
    Press(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(notice->text(),
             QStringLiteral("Une cellule prend au plus 100 caractères : la suite n'a pas été prise."));
    Press(Qt::Key_Return);
    QCOMPARE(Cell(sheet, 2, Before), longText.left(100));
    QVERIFY(loop.errors.Shown().empty());
}

void TestCalibrationSheet::copyProtectsFormulasAsTheCsvDoes() {
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTableView* table = Table(sheet);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, Before));
    Type(QStringLiteral("=HYPERLINK(1)"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("-2+3"));
    Press(Qt::Key_Return);
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("Btn_Copy")), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(3), QStringLiteral("50\t12\t125\t'=HYPERLINK(1)\tinvalide\t\t'-2+3\tinvalide"));
}

void TestCalibrationSheet::unwritableTargetsShowTheFileAndTheReason_data() {
    QTest::addColumn<QString>("target"); // inside a fresh folder unless absolute
    QTest::addColumn<bool>("withExtension");
    QTest::addColumn<QString>("reason"); // a pattern
    QTest::newRow("folder in its place") << "taken" << false << "un dossier porte ce nom";
    QTest::newRow("device in its place") << "/dev/null" << false << "ce n'est pas un fichier ordinaire";
    QTest::newRow("missing folder") << "absent/record" << true << "le dossier « .*absent » n'existe pas";
    QTest::newRow("read-only folder") << "locked/record" << true << "l'écriture n'y est pas permise";
    QTest::newRow("links in a loop") << "loop" << false << "ses liens symboliques forment une boucle";
    // Refused by the system itself, even to its administrator.
    QTest::newRow("system folder") << "/proc/mirelon-record" << true
                                   << "l'écriture (a échoué \\(.+\\)|n'y est pas permise)";
}

void TestCalibrationSheet::unwritableTargetsShowTheFileAndTheReason() {
    QFETCH(QString, target);
    QFETCH(bool, withExtension);
    QFETCH(QString, reason);
    LoopForm loop;
    loop.errors.ExpectBoxes();
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    Table(sheet)->model()->setData(Table(sheet)->model()->index(2, Before), QStringLiteral("126"));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("loop")), folder.filePath(QStringLiteral("loop2"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("loop2")), folder.filePath(QStringLiteral("loop"))));
    if (target.startsWith(QLatin1String("locked")) &&
        QFileInfo(folder.filePath(QStringLiteral("locked"))).isWritable()) {
        QSKIP("this user may write into a read-only folder");
    }
    for (const QString& extension : {QStringLiteral(".csv"), QStringLiteral(".pdf")}) {
        const QString path = QDir(folder.path()).filePath(target) + (withExtension ? extension : QString());
        const bool written =
            extension == QLatin1String(".csv") ? sheet->SaveCsv(path) : sheet->ExportPdf(path);
        QVERIFY(!written);
        QVERIFY(!loop.errors.Shown().empty());
        const QString shown = loop.errors.Shown().back().text;
        QVERIFY2(shown.contains(QStringLiteral("« ") + path + QStringLiteral(" »")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression(reason)), qPrintable(shown));
    }
    QCOMPARE(loop.errors.Shown().size(), size_t{2});
    QCOMPARE(Cell(sheet, 2, Before), QStringLiteral("126"));
    QVERIFY(sheet->isVisible());
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestCalibrationSheet::failedWritesKeepTheOldFileAndSayWhy_data() {
    QTest::addColumn<bool>("tmpfs"); // else a limit on the size of files
    QTest::addColumn<bool>("csv");   // else the PDF
    QTest::addColumn<bool>("existing");
    for (const bool tmpfs : {false, true}) {
        for (const bool csv : {true, false}) {
            for (const bool existing : {true, false}) {
                QTest::addRow("%s, %s, %s", tmpfs ? "full tmpfs" : "file size limit", csv ? "CSV" : "PDF",
                              existing ? "over an old file" : "new file")
                    << tmpfs << csv << existing;
            }
        }
    }
}

void TestCalibrationSheet::failedWritesKeepTheOldFileAndSayWhy() {
    QFETCH(bool, tmpfs);
    QFETCH(bool, csv);
    QFETCH(bool, existing);
    FailingPlace place(tmpfs);
    if (!place.Ready()) {
        QSKIP("this run may not mount a tmpfs");
    }
    LoopForm loop;
    loop.errors.ExpectBoxes();
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    const QString path = place.FilePath(csv ? QStringLiteral("old.csv") : QStringLiteral("old.pdf"));
    if (existing) {
        QVERIFY(Write(path, kOldContents));
    }
    const QStringList entries = place.Entries();
    place.Fill();
    const bool written = csv ? sheet->SaveCsv(path) : sheet->ExportPdf(path);
    place.Restore();
    QVERIFY(!written);
    QCOMPARE(loop.errors.Shown().size(), std::size_t{1});
    QCOMPARE(loop.errors.Shown().front().text,
             QStringLiteral("Impossible d'enregistrer le fichier « %1 » : l'écriture a échoué (%2)")
                 .arg(path, place.Reason()));
    QCOMPARE(Contents(path), existing ? std::optional<QByteArray>(kOldContents) : std::nullopt);
    QStringList after = place.Entries();
    after.removeOne(QStringLiteral("filler"));
    QStringList before = entries;
    before.removeOne(QStringLiteral("filler"));
    QCOMPARE(after, before); // no part-written file left beside it
}

void TestCalibrationSheet::aLinkIsWrittenThroughAndTheQuestionNamesItsTarget_data() {
    QTest::addColumn<QString>("linkTarget"); // empty: no link, the name chosen is a plain old file
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // %1 the name chosen, %2 the file really written
    QTest::newRow("plain old file") << QString() << true << int(QMessageBox::Yes)
                                    << "« %1 » existe déjà.\nVoulez-vous le remplacer ?";
    QTest::newRow("link to an old file")
        << "other.csv" << true << int(QMessageBox::Yes)
        << "« %1 » est un lien symbolique vers « %2 ».\nVoulez-vous remplacer « %2 » ?";
    QTest::newRow("link to an old file, refused")
        << "other.csv" << true << int(QMessageBox::No)
        << "« %1 » est un lien symbolique vers « %2 ».\nVoulez-vous remplacer « %2 » ?";
    QTest::newRow("link into another folder") << "records/other.csv" << true << int(QMessageBox::Yes)
                                              << "« %1 » est un lien symbolique vers « %2 ».\nVoulez-vous "
                                                 "remplacer « %2 » ?";
    QTest::newRow("dangling link")
        << "absent.csv" << false << int(QMessageBox::Yes)
        << "« %1 » est un lien symbolique vers « %2 », qui n'existe pas.\nVoulez-vous créer « %2 » ?";
}

void TestCalibrationSheet::aLinkIsWrittenThroughAndTheQuestionNamesItsTarget() {
    QFETCH(QString, linkTarget);
    QFETCH(bool, targetExists);
    QFETCH(int, answer);
    QFETCH(QString, question);
    const HomeFolder home;
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    const QString chosen = home.FilePath(QStringLiteral("PT-101.csv"));
    const QString written = linkTarget.isEmpty() ? chosen : home.FilePath(linkTarget);
    QVERIFY(QDir().mkpath(QFileInfo(written).path()));
    if (!linkTarget.isEmpty()) {
        // A relative link, as a user makes one, read from the link's own folder.
        QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(chosen).constData()) ==
                0);
    }
    if (targetExists) {
        QVERIFY(Write(written, kOldContents));
    }
    const auto reply = static_cast<QMessageBox::StandardButton>(answer);
    ExportDriver driver({ExportDriver::Name(), ExportDriver::Answer(reply)});
    ClickExport(sheet, true);
    QVERIFY(driver.AllPlayed());
    QCOMPARE(driver.Questions(), QStringList{question.arg(chosen, written)});
    const std::optional<QByteArray> bytes = Contents(written);
    if (reply == QMessageBox::Yes) {
        QVERIFY(bytes && bytes->startsWith("\xEF\xBB\xBF"
                                           "Rep\xC3\xA8re,PT-101\r\n"));
    } else {
        QCOMPARE(bytes, std::optional<QByteArray>(kOldContents));
    }
    if (!linkTarget.isEmpty()) {
        QCOMPARE(QFileInfo(chosen).symLinkTarget(), written); // the link stays a link
    }
    QVERIFY(loop.errors.Shown().empty());
}

void TestCalibrationSheet::namesThatCannotBeUsedSayWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("quote")
        << "q\"x.csv"
        << "Impossible d'enregistrer sous le nom « q\"x.csv » : le guillemet (\") y sépare "
           "plusieurs noms ; choisissez un nom sans guillemet.";
    QTest::newRow("256 bytes") << QString(252, QLatin1Char('a')) + ".csv"
                               << "Impossible d'enregistrer sous le nom « %1 » : ce nom est trop long (256 "
                                  "octets, le système de fichiers en accepte 255 au plus)";
    // A device is no file to replace.
    QTest::newRow("device")
        << "/dev/full"
        << "Impossible d'enregistrer sous le nom « %1 » : ce n'est pas un fichier ordinaire "
           "(périphérique, tube ou socket) ; choisissez un fichier.";
    // 130 characters, which the dialog alone would take.
    QTest::newRow("256 bytes of accented letters")
        << QString(126, QChar(0xE9)) + ".csv"
        << "Impossible d'enregistrer sous le nom « %1 » : ce nom est trop long (256 octets, le système de "
           "fichiers en accepte 255 au plus)";
}

// The dialog stays open after the reason, for another name; nothing is written anywhere.
void TestCalibrationSheet::namesThatCannotBeUsedSayWhy() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    const HomeFolder home;
    LoopForm loop;
    loop.errors.ExpectBoxes();
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    FillTheCheck();
    for (const bool csv : {true, false}) {
        ExportDriver driver({ExportDriver::Name(typed)});
        ClickExport(sheet, csv);
        QVERIFY(driver.AllPlayed());
        QVERIFY(driver.Questions().isEmpty());
    }
    QCOMPARE(home.Entries(), QStringList{});
    QCOMPARE(loop.errors.Shown().size(), std::size_t{2});
    for (const ShownError& shown : loop.errors.Shown()) {
        QCOMPARE(shown.details.isEmpty() ? shown.text : shown.details,
                 reason.contains(QLatin1String("%1")) ? reason.arg(typed) : reason);
    }
}

void TestCalibrationSheet::theNameSuggestedForALongTagSaves() {
    const HomeFolder home;
    LoopForm loop;
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTest::keyClicks(sheet->findChild<QLineEdit*>(QStringLiteral("Ed_Tag")), QString(300, QLatin1Char('T')));
    ExportDriver driver({ExportDriver::Name()});
    ClickExport(sheet, true);
    QVERIFY(driver.AllPlayed());
    QCOMPARE(home.Entries(), QStringList{QString(100, QLatin1Char('T')) + ".csv"});
    QVERIFY(loop.errors.Shown().empty());
}

// A missing folder deep in a path of 4,235 characters: the box keeps a sensible size with every line
// whole, shows the path's start and its file's name, and keeps the whole text among its details.
void TestCalibrationSheet::anErrorBoxForAVeryLongPathStaysReadable() {
    LoopForm loop;
    loop.errors.ExpectBoxes();
    mirelon::CalibrationSheetWindow* sheet = loop.OpenSheet();
    QTemporaryDir folder;
    const QString name = QStringLiteral("/record.csv");
    const qsizetype deep = 4235 - folder.path().size() - 1 - name.size();
    QString folders; // of 200 characters each, the last one shorter
    while (folders.size() < deep) {
        folders += (folders.isEmpty() ? QString() : QStringLiteral("/")) + QString(200, QLatin1Char('d'));
    }
    folders.truncate(deep);
    if (folders.endsWith(QLatin1Char('/'))) {
        folders.back() = QLatin1Char('d');
    }
    const QString path = folder.path() + QLatin1Char('/') + folders + name;
    QCOMPARE(path.size(), 4235);
    QVERIFY(!sheet->SaveCsv(path));
    QCOMPARE(loop.errors.Shown().size(), std::size_t{1});
    const ShownError& shown = loop.errors.Shown().front();
    QVERIFY2(!shown.clipped, qPrintable(shown.text));
    QVERIFY2(shown.size.width() <= 640 && shown.size.height() <= 400,
             qPrintable(QStringLiteral("%1×%2").arg(shown.size.width()).arg(shown.size.height())));
    QVERIFY(shown.text.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « ") +
                                  folder.path().left(20)));
    QVERIFY(shown.text.contains(QStringLiteral("/record.csv » : le dossier « ")));
    QVERIFY(shown.details.contains(QStringLiteral("« ") + path + QStringLiteral(" »")));
}

MIRELON_TEST_MAIN(TestCalibrationSheet)
#include "tst_calibration_sheet.moc"
