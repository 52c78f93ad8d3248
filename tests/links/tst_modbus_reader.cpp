// SPDX-License-Identifier: MIT
// The Modbus reader against a Modbus TCP server on the loopback interface standing for the control
// system, and against peers that answer short, never, or hang up.
#include "InstrumentPeers.h"
#include "modbus/ModbusReader.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

using namespace mirelon;

namespace {

// The ceiling on every signal wait, forty times the 500 ms timeout given to the reader, so the
// reader can report its own timeout long before the test gives up.
constexpr int kWaitMs = 20000;
// The unit and the register below are also spelled out as /1/10 in the origin that
// rawTimesFactorPlusOffset expects; a change here must be made there too.
constexpr int kUnit = 1;
constexpr int kRegister = 10;

// Leaves factor and offset at their defaults; the conversion test sets both afterwards.
ModbusSettings Settings(quint16 port, RegisterEncoding encoding = RegisterEncoding::SignedInt16,
                        int registerAddress = kRegister) {
    ModbusSettings settings;
    settings.name = QStringLiteral("FT-101");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.unitId = kUnit;
    settings.registerAddress = registerAddress;
    settings.encoding = encoding;
    // Short, because the row with the silent peer lasts until this runs out.
    settings.timeoutMs = 500;
    return settings;
}

} // namespace

// Each _data slot feeds the slot of the same name, which runs once per row with a server and a
// reader of its own, so no connection or register carries over from one row to the next.
class ModbusReaderTest : public QObject {
    Q_OBJECT
private slots:
    void rawTimesFactorPlusOffset_data();
    void rawTimesFactorPlusOffset();
    void eachFaultOneMessage_data();
    void eachFaultOneMessage();
};

void ModbusReaderTest::rawTimesFactorPlusOffset_data() {
    QTest::addColumn<RegisterEncoding>("encoding");
    QTest::addColumn<quint16>("first");
    QTest::addColumn<quint16>("second");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("value");

    // 12.5f is 0x41480000.
    QTest::newRow("signed 16 bits") << RegisterEncoding::SignedInt16 << quint16(0xFFF6) << quint16(0) << 0.5
                                    << 1.0 << -4.0;
    // The same word as the row above. Signed, 0xFFF6 is -10, and -10 × 0.5 + 1 = -4; unsigned it
    // is 65526, and 65526 × 0.01 = 655.26.
    QTest::newRow("unsigned 16 bits")
        << RegisterEncoding::UnsignedInt16 << quint16(0xFFF6) << quint16(0) << 0.01 << 0.0 << 655.26;
    // 12.5 × 2 - 1 = 24. The next row holds the same float with its two words swapped.
    QTest::newRow("float, high word first")
        << RegisterEncoding::Float32HighWordFirst << quint16(0x4148) << quint16(0) << 2.0 << -1.0 << 24.0;
    QTest::newRow("float, low word first")
        << RegisterEncoding::Float32LowWordFirst << quint16(0) << quint16(0x4148) << 1.0 << 0.0 << 12.5;
}

void ModbusReaderTest::rawTimesFactorPlusOffset() {
    QFETCH(RegisterEncoding, encoding);
    QFETCH(quint16, first);
    QFETCH(quint16, second);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(double, value);

    QModbusTcpServer server;
    const quint16 port = ClosedLoopbackPort();
    QVERIFY(ServeHoldingRegisters(server, port, kUnit));
    server.setData(QModbusDataUnit::HoldingRegisters, kRegister, first);
    server.setData(QModbusDataUnit::HoldingRegisters, kRegister + 1, second);
    ModbusSettings settings = Settings(port, encoding);
    settings.factor = factor;
    settings.offset = offset;
    ModbusReader reader(settings);
    QSignalSpy captured(&reader, &ModbusReader::captured);
    QSignalSpy failed(&reader, &ModbusReader::failed);

    // Twice: the second read goes over the connection the first one opened.
    for (int read = 1; read <= 2; ++read) {
        reader.capture();
        // Counts both signals, so a failure ends the wait at once instead of running it to the
        // ceiling; the check after the loop then tells which one came.
        QTRY_COMPARE_WITH_TIMEOUT(captured.count() + failed.count(), read, kWaitMs);
    }
    QCOMPARE(failed.count(), 0);
    // Takes the second read, the one made over the connection already open.
    const CapturedReading reading = captured.last().first().value<CapturedReading>();
    QVERIFY(qAbs(reading.value - value) < 1e-9);
    // One capture is one sample here: the list holds the converted value, not the raw register,
    // and the deviation is zero.
    QCOMPARE(reading.samples, QList<double>{reading.value});
    QCOMPARE(reading.standardDeviation, 0.0);
    QCOMPARE(reading.capturedFrom, QStringLiteral("modbus://127.0.0.1:%1/1/10").arg(port));
}

// The message column holds what follows the settings' label, and may stop early: the silence row
// ends just before the length of the delay.
void ModbusReaderTest::eachFaultOneMessage_data() {
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("registerAddress");
    QTest::addColumn<QString>("message");

    QTest::newRow("connection refused") << "none" << kRegister << QStringLiteral(" : connexion refusée.");
    QTest::newRow("exception") << "control system" << 200
                               << QStringLiteral(" : l'automate répond par l'exception Modbus 2 (adresse de "
                                                 "registre refusée).");
    QTest::newRow("short answer") << "short" << kRegister
                                  << QStringLiteral(
                                         " : réponse Modbus incomplète, 1 registre(s) reçu(s) sur 2.");
    QTest::newRow("silence") << "silent" << kRegister
                             << QStringLiteral(" : pas de réponse dans le délai de ");
    QTest::newRow("hang-up") << "hang-up" << kRegister << QStringLiteral(" : liaison perdue.");
    // A float takes two registers, so one starting at 65535 would need a register 65536, beyond
    // the 16-bit address range.
    QTest::newRow("past the last register")
        << "control system" << 65535 << QStringLiteral(" : la valeur dépasse le dernier registre (65535).");
}

void ModbusReaderTest::eachFaultOneMessage() {
    QFETCH(QString, peer);
    QFETCH(int, registerAddress);
    QFETCH(QString, message);

    // Nothing is started on this port in the "none" row, which is how the connection comes to be
    // refused.
    quint16 port = ClosedLoopbackPort();
    std::optional<QModbusTcpServer> controlSystem;
    std::optional<ShortAnsweringServer> shortServer;
    QTcpServer rawPeer;
    if (peer == "control system") {
        QVERIFY(ServeHoldingRegisters(controlSystem.emplace(), port, kUnit));
    } else if (peer == "short") {
        QVERIFY(ServeHoldingRegisters(shortServer.emplace(), port, kUnit));
    } else if (peer != "none") {
        // No port is given, so the system picks a free one and the port chosen above is replaced.
        QVERIFY(rawPeer.listen(QHostAddress::LocalHost));
        port = rawPeer.serverPort();
        const bool hangUp = peer == "hang-up";
        connect(&rawPeer, &QTcpServer::newConnection, this, [&rawPeer, hangUp] {
            QTcpSocket* socket = rawPeer.nextPendingConnection();
            // Waits for the request before hanging up, so that the link is lost while an answer is
            // due and not during the connection. The silent peer reads the request too, and leaves
            // it unanswered.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, hangUp] {
                socket->readAll();
                if (hangUp) {
                    socket->disconnectFromHost();
                }
            });
        });
    }
    // The float encoding makes the reader ask for two registers, which both the short answer and
    // the last-register rows depend on.
    const ModbusSettings settings = Settings(port, RegisterEncoding::Float32HighWordFirst, registerAddress);
    ModbusReader reader(settings);
    QSignalSpy captured(&reader, &ModbusReader::captured);
    QSignalSpy failed(&reader, &ModbusReader::failed);

    reader.capture();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    const QString text = failed.first().first().toString();
    QVERIFY2(text.startsWith(settings.label() + message), qPrintable(text));
    QCOMPARE(captured.count(), 0);
    // A fault must also end the request, not just report it, or the reader would stay busy.
    QVERIFY(!reader.busy());
}

QTEST_GUILESS_MAIN(ModbusReaderTest)
#include "tst_modbus_reader.moc"
