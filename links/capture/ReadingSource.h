// SPDX-License-Identifier: MIT
// What a sheet asks a reading of: one capture a request, answered by exactly one of captured() or
// failed(), later, from the event loop; the link connects first when it must.
#pragma once

#include "capture/CapturedReading.h"

#include <QObject>

namespace mirelon {

class ReadingSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Refused with failed() while a request is under way.
    virtual void capture() = 0;
    // Whether a request is under way.
    virtual bool busy() const = 0;

signals:
    void captured(const mirelon::CapturedReading& reading);
    // One French sentence that names the source.
    void failed(const QString& message);
};

} // namespace mirelon
