// SPDX-License-Identifier: MIT
// The skin file formats: "Options.dat" parsing, ".asz" bundles, and the five built-in skins.
#include "QtTestMain.h"
#include "SkinTestFiles.h"
#include "skinfiles/AszBundle.h"
#include "skinfiles/BoundedInflate.h"
#include "skinfiles/SkinOptions.h"
#include "skins/BuiltinSkins.h"

#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>

using namespace mirelon;

namespace {

// A zlib stream of `size` zero bytes, deflated a piece at a time so that they never exist at once.
QByteArray DeflatedZeros(qsizetype size) {
    const QByteArray piece(1 << 20, '\0');
    QByteArray stream(qsizetype(compressBound(uLong(size))), Qt::Uninitialized);
    z_stream deflater{};
    deflateInit(&deflater, Z_BEST_COMPRESSION);
    deflater.next_out = reinterpret_cast<Bytef*>(stream.data());
    deflater.avail_out = uInt(stream.size());
    // The output has room for the whole stream, so each call takes all of its piece.
    for (qsizetype left = size; left > 0;) {
        const qsizetype now = std::min(left, piece.size());
        deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        deflater.avail_in = uInt(now);
        left -= now;
        deflate(&deflater, left > 0 ? Z_NO_FLUSH : Z_FINISH);
    }
    stream.truncate(qsizetype(deflater.total_out));
    deflateEnd(&deflater);
    return stream;
}

// A version 1 bundle whose one root entry "Options.dat" holds `stream` as zlib data claiming `claimed`
// plain bytes: header, node tree (the root, then the entry), data, names.
QByteArray BundleWithZlibOptions(quint32 claimed, const QByteArray& stream) {
    const auto u16 = [](quint16 value) { return QByteArray(1, char(value >> 8)) + char(value & 0xFF); };
    const auto u32 = [&](quint32 value) { return u16(quint16(value >> 16)) + u16(quint16(value)); };
    const QString name = QStringLiteral("Options.dat");
    constexpr quint32 kTree = 20;
    constexpr quint32 kData = kTree + 2 * 14;
    const quint32 names = kData + 8 + quint32(stream.size());
    QByteArray bundle = "qres" + u32(1) + u32(kTree) + u32(kData) + u32(names);
    bundle += u32(0) + u16(0x02) + u32(1) + u32(1);                    // root directory, one child
    bundle += u32(0) + u16(0x01) + u16(0) + u16(0) + u32(0);           // the zlib entry, data at 0
    bundle += u32(quint32(stream.size()) + 4) + u32(claimed) + stream; // qCompress layout
    bundle += u16(quint16(name.size())) + u32(0) /* hash, not read */;
    for (const QChar c : name) {
        bundle += u16(c.unicode());
    }
    return bundle;
}

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestSkinFiles : public QObject {
    Q_OBJECT

private slots:
    void parsesWellFormedText_data();
    void parsesWellFormedText();
    void refusesMalformedText_data();
    void refusesMalformedText();
    void clampsNumbers();
    void readsBundles_data();
    void readsBundles();
    void refusesTruncatedBundles();
    void survivesCorruptedBundles();
    void stopsInflatingAtTheClaimedSize();
    void builtinSkinsAreCompleteAndLegible_data();
    void builtinSkinsAreCompleteAndLegible();
    void builtinSkinsDiffer();
};

void TestSkinFiles::parsesWellFormedText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("minimal") << QByteArray("[PANEL]\ncolor=#102030") << "PANEL" << QColor("#102030");
    QTest::newRow("comments, blanks, CRLF, spaces")
        << QByteArray("# a skin\r\n; another comment\r\n\r\n  [ FORM ]  \r\n  Color = #A0B0C0  \r\n")
        << "FORM" << QColor("#a0b0c0");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[GROUPBOX]\ncolor=#010203\n") << "GROUPBOX"
                                     << QColor("#010203");
    QTest::newRow("UTF-8 comment") << QByteArray("# Échelle\n[PROGRESSH]\ncolor=#ffffff\n") << "PROGRESSH"
                                   << QColor("#ffffff");
    QTest::newRow("section without keys")
        << QByteArray("[FORMTITLE]\n[PANEL_LOW]\ncolor=#000001\n") << "PANEL_LOW" << QColor("#000001");
}

void TestSkinFiles::parsesWellFormedText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QColor, colour);

    const std::optional<SkinSections> skin = ParseSkinOptions(text);

    QVERIFY(skin);
    QVERIFY(skin->contains(section));
    QCOMPARE(skin->at(section).color, colour);
}

void TestSkinFiles::refusesMalformedText_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("comments only") << QByteArray("# nothing\n");
    QTest::newRow("truncated header") << QByteArray("[PAN");
    QTest::newRow("truncated value") << QByteArray("[PANEL]\ncolor=#1020");
    QTest::newRow("unknown section") << QByteArray("[BUTTON]\ncolor=#102030\n");
    QTest::newRow("unknown key") << QByteArray("[PANEL]\nimage=panel.png\n");
    QTest::newRow("key before section") << QByteArray("color=#102030\n[PANEL]\n");
    QTest::newRow("line without equals") << QByteArray("[PANEL]\ncolor #102030\n");
    QTest::newRow("repeated section") << QByteArray("[PANEL]\n[PANEL]\n");
    QTest::newRow("repeated key") << QByteArray("[PANEL]\ncolor=#102030\nCOLOR=#102030\n");
    QTest::newRow("colour name") << QByteArray("[PANEL]\ncolor=red\n");
    QTest::newRow("colour with alpha") << QByteArray("[PANEL]\ncolor=#ff102030\n");
    QTest::newRow("negative number") << QByteArray("[PANEL]\nradius=-3\n");
    QTest::newRow("number with unit") << QByteArray("[PANEL]\nborderwidth=2px\n");
    QTest::newRow("huge number") << QByteArray("[PANEL]\nradius=99999999999999999999\n");
    QTest::newRow("style sheet injection")
        << QByteArray("[PANEL]\ncolor=#102030; } QWidget { background: red\n");
    QTest::newRow("NUL byte") << QByteArray("[PANEL]\ncolor=#102030\n\0", 23);
    QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16);
    QTest::newRow("invalid UTF-8") << QByteArray("[PANEL]\n# \xC3\x28\ncolor=#102030\n");
    QTest::newRow("line too long") << "[PANEL]\n# " + QByteArray(300, 'x') + "\ncolor=#102030\n";
    QTest::newRow("file too large") << "[PANEL]\ncolor=#102030\n" +
                                           QByteArray("#\n").repeated(kMaxSkinFileSize / 2);
}

void TestSkinFiles::refusesMalformedText() {
    QFETCH(QByteArray, text);

    QVERIFY(!ParseSkinOptions(text));
}

void TestSkinFiles::clampsNumbers() {
    const std::optional<SkinSections> skin = ParseSkinOptions("[PANEL]\nborderwidth=999999\nradius=000500\n");

    QVERIFY(skin);
    QCOMPARE(skin->at("PANEL").borderWidth, 4);
    QCOMPARE(skin->at("PANEL").radius, 12);
}

void TestSkinFiles::readsBundles_data() {
    QTest::addColumn<QByteArray>("bundle");
    QTest::addColumn<bool>("readable");

    const QByteArray options = CompressibleSkin();
    QTest::newRow("stored plain") << PackSkin(options) << true;
    QTest::newRow("zlib") << PackSkin(options, {"--compress-algo", "zlib", "--threshold", "1"}) << true;
    QTest::newRow("zstd is refused") << PackSkin(options, {"--compress-algo", "zstd", "--threshold", "1"})
                                     << false;
    QTest::newRow("not at the root") << PackSkin(options, {"--no-compress"}, "skin/Options.dat") << false;
    QTest::newRow("other name") << PackSkin(options, {"--no-compress"}, "Options.txt") << false;
    QTest::newRow("plain text") << options << false;
}

void TestSkinFiles::readsBundles() {
    QFETCH(QByteArray, bundle);
    QFETCH(bool, readable);
    QVERIFY(!bundle.isEmpty());

    const std::optional<QByteArray> options = OptionsFromBundle(bundle);

    QCOMPARE(options.has_value(), readable);
    if (readable) {
        QCOMPARE(*options, CompressibleSkin());
    }
}

void TestSkinFiles::refusesTruncatedBundles() {
    for (const QStringList& compression :
         {QStringList{"--no-compress"}, QStringList{"--compress-algo", "zlib", "--threshold", "1"}}) {
        const QByteArray bundle = PackSkin(CompressibleSkin(), compression);
        QVERIFY(OptionsFromBundle(bundle));
        for (qsizetype length = 0; length < bundle.size(); ++length) {
            QVERIFY2(!OptionsFromBundle(bundle.left(length)), qPrintable(QString::number(length)));
        }
    }
}

// Every byte set to hostile values, then random multi-byte damage: the reader must stay inside
// the buffer and return either nothing or at most a skin file's worth of bytes.
void TestSkinFiles::survivesCorruptedBundles() {
    const QByteArray bundle = PackSkin(CompressibleSkin(), {"--compress-algo", "zlib", "--threshold", "1"});
    QVERIFY(!bundle.isEmpty());
    const auto check = [](const QByteArray& damaged) {
        const std::optional<QByteArray> options = OptionsFromBundle(damaged);
        return !options || options->size() <= kMaxSkinFileSize;
    };
    for (qsizetype at = 0; at < bundle.size(); ++at) {
        for (const char value : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            QByteArray damaged = bundle;
            damaged[at] = value;
            QVERIFY2(check(damaged), qPrintable(QStringLiteral("byte %1").arg(at)));
        }
    }
    QRandomGenerator random(20240611);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = bundle;
        for (int hit = 0; hit < 4; ++hit) {
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        }
        QVERIFY2(check(damaged), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

// 64 MiB of zeros deflate to less than a skin file's 64 KiB: a stream that claims 64 KiB and holds
// 64 MiB fits in a bundle. Inflating stops one byte beyond the claim.
void TestSkinFiles::stopsInflatingAtTheClaimedSize() {
    const QByteArray exact = DeflatedZeros(kMaxSkinFileSize);
    QCOMPARE(OptionsFromBundle(BundleWithZlibOptions(kMaxSkinFileSize, exact)),
             QByteArray(kMaxSkinFileSize, '\0'));

    const QByteArray bomb = DeflatedZeros(qsizetype(64) << 20);
    const QByteArray bundle = BundleWithZlibOptions(kMaxSkinFileSize, bomb);
    QVERIFY(bundle.size() <= kMaxSkinFileSize);
    QCOMPARE(OptionsFromBundle(bundle), std::nullopt);

    const Inflated inflated = InflateAtMost(bomb, kMaxSkinFileSize);
    QVERIFY(!inflated.complete);
    QCOMPARE(inflated.bytes.size(), kMaxSkinFileSize);
    QVERIFY(InflateAtMost(exact, kMaxSkinFileSize).complete);
    QVERIFY(!InflateAtMost(exact, kMaxSkinFileSize - 1).complete);
}

void TestSkinFiles::builtinSkinsAreCompleteAndLegible_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : BuiltinSkinNames()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The form writes in fixed colours on skinned surfaces: black and white labels on the panels,
// black in the offset field, white in the calculator fields and the resolution group. Each
// built-in skin keeps them readable (3:1, the bold large text contrast) at both gradient ends.
void TestSkinFiles::builtinSkinsAreCompleteAndLegible() {
    QFETCH(QString, name);
    const std::optional<QByteArray> text = BuiltinSkinText(name);
    QVERIFY(text);

    const std::optional<SkinSections> skin = ParseSkinOptions(*text);

    QVERIFY(skin);
    for (const QString& section : KnownSkinSections()) {
        QVERIFY2(skin->contains(section), qPrintable(section));
    }
    const struct {
        const char* section;
        QList<QColor> texts;
    } surfaces[] = {{"PANEL", {Qt::black, Qt::white}}, {"PANEL_LOW", {Qt::black, Qt::white}},
                    {"GROUPBOX", {Qt::white}},         {"PROGRESSV", {Qt::white}},
                    {"PROGRESSH", {Qt::black}},        {"SCROLLSLIDERH", {Qt::white}}};
    for (const auto& surface : surfaces) {
        const SectionStyle& style = skin->at(surface.section);
        for (const auto& fill : {style.gradientTop, style.gradientBottom}) {
            QVERIFY2(fill, surface.section);
            for (const QColor& textColour : surface.texts) {
                QVERIFY2(
                    Contrast(*fill, textColour) >= 3.0,
                    qPrintable(
                        QStringLiteral("%1 %2 on %3").arg(surface.section, textColour.name(), fill->name())));
            }
        }
    }
}

void TestSkinFiles::builtinSkinsDiffer() {
    QSet<QString> panels;
    for (const QString& name : BuiltinSkinNames()) {
        panels.insert(ParseSkinOptions(*BuiltinSkinText(name))->at("PANEL").gradientTop->name());
    }
    QCOMPARE(BuiltinSkinNames(), QStringList({"WMP11 (internal)", "WMP 2008 (internal)", "WLM (internal)",
                                              "Steam (internal)", "Cold (internal)"}));
    QCOMPARE(panels.size(), 5);
    QVERIFY(!BuiltinSkinText("Steam"));
}

MIRELON_TEST_MAIN(TestSkinFiles)
#include "tst_skinfiles.moc"
