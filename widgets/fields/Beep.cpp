// SPDX-License-Identifier: MIT
#include "fields/Beep.h"

#include <QApplication>

namespace mirelon {

namespace {
std::function<void()>& InstalledSink() {
    static std::function<void()> sink;
    return sink;
}
} // namespace

void Beep() {
    if (InstalledSink()) {
        InstalledSink()();
    } else {
        QApplication::beep();
    }
}

void SetBeepSink(std::function<void()> sink) {
    InstalledSink() = std::move(sink);
}

} // namespace mirelon
