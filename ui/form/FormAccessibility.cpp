// SPDX-License-Identifier: MIT
#include "form/FormAccessibility.h"

#include "qttext/LocaleSeparators.h"
#include "ui_fMain.h"

#include <cstdint>
#include <utility>

namespace mirelon {

namespace {

void NameControls(Ui::TMain& ui) {
    const std::pair<QWidget*, QString> names[] = {
        {ui.A, QStringLiteral("Échelle d'entrée, minimum")},
        {ui.B, QStringLiteral("Échelle d'entrée, maximum")},
        {ui.X, QStringLiteral("Échelle de sortie, minimum")},
        {ui.Y, QStringLiteral("Échelle de sortie, maximum")},
        {ui.V, QStringLiteral("Valeur d'entrée")},
        {ui.R, QStringLiteral("Résultat")},
        {ui.Ed_Offset, QStringLiteral("Offset")},
        {ui.Ed_FIN, QStringLiteral("Valeur finale")},
        {ui.Ed_Delta, QStringLiteral("Étendue de sortie")},
        {ui.sCalcEdit1, QStringLiteral("Calculatrice 1")},
        {ui.sCalcEdit2, QStringLiteral("Calculatrice 2")},
        {ui.sCalcEdit3, QStringLiteral("Calculatrice 3")},
        {ui.Slider, QStringLiteral("Valeur d'entrée")},
        {ui.Switch, QStringLiteral("Inverser les échelles")},
        {ui.Chart1, QStringLiteral("Règles d'échelle")},
    };
    for (const auto& [control, name] : names) {
        control->setAccessibleName(name);
    }
}

// The slider stands for V over the input scale A..B. The lambdas hold the controls themselves: the
// form description is gone before its controls are.
void ReadSliderAsScale(Ui::TMain& ui) {
    ui.Slider->SetReadScale([a = ui.A, b = ui.B, v = ui.V, slider = ui.Slider] {
        const SignalSettings& settings = slider->Model().Settings();
        const std::int64_t steps = std::int64_t{settings.DigitalTo} - settings.DigitalFrom;
        const double span = b->Model().Value() - a->Model().Value();
        return ScaleReading{v->Model().Value(), a->Model().Value(), b->Model().Value(),
                            steps > 0 ? span / static_cast<double>(steps) : 0.0};
    });
}

// "Entrée 0 … 100, sortie 0 … 100, curseur à 50": the scales as the fields show them, the cursor where
// it is drawn, in the fields' display format.
struct DescribedChart {
    TAbNumEdit* a;
    TAbNumEdit* b;
    TAbNumEdit* x;
    TAbNumEdit* y;
    TAbNumEdit* v;
    TChart* chart;
};

QString ChartDescription(const DescribedChart& parts) {
    QString text = QStringLiteral("Entrée %1 … %2, sortie %3 … %4")
                       .arg(parts.a->text(), parts.b->text(), parts.x->text(), parts.y->text());
    const TCursorTool& cursor = parts.chart->CursorTool();
    if (cursor.Placed()) {
        const DisplayFormat format = ParseDisplayFormat(parts.v->Model().FormatStr());
        text += QStringLiteral(", curseur à ") +
                QString::fromStdU16String(FormatNumber(cursor.XValue(), format, LocaleSeparators()));
    }
    return text;
}

void KeepChartDescribed(Ui::TMain& ui) {
    const auto describe = [parts = DescribedChart{ui.A, ui.B, ui.X, ui.Y, ui.V, ui.Chart1}] {
        parts.chart->setAccessibleDescription(ChartDescription(parts));
    };
    for (TAbNumEdit* bound : {ui.A, ui.B, ui.X, ui.Y}) {
        QObject::connect(bound, &QLineEdit::textChanged, ui.Chart1, describe);
    }
    ui.Chart1->CursorTool().SetOnMoved(describe);
    describe();
}

} // namespace

void DescribeForAccessibility(Ui::TMain& ui) {
    NameControls(ui);
    ReadSliderAsScale(ui);
    KeepChartDescribed(ui);
}

} // namespace mirelon
