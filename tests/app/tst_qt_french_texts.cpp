// SPDX-License-Identifier: MIT
// Qt's own texts in French: the fields' edit menu and the dialog buttons that Qt draws itself.
#include "QtFrenchTexts.h"
#include "QtTestMain.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

namespace {

QStringList EditMenuTexts() {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

QString CancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

class TestQtFrenchTexts : public QObject {
    Q_OBJECT

private slots:
    // Qt speaks English again after each test, whichever ran before.
    void cleanup();
    // A folder without the catalogue changes nothing.
    void missingCatalogueChangesNothing();
    void qtTextsAreFrench();
};

void TestQtFrenchTexts::cleanup() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestQtFrenchTexts::missingCatalogueChangesNothing() {
    const QStringList before = EditMenuTexts();
    QTemporaryDir empty;
    QVERIFY(!mirelon::InstallQtFrenchTexts(empty.path()));
    QCOMPARE(EditMenuTexts(), before);
    QVERIFY(before.contains(QStringLiteral("&Copy")));
}

void TestQtFrenchTexts::qtTextsAreFrench() {
    QVERIFY2(mirelon::InstallQtFrenchTexts(), "Qt's French catalogue (qt6-translations-l10n) is missing");
    const QStringList menu = EditMenuTexts();
    QVERIFY2(menu.contains(QStringLiteral("Cop&ier")), qPrintable(menu.join(QLatin1Char('|'))));
    QVERIFY2(menu.contains(QStringLiteral("Tout sélectionner")), qPrintable(menu.join(QLatin1Char('|'))));
    QCOMPARE(CancelButtonText(), QStringLiteral("Annuler"));
}

MIRELON_TEST_MAIN(TestQtFrenchTexts)
#include "tst_qt_french_texts.moc"
