// SPDX-License-Identifier: MIT
#include "SimulatedTransmitter.h"

#include <QTimer>

// Plays the instrument one line at a time: lines come in through receive(), and whatever goes back
// leaves as a signal for the transport to carry. A source command sets the applied value that
// later measures read back, shifted by kError, while the fault field can withhold, delay or
// replace an answer or end the link. Every line is logged before it is examined, so lines that
// match no command are recorded too, though they get no answer.
void SimulatedTransmitter::receive(const QByteArray& line) {
    lines_.append(line);
    if (line == "*IDN?") {
        emit answer(QByteArray(kIdentity) + '\n');
    } else if (line.startsWith("SOUR:CURR ")) {
        applied_ = line.mid(10).toDouble();
    } else if (line == "SYST:ERR?") {
        emit answer(fault == Fault::ErrorQueue ? "-222,\"Data out of range\"\n" : "+0,\"No error\"\n");
    } else if (line == "MEAS:CURR:DC?") {
        answerMeasure();
    }
}

void SimulatedTransmitter::answerMeasure() {
    // The count moves on even when a fault withholds the answer. Readings start on the low side: 4
    // applied with a halfSpread of 0.01 gives 4.04, then 4.06.
    const double sign = measures_++ % 2 == 0 ? -1 : 1;
    const QByteArray reading = QByteArray::number(applied_ + kError + sign * halfSpread, 'E', 10) + "\r\n";
    switch (fault) {
    case Fault::Silence:
        return;
    case Fault::Garbage:
        emit answer(QByteArray("OVLD\x01\x02 range ") + QByteArray(60, 'x') + '\n');
        return;
    case Fault::SlowAnswer:
        QTimer::singleShot(answerDelayMs, this, [this, reading, generation = generation_] {
            // restart() during the delay changes generation_, so an answer owed to the old
            // connection is dropped instead of reaching the new one.
            if (generation == generation_) {
                emit answer(reading);
            }
        });
        return;
    case Fault::Disconnect:
        // measures_ already includes this command: with a limit of 5, the first five are answered
        // and the sixth hangs up.
        if (measures_ > measuresBeforeDisconnect) {
            emit hangUp();
            return;
        }
        break;
    case Fault::None:
    case Fault::ErrorQueue:
        break;
    }
    emit answer(reading);
}
