// SPDX-License-Identifier: MIT
// The skin managers: where a skin comes from, which controls each manager draws, and the error box
// and menus drawn in the default skin. Skins live in a temporary skin directory.
#include "QtTestMain.h"
#include "SkinTestFiles.h"
#include "cascade/CascadeGuard.h"
#include "skinfiles/SkinOptions.h"
#include "skins/BuiltinSkins.h"
#include "skins/SkinData.h"
#include "skins/TsLabel.h"
#include "skins/TsPanel.h"
#include "skins/TsSkinManager.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <sys/stat.h>

#include <memory>

Q_DECLARE_METATYPE(mirelon::SkinSections)

using namespace mirelon;

namespace {

const QString kSteam = QStringLiteral("Steam (internal)");
const QString kWmp2008 = QStringLiteral("WMP 2008 (internal)");
const QString kFirst = QStringLiteral("WMP11 (internal)");

// Flat colours, so that every pixel of a section shows which skin drew it.
const QByteArray kDefaultSkin = "[PANEL]\ncolor=#102030\nfontcolor=#ff0000\n"
                                "[GROUPBOX]\ncolor=#203040\nbordercolor=#000000\n[PROGRESSV]\ncolor=#304050\n"
                                "[PROGRESSH]\ncolor=#405060\nfontcolor=#00ff00\n"
                                "[FORM]\ncolor=#607080\nfontcolor=#ffffff\n[FORMTITLE]\ncolor=#708090\n";
const QByteArray kSecondSkin = "[PANEL]\ncolor=#a01010\n[PROGRESSH]\ncolor=#a02020\nfontcolor=#0000ff\n"
                               "[SCROLLSLIDERH]\ncolor=#a03030\n[FORM]\ncolor=#a04040\n";
const QByteArray kOtherSkin = "[PANEL]\ncolor=#0a0b0c\n";

SkinSections Parsed(const QByteArray& text) {
    return ParseSkinOptions(text).value();
}

SkinSections Builtin(const QString& name) {
    return Parsed(BuiltinSkinText(name).value());
}

QColor PixelAt(QWidget* top, QWidget* control, QPoint inControl) {
    return top->grab().toImage().pixelColor(control->mapTo(top, inControl));
}

QColor CentreOf(QWidget* top, QWidget* control) {
    return PixelAt(top, control, control->rect().center());
}

// How an external skin is planted in (or next to) the skin directory.
enum Plant {
    Folder,
    FolderIsDirectory,
    FileLinksOutside,
    FolderLinksOutside,
    Pipe,
    Bundle,
    BundleLinksOutside
};

} // namespace

class TestSkinManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fallbackChain_data();
    void fallbackChain();
    void hostileExternalSkinFallsBack_data();
    void hostileExternalSkinFallsBack();
    void managersDrawTheirOwnControls();
    void customFontKeepsOwnColour_data();
    void customFontKeepsOwnColour();
    void switchedOffManagerDrawsNothing();
    void defaultManagerIsFirstDefault();
    void skinNameRedrawsControls_data();
    void skinNameRedrawsControls();
    void errorBoxAndMenusUseDefaultSkin();

private:
    QString SkinsPath() const { return root_->filePath("Skins"); }
    QString OutsidePath() const { return root_->filePath("outside"); }
    std::unique_ptr<TsSkinManager> MakeManager(const QString& name, bool isDefault = true);

    std::unique_ptr<QTemporaryDir> root_;
};

void TestSkinManager::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(SkinsPath()) && QDir().mkpath(OutsidePath()));
}

std::unique_ptr<TsSkinManager> TestSkinManager::MakeManager(const QString& name, bool isDefault) {
    auto manager = std::make_unique<TsSkinManager>();
    manager->SetIsDefault(isDefault);
    manager->SetSkinDirectory(SkinsPath());
    manager->SetSkinName(name);
    return manager;
}

void TestSkinManager::fallbackChain_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("folder"); // "<asked>/Options.dat"; null: none
    QTest::addColumn<QByteArray>("bundle"); // packed into "<asked>.asz"; null: none
    QTest::addColumn<bool>("builtins");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("active");
    QTest::addColumn<SkinSections>("sections");

    const QByteArray none;
    const QByteArray broken = "[PANEL]\ncolor=#1020\n";
    QTest::newRow("external folder") << kSteam << kDefaultSkin << none << true << kSteam << true
                                     << Parsed(kDefaultSkin);
    QTest::newRow("packed file") << kSteam << none << kOtherSkin << true << kSteam << true
                                 << Parsed(kOtherSkin);
    QTest::newRow("folder before packed file")
        << kSteam << kDefaultSkin << kOtherSkin << true << kSteam << true << Parsed(kDefaultSkin);
    QTest::newRow("broken folder, packed file")
        << kSteam << broken << kOtherSkin << true << kSteam << true << Parsed(kOtherSkin);
    QTest::newRow("built-in") << kSteam << none << none << true << kSteam << true << Builtin(kSteam);
    QTest::newRow("broken externals, built-in")
        << kSteam << broken << broken << true << kSteam << true << Builtin(kSteam);
    QTest::newRow("unknown name") << "Nowhere" << none << none << true << kFirst << true << Builtin(kFirst);
    QTest::newRow("empty name") << "" << none << none << true << kFirst << true << Builtin(kFirst);
    QTest::newRow("external skin of a new name")
        << "Mine" << kOtherSkin << none << true << "Mine" << true << Parsed(kOtherSkin);
    QTest::newRow("no skins at all") << kSteam << none << none << false << kSteam << false << SkinSections();
    QTest::newRow("no built-ins, broken external")
        << kSteam << broken << none << false << kSteam << false << SkinSections();
    QTest::newRow("no built-ins, external")
        << kSteam << kOtherSkin << none << false << kSteam << true << Parsed(kOtherSkin);
}

void TestSkinManager::fallbackChain() {
    QFETCH(QString, asked);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, bundle);
    QFETCH(bool, builtins);
    QFETCH(QString, name);
    QFETCH(bool, active);
    QFETCH(SkinSections, sections);
    if (!folder.isNull()) {
        QVERIFY(WriteSkinFile(SkinsPath() + "/" + asked + "/Options.dat", folder));
    }
    if (!bundle.isNull()) {
        QVERIFY(WriteSkinFile(SkinsPath() + "/" + asked + ".asz", PackSkin(bundle)));
    }
    TsSkinManager manager;
    manager.SetSkinDirectory(SkinsPath());
    manager.SetInternalSkins(builtins ? BuiltinSkinNames() : QStringList());
    TsPanel panel;
    SetSkinData(&panel, {.SkinManager = &manager, .SkinSection = "PANEL"});

    manager.SetSkinName(asked);

    QCOMPARE(manager.SkinName(), name);
    QCOMPARE(manager.Active(), active);
    QCOMPARE(manager.Sections() ? *manager.Sections() : SkinSections(), sections);
    QCOMPARE(panel.styleSheet().isEmpty(), !active);
}

void TestSkinManager::hostileExternalSkinFallsBack_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("plant");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");

    QTest::newRow("bad syntax") << kSteam << int(Folder) << QByteArray("[PANEL\ncolor=#102030\n") << kSteam;
    QTest::newRow("binary garbage") << kSteam << int(Folder)
                                    << QByteArray("\x7f"
                                                  "ELF\x02\x01\x01\x00\x00\x00",
                                                  10)
                                    << kSteam;
    QTest::newRow("oversized") << kSteam << int(Folder) << kOtherSkin + QByteArray(kMaxSkinFileSize, '\n')
                               << kSteam;
    QTest::newRow("Options.dat is a folder") << kSteam << int(FolderIsDirectory) << QByteArray() << kSteam;
    QTest::newRow("Options.dat links outside") << kSteam << int(FileLinksOutside) << kOtherSkin << kSteam;
    QTest::newRow("skin folder links outside") << kSteam << int(FolderLinksOutside) << kOtherSkin << kSteam;
    QTest::newRow("Options.dat is a pipe") << kSteam << int(Pipe) << QByteArray() << kSteam;
    QTest::newRow("packed garbage") << kSteam << int(Bundle) << QByteArray("qres\0\0\0\3garbage", 15)
                                    << kSteam;
    QTest::newRow("packed zstd") << kSteam << int(Bundle)
                                 << PackSkin(CompressibleSkin(), {"--threshold", "1"}) << kSteam;
    QTest::newRow("packed file links outside")
        << kSteam << int(BundleLinksOutside) << PackSkin(kOtherSkin) << kSteam;
    QTest::newRow("name leading outside") << "../outside" << int(Folder) << kOtherSkin << kFirst;
    QTest::newRow("absolute name") << OutsidePath() << int(Folder) << kOtherSkin << kFirst;
}

void TestSkinManager::hostileExternalSkinFallsBack() {
    QFETCH(QString, asked);
    QFETCH(int, plant);
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString inside = SkinsPath() + "/" + asked;
    const QString outside = OutsidePath() + "/" + asked;
    switch (Plant(plant)) {
    case Folder:
        QVERIFY(WriteSkinFile(inside + "/Options.dat", content));
        QVERIFY(WriteSkinFile(outside + "/Options.dat", content));
        break;
    case FolderIsDirectory:
        QVERIFY(QDir().mkpath(inside + "/Options.dat"));
        break;
    case FileLinksOutside:
        QVERIFY(WriteSkinFile(outside + "/Options.dat", content) && QDir().mkpath(inside));
        QVERIFY(QFile::link(outside + "/Options.dat", inside + "/Options.dat"));
        break;
    case FolderLinksOutside:
        QVERIFY(WriteSkinFile(outside + "/Options.dat", content));
        QVERIFY(QFile::link(outside, inside));
        break;
    case Pipe:
        QVERIFY(QDir().mkpath(inside));
        QCOMPARE(::mkfifo(QFile::encodeName(inside + "/Options.dat").constData(), 0600), 0);
        break;
    case Bundle:
        QVERIFY(!content.isEmpty() && WriteSkinFile(inside + ".asz", content));
        break;
    case BundleLinksOutside:
        QVERIFY(!content.isEmpty() && WriteSkinFile(outside + ".asz", content));
        QVERIFY(QFile::link(outside + ".asz", inside + ".asz"));
        break;
    }

    const std::unique_ptr<TsSkinManager> manager = MakeManager(asked);

    QCOMPARE(manager->SkinName(), name);
    QVERIFY(manager->Active());
    QCOMPARE(*manager->Sections(), Builtin(name));
}

void TestSkinManager::managersDrawTheirOwnControls() {
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kSteam + "/Options.dat", kDefaultSkin));
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kWmp2008 + "/Options.dat", kSecondSkin));
    QWidget form;
    form.setGeometry(0, 0, 400, 200);
    auto* panel = new TsPanel(&form);
    panel->setGeometry(0, 0, 400, 60);
    auto* numeric = new QLineEdit(panel);
    numeric->setGeometry(10, 10, 100, 30);
    QPalette own = numeric->palette();
    own.setColor(QPalette::Base, QColor("#ffff00"));
    numeric->setPalette(own);
    auto* offset = new QLineEdit(panel);
    offset->setGeometry(150, 10, 100, 30);
    auto* group = new QGroupBox(QStringLiteral("Résolution"), &form);
    group->setGeometry(0, 70, 250, 60);
    auto* calc = new QLineEdit(&form);
    calc->setGeometry(280, 80, 100, 30);
    auto* plain = new QLineEdit(&form);
    plain->setGeometry(280, 150, 100, 30);
    plain->setPalette(own);
    const auto first = MakeManager(kSteam);
    const auto second = MakeManager(kWmp2008, false);

    SetSkinData(panel, {.SkinSection = "PANEL"});
    SetSkinData(group, {.SkinSection = "GROUPBOX", .CaptionSkin = "PROGRESSV", .CustomFont = true});
    second->Skin(offset, "PROGRESSH", {}, true);
    second->Skin(calc, "SCROLLSLIDERH", {}, true);
    TsSkinManager::ApplyToForm(&form);

    QCOMPARE(PixelAt(&form, panel, {350, 50}), QColor("#102030"));
    QCOMPARE(CentreOf(&form, group), QColor("#203040"));
    QCOMPARE(PixelAt(&form, offset, {offset->width() - 4, offset->height() / 2}), QColor("#a02020"));
    QCOMPARE(PixelAt(&form, calc, {calc->width() - 4, calc->height() / 2}), QColor("#a03030"));
    QCOMPARE(PixelAt(&form, &form, {395, 195}), QColor("#607080"));
    for (QLineEdit* unskinned : {numeric, plain}) {
        QVERIFY(unskinned->styleSheet().isEmpty());
        QCOMPARE(PixelAt(&form, unskinned, {unskinned->width() - 4, unskinned->height() / 2}),
                 QColor("#ffff00"));
    }
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(GetSkinData(offset).SkinManager, second.get());
    QCOMPARE(GetSkinData(panel).SkinManager, nullptr);
}

void TestSkinManager::customFontKeepsOwnColour_data() {
    QTest::addColumn<bool>("customFont");
    QTest::addColumn<bool>("useSkinColor");
    QTest::addColumn<QColor>("field");
    QTest::addColumn<QColor>("label");

    const QColor own("#123123");
    QTest::newRow("skin colours") << false << true << QColor("#00ff00") << QColor("#ff0000");
    QTest::newRow("own colours") << true << false << own << own;
}

void TestSkinManager::customFontKeepsOwnColour() {
    QFETCH(bool, customFont);
    QFETCH(bool, useSkinColor);
    QFETCH(QColor, field);
    QFETCH(QColor, label);
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kSteam + "/Options.dat", kDefaultSkin));
    const auto manager = MakeManager(kSteam);
    TsPanel panel;
    auto* caption = new TsLabel(QStringLiteral("Échelle MINI"), &panel);
    auto* edit = new QLineEdit(&panel);
    QPalette own = edit->palette();
    own.setColor(QPalette::Text, QColor("#123123"));
    own.setColor(QPalette::WindowText, QColor("#123123"));
    edit->setPalette(own);
    caption->setPalette(own);
    caption->setUseSkinColor(useSkinColor);

    SetSkinData(&panel, {.SkinSection = "PANEL"});
    manager->Skin(edit, "PROGRESSH", {}, customFont);
    panel.ensurePolished();
    edit->ensurePolished();
    caption->ensurePolished();

    QCOMPARE(edit->palette().color(QPalette::Text), field);
    QCOMPARE(caption->palette().color(QPalette::WindowText), label);
}

void TestSkinManager::switchedOffManagerDrawsNothing() {
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kSteam + "/Options.dat", kDefaultSkin));
    const auto manager = MakeManager(kSteam);
    TsPanel panel;
    panel.resize(100, 40);
    SetSkinData(&panel, {.SkinSection = "PANEL"});

    manager->SetActive(false);
    const QColor unskinned = CentreOf(&panel, &panel);
    manager->SetActive(true);

    QVERIFY(unskinned != QColor("#102030"));
    QCOMPARE(CentreOf(&panel, &panel), QColor("#102030"));
}

void TestSkinManager::defaultManagerIsFirstDefault() {
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kSteam + "/Options.dat", kDefaultSkin));
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kWmp2008 + "/Options.dat", kSecondSkin));
    TsPanel panel;
    panel.resize(100, 40);
    SetSkinData(&panel, {.SkinSection = "PANEL"});
    const auto first = MakeManager(kSteam);
    const auto second = MakeManager(kWmp2008);

    QCOMPARE(TsSkinManager::DefaultManager(), first.get());
    QCOMPARE(CentreOf(&panel, &panel), QColor("#102030"));
    first->SetIsDefault(false);
    QCOMPARE(TsSkinManager::DefaultManager(), second.get());
    QCOMPARE(CentreOf(&panel, &panel), QColor("#a01010"));
    second->SetIsDefault(false);
    QCOMPARE(TsSkinManager::DefaultManager(), nullptr);
    QVERIFY(panel.styleSheet().isEmpty());
}

void TestSkinManager::skinNameRedrawsControls_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : BuiltinSkinNames()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// What a screenshot tool does to show each built-in skin: rename the manager, grab again.
void TestSkinManager::skinNameRedrawsControls() {
    QFETCH(QString, name);
    const auto manager = MakeManager(kSteam);
    TsPanel panel;
    panel.resize(100, 56);
    SetSkinData(&panel, {.SkinSection = "PANEL"});

    manager->SetSkinName(name);

    const QColor top = *Builtin(name).at("PANEL").gradientTop;
    const QColor drawn = PixelAt(&panel, &panel, {50, 1});
    QVERIFY2(std::abs(drawn.red() - top.red()) <= 6 && std::abs(drawn.green() - top.green()) <= 6 &&
                 std::abs(drawn.blue() - top.blue()) <= 6,
             qPrintable(drawn.name() + " " + top.name()));
}

void TestSkinManager::errorBoxAndMenusUseDefaultSkin() {
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kSteam + "/Options.dat", kDefaultSkin));
    QVERIFY(WriteSkinFile(SkinsPath() + "/" + kWmp2008 + "/Options.dat", kSecondSkin));
    const auto second = MakeManager(kWmp2008, false);
    const auto first = MakeManager(kSteam);
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, QStringLiteral("Erreur de conversion."));
    QMenu menu;
    QAction* enabled = menu.addAction(QStringLiteral("Copier"));
    QAction* disabled = menu.addAction(QStringLiteral("Copier"));
    disabled->setEnabled(false);

    for (QWidget* popup : std::initializer_list<QWidget*>{&box, &menu}) {
        QCOMPARE(popup->grab().toImage().pixelColor(3, 3), QColor("#607080"));
    }
    // An entry that cannot be chosen looks different from one that can.
    const QImage drawn = menu.grab().toImage();
    QVERIFY(drawn.copy(menu.actionGeometry(enabled)) != drawn.copy(menu.actionGeometry(disabled)));
    first->SetActive(false);
    QMessageBox unskinned(QMessageBox::Critical, kApplicationTitle, QStringLiteral("Erreur de conversion."));
    const QColor plain = unskinned.grab().toImage().pixelColor(3, 3);
    QVERIFY(plain != QColor("#607080") && plain != QColor("#a04040"));
}

MIRELON_TEST_MAIN(TestSkinManager)
#include "tst_skinmanager.moc"
