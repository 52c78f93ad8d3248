// SPDX-License-Identifier: MIT
// The tooltips of the scale fields: each value at full precision and its place in its scale, and the
// slope on the output span. They are worked out when a tooltip is asked for, never during a cascade.
#pragma once

#include <QObject>

namespace Ui {
class TMain;
}

namespace mirelon {

class TAbNumEdit;

class FieldTooltips : public QObject {
    Q_OBJECT
public:
    // Watches the fields of `ui`; owned by `form`.
    FieldTooltips(const Ui::TMain& ui, QObject* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString TextFor(const QObject* field) const;
    QString PlaceInScale(const TAbNumEdit& field, bool input) const;
    QString Slope() const;

    TAbNumEdit* a_;
    TAbNumEdit* b_;
    TAbNumEdit* x_;
    TAbNumEdit* y_;
    TAbNumEdit* v_;
    TAbNumEdit* r_;
    TAbNumEdit* final_;
    TAbNumEdit* delta_;
};

} // namespace mirelon
