// SPDX-License-Identifier: MIT
// A panel that a skin section draws (through SetSkinData); unskinned it shows its outer bevel.
// Its caption is kept as data and never drawn.
#pragma once

#include <QFrame>
#include <QString>

namespace mirelon {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TsPanel : public QFrame {
    Q_OBJECT

public:
    explicit TsPanel(QWidget* parent = nullptr);
    // A panel of a window of our own: no bevel, drawn by the skin's `section` ("PANEL", "PANEL_LOW").
    static TsPanel* Skinned(QWidget* parent, const QString& section);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }

    // While skinned, the section's border stands in for the bevel.
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);

private:
    QString caption_;
    TBevelCut bevelOuter_ = bvRaised;
};

} // namespace mirelon
