// SPDX-License-Identifier: MIT
// The SCPI instrument the link tests talk to: a calibrator wired to a transmitter whose output reads
// the applied value plus a known error, with a fault to inject on demand. Its transports (TCP, a
// pseudo-terminal) only carry its lines.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <optional>

class SimulatedTransmitter : public QObject {
    Q_OBJECT
public:
    static constexpr double kError = 0.05;
    static constexpr const char* kIdentity = "Bancal,CX-2,SN4471,2.13";

    enum class Fault {
        None,
        // The measure command is never answered.
        Silence,
        // The measure command is answered with bytes that are no number.
        Garbage,
        // The measure command is answered after `answerDelayMs`.
        SlowAnswer,
        // The error queue holds an error.
        ErrorQueue,
        // The connection ends after `measuresBeforeDisconnect` measure answers.
        Disconnect,
    };

    Fault fault = Fault::None;
    int answerDelayMs = 0;
    int measuresBeforeDisconnect = 0;
    // Half the spread of the readings, which alternate below and above the output.
    double halfSpread = 0;

    double applied() const { return applied_; }
    const QList<QByteArray>& lines() const { return lines_; }

    // A new connection: answers still owed to the old one are never given.
    void restart() { ++generation_; }
    // Takes one line without its end; answers through answer(), or ends the link through hangUp().
    void receive(const QByteArray& line);

signals:
    void answer(const QByteArray& text);
    void hangUp();

private:
    void answerMeasure();

    double applied_ = 0;
    int measures_ = 0;
    int generation_ = 0;
    QList<QByteArray> lines_;
};
