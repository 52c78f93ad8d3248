// SPDX-License-Identifier: MIT
// Exact comparison text for 32-bit floats: QCOMPARE on floats is fuzzy, and nine significant digits
// tell any two floats apart.
#pragma once

#include <QByteArray>

inline QByteArray Exact(float value) {
    return QByteArray::number(value, 'g', 9);
}
