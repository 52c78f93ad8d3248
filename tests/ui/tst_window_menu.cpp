// SPDX-License-Identifier: MIT
// The window menu driven as a user does: opened by a right click, Shift+F10 and the Menu key, each
// entry chosen with the mouse, the clipboard compared byte for byte with texts worked out by hand,
// presets applied from many start states, recent scales kept across a restart of the window.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "chart/TChart.h"
#include "conversion/ScaleMath.h"
#include "copies/ScalePresets.h"
#include "fields/TAbToggleSwitch.h"
#include "fields/TsDecimalSpinEdit.h"
#include "menu/RecentScalesStore.h"
#include "menu/WindowMenu.h"
#include "registerwindow/RegisterWindow.h"
#include "sensorwindow/SensorWindow.h"
#include "sheetwindow/CalibrationSheetWindow.h"
#include "standardswindow/StandardsWindow.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <malloc.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString SettingsFile() {
    return mirelon::SettingsFilePath();
}

// Reading the settings once they are gone leaves the session without pairs too.
void ForgetSettings() {
    QFile::remove(SettingsFile());
    QDir().rmdir(SettingsFile());
    mirelon::LoadRecentScales();
}

// A separator has no text and gives an empty string, so its place in the menu can be compared as
// well.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        captions << action->text();
    }
    return captions;
}

// The pop-up that an action opens, closed again: class and object name. A control's own context menu
// may run its own event loop until it is closed, or just show itself.
template <typename Action> QString PopupOpenedBy(Action&& action) {
    // The popup is looked for twice. If the action runs its own event loop, the timer fires inside
    // it and closes the popup, which lets the action return; if the action just shows the popup,
    // the direct call after it does the closing. An empty result means that no popup was found.
    QString seen;
    const auto closeOpenPopup = [&seen] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            seen = QString::fromLatin1(popup->metaObject()->className()) + QLatin1Char(' ') +
                   popup->objectName();
            popup->close();
        }
    };
    // Owned here, so that it never fires into a later test's stack once this one has returned.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, &closer, closeOpenPopup);
    // Started before the action, since nothing after a blocking action would run to start it.
    closer.start(50);
    action();
    closeOpenPopup();
    return seen;
}

// Adds the menu and the typing to the shown form. The helpers use QVERIFY, which on failure
// returns from the helper alone and not from the test that called it.
struct MenuForm : ShownForm {
    // The window menu while it is open; each opening builds a new one.
    static QMenu* OpenMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Another popup on top, such as a field's edit menu, gives null: the object name tells the
        // window menu apart, as both are of class QMenu.
        return menu != nullptr && menu->objectName() == QStringLiteral("WindowMenu") ? menu : nullptr;
    }
    bool MenuOpen() const { return OpenMenu() != nullptr; }

    // Through the window, as the platform delivers a click: the press also asks for a context menu.
    void RightClick(QWidget* control, QPoint at) const {
        // The point is given in the control's own coordinates and mapped to the form, because the
        // click is sent to the native window and Qt finds the control under it.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, control->mapTo(form.get(), at));
    }
    void RightClick(const char* control, QPoint at = {5, 5}) const { RightClick(Find(control), at); }
    // A loaded X server may show the popup a few events after the click, or lose a click sent while
    // the window is still being mapped: the click is sent again, as a user would, until it opens.
    void OpenByRightClick() const {
        // Three attempts of up to five seconds each, so a menu that does not open costs about 15
        // seconds before the check below fails.
        for (int attempt = 0; attempt < 3; ++attempt) {
            RightClick("sPanel3");
            if (QTest::qWaitFor([this] { return MenuOpen(); }, 5000)) {
                break;
            }
        }
        QVERIFY(MenuOpen());
    }

    // Chooses an entry of the open menu, and of its submenus along the path, with the mouse.
    void Choose(const QStringList& path) const {
        QMenu* current = OpenMenu();
        // A failed OpenByRightClick returns here all the same through ChooseFromMenu, so the menu
        // is checked again before use.
        QVERIFY(current != nullptr);
        // Walks one menu level per caption. An entry without a submenu sets current to null, so
        // such an entry has to be the last of the path.
        for (const QString& caption : path) {
            QVERIFY2(current->isVisible(), qPrintable(caption));
            QAction* action = nullptr;
            for (QAction* candidate : current->actions()) {
                if (candidate->text() == caption) {
                    action = candidate;
                }
            }
            QVERIFY2(action != nullptr && action->isEnabled(), qPrintable(caption));
            const QPoint at = current->actionGeometry(action).center();
            // The move makes the entry the active one, as a real pointer would, before the button
            // goes down on it.
            QTest::mouseMove(current, at);
            QTest::mouseClick(current, Qt::LeftButton, {}, at);
            if (action->menu() != nullptr) {
                // A submenu may open after a short delay, and the next caption's position can be
                // trusted to be clickable once the submenu is visible.
                QTRY_VERIFY(action->menu()->isVisible());
            }
            current = action->menu();
        }
        QTRY_VERIFY(!MenuOpen());
    }
    void ChooseFromMenu(const QStringList& path) const {
        OpenByRightClick();
        Choose(path);
    }

    void TypeOffset(const QString& text) const {
        QWidget* offset = Find("Ed_Offset");
        QTest::mouseClick(offset, Qt::LeftButton, {}, QPoint(5, offset->height() / 2));
        QTest::keyClick(offset, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(offset, text);
    }
    // Field names and texts in turn; "Ed_Offset" types the offset.
    void Apply(const QStringList& edits) const {
        // The edits run in the order given, which matters because the two ends of a scale limit
        // each other. A name left without a text at the end is ignored.
        for (qsizetype i = 0; i + 1 < edits.size(); i += 2) {
            if (edits[i] == QStringLiteral("Ed_Offset")) {
                TypeOffset(edits[i + 1]);
            } else {
                TypeInto(qPrintable(edits[i]), edits[i + 1]);
            }
        }
    }
    // Input minimum and maximum, then output minimum and maximum. The expected lists in the tests
    // follow this order.
    QList<double> Scales() const { return {Value("A"), Value("B"), Value("X"), Value("Y")}; }
};

// A French locale for the whole of one test: comma decimals.
struct PinnedLocale {
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// These captions are also the keys by which Choose and Entry find an action, compared character by
// character, the single "…" included. A caption changed in the program has to be changed here too.
const QString kConversion = QStringLiteral("Copier la conversion");
const QString kFivePoints = QStringLiteral("Copier la table d'étalonnage (5 points)");
const QString kElevenPoints = QStringLiteral("Copier la table d'étalonnage (11 points)");
const QString kFormula = QStringLiteral("Copier la formule (texte structuré)");
const QString kSheet = QStringLiteral("Feuille d'étalonnage…");
const QString kSensors = QStringLiteral("Capteurs de température…");
const QString kRegister = QStringLiteral("Instruments…");
const QString kStandards = QStringLiteral("Étalons…");
const QString kLaboratory = QStringLiteral("Laboratoire…");
const QString kInput = QStringLiteral("Échelle d'entrée");
const QString kOutput = QStringLiteral("Échelle de sortie");
const QString kRecent = QStringLiteral("Récentes");
const QString kSwap = QStringLiteral("Inverser les échelles");
const QString kAbout = QStringLiteral("À propos de Mirelon");

// Watches a named pipe for a reader all along: opening it to write without waiting succeeds only
// while someone holds it open to read, who then meets the end of the pipe instead of waiting on.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { Watch(); }) {}
    // The flag ends the loop and the join waits for it, about 10 ms at most for the pause.
    // Destroying a thread that is still joinable would end the program.
    ~PipeWatch() {
        stop_ = true;
        thread_.join();
    }
    // The thread keeps a pointer to this object, so a copy or an assignment could not carry the
    // watch over.
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool SawReader() const { return sawReader_; }

private:
    void Watch() {
        while (!stop_) {
            // Without a reader, a non-blocking open for writing fails at once, and so the loop
            // simply tries again. When it succeeds, closing the descriptor straight away gives the
            // reader its end of file.
            const int pipe = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (pipe >= 0) {
                sawReader_ = true;
                ::close(pipe);
            }
            // A reader that opens the pipe in the ordinary blocking way waits for a writer, so it
            // is still there at the next look 10 ms later.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QByteArray path_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> sawReader_ = false;
    // Declared last because members are built in the order of declaration: the thread starts at
    // once and reads the path and both flags, which must exist by then.
    std::thread thread_;
};

// Bytes the program holds on the heap, once the menus closed by the last cycle are deleted.
std::size_t HeapInUse() {
    // processEvents alone does not carry out deletions requested with deleteLater, so they are
    // sent explicitly. Otherwise closed menus waiting for deletion would count as memory kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return mallinfo2().uordblks;
}

// Looks at one level of the menu, not at its submenus, and returns null when no caption matches.
QAction* Entry(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestWindowMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each of its data rows, so no test
    // starts with the recent scales or the settings file of another.
    void init() { ForgetSettings(); }

    void entriesInOrderWithTheirShortcuts();
    void shortcutsWorkFromEveryWindow();
    void rightClickOpensTheMenuWhereNoControlKeepsIt_data();
    void rightClickOpensTheMenuWhereNoControlKeepsIt();
    void textFieldsKeepTheirOwnEditMenu_data();
    void textFieldsKeepTheirOwnEditMenu();
    void shiftF10OpensTheMenuFromAnyControl_data();
    void shiftF10OpensTheMenuFromAnyControl();
    void rightPressOnTheCursorLineDragsItWithoutMenu();
    void copiesMatchHandWorkedTexts_data();
    void copiesMatchHandWorkedTexts();
    void copyShortcutReadsCommittedValuesOnly();
    void swapRunsWhatTheSwitchRuns();
    void presetsGiveExactlyTheirScaleFromEveryStart_data();
    void presetsGiveExactlyTheirScaleFromEveryStart();
    void cascadeFailureFromThePresetEndsInTheErrorBox();
    void recentScalesSurviveARestartOfTheWindow();
    void corruptOrUnreadableSettingsAreSkipped_data();
    void corruptOrUnreadableSettingsAreSkipped();
    void hostileSettingsFilesAreNeitherReadNorWritten_data();
    void hostileSettingsFilesAreNeitherReadNorWritten();
    void aboutBoxNamesVersionMakerPurposeAndLicence();
    void openingAndClosingKeepsTheHeapFlat();
};

void TestWindowMenu::entriesInOrderWithTheirShortcuts() {
    MenuForm f;
    f.OpenByRightClick();
    // The empty strings are the two separators. This comparison also guards the loop below, which
    // tests a shortcut only where it meets the caption: a missing entry fails here and not
    // silently there.
    QCOMPARE(Captions(f.OpenMenu()), (QStringList{kConversion, kFivePoints, kElevenPoints, kFormula, kSheet,
                                                  kSensors, kRegister, kStandards, kLaboratory, QString(),
                                                  kInput, kOutput, kRecent, QString(), kSwap, kAbout}));
    QStringList presets;
    for (const mirelon::ScalePreset& preset : mirelon::ScalePresets()) {
        // The caption is UTF-16 text with its own length, so the size is passed along instead of
        // relying on a closing zero.
        presets << QString::fromUtf16(preset.caption.data(), static_cast<qsizetype>(preset.caption.size()));
    }
    QCOMPARE(presets.first(), QStringLiteral("4 … 20 mA"));
    for (const QAction* action : f.OpenMenu()->actions()) {
        if (action->text() == kInput || action->text() == kOutput) {
            // Both scale submenus must list the same presets, in the order of the table.
            QCOMPARE(Captions(action->menu()), presets);
        }
        if (action->text() == kConversion) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        }
        if (action->text() == kSheet) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
        }
        if (action->text() == kSensors) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        }
        if (action->text() == kRegister) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
        }
        if (action->text() == kStandards) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        }
        if (action->text() == kLaboratory) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        }
        if (action->text() == kSwap) {
            QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        }
    }
}

// Each window opened by a shortcut typed in the one opened before, the sheet's table holding the
// focus first.
void TestWindowMenu::shortcutsWorkFromEveryWindow() {
    ShownForm f;
    QTest::keyClick(f.form.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* focused = f.form->findChild<mirelon::CalibrationSheetWindow*>()->findChild<QTableView*>();
    // The lambda holds focused by reference: assigning it before a call decides which widget gets
    // the key. A QVERIFY that fails inside returns from the lambda alone, so the test checks every
    // opened window itself.
    const auto typeIn = [&focused](Qt::Key key, QWidget* window) {
        QVERIFY(window != nullptr && window->isVisible());
        // A window's shortcuts answer while that window is active, so it is activated and waited
        // for before the key is sent.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        focused->setFocus();
        QTest::keyClick(focused, key, Qt::ControlModifier | Qt::ShiftModifier);
    };
    typeIn(Qt::Key_L, focused->window());
    auto* standards = f.form->findChild<mirelon::StandardsWindow*>();
    QVERIFY(standards != nullptr && standards->isVisible());
    focused = standards->findChild<QTableView*>();
    typeIn(Qt::Key_T, standards);
    auto* sensors = f.form->findChild<mirelon::SensorWindow*>();
    QVERIFY(sensors != nullptr && sensors->isVisible());
    focused = sensors;
    typeIn(Qt::Key_R, sensors);
    auto* instruments = f.form->findChild<mirelon::RegisterWindow*>();
    QVERIFY(instruments != nullptr && instruments->isVisible());
}

void TestWindowMenu::rightClickOpensTheMenuWhereNoControlKeepsIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("panel") << "sPanel3" << QPoint(5, 5);
    QTest::newRow("label") << "Label9" << QPoint(3, 3);
    // The point is kept off the cursor line because a right press on the line starts a drag and
    // opens no menu, as a later test shows.
    QTest::newRow("chart away from the cursor line") << "Chart1" << QPoint(40, 60);
    QTest::newRow("slider") << "Slider" << QPoint(300, 20);
    QTest::newRow("switch") << "Switch" << QPoint(60, 10);
    QTest::newRow("resolution group") << "RG_Resolution" << QPoint(20, 30);
}

void TestWindowMenu::rightClickOpensTheMenuWhereNoControlKeepsIt() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    MenuForm f;
    QVERIFY(f.Find(qPrintable(control)) != nullptr);
    const QList<double> before = f.Scales();
    f.RightClick(qPrintable(control), at);
    QVERIFY(f.MenuOpen());
    QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
    QVERIFY(!f.MenuOpen());
    // The right click must not act on the control under it: the slider, the switch and the scales
    // stay as they were.
    QCOMPARE(f.Scales(), before);
    QCOMPARE(f.Find<mirelon::TAbToggleSwitch>("Switch")->checked(), false);
}

void TestWindowMenu::textFieldsKeepTheirOwnEditMenu_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byMenuKey");
    // Four fields, each by right click and by the Menu key, give eight rows.
    for (const char* field : {"A", "V", "Ed_Offset", "sCalcEdit1"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, right click").arg(field))) << field << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Menu key").arg(field))) << field << true;
    }
}

void TestWindowMenu::textFieldsKeepTheirOwnEditMenu() {
    QFETCH(QString, field);
    QFETCH(bool, byMenuKey);
    MenuForm f;
    QWidget* edit = f.Find(qPrintable(field));
    // Gives the field the focus first, since the Menu key acts on the focused control.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    const QString popup = PopupOpenedBy([&] {
        if (byMenuKey) {
            QTest::keyClick(edit, Qt::Key_Menu);
        } else {
            f.RightClick(edit, QPoint(5, edit->height() / 2));
        }
    });
    // The result starts with the popup's class, so an empty string, when nothing opened, fails
    // here. The window menu is a QMenu as well, and the next line rules it out by its object name.
    QVERIFY2(popup.startsWith(QStringLiteral("QMenu")), qPrintable(popup));
    QVERIFY(!popup.contains(QStringLiteral("WindowMenu")));
    QVERIFY(!f.MenuOpen());
}

void TestWindowMenu::shiftF10OpensTheMenuFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    // False leaves out the second half of the test, so those rows cover Shift+F10 alone.
    QTest::addColumn<bool>("menuKeyToo"); // the Menu key opens the window menu on this control
    QTest::newRow("slider") << "Slider" << true;
    QTest::newRow("resolution group") << "RG_Resolution" << true;
    QTest::newRow("numeric field") << "A" << false;
    QTest::newRow("read-only field") << "Ed_FIN" << false;
    QTest::newRow("offset") << "Ed_Offset" << false;
    QTest::newRow("calculator field") << "sCalcEdit3" << false;
}

void TestWindowMenu::shiftF10OpensTheMenuFromAnyControl() {
    QFETCH(QString, control);
    QFETCH(bool, menuKeyToo);
    MenuForm f;
    QWidget* target = f.Find(qPrintable(control));
    target->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    // A composite control may pass the focus to a child or to its focus proxy. The key is sent to
    // the widget that really has it, after checking that it belongs to the control asked for.
    QVERIFY(focus == target || target->isAncestorOf(focus) || focus == target->focusProxy());
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(f.MenuOpen());
    QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
    QVERIFY(!f.MenuOpen());
    if (menuKeyToo) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QVERIFY(f.MenuOpen());
        // The keyboard runs the entries too: down to the swap and Enter.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(f.OpenMenu(), Qt::Key_Down);
        }
        QCOMPARE(f.OpenMenu()->activeAction()->text(), kSwap);
        QTest::keyClick(f.OpenMenu(), Qt::Key_Return);
        QVERIFY(!f.MenuOpen());
        // Both scales start at 0 to 100, so A and B read the same once they are swapped.
        QCOMPARE(f.Value("A"), 0.0);
        QCOMPARE(f.Value("B"), 100.0);
    }
}

void TestWindowMenu::rightPressOnTheCursorLineDragsItWithoutMenu() {
    MenuForm f;
    auto* chart = f.Find<mirelon::TChart>("Chart1");
    chart->grab(); // lays the cursor line out
    // One pixel beside the line's laid-out position, which has to count as a hit on it.
    const QPoint line(chart->CursorTool().ScreenX() + 1, chart->CursorTool().ScreenY());
    const QPoint inWindow = chart->mapTo(f.form.get(), line);
    QTest::mousePress(f.form->windowHandle(), Qt::RightButton, {}, inWindow);
    QVERIFY(chart->CursorTool().Dragging());
    // Checked while the button is down and again after the release, since a menu could be asked
    // for at either moment.
    QVERIFY(!f.MenuOpen());
    QTest::mouseRelease(f.form->windowHandle(), Qt::RightButton, {}, inWindow);
    QVERIFY(!chart->CursorTool().Dragging());
    QVERIFY(!f.MenuOpen());
}

// Edits start from 0 to 100 on both scales with no offset, so a row names just the fields it
// changes. The texts are compared whole, with their tabs and line ends.
void TestWindowMenu::copiesMatchHandWorkedTexts_data() {
    QTest::addColumn<bool>("commaDecimal");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // The slider stays at 0, so every result below extrapolates from V 0 unless the scale starts there.
    const QStringList currentLoop{"A", "4", "B", "20"};
    const QStringList negativeOutputWithOffset{"X", "-10", "Y", "10", "Ed_Offset", "1,5"};
    const QStringList wideInput{"B", "1e20", "Y", "27648"};
    // With the value at 0 on 4 to 20, the result is (0 - 4) * 100 / 16 = -25 and the slope 100 /
    // 16 = 6.25. The result is not held to the output scale.
    QTest::newRow("conversion, result extrapolated below the output scale")
        << false << currentLoop << kConversion
        << QStringLiteral("Échelle d'entrée\t4\t20\nÉchelle de sortie\t0\t100\nValeur\t0\nRésultat\t-25\n"
                          "Offset\t0.00\nValeur finale\t-25\nPente\t6.25\nOrdonnée à l'origine\t-25\n");
    // The slope is 20 / 100 = 0.2 and the result -10; the offset of 1.5 goes into the final value
    // alone, -8.5. All numbers take the locale's comma.
    QTest::newRow("conversion, comma decimal, negative output scale, offset")
        << true << negativeOutputWithOffset << kConversion
        << QStringLiteral("Échelle d'entrée\t0\t100\nÉchelle de sortie\t-10\t10\nValeur\t0\nRésultat\t-10\n"
                          "Offset\t1,50\nValeur finale\t-8,5\nPente\t0,2\nOrdonnée à l'origine\t-10\n");
    QTest::newRow("conversion, wide input scale")
        << false << wideInput << kConversion
        << QStringLiteral("Échelle d'entrée\t0\t1E+20\nÉchelle de sortie\t0\t27648\nValeur\t0\nRésultat\t0\n"
                          "Offset\t0.00\nValeur finale\t0\nPente\t2.7648e-16\nOrdonnée à l'origine\t0\n");
    // At 25 % the input is 4 + 0.25 * 16 = 8 and the output 25. Without an offset the last two
    // columns agree.
    QTest::newRow("5 points, current loop")
        << false << currentLoop << kFivePoints
        << QStringLiteral("%\tEntrée\tSortie\tValeur finale\n0\t4\t0\t0\n25\t8\t25\t25\n50\t12\t50\t50\n"
                          "75\t16\t75\t75\n100\t20\t100\t100\n");
    // At 30 % the output is -10 + 0.3 * 20 = -4, and the offset of 1.5 makes the final value -2.5.
    QTest::newRow("11 points, comma decimal, negative output scale, offset")
        << true << negativeOutputWithOffset << kElevenPoints
        << QStringLiteral(
               "%\tEntrée\tSortie\tValeur finale\n0\t0\t-10\t-8,5\n10\t10\t-8\t-6,5\n20\t20\t-6\t-4,5\n"
               "30\t30\t-4\t-2,5\n40\t40\t-2\t-0,5\n50\t50\t0\t1,5\n60\t60\t2\t3,5\n70\t70\t4\t5,5\n"
               "80\t80\t6\t7,5\n90\t90\t8\t9,5\n100\t100\t10\t11,5\n");
    QTest::newRow("5 points, wide input scale")
        << false << wideInput << kFivePoints
        << QStringLiteral("%\tEntrée\tSortie\tValeur finale\n0\t0\t0\t0\n25\t2.5E+19\t6912\t6912\n"
                          "50\t5E+19\t13824\t13824\n75\t7.5E+19\t20736\t20736\n100\t1E+20\t27648\t27648\n");
    // The closing "+ 0.0" is the output scale's minimum and not the offset, which has no term here
    // because it is zero.
    QTest::newRow("formula, current loop")
        << false << currentLoop << kFormula
        << QStringLiteral("Sortie := (Entree - 4.0) * (100.0 - 0.0) / (20.0 - 4.0) + 0.0;");
    // The formula keeps the decimal point although the locale writes commas, and negative
    // constants stand in brackets so that no two signs meet. The offset of 1.5 adds a last term.
    QTest::newRow("formula, comma decimal, negative output scale, offset")
        << true << negativeOutputWithOffset << kFormula
        << QStringLiteral("Sortie := (Entree - 0.0) * (10.0 - (-10.0)) / (100.0 - 0.0) + (-10.0) + 1.5;");
    // Constants keep a decimal digit even in exponent form, 1.0E+20, where the copied tables write
    // 1E+20.
    QTest::newRow("formula, wide input scale")
        << false << wideInput << kFormula
        << QStringLiteral("Sortie := (Entree - 0.0) * (27648.0 - 0.0) / (1.0E+20 - 0.0) + 0.0;");
}

void TestWindowMenu::copiesMatchHandWorkedTexts() {
    QFETCH(bool, commaDecimal);
    QFETCH(QStringList, edits);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // Comes before the form, so the whole window lives under the row's locale.
    const PinnedLocale locale(commaDecimal ? QLocale(QLocale::French, QLocale::France)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    MenuForm f;
    f.Apply(edits);
    // Emptied so that the text left by an earlier row cannot pass for this row's copy.
    QApplication::clipboard()->clear();
    f.ChooseFromMenu({entry});
    QCOMPARE(QApplication::clipboard()->text(), expected);
    QVERIFY(f.errors.Shown().empty());
}

void TestWindowMenu::copyShortcutReadsCommittedValuesOnly() {
    MenuForm f;
    // TypeInto commits its text, so A really is 4. B below is typed key by key and left
    // uncommitted, and the copy must therefore show 4 and 100, not 50.
    f.TypeInto("A", QStringLiteral("4"));
    QWidget* b = f.Find("B");
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(b, QStringLiteral("50"));
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Échelle d'entrée\t4\t100\n")));
    // The unfinished edit stays where it was, with the focus.
    QCOMPARE(f.Text("B"), QStringLiteral("50"));
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(f.Value("B"), 100.0);
}

void TestWindowMenu::swapRunsWhatTheSwitchRuns() {
    MenuForm f;
    f.Apply({"A", "4", "B", "20"});
    auto* swit = f.Find<mirelon::TAbToggleSwitch>("Switch");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(f.Scales(), (QList<double>{0, 100, 4, 20}));
    f.ChooseFromMenu({kSwap});
    QCOMPARE(f.Scales(), (QList<double>{4, 20, 0, 100}));
    // The second row of the switch's table: the first write is cut to the maximum in force.
    f.Apply({"A", "0", "B", "10", "X", "50"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(f.Scales(), (QList<double>{9.999, 100, 0, 10}));
    // Three swaps have run by now. Had they toggled the switch, the odd number would have left it
    // checked.
    QCOMPARE(swit->checked(), false);
    QCOMPARE(swit->focusPolicy(), Qt::NoFocus);
}

void TestWindowMenu::presetsGiveExactlyTheirScaleFromEveryStart_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("swapFirst");
    QTest::newRow("start") << QStringList{} << false;
    QTest::newRow("current loop") << QStringList{"A", "4", "B", "20", "X", "4", "Y", "20"} << false;
    QTest::newRow("swapped") << QStringList{"A", "-27648", "B", "27648", "X", "0", "Y", "5"} << true;
    // B is typed before A, because 69999.999 has to stay below the maximum in force. The row after
    // it moves down and so types the minimum first.
    QTest::newRow("narrow above every preset") << QStringList{"B", "70000", "A", "69999.999"} << false;
    // Every preset lies above this maximum, so a new minimum written first would be cut, as in the
    // swap test. The preset has to arrive exact all the same.
    QTest::newRow("narrow below every preset")
        << QStringList{"A", "-70000", "B", "-69999.999", "X", "-70000", "Y", "-69999.999"} << false;
    QTest::newRow("extreme") << QStringList{"B", "1e300", "A", "-1e300", "Y", "1e300", "X", "-1e300"}
                             << false;
}

void TestWindowMenu::presetsGiveExactlyTheirScaleFromEveryStart() {
    QFETCH(QStringList, edits);
    QFETCH(bool, swapFirst);
    for (const mirelon::ScalePreset& preset : mirelon::ScalePresets()) {
        const QString caption =
            QString::fromUtf16(preset.caption.data(), static_cast<qsizetype>(preset.caption.size()));
        for (const QString& scale : {kInput, kOutput}) {
            // A new window for each preset and scale, so that every choice begins from the row's
            // start state and not from the result of the one before.
            MenuForm f;
            f.Apply(edits);
            if (swapFirst) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
            }
            // Taken after the edits and the swap, because the scale not chosen has to keep exactly
            // these values.
            const QList<double> before = f.Scales();
            f.ChooseFromMenu({scale, caption});
            const bool input = scale == kInput;
            const QList<double> expected =
                input ? QList<double>{preset.minimum, preset.maximum, before[2], before[3]}
                      : QList<double>{before[0], before[1], preset.minimum, preset.maximum};
            QVERIFY2(f.Scales() == expected, qPrintable(scale + QStringLiteral(" ") + caption));
            QVERIFY(f.errors.Shown().empty());
            // Recomputed from the values read back, so the check shows that the result was
            // refreshed after the last write and not left at a state in between.
            const double r = mirelon::ForwardConversion(f.Value("A"), f.Value("B"), f.Value("X"),
                                                        f.Value("Y"), f.Value("V"));
            QCOMPARE(f.Value("R"), r);
        }
    }
}

void TestWindowMenu::cascadeFailureFromThePresetEndsInTheErrorBox() {
    MenuForm f;
    f.errors.ExpectBoxes();
    // Y holds a text that passes the character check but does not convert; the output preset's first
    // write moves Y's minimum, and Y's re-commit fails.
    QWidget* y = f.Find("Y");
    QTest::mouseClick(y, Qt::LeftButton, {}, QPoint(5, y->height() / 2));
    QTest::keyClick(y, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(y, QStringLiteral("-e5"));
    // Typing the text already raises errors. Their number is kept so that the preset can be shown
    // to add exactly one more.
    const std::size_t shownWhileTyping = f.errors.Shown().size();
    QVERIFY(shownWhileTyping > 0);
    f.ChooseFromMenu({kOutput, QStringLiteral("4 … 20 mA")});
    QCOMPARE(f.errors.Shown().size(), shownWhileTyping + 1);
    QCOMPARE(f.errors.Shown().back().text,
             QStringLiteral("'-e5' n'est pas une valeur en virgule flottante correcte."));
    // The preset asks for 4 to 20. X was written before the failure and keeps 4, while Y still has
    // its old value of 100 and the text that could not be converted.
    QCOMPARE(f.Value("X"), 4.0);   // the first write stays done
    QCOMPARE(f.Value("Y"), 100.0); // the second was never made
    QCOMPARE(f.Text("Y"), QStringLiteral("-e5"));
}

void TestWindowMenu::recentScalesSurviveARestartOfTheWindow() {
    {
        // The block destroys the first window, so the second has to take its recent scales from
        // the settings.
        MenuForm f;
        f.OpenByRightClick();
        QVERIFY(!Entry(f.OpenMenu(), kRecent)->isEnabled()); // nothing recorded yet
        QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
        f.Apply({"A", "4", "B", "20"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Typed with five decimals, the maximum comes back as 33.3 both in the caption and in the
        // value restored below.
        f.Apply({"X", "-10", "Y", "33.29999"});
        f.ChooseFromMenu({kFormula}); // records the same pair as the closing below
        f.form->close();
    }
    MenuForm f;
    QCOMPARE(f.Scales(), (QList<double>{0, 100, 0, 100})); // the start state is not touched
    f.OpenByRightClick();
    QAction* recent = Entry(f.OpenMenu(), kRecent);
    QVERIFY(recent->isEnabled());
    // Newest first, and the pair recorded by the formula and again by the closing appears once.
    QCOMPARE(Captions(recent->menu()), (QStringList{"4 … 20 → -10 … 33.3", "4 … 20 → 0 … 100"}));
    f.Choose({kRecent, QStringLiteral("4 … 20 → -10 … 33.3")});
    QCOMPARE(f.Scales(), (QList<double>{4, 20, -10, 33.3}));
    f.ChooseFromMenu({kRecent, QStringLiteral("4 … 20 → 0 … 100")});
    QCOMPARE(f.Scales(), (QList<double>{4, 20, 0, 100}));
}

void TestWindowMenu::corruptOrUnreadableSettingsAreSkipped_data() {
    QTest::addColumn<QByteArray>("content"); // empty: a folder stands where the file belongs
    QTest::addColumn<QStringList>("shown");
    // Kept are the pairs 2 and 6, in file order. Pair1 has a word in place of a number, Pair3 runs
    // from 20 down to 4 and Pair5 has three numbers; a bad entry must not stop the reading of
    // those after it.
    QTest::newRow("bad entries among good ones")
        << QByteArray("[RecentScales]\nPair1=4 20 zero 100\nPair2=4 20 0 100\nPair3=20 4 0 100\n"
                      "Pair4=\"\\x1\\0\\xff\"\nPair5=1 2 3\nPair6=0 10 -5 5\n")
        << QStringList{"4 … 20 → 0 … 100", "0 … 10 → -5 … 5"};
    // The length is given because the content begins with a zero byte, at which a constructor
    // without a length would stop.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02]]\n=\n", 16) << QStringList{};
    QTest::newRow("folder in place of the file") << QByteArray() << QStringList{};
}

void TestWindowMenu::corruptOrUnreadableSettingsAreSkipped() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    // The file or folder is put in place before the window is built, so the window meets it from
    // its first reading.
    if (content.isEmpty()) {
        QVERIFY(QDir().mkdir(SettingsFile()));
    } else {
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MenuForm f;
    QCOMPARE(f.Scales(), (QList<double>{0, 100, 0, 100}));
    f.OpenByRightClick();
    QAction* recent = Entry(f.OpenMenu(), kRecent);
    // The submenu is enabled exactly when something readable was found, and an empty one is
    // greyed.
    QCOMPARE(recent->isEnabled(), !shown.isEmpty());
    QCOMPARE(Captions(recent->menu()), shown);
    f.Choose({kConversion});
    QVERIFY(f.errors.Shown().empty());
    // The copy recorded the start pair in front of what was readable; with a folder in the file's
    // place, for the session only.
    f.OpenByRightClick();
    const QStringList after = Captions(Entry(f.OpenMenu(), kRecent)->menu());
    // value(0) gives an empty string for an empty list, so a missing pair fails the comparison
    // instead of stopping the program.
    QCOMPARE(after.value(0), QStringLiteral("0 … 100 → 0 … 100"));
    QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
}

void TestWindowMenu::hostileSettingsFilesAreNeitherReadNorWritten_data() {
    QTest::addColumn<bool>("pipe"); // else a file of more than 1 MiB, its first entry readable
    QTest::newRow("named pipe") << true;
    QTest::newRow("larger than 1 MiB") << false;
}

// Opening the menu, copying and closing the window neither wait on the file nor rewrite it; the
// pairs recorded meanwhile live for the session.
void TestWindowMenu::hostileSettingsFilesAreNeitherReadNorWritten() {
    QFETCH(bool, pipe);
    const QString file = SettingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QByteArray content("[RecentScales]\nPair1=4 20 0 100\n");
    if (pipe) {
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else {
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One long line that begins with ";", a comment in an INI file, takes the size past 1 MiB
        // while the first pair stays well formed. If the pair does not show, the size is the
        // reason.
        content += QByteArray(1024 * 1024, ';') + '\n';
        QVERIFY(big.write(content) == content.size());
    }
    // Noted before the window exists, for comparison once it is gone.
    const QDateTime modified = QFileInfo(file).lastModified();
    {
        // Declared before the form and so destroyed after it: the watch covers the window's whole
        // life.
        std::optional<PipeWatch> watch;
        if (pipe) {
            // Built in place, as a PipeWatch can be neither copied nor assigned.
            watch.emplace(file);
        }
        MenuForm f;
        f.OpenByRightClick();
        QVERIFY(!Entry(f.OpenMenu(), kRecent)->isEnabled());
        f.Choose({kConversion});
        f.OpenByRightClick();
        // The copied pair alone is listed: it lives in the session, and Pair1 from the large file
        // does not join it.
        QCOMPARE(Captions(Entry(f.OpenMenu(), kRecent)->menu()), QStringList{"0 … 100 → 0 … 100"});
        QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
        // Closed by hand, so that whatever the closing does with the settings happens before the
        // watch is asked.
        f.form->close();
        QVERIFY(!watch || !watch->SawReader());
        QVERIFY(f.errors.Shown().empty());
    }
    const QFileInfo after(file);
    // A pipe replaced by an ordinary file would show here, since isFile is false for a pipe.
    QCOMPARE(after.isFile(), !pipe);
    QCOMPARE(after.lastModified(), modified);
    // The pipe is left out because opening it to read would wait for a writer. For the large file,
    // the bytes are compared as well as the date.
    if (!pipe) {
        QFile big(file);
        QVERIFY(big.open(QIODevice::ReadOnly));
        QVERIFY(big.readAll() == content);
    }
}

void TestWindowMenu::aboutBoxNamesVersionMakerPurposeAndLicence() {
    MenuForm f;
    f.errors.ExpectBoxes(); // the About box is a message box too
    f.ChooseFromMenu({kAbout});
    // By the time Choose returns, the box has been shown, recorded and answered, and its caption
    // must be that of the entry.
    QCOMPARE(f.errors.Shown().size(), std::size_t{1}); // one box, answered
    const ShownError& box = f.errors.Shown().front();
    QCOMPARE(box.caption, kAbout);
    QVERIFY2(box.text.startsWith(QStringLiteral("Mirelon\nVersion de fichier 1.1.0.0\nTorvane Automation\n")),
             qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("convertit une valeur entre deux échelles linéaires")));
    QVERIFY(box.text.endsWith(QStringLiteral("Licence MIT")));
}

// Each opening and closing, by a right click and Escape with a submenu of recent scales to show,
// gives back what it took. The heap's own bookkeeping moves by some tens of kilobytes whatever the
// number of cycles; the bound lies well above that and far below the 4 KB a cycle that was once kept.
void TestWindowMenu::openingAndClosingKeepsTheHeapFlat() {
    MenuForm f;
    // The copy records a pair, so the submenu of recent scales has an entry to build in each
    // cycle.
    f.ChooseFromMenu({kConversion});
    const auto cycle = [&f] {
        f.RightClick("sPanel3");
        QTest::keyClick(f.OpenMenu(), Qt::Key_Escape);
    };
    // These openings stay outside the measurement: what the caches take once would otherwise be
    // counted as kept by the cycles.
    for (int i = 0; i < 100; ++i) { // caches of fonts, glyphs and pictures fill in the first openings
        cycle();
    }
    constexpr int kCycles = 2000;
    const std::size_t before = HeapInUse();
    for (int i = 0; i < kCycles; ++i) {
        cycle();
    }
    const std::size_t after = HeapInUse();
    // The sizes are unsigned, so a heap that shrank would wrap round to a huge number; it counts
    // as zero instead. Over 2000 cycles the bound of 128 allows 256,000 bytes: 40,000 bytes of
    // bookkeeping come to 20 a cycle, while 4 KB kept by each would give 4096.
    const double perCycle = after > before ? double(after - before) / kCycles : 0.0;
    QVERIFY2(perCycle < 128.0, qPrintable(QStringLiteral("%1 bytes kept by each cycle").arg(perCycle)));
}

MIRELON_TEST_MAIN(TestWindowMenu)
#include "tst_window_menu.moc"
