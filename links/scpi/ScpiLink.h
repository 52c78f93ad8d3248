// SPDX-License-Identifier: MIT
// A reference standard over SCPI, one line a command ended by "\n", on TCP or a serial line at 8N1.
// Everything is driven by the event loop: a request returns at once and ends in one signal. The
// link connects when first asked, keeps the *IDN? answer, and drops the connection on any fault, so
// that a late answer to an abandoned question can never be taken for the next one's.
#pragma once

#include "capture/ReadingSource.h"
#include "scpi/ScpiSettings.h"

#include <QByteArray>
#include <QPointer>
#include <QTimer>

#include <functional>

class QIODevice;

namespace mirelon {

class ScpiLink : public ReadingSource {
    Q_OBJECT
public:
    explicit ScpiLink(ScpiSettings settings, QObject* parent = nullptr);

    // The measure command, readingsPerPoint times, then the error queue. A command that is empty or
    // holds a character other than printable ASCII is refused and never sent.
    void capture() override;
    bool busy() const override { return busy_; }

    bool hasSourceCommand() const { return !settings_.sourceCommand.isEmpty(); }
    // The source command with the value, the error queue, then the settling time; sourceApplied()
    // or failed().
    void applySource(double value);

    // The *IDN? answer of the connection, empty before the first.
    QString identity() const { return identity_; }
    const ScpiSettings& settings() const { return settings_; }

signals:
    void sourceApplied();

private:
    using Step = std::function<void()>;
    using AnswerStep = std::function<void(const QByteArray& answer)>;

    void begin(const QString& commandToSend, Step work);
    void openTcp(Step work);
    void openSerial(Step work);
    void identify(Step work);
    void ask(const QByteArray& command, AnswerStep next);
    void command(const QByteArray& command, Step next);
    void takeReading();
    void readLines();
    void fail(const QString& message);
    void drop();

    ScpiSettings settings_;
    QPointer<QIODevice> device_;
    bool connected_ = false;
    bool busy_ = false;
    QString identity_;
    QByteArray received_;
    AnswerStep pendingAnswer_;
    QList<double> samples_;
    QTimer timeout_;
    QTimer settle_;
};

} // namespace mirelon
