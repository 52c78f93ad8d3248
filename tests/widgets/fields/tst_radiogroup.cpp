// SPDX-License-Identifier: MIT
// The radio group driven by real clicks and arrow keys: OnClick tells only of a different item.
#include "FieldWindow.h"
#include "QtTestMain.h"
#include "fields/TsRadioGroup.h"

#include <QRadioButton>

using namespace mirelon;

namespace {

// The resolution group as the form loads it: the index arrives before the items.
struct GroupWindow : FieldWindow<TsRadioGroup> {
    int clicks = 0;
    int indexSeenByHandler = -2;
    explicit GroupWindow(bool endLoading = true) {
        control->setTitle(QStringLiteral("Résolution"));
        control->setItemIndex(0);
        control->setColumns(3);
        control->setItems({QStringLiteral("x 10"), QStringLiteral("x 100"), QStringLiteral("x 1000")});
        control->SetOnClick([this] {
            ++clicks;
            indexSeenByHandler = control->itemIndex();
        });
        if (endLoading) {
            control->EndLoading();
        }
    }
};

} // namespace

class TestRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void loadsInOneRow();
    void raisesOnlyOnUserChange_data();
    void raisesOnlyOnUserChange();
    void loadingRaisesNothing();
    void focusGivenByTheHandlerStands_data();
    void focusGivenByTheHandlerStands();
    void tabStopsAtSelectedItemOnly_data();
    void tabStopsAtSelectedItemOnly();
};

void TestRadioGroup::loadsInOneRow() {
    GroupWindow w;
    QVERIFY(w.control->Button(0)->isChecked());
    QCOMPARE(w.control->Button(1)->y(), w.control->Button(0)->y());
    QCOMPARE(w.control->Button(2)->y(), w.control->Button(0)->y());
    QVERIFY(w.control->Button(1)->x() > w.control->Button(0)->x());
    QCOMPARE(w.clicks, 0);
}

void TestRadioGroup::raisesOnlyOnUserChange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("clicks");
    QTest::newRow("click another item") << "click 2" << 2 << 1;
    QTest::newRow("click the selected item") << "click 0" << 0 << 0;
    QTest::newRow("arrow to the next item") << "right" << 1 << 1;
    QTest::newRow("set from code") << "code 1" << 1 << 0;
    QTest::newRow("set from code out of range") << "code 7" << 2 << 0;
    QTest::newRow("set from code to none") << "code -1" << -1 << 0;
}

void TestRadioGroup::raisesOnlyOnUserChange() {
    QFETCH(QString, action);
    QFETCH(int, index);
    GroupWindow w;
    const int number = action.section(' ', 1).toInt();
    if (action.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(w.control->Button(number), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.control->Button(number));
    } else if (action == QLatin1String("right")) {
        w.control->Button(0)->setFocus();
        QTest::keyClick(w.control->Button(0), Qt::Key_Right);
    } else {
        w.control->setItemIndex(number);
    }
    QCOMPARE(w.control->itemIndex(), index);
    QTEST(w.clicks, "clicks");
    if (w.clicks > 0) {
        QCOMPARE(w.indexSeenByHandler, index);
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.control->Button(i)->isChecked(), i == index);
    }
}

void TestRadioGroup::loadingRaisesNothing() {
    GroupWindow w(false);
    QTest::mouseClick(w.control->Button(1), Qt::LeftButton);
    QCOMPARE(w.control->itemIndex(), 1);
    QCOMPARE(w.clicks, 0);
}

void TestRadioGroup::focusGivenByTheHandlerStands_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("right arrow") << 0 << Qt::Key_Right << 1;
    QTest::newRow("left arrow") << 2 << Qt::Key_Left << 1;
    QTest::newRow("down arrow, no item below") << 1 << Qt::Key_Down << 1;
    QTest::newRow("left arrow at the first item") << 0 << Qt::Key_Left << 0;
}

// The handler hands the focus elsewhere, as the form's handler gives it to the slider; an arrow key
// must not take it back to the new item afterwards.
void TestRadioGroup::focusGivenByTheHandlerStands() {
    QFETCH(int, selected);
    QFETCH(Qt::Key, key);
    QFETCH(int, index);
    GroupWindow w;
    w.control->setItemIndex(selected);
    w.control->SetOnClick([&w] {
        ++w.clicks;
        w.other->setFocus(Qt::OtherFocusReason);
    });
    w.control->Button(selected)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.control->Button(selected), key);
    QCOMPARE(w.control->itemIndex(), index);
    QCOMPARE(w.clicks, index == selected ? 0 : 1);
    QCOMPARE(QApplication::focusWidget(), index == selected
                                              ? static_cast<QWidget*>(w.control->Button(selected))
                                              : static_cast<QWidget*>(w.other));
}

void TestRadioGroup::tabStopsAtSelectedItemOnly_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("stop");
    QTest::newRow("selected item") << 1 << 1;
    QTest::newRow("first item while none is selected") << -1 << 0;
}

// As on the form: the tab order names the group before its items are set.
void TestRadioGroup::tabStopsAtSelectedItemOnly() {
    QFETCH(int, selected);
    QFETCH(int, stop);
    FieldWindow<TsRadioGroup> w;
    auto* after = new QLineEdit(&w.window);
    after->show();
    QWidget::setTabOrder(w.other, w.control);
    QWidget::setTabOrder(w.control, after);
    w.control->setItems({QStringLiteral("x 10"), QStringLiteral("x 100"), QStringLiteral("x 1000")});
    w.control->setItemIndex(selected);
    w.control->EndLoading();

    QTest::keyClick(w.other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.control->Button(stop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.control->Button(stop));
}

MIRELON_TEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
