// SPDX-License-Identifier: MIT
// A label drawn straight on its parent's surface. With UseSkinColor it takes the font colour of
// the skinned panel or group it lies on; without, it keeps its own.
#pragma once

#include <QLabel>

namespace mirelon {

class TsLabel : public QLabel {
    Q_OBJECT
    // Read by the skin's style sheet rules as the selector [UseSkinColor="true"].
    Q_PROPERTY(bool UseSkinColor READ useSkinColor WRITE setUseSkinColor)

public:
    explicit TsLabel(QWidget* parent = nullptr);
    TsLabel(const QString& text, QWidget* parent);

    bool useSkinColor() const { return useSkinColor_; }
    void setUseSkinColor(bool use);

private:
    bool useSkinColor_ = true;
};

} // namespace mirelon
