// SPDX-License-Identifier: MIT
// The offset field inside the window: a step or a clamp that leaves its text as it was runs no
// cascade, and a text beyond any number counts as beyond its limit.
#include "QtTestMain.h"
#include "ShownForm.h"

#include "fields/TsDecimalSpinEdit.h"

#include <QToolButton>
#include <QWheelEvent>

namespace {

const char* const kShownFields[] = {"A", "B", "X", "Y", "R", "V", "Ed_FIN", "Ed_Delta", "Ed_Offset"};

struct OffsetForm : ShownForm {
    mirelon::TsDecimalSpinEdit* offset = Find<mirelon::TsDecimalSpinEdit>("Ed_Offset");

    void TypeOffset(const QString& text) const {
        QTest::mouseClick(offset, Qt::LeftButton, {}, QPoint(5, offset->height() / 2));
        QTest::keyClick(offset, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(offset, text);
    }
    void Act(const QString& action) const {
        if (action == QLatin1String("up key")) {
            QTest::keyClick(offset, Qt::Key_Up);
        } else if (action == QLatin1String("down key")) {
            QTest::keyClick(offset, Qt::Key_Down);
        } else if (action == QLatin1String("up button")) {
            QTest::mouseClick(offset->findChild<QToolButton*>(QStringLiteral("UpButton")), Qt::LeftButton);
        } else if (action == QLatin1String("wheel")) {
            const QPoint at = offset->rect().center();
            QWheelEvent notch(at, offset->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(offset, &notch);
        } else {
            QTest::keyClick(offset, Qt::Key_Tab);
        }
    }
    QStringList ShownTexts() const {
        QStringList texts;
        for (const char* name : kShownFields) {
            texts << Find<QLineEdit>(name)->text();
        }
        return texts;
    }
};

} // namespace

class TestMainOffset : public QObject {
    Q_OBJECT

private slots:
    void stepAtTheLimitKeepsATypedResult_data();
    void stepAtTheLimitKeepsATypedResult();
    void textBeyondAnyNumberCountsAsBeyondTheLimit_data();
    void textBeyondAnyNumberCountsAsBeyondTheLimit();
};

void TestMainOffset::stepAtTheLimitKeepsATypedResult_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("action");
    QTest::newRow("up key at the maximum") << "100000000.00"
                                           << "up key";
    QTest::newRow("up button at the maximum") << "100000000.00"
                                              << "up button";
    QTest::newRow("wheel at the maximum") << "100000000.00"
                                          << "wheel";
    QTest::newRow("down key at the minimum") << "-100000000.00"
                                             << "down key";
}

// The slider five pages up, the offset at a limit, a result typed: a step that cannot move the
// offset leaves every field as it was.
void TestMainOffset::stepAtTheLimitKeepsATypedResult() {
    QFETCH(QString, limit);
    QFETCH(QString, action);
    OffsetForm f;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(f.Find("Slider"), Qt::Key_PageUp);
    }
    QCOMPARE(f.Text("V"), QStringLiteral("5"));
    f.TypeOffset(limit.chopped(3));
    f.Act(action == QLatin1String("down key") ? action : QStringLiteral("up key"));
    QCOMPARE(f.offset->text(), limit);
    f.TypeInto("R", "-5");
    QCOMPARE(f.Text("R"), QStringLiteral("-5"));
    QTest::mouseClick(f.offset, Qt::LeftButton, {}, QPoint(5, f.offset->height() / 2));
    const QStringList before = f.ShownTexts();
    f.Act(action);
    QCOMPARE(f.ShownTexts(), before);
    QVERIFY(f.errors.Shown().empty());
}

void TestMainOffset::textBeyondAnyNumberCountsAsBeyondTheLimit_data() {
    QTest::addColumn<int>("nines");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("finalWhileTyping");
    QTest::addColumn<QString>("offsetAfter");
    QTest::addColumn<QString>("finalAfter");
    QTest::newRow("400 nines, left") << 400 << ""
                                     << "leave"
                                     << "INF"
                                     << "100000000.00"
                                     << "100000000";
    QTest::newRow("5000 nines, left") << 5000 << ""
                                      << "leave"
                                      << "INF"
                                      << "100000000.00"
                                      << "100000000";
    QTest::newRow("5000 nines, stepped down") << 5000 << ""
                                              << "down key"
                                              << "INF"
                                              << "100000000.00"
                                              << "100000000";
    QTest::newRow("-400 nines, stepped up") << 400 << "-"
                                            << "up key"
                                            << "-INF"
                                            << "-100000000.00"
                                            << "-100000000";
    QTest::newRow("-5000 nines, left") << 5000 << "-"
                                       << "leave"
                                       << "-INF"
                                       << "-100000000.00"
                                       << "-100000000";
}

void TestMainOffset::textBeyondAnyNumberCountsAsBeyondTheLimit() {
    QFETCH(int, nines);
    QFETCH(QString, sign);
    QFETCH(QString, action);
    OffsetForm f;
    f.TypeOffset(sign + QString(nines, QLatin1Char('9')));
    QTEST(f.Text("Ed_FIN"), "finalWhileTyping");
    f.Act(action);
    QTEST(f.offset->text(), "offsetAfter");
    QTEST(f.Text("Ed_FIN"), "finalAfter");
    QVERIFY(f.errors.Shown().empty());
}

MIRELON_TEST_MAIN(TestMainOffset)
#include "tst_fmain_offset.moc"
