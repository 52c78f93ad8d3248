// SPDX-License-Identifier: MIT
#include "form/FieldTooltips.h"

#include "conversion/ScaleMath.h"
#include "ui_fMain.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace mirelon {

namespace {

QString FullPrecision(const TAbNumEdit& field, double value) {
    return QString::fromStdU16String(FormatNumber(value, kFullPrecision, field.Model().Separators()));
}

} // namespace

FieldTooltips::FieldTooltips(const Ui::TMain& ui, QObject* form)
    : QObject(form), a_(ui.A), b_(ui.B), x_(ui.X), y_(ui.Y), v_(ui.V), r_(ui.R), final_(ui.Ed_FIN),
      delta_(ui.Ed_Delta) {
    for (TAbNumEdit* field : {a_, b_, x_, y_, v_, r_, final_, delta_}) {
        field->installEventFilter(this);
    }
}

bool FieldTooltips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), TextFor(watched), static_cast<QWidget*>(watched));
    return true;
}

QString FieldTooltips::TextFor(const QObject* field) const {
    if (field == delta_) {
        return Slope();
    }
    const bool input = field == a_ || field == b_ || field == v_;
    return PlaceInScale(*static_cast<const TAbNumEdit*>(field), input);
}

// "12 : 50 % de l'échelle d'entrée 4 … 20", with ", hors échelle" for a value outside the scale.
QString FieldTooltips::PlaceInScale(const TAbNumEdit& field, bool input) const {
    const double lower = (input ? a_ : x_)->Model().Value();
    const double upper = (input ? b_ : y_)->Model().Value();
    const double value = field.Model().Value();
    const double percent = ForwardConversion(lower, upper, 0.0, 100.0, value);
    const DisplayFormat format = ParseDisplayFormat(field.Model().FormatStr());
    QString text =
        QStringLiteral("%1 : %2 % de l'échelle %3 %4 … %5")
            .arg(FullPrecision(field, value),
                 QString::fromStdU16String(FormatNumber(percent, format, field.Model().Separators())),
                 input ? QStringLiteral("d'entrée") : QStringLiteral("de sortie"),
                 FullPrecision(field, lower), FullPrecision(field, upper));
    if (value < std::min(lower, upper) || value > std::max(lower, upper)) {
        text += QStringLiteral(", hors échelle");
    }
    return text;
}

// The output span over the input span, formed once at extended precision.
QString FieldTooltips::Slope() const {
    const long double inputSpan = static_cast<long double>(b_->Model().Value()) - a_->Model().Value();
    const auto slope = static_cast<double>(delta_->Model().Value() / inputSpan);
    return QStringLiteral("Pente : %1 par unité d'entrée").arg(FullPrecision(*delta_, slope));
}

} // namespace mirelon
