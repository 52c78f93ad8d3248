// SPDX-License-Identifier: MIT
// Random use of the whole window: a seeded stream of user actions (typing, pastes, keys, spin buttons,
// slider and chart drags, switch clicks, resolution choices, offset and calculator edits) on the real
// form, with what must always hold checked after every action. A failure names its seed and the
// actions that led to it; MIRELON_RANDOM_SEED replays one seed, MIRELON_RANDOM_ACTIONS sets the
// number of actions per seed. With MIRELON_REAL_ERROR_BOXES=1 failures show in the real modal box,
// left open a random short while, during which its own event loop runs timers and queued work under
// whatever the action was holding.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "cascade/CascadeGuard.h"
#include "chart/TChart.h"
#include "conversion/ScaleMath.h"
#include "fields/TsDecimalSpinEdit.h"
#include "fields/TsRadioGroup.h"
#include "qttext/LocaleSeparators.h"
#include "slider/TAbHSlider.h"

#include <QClipboard>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QWheelEvent>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

namespace {

// Plays a seeded user against the real form and stops at the first rule found broken. The test
// calls Run(), which calls Step() for each action; Step() lets Act() pick an action by weight,
// tidies up pop-ups and activation, judges the error messages raised, and ends with the checks in
// Broken(). Slider moves are checked earlier, in a wrapper around the form's own handler, and the
// finding waits in afterMove_ until Broken() hands it on. Actions write to log_, from which
// Report() tells how the failure came about. What a seed does depends on the order of the random
// draws, so adding, removing or moving a draw changes every replay.
constexpr int kDefaultActions = 25000;
constexpr int kShownActions = 40; // how much of the action list a failure prints
constexpr int kPaintEvery = 25;   // let scheduled repaints run now and then, as the event loop would
constexpr int kLongestBoxMs = 60; // how long a real error box may stay open before it is answered
const std::vector<quint64> kDefaultSeeds{1, 20240611, 987654321};

const char* const kEditable[] = {"A", "B", "X", "Y", "R"};
const char* const kReadOnly[] = {"V", "Ed_FIN", "Ed_Delta"};
// The two lists above put together. Broken() and Report() go through this one, so a field added to
// either list must be added here too.
const char* const kNumeric[] = {"A", "B", "X", "Y", "R", "V", "Ed_FIN", "Ed_Delta"};
const char* const kCalculators[] = {"sCalcEdit1", "sCalcEdit2", "sCalcEdit3"};

// NaN is not equal to itself, so two NaN results need the second test. There is no tolerance: the
// callers compare values that should come from the same computation on the same inputs.
bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Seventeen significant digits tell any two doubles apart, so values that differ in the last bit
// also differ in the report: 0.1 prints as 0.10000000000000001.
QString Number(double value) {
    return QString::number(value, 'g', 17);
}

// A text a user might type into a numeric field: mostly plain numbers, and every kind of edge the
// field's syntax has.
QString NumericText(std::mt19937_64& rng) {
    // The texts are read as Latin-1, so the byte "\xe9" further down becomes é and later takes the
    // non-ASCII path of Type().
    auto pick = [&rng](std::initializer_list<const char*> texts) {
        return QString::fromLatin1(texts.begin()[rng() % texts.size()]);
    };
    // Repeated labels act as weights: three draws in twelve give a plain whole number from -1000
    // to 1000, two give a decimal, and the default takes the one value left, 11.
    switch (rng() % 12) {
    case 0:
    case 1:
    case 2:
        return QString::number(static_cast<int>(rng() % 2001) - 1000);
    case 3:
    case 4:
        // A number of up to a million either way, divided by a power of ten from 0 to 6 and
        // printed with 0 to 6 decimals. 123456 divided by 1000 with two decimals gives "123.46".
        return QString::number((static_cast<double>(rng() % 2000001) - 1000000.0) / std::pow(10.0, rng() % 7),
                               'f', static_cast<int>(rng() % 7));
    case 5:
        return QString::number(static_cast<int>(rng() % 200) - 50) +
               pick({"k", "m", "M", "u", "E", "G", "T", "p", "a", "f", "n", "P"});
    case 6:
        // Prefixed texts, among them a prefix with nothing after it, a sign after the prefix and a
        // letter at the end.
        return pick({"$ff", "$FFFF", "%12", "%3k", "%5m", "&101", "&102", "!3", "!2.5e2", "$", "%", "&", "!",
                     "$-1", "%-7", "$1e"});
    case 7:
        // Signs and separators alone, repeated or in odd places, next to a few well-formed
        // numbers.
        return pick({"1,000", "1,2,3.4", "1.2.3", ".", ",", "-", "+", "-.", "+,5", "12,345.678", "0.00001",
                     "50.00001", "-0"});
    case 8:
        // Exponents around the limits of a double: 1e400 is too large for one, 1e-400 is too small
        // to be told from zero, and 1.7e308 still fits just under the maximum. Others lack their
        // digits before or after the letter.
        return pick({"1e400", "-1e400", "-e5", "+e3", "1e5000", "1e-400", "e", "1e", "2E3", "1e308", "-1e308",
                     "1.7e308", "1e-5", "e-2", "9e17", "3e18", "1e30", "-2.5e20"});
    case 9:
        return pick(
            {"abc", "1x", "--1", " ", "1 2", "#", "\xe9", "0x10", "1/2", "(3)", "*", "1e+", "k5", "5kk"});
    case 10:
        // Nothing is typed for an empty text, so after Ctrl+A the old text stays, selected, and
        // the ending key meets an unchanged field.
        return QString();
    default:
        return QString::number(static_cast<int>(rng() % 201));
    }
}

// One text in three comes from the list of edge cases. The others are hundredths from -100.00 to
// 100.00: a draw of 12345 gives (12345 - 10000) / 100, typed as "23.45".
QString OffsetText(std::mt19937_64& rng) {
    static const char* const texts[] = {"2.5", "-3",    "100",    "0.01", "-",         "+",
                                        ".",   "1.2.3", "abc",    "",     "123456789", "-999999999.99",
                                        "7",   "-0.5",  "+12.34", "1e3"};
    if (rng() % 3 == 0) {
        return QString::fromLatin1(texts[rng() % std::size(texts)]);
    }
    return QString::number((static_cast<double>(rng() % 20001) - 10000.0) / 100.0, 'f', 2);
}

// Keep these texts to ASCII: UseCalculatorPopup() sends each character through toLatin1(), without
// the branch for other characters that Type() has.
QString CalculatorText(std::mt19937_64& rng) {
    static const char* const texts[] = {"5", "12.5", "1+2", "3*4=", "x", "-7", "1,234", ""};
    return QString::fromLatin1(texts[rng() % std::size(texts)]);
}

// Used for the log only: the key and modifiers are merged into one shortcut, so Ctrl with A reads
// "Ctrl+A".
QString KeyName(int key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(key | modifiers.toInt()).toString();
}

// The messages the program defines for its failures.
bool DefinedMessage(const std::string& message) {
    // The capture is greedy and the dot matches line breaks too, so a quoted text that holds
    // quotes or line breaks is captured whole. Being static, the pattern is compiled once for the
    // whole run.
    static const QRegularExpression conversion(
        QStringLiteral("^'(.*)' n'est pas une valeur en virgule flottante correcte$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (message == "Axis Minimum Value must be <= Maximum" ||
        message == "Axis Maximum Value must be >= Minimum") {
        return true;
    }
    const QRegularExpressionMatch match = conversion.match(QString::fromStdString(message));
    if (!match.hasMatch()) {
        return false;
    }
    // The quoted text must be one that passes the character check but does not convert.
    const mirelon::NumberReading reading =
        mirelon::ReadNumber(match.captured(1).toStdU16String(), mirelon::LocaleSeparators());
    // A message that quotes a readable number, or a text the character check refuses, counts as
    // undefined even though its wording fits the pattern.
    return reading.kind == mirelon::NumberReading::Kind::NotConvertible;
}

// One run: the window, its seeded user and what the actions left behind.
class RandomSession {
public:
    RandomSession(quint64 seed, bool realBoxes)
        : seed_(seed), rng_(seed), boxDelays_(seed), realBoxes_(realBoxes) {
        if (realBoxes_) {
            // Each box stays open for 0 to 60 ms, both ends included, hence the + 1 in the modulo.
            form_.errors.KeepBoxesOpen(
                [this] { return static_cast<int>(boxDelays_() % (kLongestBoxMs + 1)); });
        } else {
            // Failures go straight into messages_ and no box opens. This is why Broken() treats
            // any box shown in this mode as a broken rule.
            mirelon::SetErrorDisplay(
                [this](const mirelon::Exception& failure) { messages_.push_back(failure.Message()); });
        }
        // Checks the forward computation right after each move the user makes, once the form's own
        // handler has run: later steps of the same action may change the range or the fields again.
        std::function<void()> formHandler = slider_->SetOnValueChange({});
        // The setter returned the form's handler as it was taken off, and this wrapper puts it
        // back with a check after it. The form's handler has to run first, because ForwardBroken()
        // reads the fields it has just written.
        slider_->SetOnValueChange([this, formHandler = std::move(formHandler)] {
            formHandler();
            // One action may move the slider many times. Only the first finding is kept, as later
            // ones may merely follow from it.
            if (afterMove_.isEmpty()) {
                afterMove_ = ForwardBroken();
            }
        });
    }
    // The error display is set for the whole program and its lambda holds this object, so it must
    // be removed before the object goes.
    ~RandomSession() { mirelon::SetErrorDisplay({}); }
    // The slider's handler and the error display both capture this, so a copy would leave them
    // working on the old object.
    RandomSession(const RandomSession&) = delete;
    RandomSession& operator=(const RandomSession&) = delete;

    // Runs `count` actions; returns the first broken rule with the seed and the last actions, or an
    // empty text.
    QString Run(int count) {
        for (int i = 0; i < count; ++i) {
            // Stopping at the first broken rule keeps the last log entry the one that broke it.
            const QString broken = Step(i);
            if (!broken.isEmpty()) {
                return Report(i, broken);
            }
        }
        return {};
    }

private:
    QString Step(int index) {
        // What is judged below must come from this action alone, so the messages are emptied here,
        // and the boxes already shown are counted to tell the new ones apart.
        messages_.clear();
        const std::size_t boxesBefore = form_.errors.Shown().size();
        try {
            // The synthetic events are delivered within the call, so an exception that leaves one
            // of the program's handlers can arrive here. It ends the run with a report instead of
            // ending the test program.
            Act();
        } catch (const std::exception& escaped) {
            return QStringLiteral("an exception escaped to Qt: ") + QString::fromUtf8(escaped.what());
        } catch (...) {
            return QStringLiteral("an unknown exception escaped to Qt");
        }
        // Pop-ups go before the checks, since Broken() reports any that is still open, and the
        // window gets its activation back, since the field checks look at the focus.
        ClosePopups();
        ComeBackAfterABox();
        if (realBoxes_) {
            // The box adds its full stop to each of the program's messages.
            for (std::size_t i = boxesBefore; i < form_.errors.Shown().size(); ++i) {
                QString text = form_.errors.Shown()[i].text;
                // DefinedMessage() compares whole messages, so the added stop has to go. A text
                // without one loses nothing.
                text.chop(text.endsWith(QLatin1Char('.')) ? 1 : 0);
                messages_.push_back(text.toStdString());
            }
        }
        if (index % kPaintEvery == 0) {
            QCoreApplication::processEvents();
        }
        for (const std::string& message : messages_) {
            // An error is a legitimate answer to bad input, so a message fails the run only when
            // the program does not define it.
            if (!DefinedMessage(message)) {
                return QStringLiteral("undefined error message: \"%1\"").arg(QString::fromStdString(message));
            }
        }
        // Never cleared during a session: a cascade cut short can leave a field's committed text
        // and value apart for many actions, and FieldBroken() is less strict from then on.
        failureSeen_ = failureSeen_ || !messages_.empty();
        if (!messages_.empty()) {
            // Every action calls Log() before it does anything else that is noted, so the last
            // entry belongs to this action. Only the first of its messages is added.
            log_.back() += QStringLiteral("  [error: %1]").arg(QString::fromStdString(messages_.front()));
        }
        return Broken();
    }

    QString Report(int index, const QString& broken) const {
        QString text = QStringLiteral("seed %1, action %2 of the run: %3\nreplay: MIRELON_RANDOM_SEED=%1 "
                                      "MIRELON_RANDOM_ACTIONS=%4\nlast actions:")
                           .arg(seed_)
                           .arg(index)
                           .arg(broken)
                           .arg(index + 1);
        // Each action logs exactly one entry, so an entry's position is also its action number.
        // With 100 entries the report shows #60 to #99.
        const int first = std::max(0, static_cast<int>(log_.size()) - kShownActions);
        for (int i = first; i < static_cast<int>(log_.size()); ++i) {
            text += QStringLiteral("\n  #%1 %2").arg(i).arg(log_[i]);
        }
        text += QStringLiteral("\nfields:");
        for (const char* name : kNumeric) {
            const mirelon::NumericField& m = form_.Field(name)->Model();
            text += QStringLiteral("\n  %1 text \"%2\" value %3 committed \"%4\" state %5 min %6 max %7")
                        .arg(QString::fromLatin1(name), form_.Text(name), Number(m.Value()),
                             QString::fromStdU16String(m.CommittedText()))
                        .arg(static_cast<int>(m.State()))
                        .arg(Number(m.MinValue()), Number(m.MaxValue()));
        }
        text += QStringLiteral("\n  offset \"%1\", slider %2 (digit %3, range %4 to %5)")
                    .arg(offset_->text(), Number(slider_->Value()))
                    .arg(slider_->Digit())
                    .arg(Number(slider_->Model().Settings().ValueFrom),
                         Number(slider_->Model().Settings().ValueTo));
        return text;
    }

    // ---- the user ----

    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    // Both ends can come up: Between(3, 5) gives 3, 4 or 5. The low end must not exceed the high
    // one, and with high one below low the modulo would divide by zero.
    int Between(int low, int high) {
        return low + static_cast<int>(rng_() % static_cast<quint64>(high - low + 1));
    }
    bool OneIn(int n) { return rng_() % static_cast<quint64>(n) == 0; }

    // Starts the entry of the current action. Note() only appends to the last entry, so an action
    // must call this first; back() on an empty list is undefined.
    void Log(const QString& text) { log_.push_back(text); }

    // Once an error box has closed the user waits for the window to be active again, as a window
    // manager makes it; the offscreen platform has none.
    void ComeBackAfterABox() const {
        if (realBoxes_ && !QApplication::activeWindow()) {
            form_.Activate();
        }
    }
    void Note(const QString& text) { log_.back() += QLatin1Char(' ') + text; }

    // Looked up anew for every key, since the key before may have moved the focus. When nothing
    // has it, the form itself takes the key.
    QWidget* Focus() const {
        ComeBackAfterABox();
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : form_.form.get();
    }

    // Keys go where the keyboard focus is, as they do for the user.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const QString& text) {
        for (const QChar c : text) {
            // keyClick() takes a plain character and suits ASCII only. Others are sent as the text
            // of an event whose key is unknown.
            if (c.unicode() < 0x80) {
                QTest::keyClick(Focus(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    void ClickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }
    void ClickIntoEdit(QWidget* edit) {
        // The lower limit of 4 keeps the range valid in a very narrow field, where the width less
        // 24 could fall below the 3 used as its left end.
        const int right = std::max(4, edit->width() - 24); // clear of the edge buttons
        ClickAt(edit, QPoint(Between(3, right), edit->height() / 2));
    }

    void Act() {
        struct Choice {
            int weight;
            void (RandomSession::*action)();
        };
        static const Choice choices[] = {
            {22, &RandomSession::TypeIntoField},     {2, &RandomSession::TypeIntoReadOnly},
            {5, &RandomSession::PasteIntoField},     {12, &RandomSession::PressKey},
            {10, &RandomSession::ClickSpinButton},   {12, &RandomSession::SliderKey},
            {5, &RandomSession::SliderWheel},        {8, &RandomSession::SliderDrag},
            {4, &RandomSession::ChartDrag},          {6, &RandomSession::ClickSwitch},
            {3, &RandomSession::ChooseResolution},   {7, &RandomSession::EditOffset},
            {3, &RandomSession::TypeIntoCalculator}, {1, &RandomSession::UseCalculatorPopup},
            {1, &RandomSession::HoldSpinButton},     {4, &RandomSession::UseWindowMenu},
        };
        int total = 0;
        for (const Choice& c : choices) {
            total += c.weight;
        }
        // The weights add up to 105, so the roll is 0 to 104. A roll of 25 is not below 22 and
        // becomes 3, is not below 2 and becomes 1, and 1 is below 5: the action is PasteIntoField.
        // The total is computed, so weights can change freely, but any change gives the seeds
        // other actions.
        int roll = static_cast<int>(Below(static_cast<std::size_t>(total)));
        for (const Choice& c : choices) {
            if (roll < c.weight) {
                (this->*c.action)();
                return;
            }
            roll -= c.weight;
        }
    }

    // Half the time the new text replaces the old one, a quarter of the time it is added at the
    // end, and otherwise it goes in where the click put the caret.
    void SelectBeforeTyping() {
        switch (Below(4)) {
        case 0:
        case 1:
            Key(Qt::Key_A, Qt::ControlModifier);
            Note(QStringLiteral("Ctrl+A"));
            break;
        case 2:
            Key(Qt::Key_End);
            Note(QStringLiteral("End"));
            break;
        default:
            break; // types at the clicked place
        }
    }

    // Three endings in nine are Return. The two zeros press nothing, which leaves an uncommitted
    // edit in the field for the next action to run into.
    void EndTyping() {
        static const int endings[] = {Qt::Key_Return,
                                      Qt::Key_Return,
                                      Qt::Key_Return,
                                      Qt::Key_Enter,
                                      Qt::Key_Tab,
                                      Qt::Key_Backtab,
                                      Qt::Key_Escape,
                                      0,
                                      0};
        const int key = endings[Below(std::size(endings))];
        if (key != 0) {
            // Backtab is what Shift+Tab produces, so it is sent with Shift held, as a keyboard
            // would.
            Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            Note(KeyName(key, {}));
        }
    }

    void TypeIntoField() {
        const char* name = kEditable[Below(std::size(kEditable))];
        const QString text = NumericText(rng_);
        // The entry is opened before the first event, so a failure halfway through still shows the
        // field, and the notes after it show how far the action got.
        Log(QStringLiteral("type into %1:").arg(QString::fromLatin1(name)));
        ClickIntoEdit(form_.Find(name));
        SelectBeforeTyping();
        Type(text);
        Note(QStringLiteral("\"%1\"").arg(text));
        EndTyping();
    }

    // Typing here must leave no trace: FieldBroken() reports a read-only field that leaves its
    // normal state or shows anything but its formatted value.
    void TypeIntoReadOnly() {
        const char* name = kReadOnly[Below(std::size(kReadOnly))];
        const QString text = NumericText(rng_);
        Log(QStringLiteral("type into read-only %1: \"%2\"").arg(QString::fromLatin1(name), text));
        ClickIntoEdit(form_.Find(name));
        Type(text);
        EndTyping();
    }

    void PasteIntoField() {
        const char* name = kEditable[Below(std::size(kEditable))];
        const QString text = NumericText(rng_);
        Log(QStringLiteral("paste into %1:").arg(QString::fromLatin1(name)));
        // Pasting brings the whole text in as one edit, where Type() has the field judge it
        // character by character.
        QApplication::clipboard()->setText(text);
        ClickIntoEdit(form_.Find(name));
        SelectBeforeTyping();
        Key(Qt::Key_V, Qt::ControlModifier);
        Note(QStringLiteral("\"%1\"").arg(text));
        EndTyping();
    }

    void PressKey() {
        static const int keys[] = {Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab,
                                   Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,   Qt::Key_End,
                                   Qt::Key_5,         Qt::Key_Minus,  Qt::Key_Period, Qt::Key_E,
                                   Qt::Key_PageUp,    Qt::Key_Z,      Qt::Key_A};
        const int key = keys[Below(std::size(keys))];
        Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        // Z is always sent with Ctrl, while A selects all half the time and is otherwise typed as
        // a letter the field must cope with.
        if (key == Qt::Key_Z || (key == Qt::Key_A && OneIn(2))) {
            modifiers = Qt::ControlModifier; // undo, select all
        }
        // Logged before the key is sent, because the key may move the focus and the entry should
        // name the widget that received it.
        Log(QStringLiteral("key %1 in %2").arg(KeyName(key, modifiers), Focus()->objectName()));
        Key(key, modifiers);
    }

    QToolButton* SpinButton(const char* field, bool up) const {
        return form_.Find(field)->findChild<QToolButton*>(up ? QStringLiteral("UpButton")
                                                             : QStringLiteral("DownButton"));
    }
    const char* SpinField() {
        // The offset has spin buttons as well but is a widget of another class, so it is not among
        // the fields of kEditable.
        static const char* const fields[] = {"A", "B", "X", "Y", "R", "Ed_Offset"};
        return fields[Below(std::size(fields))];
    }

    void ClickSpinButton() {
        const char* name = SpinField();
        const bool up = OneIn(2);
        QToolButton* button = SpinButton(name, up);
        Log(QStringLiteral("click %1 %2").arg(QString::fromLatin1(name), up ? "up" : "down"));
        // A disabled button ends the action early, yet the action has drawn its numbers and logged
        // its entry, so numbering and replay stay in step.
        if (!button->isEnabled()) {
            Note(QStringLiteral("(disabled)"));
            return;
        }
        ClickAt(button, button->rect().center());
    }

    // Rare, as it waits for the button's own repeat: the release comes right after the wanted number
    // of repeats, so a replay repeats as often.
    void HoldSpinButton() {
        // With a weight of 1 in 105 and this 1 in 32, a real hold comes about once in 3360
        // actions, some seven times in a default run. Otherwise the action is an ordinary click.
        if (!OneIn(32)) {
            return ClickSpinButton();
        }
        const char* name = SpinField();
        const bool up = OneIn(2);
        const int repeats = Between(1, 4);
        QToolButton* button = SpinButton(name, up);
        Log(QStringLiteral("hold %1 %2 for %3 repeats")
                .arg(QString::fromLatin1(name), up ? "up" : "down")
                .arg(repeats));
        if (!button->isEnabled()) {
            Note(QStringLiteral("(disabled)"));
            return;
        }
        // An auto-repeating button emits pressed for the first press and again for each repeat.
        // For two repeats the wait therefore ends when the count reaches 3, which is the first
        // value above 2.
        int ticks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(button, &QToolButton::pressed, button, [&ticks] { ++ticks; });
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        // Two intervals more than needed, so a slow machine still gets there. With a delay of 300
        // ms and an interval of 100 ms, two repeats are given 700 ms. A button that stops
        // repeating sooner only makes the wait run out.
        const int patience = button->autoRepeatDelay() + (repeats + 2) * button->autoRepeatInterval();
        [[maybe_unused]] const bool repeated = QTest::qWaitFor([&] { return ticks > repeats; }, patience);
        // The lambda refers to the local counter, so it is taken off before the function ends.
        QObject::disconnect(counting);
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Gives the slider the focus by the means a user has, and notes which one, since the click on
    // the knob is an event of its own that can matter to a failure.
    void FocusSliderIfNeeded() {
        if (slider_->hasFocus()) {
            return;
        }
        const QRect knob = slider_->KnobRect();
        if (slider_->rect().contains(knob.center())) {
            Note(QStringLiteral("(clicks the knob first)"));
            ClickAt(slider_, knob.center());
        } else {
            Note(QStringLiteral("(tabs to it first)"));
            slider_->setFocus(Qt::TabFocusReason); // the knob is off the trench: reach it as Tab would
        }
    }

    void SliderKey() {
        static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
        const int key = keys[Below(std::size(keys))];
        // Three times out of four a single press; otherwise a burst of 2 to 30, long enough to run
        // into an end of the range.
        const int times = OneIn(4) ? Between(2, 30) : 1;
        Log(QStringLiteral("slider key %1 x%2").arg(KeyName(key, {})).arg(times));
        FocusSliderIfNeeded();
        for (int i = 0; i < times; ++i) {
            Key(key);
        }
    }

    void Wheel(QWidget* target, int delta) {
        const QPoint at = target->rect().center();
        // Built by hand and sent straight to the target, so the wheel arrives whether or not the
        // widget has the focus.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    int WheelDelta() {
        // One notch of an ordinary wheel is 120. The 60 is half a notch, as finer wheels report
        // it, and 240 is two notches in one event.
        static const int deltas[] = {120, -120, 120, -120, 60, -60, 240};
        return deltas[Below(std::size(deltas))];
    }

    void SliderWheel() {
        const int delta = WheelDelta();
        Log(QStringLiteral("wheel %1 on the slider").arg(delta));
        // The focus is taken first only one time in three, so the wheel is also tried on a slider
        // without it.
        if (OneIn(3)) {
            FocusSliderIfNeeded();
        }
        Wheel(slider_, delta);
    }

    // Press, moves with the button held, release: each sent as the window system would.
    void Drag(QWidget* target, const std::vector<QPoint>& path) {
        // The path needs at least one point. With exactly one, there are no moves and the drag is
        // a plain click.
        QTest::mousePress(target, Qt::LeftButton, {}, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A move names no button of its own but carries the left one as held, which is how a
            // widget tells a drag from a passing pointer.
            QMouseEvent move(QEvent::MouseMove, path[i], target->mapToGlobal(path[i]), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QTest::mouseRelease(target, Qt::LeftButton, {}, path.back());
    }

    // Points may lie outside the widget, by the margin to the sides and a quarter of it above and
    // below: 80 on the slider allows 20 pixels vertically. This is how drags leave the widget with
    // the button held.
    std::vector<QPoint> Path(QWidget* target, std::size_t points, int margin) {
        std::vector<QPoint> path;
        for (std::size_t i = 0; i < points; ++i) {
            path.emplace_back(Between(-margin, target->width() + margin),
                              Between(-margin / 4, target->height() + margin / 4));
        }
        // The press itself has to land on the widget, so the first point is drawn again inside its
        // bounds.
        path.front() = QPoint(Between(0, target->width() - 1), Between(0, target->height() - 1));
        return path;
    }

    QString PathText(const std::vector<QPoint>& path) const {
        QStringList points;
        for (const QPoint& p : path) {
            points << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
        }
        return points.join(QLatin1Char(' '));
    }

    void SliderDrag() {
        std::vector<QPoint> path = Path(slider_, static_cast<std::size_t>(Between(1, 6)), 80);
        if (OneIn(2)) {
            path.front() = slider_->KnobRect().center(); // grab the knob itself
        }
        Log(QStringLiteral("drag on the slider %1").arg(PathText(path)));
        Drag(slider_, path);
    }

    void ChartDrag() {
        std::vector<QPoint> path = Path(chart_, static_cast<std::size_t>(Between(1, 5)), 40);
        // The draw comes before the question whether the cursor is placed, so it is used up either
        // way and the stream of numbers does not depend on the chart's state.
        if (OneIn(2) && chart_->CursorTool().Placed()) {
            path.front() =
                QPoint(chart_->CursorTool().ScreenX(), chart_->CursorTool().ScreenY()); // the cursor line
        }
        Log(QStringLiteral("drag on the chart %1").arg(PathText(path)));
        Drag(chart_, path);
    }

    void ClickSwitch() {
        QWidget* toggle = form_.Find("Switch");
        const QPoint at(Between(0, toggle->width() - 1), Between(0, toggle->height() - 1));
        // One time in five a click followed by a double click, one in five a press released 5 to
        // 60 pixels beyond the right edge, and otherwise a plain click. The release still goes to
        // the switch, as it does while a button is held.
        switch (Below(5)) {
        case 0:
            Log(QStringLiteral("double click the switch at (%1,%2)").arg(at.x()).arg(at.y()));
            ClickAt(toggle, at);
            QTest::mouseDClick(toggle, Qt::LeftButton, {}, at);
            QTest::mouseRelease(toggle, Qt::LeftButton, {}, at);
            break;
        case 1: {
            const QPoint outside(toggle->width() + Between(5, 60), at.y());
            Log(QStringLiteral("press the switch at (%1,%2), release outside").arg(at.x()).arg(at.y()));
            QTest::mousePress(toggle, Qt::LeftButton, {}, at);
            QTest::mouseRelease(toggle, Qt::LeftButton, {}, outside);
            break;
        }
        default:
            Log(QStringLiteral("click the switch at (%1,%2)").arg(at.x()).arg(at.y()));
            ClickAt(toggle, at);
            break;
        }
    }

    void ChooseResolution() {
        const int index = static_cast<int>(Below(3));
        Log(QStringLiteral("choose resolution %1").arg(index));
        QRadioButton* item = form_.Find<mirelon::TsRadioGroup>("RG_Resolution")->Button(index);
        // Clicked near the left edge, on the button's own mark, because a radio button ignores
        // clicks in the empty space beyond a short label.
        ClickAt(item, QPoint(6, item->height() / 2));
    }

    // A quarter of the time the wheel, a quarter an arrow key, and half the time a typed text with
    // the same endings as the numeric fields.
    void EditOffset() {
        switch (Below(4)) {
        case 0: {
            const int delta = WheelDelta();
            Log(QStringLiteral("wheel %1 on the offset").arg(delta));
            Wheel(offset_, delta);
            break;
        }
        case 1: {
            const int key = OneIn(2) ? Qt::Key_Up : Qt::Key_Down;
            Log(QStringLiteral("offset key %1").arg(KeyName(key, {})));
            ClickIntoEdit(offset_);
            Key(key);
            break;
        }
        default: {
            const QString text = OffsetText(rng_);
            Log(QStringLiteral("type the offset:"));
            ClickIntoEdit(offset_);
            SelectBeforeTyping();
            Type(text);
            Note(QStringLiteral("\"%1\"").arg(text));
            EndTyping();
            break;
        }
        }
    }

    // The calculator fields are not in kNumeric, so their contents are not checked. What counts is
    // that typing in them raises no undefined error and leaves the rest of the form in order.
    void TypeIntoCalculator() {
        const char* name = kCalculators[Below(std::size(kCalculators))];
        const QString text = CalculatorText(rng_);
        Log(QStringLiteral("type into %1: \"%2\"").arg(QString::fromLatin1(name), text));
        ClickIntoEdit(form_.Find(name));
        Type(text);
        EndTyping();
    }

    void UseCalculatorPopup() {
        const char* name = kCalculators[Below(std::size(kCalculators))];
        const QString keys = CalculatorText(rng_);
        Log(QStringLiteral("calculator of %1: \"%2\"").arg(QString::fromLatin1(name), keys));
        QWidget* calc = form_.Find(name);
        auto* dropDown = calc->findChild<QToolButton*>(QStringLiteral("DropDownButton"));
        ClickAt(dropDown, dropDown->rect().center());
        // Set before looking whether a pop-up came up, so ClosePopups() does its work and hands
        // the activation back in either case.
        popupOpened_ = true;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (const QChar c : keys) {
                QTest::keyClick(popup, c.toLatin1());
            }
            // The active pop-up is asked for again, since one of the keys typed may already have
            // closed it.
            if (OneIn(2) && QApplication::activePopupWidget()) {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            }
        }
    }

    // The calculator's pop-up must not outlive the action that opened it. Once it is gone the window
    // manager hands the activation back to the form, whose focus widget takes the focus again.
    void ClosePopups() {
        // Reads and clears the flag in one step, so an action that opens nothing leaves the
        // activation alone.
        if (!std::exchange(popupOpened_, false)) {
            return;
        }
        // Pop-ups can be stacked, as a menu with its submenu open: closing the top one makes the
        // next one active, until none is left.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(form_.form.get());
    }

    // ---- the window menu ----

    // Its shortcuts, or an entry that copies or writes chosen from the keyboard. The About box is left
    // out: its box is no failure, and the error boxes are what the checks below count.
    void UseWindowMenu() {
        switch (Below(4)) {
        case 0:
            Log(QStringLiteral("Ctrl+Shift+C"));
            Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        case 1:
            Log(QStringLiteral("Ctrl+I"));
            Key(Qt::Key_I, Qt::ControlModifier);
            return;
        default:
            break;
        }
        Log(QStringLiteral("Shift+F10"));
        Key(Qt::Key_F10, Qt::ShiftModifier);
        popupOpened_ = true;
        // The keys that follow go to the menu itself and not through Key(), because an open pop-up
        // takes the keyboard while the focus widget stays the same.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        std::vector<QAction*> entries;
        for (QAction* action : menu->actions()) {
            // Leaves out entries with a shortcut, some of which the cases above press, and the
            // last entry, which is the About box. It is known by its position alone, so an entry
            // added after it would be skipped in its place.
            if (!action->isSeparator() && action->isEnabled() && action->shortcut().isEmpty() &&
                action != menu->actions().back()) {
                entries.push_back(action);
            }
        }
        // At least one entry must pass the filter, since Below(0) would divide by zero.
        QAction* entry = entries[Below(entries.size())];
        Note(entry->text());
        // Highlighting the entry puts the menu in the state that arrow keys would reach, so the
        // next key acts on it.
        menu->setActiveAction(entry);
        if (QMenu* submenu = entry->menu()) {
            // Right opens the submenu of the highlighted entry, and the choice then has to be
            // confirmed in the submenu, not in the menu it came from.
            QTest::keyClick(menu, Qt::Key_Right);
            const QList<QAction*> choices = submenu->actions();
            QAction* choice =
                choices[static_cast<qsizetype>(Below(static_cast<std::size_t>(choices.size())))];
            Note(choice->text());
            submenu->setActiveAction(choice);
            QTest::keyClick(submenu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }

    // ---- what must always hold ----

    QString Broken() {
        // The checks run from the general to the particular and the first one that fails is
        // reported, so a stray box or a stuck pop-up is named before the field errors it could
        // cause.
        if (!realBoxes_ && !form_.errors.Shown().empty()) {
            return QStringLiteral("an error box was shown: ") + form_.errors.Shown().front().text;
        }
        if (form_.errors.MostOpenAtOnce() > 1) {
            return QStringLiteral("%1 error boxes were open at once").arg(form_.errors.MostOpenAtOnce());
        }
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            return QStringLiteral("a dialog or pop-up stayed open");
        }
        // No cascade runs between actions, so both flags must be down by now, also after a failure
        // that cut a cascade short.
        if (form_.form->Converter().UpdatingR() || form_.form->Converter().UpdatingY()) {
            return QStringLiteral("a guard flag stayed set");
        }
        // Pairs of a lower and an upper bound. They are checked after every action, so an edit
        // that would turn a scale upside down has to be put right or refused before the action
        // ends.
        for (const auto& [low, high] : {std::pair{"A", "B"}, std::pair{"X", "Y"}}) {
            if (!Ordered(form_.Value(low), form_.Value(high))) {
                return QStringLiteral("%1 %2 is not below %3 %4")
                    .arg(QString::fromLatin1(low), Number(form_.Value(low)), QString::fromLatin1(high),
                         Number(form_.Value(high)));
            }
        }
        for (const char* name : kNumeric) {
            const QString broken = FieldBroken(name);
            if (!broken.isEmpty()) {
                return QString::fromLatin1(name) + QStringLiteral(": ") + broken;
            }
        }
        // Hands over what the slider's wrapper found and empties it, so that the next action
        // starts with nothing pending.
        return std::exchange(afterMove_, QString());
    }

    // A below B, and X below Y. Only where the gap between the scale's bounds is lost to a double's
    // precision (magnitudes beyond about 1e13) may they meet.
    static bool Ordered(double low, double high) {
        // With NaN in either place every comparison is false, so a bound that is not a number is
        // reported as out of order.
        return low < high || (mirelon::UpperLimitBelow(high) == high && low <= high);
    }

    QString FieldBroken(const char* name) const {
        const mirelon::TAbNumEdit* field = form_.Field(name);
        const mirelon::NumericField& model = field->Model();
        const QString text = field->text();
        // The widget and its model each keep the text. Everything below reads the model, so the
        // two must agree first.
        if (text.toStdU16String() != model.Text()) {
            return QStringLiteral("shows \"%1\" while its model holds \"%2\"")
                .arg(text, QString::fromStdU16String(model.Text()));
        }
        // The text the value should show, worked out afresh from the field's display format and
        // the separators in use.
        const std::u16string formatted = mirelon::FormatNumber(
            model.Value(), mirelon::ParseDisplayFormat(model.FormatStr()), mirelon::LocaleSeparators());
        // The committed text is the format of the value, except after a cascade that a failure cut short.
        if (model.CommittedText() != formatted && !failureSeen_) {
            return QStringLiteral("committed text \"%1\" is not the format of its value %2")
                .arg(QString::fromStdU16String(model.CommittedText()), Number(model.Value()));
        }
        // A field in the middle of an edit may show any text, but only if it is editable and has
        // the focus. An edit left behind after the focus went elsewhere was neither committed nor
        // dropped.
        if (model.State() != mirelon::EditState::esNormal) {
            if (!model.Editable()) {
                return QStringLiteral("a read-only field left its normal state");
            }
            if (QApplication::focusWidget() != field) {
                return QStringLiteral("holds an edit (state %1, \"%2\") without the focus (on %3, active %4)")
                    .arg(static_cast<int>(model.State()))
                    .arg(text,
                         QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none")
                    .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none");
            }
            return {};
        }
        // From here on the field is at rest and should show its formatted value. The exceptions
        // below are the only reasons accepted for another text.
        if (model.Text() == formatted) {
            return {};
        }
        // A text whose conversion failed at a commit stays as typed.
        const mirelon::NumberReading reading = mirelon::ReadNumber(model.Text(), model.Separators());
        if (reading.kind == mirelon::NumberReading::Kind::NotConvertible) {
            return {};
        }
        // Typing back the committed text of a field whose last cascade failed returns to the normal state.
        if (failureSeen_ && model.Text() == model.CommittedText()) {
            return {};
        }
        return QStringLiteral("shows \"%1\", not the format \"%2\" of its value %3")
            .arg(text, QString::fromStdU16String(formatted), Number(model.Value()));
    }

    // Right after the slider moved, the forward computation has just run on the current values.
    QString ForwardBroken() {
        const double v = form_.Value("V");
        // The slider's value is a float and is widened exactly to a double, so V has to match it
        // to the last bit.
        if (!SameNumber(v, static_cast<double>(slider_->Value()))) {
            return QStringLiteral("V %1 is not the slider's value %2")
                .arg(Number(v), Number(slider_->Value()));
        }
        // Computed with the program's own functions from the values the fields hold now. The check
        // is therefore on the wiring, that the right inputs reached the right outputs after the
        // move, and not on the formulas.
        const double r = mirelon::ForwardConversion(form_.Value("A"), form_.Value("B"), form_.Value("X"),
                                                    form_.Value("Y"), v);
        if (!SameNumber(form_.Value("R"), r)) {
            return QStringLiteral("R %1 after a slider move, expected %2")
                .arg(Number(form_.Value("R")), Number(r));
        }
        const double final = mirelon::FinalValue(offset_->Model().Value(), form_.Value("R"));
        if (!SameNumber(form_.Value("Ed_FIN"), final)) {
            return QStringLiteral("Ed_FIN %1 is not offset + R = %2")
                .arg(Number(form_.Value("Ed_FIN")), Number(final));
        }
        const double span = mirelon::OutputSpan(form_.Value("X"), form_.Value("Y"));
        if (!SameNumber(form_.Value("Ed_Delta"), span)) {
            return QStringLiteral("Ed_Delta %1 is not Y - X = %2")
                .arg(Number(form_.Value("Ed_Delta")), Number(span));
        }
        const mirelon::SignalSettings& range = slider_->Model().Settings();
        // The range may run downwards, with ValueFrom above ValueTo, so the bounds are sorted
        // first.
        const float low = std::min(range.ValueFrom, range.ValueTo);
        const float high = std::max(range.ValueFrom, range.ValueTo);
        // Allows a few float rounding steps at the larger bound: for a range of 0 to 100 that is
        // about 0.00005.
        const float slack = 4 * FLT_EPSILON * std::max(std::fabs(low), std::fabs(high));
        const float value = slider_->Value();
        // Written as a negation so that NaN, for which both comparisons are false, is reported as
        // outside too.
        if (!(value >= low - slack && value <= high + slack)) {
            return QStringLiteral("the slider's value %1 is outside its range %2 to %3")
                .arg(Number(value), Number(range.ValueFrom), Number(range.ValueTo));
        }
        return {};
    }

    quint64 seed_;
    std::mt19937_64 rng_;
    std::mt19937_64 boxDelays_; // apart from rng_, so both modes make the same actions
    bool realBoxes_;
    // Members are initialised in the order of their declaration, so the form must stay above the
    // three pointers, whose initialisers search it.
    ShownForm form_;
    mirelon::TAbHSlider* slider_ = form_.Find<mirelon::TAbHSlider>("Slider");
    mirelon::TChart* chart_ = form_.Find<mirelon::TChart>("Chart1");
    mirelon::TsDecimalSpinEdit* offset_ = form_.Find<mirelon::TsDecimalSpinEdit>("Ed_Offset");
    std::vector<QString> log_;
    // What the current action reported, filled by the error display or from the boxes' texts, and
    // emptied at the start of every step.
    std::vector<std::string> messages_;
    QString afterMove_; // what the last slider move broke, if anything
    bool failureSeen_ = false;
    bool popupOpened_ = false;
};

std::vector<quint64> Seeds() {
    const QByteArray chosen = qgetenv("MIRELON_RANDOM_SEED");
    if (chosen.isEmpty()) {
        return kDefaultSeeds;
    }
    std::vector<quint64> seeds;
    // Several seeds may be given, separated by commas, with spaces around them ignored. A part
    // that is not a number reads as 0 and runs as seed 0.
    for (const QByteArray& part : chosen.split(',')) {
        seeds.push_back(part.trimmed().toULongLong());
    }
    return seeds;
}

int ActionCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("MIRELON_RANDOM_ACTIONS", &ok);
    // An unset variable, a text that is not a number, zero and negative numbers all fall back to
    // the default.
    return ok && count > 0 ? count : kDefaultActions;
}

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldUnderRandomUse_data();
    void invariantsHoldUnderRandomUse();
};

void TestRandomUse::invariantsHoldUnderRandomUse_data() {
    QTest::addColumn<quint64>("seed");
    for (const quint64 seed : Seeds()) {
        // Each seed is a row of its own, so one that fails does not keep the others from running
        // and can be picked by its name.
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

void TestRandomUse::invariantsHoldUnderRandomUse() {
    QFETCH(quint64, seed);
    // The session and its form are new for every seed, which is what lets a seed be replayed
    // alone: nothing carries over from the seeds before it.
    RandomSession session(seed, qEnvironmentVariableIntValue("MIRELON_REAL_ERROR_BOXES") == 1);
    const QString broken = session.Run(ActionCount());
    if (!broken.isEmpty()) {
        QFAIL(qPrintable(broken));
    }
}

MIRELON_TEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
