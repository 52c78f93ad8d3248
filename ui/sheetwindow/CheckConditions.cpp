// SPDX-License-Identifier: MIT
#include "sheetwindow/CheckConditions.h"

#include "calibration/SheetOutput.h"
#include "marks/CommittedText.h"
#include "outputs/SheetMarks.h"
#include "qttext/QtText.h"
#include "sheetwindow/StandardCombo.h"
#include "skins/TsLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>

namespace mirelon {

namespace {
// Builds the controls for the check's standard, ambient temperature, humidity and procedure, and
// turns what the user does there into signals. The constructor creates the controls, wires them
// and places them in the sheet's grid. Show fills them from a CheckEntries and PutInto reads them
// back into one. A committed choice or field leaves as a single DraftChange, while edited also
// fires for text that Show sets. MarkConditions runs on each change of the temperature or humidity
// text, so their marks follow typed and loaded values alike.
template <typename Control>
Control* Named(Control* control, const char* objectName, std::u16string_view caption) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(ToQString(caption));
    return control;
}

} // namespace

// The panel is the Qt parent of this object, the controls and the captions, so it deletes them
// all; no destructor is needed here.
CheckConditions::CheckConditions(QWidget& panel, QGridLayout& grid) : QObject(&panel) {
    standard_ = Named(new StandardCombo(&panel), "CB_Standard", kStandardCaption);
    ambientTemperature_ = Named(new QLineEdit(&panel), "Ed_AmbientTemperature", kAmbientTemperatureCaption);
    humidity_ = Named(new QLineEdit(&panel), "Ed_Humidity", kHumidityCaption);
    procedure_ = Named(new QLineEdit(&panel), "Ed_Procedure", kProcedureCaption);
    // QComboBox emits activated only for a choice made by the user, so a standard put in place by
    // Show is not sent back as a change.
    connect(standard_, &QComboBox::activated, this, [this] {
        emit edited();
        const std::optional<ReferenceStandard> chosen = standard_->Chosen();
        // With no standard chosen the change still goes out, carrying an empty id.
        emit committed(StandardChange{chosen ? std::optional<qint64>(chosen->id) : std::nullopt});
    });
    const std::pair<RecordCondition, QLineEdit*> conditions[] = {
        {RecordCondition::AmbientTemperature, ambientTemperature_},
        {RecordCondition::Humidity, humidity_},
        {RecordCondition::Procedure, procedure_}};
    for (const auto& [condition, field] : conditions) {
        // The lambda keeps its own copies of the condition and the field pointer, because the
        // conditions array is gone once the constructor returns.
        OnCommitted(field, this, [this, condition = condition, field = field] {
            emit committed(ConditionChange{condition, field->text()});
        });
        // textChanged also fires for setText, unlike textEdited, so loading entries emits edited
        // as well.
        connect(field, &QLineEdit::textChanged, this, &CheckConditions::edited);
    }
    // The procedure is left out: it is free text with no format to check.
    for (QLineEdit* field : {ambientTemperature_, humidity_}) {
        connect(field, &QLineEdit::textChanged, this, &CheckConditions::MarkConditions);
    }
    // Read once, before the widgets below make the grid grow. With 4 rows present, the fields take
    // rows 4, 5 and 6.
    const int firstRow = grid.rowCount();

    const auto caption = [&panel](std::u16string_view text, QWidget* buddy) {
        auto* label = new TsLabel(ToQString(text), &panel);
        label->setBuddy(buddy);
        return label;
    };
    grid.addWidget(caption(kStandardCaption, standard_), firstRow, 0);
    grid.addWidget(standard_, firstRow, 1, 1, 3);
    grid.addWidget(caption(kAmbientTemperatureCaption, ambientTemperature_), firstRow + 1, 0);
    grid.addWidget(ambientTemperature_, firstRow + 1, 1);
    grid.addWidget(caption(kHumidityCaption, humidity_), firstRow + 1, 2);
    grid.addWidget(humidity_, firstRow + 1, 3);
    grid.addWidget(caption(kProcedureCaption, procedure_), firstRow + 2, 0);
    grid.addWidget(procedure_, firstRow + 2, 1, 1, 3);
}

void CheckConditions::SetStandardsSource(std::function<std::vector<ReferenceStandard>()> source) {
    standard_->SetSource(std::move(source));
}

// A setText that alters the text emits edited at once, before the fields after it are filled; one
// that sets the same text emits nothing.
void CheckConditions::Show(const CheckEntries& entries) {
    standard_->ShowStandard(entries.standard);
    ambientTemperature_->setText(entries.ambientTemperature);
    humidity_->setText(entries.humidity);
    procedure_->setText(entries.procedure);
}

void CheckConditions::PutInto(CheckEntries& entries) const {
    entries.standard = standard_->Chosen();
    entries.ambientTemperature = ambientTemperature_->text();
    entries.humidity = humidity_->text();
    entries.procedure = procedure_->text();
}

std::vector<QLineEdit*> CheckConditions::Fields() const {
    return {ambientTemperature_, humidity_, procedure_};
}

void CheckConditions::SetEnabled(bool enabled) {
    standard_->setEnabled(enabled);
    for (QLineEdit* field : Fields()) {
        field->setEnabled(enabled);
    }
}

// The mark never rests on colour alone: the tooltip and the screen reader say it too.
void CheckConditions::MarkConditions() {
    // Both fields are checked whichever one changed, so the slot needs no sender.
    for (QLineEdit* field : {ambientTemperature_, humidity_}) {
        const std::u16string text = field->text().toStdU16String();
        const bool ok = field == humidity_ ? HumidityAccepted(text) : AmbientTemperatureAccepted(text);
        // Starting again from the application's palette is what removes an earlier invalid colour
        // once the text is accepted.
        QPalette palette = QApplication::palette(field);
        if (!ok) {
            // MarkBackground gives an optional colour; this line relies on CellMark::Invalid
            // having one.
            palette.setColor(QPalette::Base, *MarkBackground(CellMark::Invalid));
        }
        field->setPalette(palette);
        // An accepted text gives an empty meaning, which clears the tooltip and the description
        // left by an earlier refusal.
        const QString meaning =
            ok ? QString()
               : (field == humidity_ ? QStringLiteral("L'humidité attend un pourcentage de 0 à 100.")
                                     : QStringLiteral("La température ambiante attend un nombre."));
        field->setToolTip(meaning);
        field->setAccessibleDescription(meaning);
    }
}

} // namespace mirelon
