// SPDX-License-Identifier: MIT
#include "modbus/ModbusReader.h"

#include "capture/LinkFaults.h"

#include <QModbusDataUnit>
#include <QVariant>

#include <utility>
#include <vector>

namespace mirelon {

namespace {

constexpr int kLastRegister = 65535;

} // namespace

ModbusReader::ModbusReader(ModbusSettings settings, QObject* parent)
    : ReadingSource(parent), settings_(std::move(settings)) {
    client_.setConnectionParameter(QModbusDevice::NetworkAddressParameter, settings_.host);
    client_.setConnectionParameter(QModbusDevice::NetworkPortParameter, settings_.port);
    client_.setTimeout(settings_.timeoutMs);
    // A read repeated behind the user's back would hide a link that drops answers.
    client_.setNumberOfRetries(0);
    connectTimeout_.setSingleShot(true);
    connect(&connectTimeout_, &QTimer::timeout, this,
            [this] { fail(LinkFaults::NoAnswer(settings_.label(), settings_.timeoutMs)); });
    connect(&client_, &QModbusDevice::stateChanged, this, [this](QModbusDevice::State state) {
        if (state == QModbusDevice::ConnectedState && busy_ && !reading_) {
            connectTimeout_.stop();
            read();
        } else if (state == QModbusDevice::UnconnectedState && busy_) {
            fail(reading_ ? LinkFaults::Lost(settings_.label()) : LinkFaults::Refused(settings_.label()));
        }
    });
}

void ModbusReader::capture() {
    if (busy_) {
        emit failed(LinkFaults::Busy(settings_.label()));
        return;
    }
    busy_ = true;
    if (settings_.registerAddress + RegisterCount(settings_.encoding) - 1 > kLastRegister) {
        fail(LinkFaults::RegistersOutOfRange(settings_.label()));
        return;
    }
    if (client_.state() == QModbusDevice::ConnectedState) {
        read();
        return;
    }
    if (client_.state() == QModbusDevice::UnconnectedState) {
        connectTimeout_.start(settings_.timeoutMs);
        if (!client_.connectDevice()) {
            fail(LinkFaults::Refused(settings_.label()));
        }
    }
}

void ModbusReader::read() {
    reading_ = true;
    const QModbusDataUnit request(QModbusDataUnit::HoldingRegisters, settings_.registerAddress,
                                  static_cast<quint16>(RegisterCount(settings_.encoding)));
    QModbusReply* reply = client_.sendReadRequest(request, settings_.unitId);
    if (!reply) {
        fail(LinkFaults::Lost(settings_.label()));
        return;
    }
    pending_ = reply;
    if (reply->isFinished()) {
        take(reply);
        return;
    }
    connect(reply, &QModbusReply::finished, this, [this, reply] { take(reply); });
}

void ModbusReader::take(QModbusReply* reply) {
    reply->deleteLater();
    // A reply to a request already given up on answers nothing.
    if (!busy_ || reply != std::exchange(pending_, nullptr)) {
        return;
    }
    switch (reply->error()) {
    case QModbusDevice::NoError:
        break;
    case QModbusDevice::ProtocolError: {
        // The exception code is the answer's one data byte. QModbusPdu::exceptionCode() is not used:
        // its check of the function code loads an enumeration out of its range.
        const QByteArray data = reply->rawResult().data();
        fail(LinkFaults::ModbusException(settings_.label(),
                                         data.isEmpty() ? 0 : static_cast<quint8>(data.at(0))));
        return;
    }
    case QModbusDevice::TimeoutError:
        fail(LinkFaults::NoAnswer(settings_.label(), settings_.timeoutMs));
        return;
    case QModbusDevice::ReplyAbortedError:
    case QModbusDevice::ConnectionError:
        fail(LinkFaults::Lost(settings_.label()));
        return;
    default:
        fail(LinkFaults::ModbusFault(settings_.label(), reply->errorString()));
        return;
    }
    const QModbusDataUnit unit = reply->result();
    const int asked = RegisterCount(settings_.encoding);
    if (static_cast<int>(unit.valueCount()) < asked) {
        fail(LinkFaults::ShortModbusAnswer(settings_.label(), static_cast<int>(unit.valueCount()), asked));
        return;
    }
    std::vector<std::uint16_t> words;
    for (int i = 0; i < asked; ++i) {
        words.push_back(unit.value(i));
    }
    const double value = ScaledRegisterValue(settings_.encoding, words, settings_.factor, settings_.offset);
    busy_ = false;
    reading_ = false;
    emit captured({value, {value}, 0, settings_.identity(), QDateTime::currentDateTimeUtc()});
}

void ModbusReader::fail(const QString& message) {
    connectTimeout_.stop();
    busy_ = false;
    reading_ = false;
    pending_ = nullptr;
    // The next capture starts on a fresh connection rather than one that may hold a late answer.
    if (client_.state() != QModbusDevice::UnconnectedState) {
        client_.disconnectDevice();
    }
    emit failed(message);
}

} // namespace mirelon
