// SPDX-License-Identifier: MIT
#include "scpi/ScpiLink.h"

#include "capture/LinkFaults.h"
#include "instrumentlinks/InstrumentAnswers.h"
#include "instrumentlinks/LinkFields.h"
#include "instrumentlinks/SampleStatistics.h"

#include <QSerialPort>
#include <QTcpSocket>

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirelon {

namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

ScpiLink::ScpiLink(ScpiSettings settings, QObject* parent)
    : ReadingSource(parent), settings_(std::move(settings)) {
    timeout_.setSingleShot(true);
    settle_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this,
            [this] { fail(LinkFaults::NoAnswer(settings_.label(), settings_.timeoutMs)); });
    connect(&settle_, &QTimer::timeout, this, [this] {
        busy_ = false;
        emit sourceApplied();
    });
}

void ScpiLink::capture() {
    begin(settings_.measureCommand, [this] {
        samples_.clear();
        takeReading();
    });
}

void ScpiLink::applySource(double value) {
    const QByteArray text =
        QByteArray::fromStdString(SourceCommandText(settings_.sourceCommand.toStdString(), value));
    begin(settings_.sourceCommand, [this, text] {
        command(text, [this] {
            // Below zero, or not a number, is no wait; an hour bounds a typing slip in the seconds.
            const double seconds = std::min(std::max(settings_.settleSeconds, 0.0), 3600.0);
            settle_.start(static_cast<int>(std::lround(seconds * 1000)));
        });
    });
}

void ScpiLink::begin(const QString& commandToSend, Step work) {
    if (busy_) {
        emit failed(LinkFaults::Busy(settings_.label()));
        return;
    }
    // A line end inside a command would send the instrument a second command nobody typed.
    if (!IsPrintableCommand(commandToSend.toStdString())) {
        emit failed(LinkFaults::UnprintableCommand(settings_.label()));
        return;
    }
    busy_ = true;
    if (connected_) {
        work();
    } else if (settings_.transport == ScpiSettings::Transport::Tcp) {
        openTcp(std::move(work));
    } else {
        openSerial(std::move(work));
    }
}

void ScpiLink::openTcp(Step work) {
    auto* socket = new QTcpSocket(this);
    device_ = socket;
    connect(socket, &QTcpSocket::connected, this, [this, work] {
        connected_ = true;
        identify(work);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError) {
            fail(LinkFaults::Refused(settings_.label()));
        } else if (!connected_) {
            fail(LinkFaults::Unreachable(settings_.label()));
        } else {
            fail(LinkFaults::Lost(settings_.label()));
        }
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] { fail(LinkFaults::Lost(settings_.label())); });
    connect(socket, &QTcpSocket::readyRead, this, &ScpiLink::readLines);
    timeout_.start(settings_.timeoutMs);
    socket->connectToHost(settings_.host, settings_.port);
}

void ScpiLink::openSerial(Step work) {
    auto* port = new QSerialPort(settings_.device, this);
    device_ = port;
    port->setBaudRate(settings_.baudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        fail(LinkFaults::DeviceNotOpened(settings_.label()));
        return;
    }
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
            fail(LinkFaults::Lost(settings_.label()));
        }
    });
    connect(port, &QSerialPort::readyRead, this, &ScpiLink::readLines);
    connected_ = true;
    identify(std::move(work));
}

void ScpiLink::identify(Step work) {
    ask("*IDN?", [this, work](const QByteArray& answer) {
        identity_ = QString::fromLatin1(answer.trimmed());
        work();
    });
}

void ScpiLink::ask(const QByteArray& text, AnswerStep next) {
    pendingAnswer_ = std::move(next);
    timeout_.start(settings_.timeoutMs);
    device_->write(text + '\n');
}

void ScpiLink::command(const QByteArray& text, Step next) {
    device_->write(text + '\n');
    ask("SYST:ERR?", [this, next](const QByteArray& answer) {
        if (!IsNoErrorAnswer(View(answer))) {
            fail(LinkFaults::InstrumentError(settings_.label(), answer));
            return;
        }
        next();
    });
}

void ScpiLink::takeReading() {
    ask(settings_.measureCommand.toLatin1(), [this](const QByteArray& answer) {
        const std::optional<double> value = MeasuredValue(View(answer));
        if (!value) {
            fail(LinkFaults::NotANumber(settings_.label(), answer));
            return;
        }
        samples_.append(*value);
        if (samples_.size() < std::max(settings_.readingsPerPoint, 1)) {
            takeReading();
            return;
        }
        ask("SYST:ERR?", [this](const QByteArray& errors) {
            if (!IsNoErrorAnswer(View(errors))) {
                fail(LinkFaults::InstrumentError(settings_.label(), errors));
                return;
            }
            const SampleStatistics statistics = Statistics(samples_);
            busy_ = false;
            emit captured({statistics.mean, samples_, statistics.standardDeviation, identity_,
                           QDateTime::currentDateTimeUtc()});
        });
    });
}

void ScpiLink::readLines() {
    received_.append(device_->readAll());
    for (qsizetype end = received_.indexOf('\n'); end >= 0 && device_; end = received_.indexOf('\n')) {
        QByteArray line = received_.left(end);
        received_.remove(0, end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // A line nobody asked for is an instrument talking out of turn; it answers nothing.
        if (!pendingAnswer_) {
            continue;
        }
        timeout_.stop();
        std::exchange(pendingAnswer_, nullptr)(line);
    }
}

void ScpiLink::fail(const QString& message) {
    drop();
    // A connection that ends between requests is only reopened by the next one.
    if (std::exchange(busy_, false)) {
        emit failed(message);
    }
}

void ScpiLink::drop() {
    timeout_.stop();
    settle_.stop();
    pendingAnswer_ = nullptr;
    received_.clear();
    connected_ = false;
    if (device_) {
        QIODevice* device = device_;
        device_ = nullptr;
        device->disconnect(this);
        device->close();
        device->deleteLater();
    }
}

} // namespace mirelon
