// SPDX-License-Identifier: MIT
// The simulated transmitter on the loopback interface, and on the master side of a pseudo-terminal
// whose slave the link opens as a serial line.
#pragma once

#include "SimulatedTransmitter.h"

#include <QModbusTcpServer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class TcpInstrument : public QObject {
    Q_OBJECT
public:
    TcpInstrument();
    quint16 port() const { return server_.serverPort(); }
    SimulatedTransmitter transmitter;

private:
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray received_;
};

class PtyInstrument : public QObject {
    Q_OBJECT
public:
    PtyInstrument();
    ~PtyInstrument() override;
    // The slave's path, empty when no pseudo-terminal could be had.
    QString device() const { return device_; }
    SimulatedTransmitter transmitter;

private:
    void hangUp();

    int master_ = -1;
    QString device_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray received_;
};

// A control system that answers every read of holding registers with the first register only.
class ShortAnsweringServer : public QModbusTcpServer {
protected:
    QModbusResponse processRequest(const QModbusPdu& request) override;
};

// A port on 127.0.0.1 that nothing listens on at the time of the call.
quint16 ClosedLoopbackPort();

// The control system: holding registers 0 to 99 of `unit` served on 127.0.0.1:`port`; whether it
// listens.
bool ServeHoldingRegisters(QModbusTcpServer& server, quint16 port, int unit);
