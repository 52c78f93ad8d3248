// SPDX-License-Identifier: MIT
#include "InstrumentPeers.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Hands every whole line of `received` to the transmitter.
void TakeLines(QByteArray& received, SimulatedTransmitter& transmitter) {
    // The search starts afresh after each removal, and an unfinished tail stays for the next read:
    // "*IDN?\nSYS" hands on "*IDN?" and keeps "SYS".
    for (qsizetype end = received.indexOf('\n'); end >= 0; end = received.indexOf('\n')) {
        const QByteArray line = received.left(end);
        // The extra one drops the line end as well; left in place, it would be found again at
        // index 0 and the loop would never finish.
        received.remove(0, end + 1);
        transmitter.receive(line);
    }
}

} // namespace

TcpInstrument::TcpInstrument() {
    // No port is given, so the system picks a free one, which port() then reports.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // One link at a time, as on a bench instrument: a new connection replaces the old one.
            if (client_) {
                client_->abort();
                // Deletion waits for the event loop, since the old socket may still have signals
                // being handled.
                client_->deleteLater();
            }
            client_ = socket;
            // Half a line from the old connection must not become the start of the new one's first
            // line, and restart() makes delayed answers to the old connection lapse.
            received_.clear();
            transmitter.restart();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                received_.append(socket->readAll());
                TakeLines(received_, transmitter);
            });
        }
    });
    connect(&transmitter, &SimulatedTransmitter::answer, this, [this](const QByteArray& text) {
        if (client_) {
            client_->write(text);
        }
    });
    connect(&transmitter, &SimulatedTransmitter::hangUp, this, [this] {
        if (client_) {
            // Unlike abort(), this sends data already written before it closes, so earlier answers
            // still arrive.
            client_->disconnectFromHost();
        }
    });
}

PtyInstrument::PtyInstrument() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave can be opened only once it is granted and unlocked. On failure device_ stays
    // empty, and the destructor closes whatever was opened.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        return;
    }
    device_ = QString::fromLocal8Bit(ptsname(master_));
    // Lines pass as they are: no echo, no translation of the line end.
    termios raw{};
    tcgetattr(master_, &raw);
    cfmakeraw(&raw);
    tcsetattr(master_, TCSANOW, &raw);
    // Non-blocking mode keeps a read or write on the master from stalling the event loop that also
    // serves the link under test.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[512];
        const ssize_t count = read(master_, buffer, sizeof buffer);
        if (count > 0) {
            received_.append(buffer, count);
            TakeLines(received_, transmitter);
        }
    });
    connect(&transmitter, &SimulatedTransmitter::answer, this, [this](const QByteArray& text) {
        // A write that fails or takes only part of the text ends the line, so the peer never goes
        // on after a truncated answer.
        if (master_ >= 0 && write(master_, text.constData(), text.size()) != text.size()) {
            hangUp();
        }
    });
    connect(&transmitter, &SimulatedTransmitter::hangUp, this, &PtyInstrument::hangUp);
}

PtyInstrument::~PtyInstrument() {
    hangUp();
}

// Runs on the transmitter's hang-up, on a failed write and on destruction. The notifier goes first
// so that it never watches a closed descriptor, and resetting master_ to -1 makes a second call
// harmless.
void PtyInstrument::hangUp() {
    notifier_.reset();
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
}

QModbusResponse ShortAnsweringServer::processRequest(const QModbusPdu& request) {
    if (request.functionCode() != QModbusPdu::ReadHoldingRegisters) {
        return QModbusTcpServer::processRequest(request);
    }
    // The byte count of 2 matches the one register sent, so the reply is well formed in itself and
    // disagrees only with a request for more registers.
    return QModbusResponse(QModbusPdu::ReadHoldingRegisters, quint8(2), quint16(0x4148));
}

quint16 ClosedLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The port is read while the probe still listens; the probe's destruction on return then frees
    // it.
    return probe.serverPort();
}

bool ServeHoldingRegisters(QModbusTcpServer& server, quint16 port, int unit) {
    server.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    server.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
    server.setServerAddress(unit);
    QModbusDataUnitMap map;
    // The map has to exist before a test stores a value with setData(), which fails for addresses
    // outside it.
    map.insert(QModbusDataUnit::HoldingRegisters, {QModbusDataUnit::HoldingRegisters, 0, 100});
    server.setMap(map);
    return server.connectDevice();
}
