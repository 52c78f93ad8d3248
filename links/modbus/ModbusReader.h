// SPDX-License-Identifier: MIT
// The value a control system shows for a loop, read from its holding registers over Modbus TCP,
// driven by the event loop. The client connects when first asked and stays connected.
#pragma once

#include "capture/ReadingSource.h"
#include "modbus/ModbusSettings.h"

#include <QModbusTcpClient>
#include <QTimer>

namespace mirelon {

class ModbusReader : public ReadingSource {
    Q_OBJECT
public:
    explicit ModbusReader(ModbusSettings settings, QObject* parent = nullptr);

    // One read of RegisterCount(encoding) registers.
    void capture() override;
    bool busy() const override { return busy_; }

    const ModbusSettings& settings() const { return settings_; }

private:
    void read();
    void take(QModbusReply* reply);
    void fail(const QString& message);

    ModbusSettings settings_;
    QModbusTcpClient client_;
    QTimer connectTimeout_;
    bool busy_ = false;
    bool reading_ = false;
    QModbusReply* pending_ = nullptr;
};

} // namespace mirelon
