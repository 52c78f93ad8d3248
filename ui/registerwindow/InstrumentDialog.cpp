// SPDX-License-Identifier: MIT
#include "registerwindow/InstrumentDialog.h"

#include "database/RecordsFault.h"
#include "instruments/InstrumentRegister.h"
#include "linkfields/InstrumentReadingFields.h"
#include "marks/FieldMark.h"
#include "marks/FieldNumbers.h"
#include "skins/TsLabel.h"
#include "skins/TsSkinManager.h"
#include "transfer/TransferChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirelon {

namespace {
// Builds the form for one instrument, fills it from the values handed in, and on OK turns it back
// into fields to store. The constructor adds rows through AddTextField and AddNumberField, and
// each number field gets a hidden reason line beneath it. OK runs accept(), which calls Read();
// that reads the fields, shows what is wrong and yields nothing unless everything could be read.
// Only a complete result reaches the register, as Create when id_ is 0 and as Update otherwise. A
// reason line that is showing is also the switch that makes its field be checked again while it is
// edited.
constexpr int kReasonColumnSpan = 2;
// Counted in average characters of the field's own font, so the width follows the font: at 7
// pixels a character a field is at least 210 pixels wide.
constexpr int kFieldChars = 30;

// The line starts explicitly hidden, and that is the state the textChanged handlers test with
// isHidden(). isVisible() would not do instead: it is also false for a line that was never hidden
// while the dialog itself is not on screen.
QLabel* NewReasonLine(QWidget* parent, const char* name) {
    QLabel* line = NewReasonBand(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setWordWrap(false);
    line->hide();
    return line;
}
} // namespace

InstrumentDialog::InstrumentDialog(InstrumentRegister& instruments, qint64 id, const InstrumentFields& shown,
                                   QWidget* parent)
    : QDialog(parent), instruments_(instruments), id_(id) {
    setObjectName(QStringLiteral("InstrumentDialog"));
    setWindowTitle(id == 0 ? QStringLiteral("Nouvel instrument - Mirelon")
                           : QStringLiteral("Modifier l'instrument - Mirelon"));
    TsSkinManager::ApplyToForm(this);
    auto* layout = new QVBoxLayout(this);
    // The dialog grows to show a reason in full, on one line, as it appears.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const InstrumentLoop& loop = shown.loop;
    // Created in the order Tab visits them.
    tag_ = AddTextField(*grid, QStringLiteral("Repère"), "Ed_Tag", loop.tag);
    tagReason_ = AddReasonLine(*grid, "Lbl_TagReason");
    // The tag is judged while typing only if its reason is already showing, so an empty tag draws
    // no complaint before the first OK. Once the reason clears, the field stays quiet until the
    // next OK.
    connect(tag_, &QLineEdit::textChanged, this, [this] {
        if (!tagReason_->isHidden()) {
            ReadTag();
        }
    });
    description_ = AddTextField(*grid, QStringLiteral("Désignation"), "Ed_Description", loop.description);
    // The four scale values go in as a, b, x, y: input minimum and maximum, then output minimum
    // and maximum. Read() puts them back in that same order, so the two places must change
    // together.
    AddNumberField(*grid, InputMin, QStringLiteral("Entrée minimum"), "Ed_InputMin", loop.scales.a);
    AddNumberField(*grid, InputMax, QStringLiteral("Entrée maximum"), "Ed_InputMax", loop.scales.b);
    inputUnit_ = AddTextField(*grid, QStringLiteral("Unité d'entrée"), "Ed_InputUnit", loop.inputUnit);
    AddNumberField(*grid, OutputMin, QStringLiteral("Sortie minimum"), "Ed_OutputMin", loop.scales.x);
    AddNumberField(*grid, OutputMax, QStringLiteral("Sortie maximum"), "Ed_OutputMax", loop.scales.y);
    outputUnit_ = AddTextField(*grid, QStringLiteral("Unité de sortie"), "Ed_OutputUnit", loop.outputUnit);
    AddNumberField(*grid, Tolerance, QStringLiteral("Tolérance (% de l'étendue)"), "Ed_Tolerance",
                   shown.tolerancePercentSpan);

    auto* pointsCaption = new TsLabel(QStringLiteral("Points"), this);
    points_ = new QComboBox(this);
    points_->setObjectName(QStringLiteral("CB_Points"));
    points_->setAccessibleName(pointsCaption->text());
    pointsCaption->setBuddy(points_);
    // The point count is kept as the item's data and the text is only for show. Read() converts
    // the data back with PointsOfCount, so a new choice needs data that function understands.
    points_->addItem(QStringLiteral("5"), PointCount(CheckPoints::Five));
    points_->addItem(QStringLiteral("11"), PointCount(CheckPoints::Eleven));
    points_->setCurrentIndex(points_->findData(PointCount(loop.points)));
    roundTrip_ = new QCheckBox(QStringLiteral("Aller-retour"), this);
    roundTrip_->setObjectName(QStringLiteral("Chk_RoundTrip"));
    roundTrip_->setChecked(loop.roundTrip);
    auto* pointsLine = new QHBoxLayout;
    pointsLine->addWidget(points_);
    pointsLine->addWidget(roundTrip_);
    pointsLine->addStretch(1);
    // Taken once, before anything is added: placing the caption makes the grid one row longer, so
    // asking again for the second cell would put it a row lower.
    const int pointsRow = grid->rowCount();
    grid->addWidget(pointsCaption, pointsRow, 0);
    grid->addLayout(pointsLine, pointsRow, 1, 1, kReasonColumnSpan);
    transfer_ = new TransferChoice(this);
    transfer_->setObjectName(QStringLiteral("Transfer"));
    transfer_->Show(loop.transfer);
    // Spans 1 + 2 = 3 columns, the caption's and both of the field's, since this widget has no
    // caption of its own in the first column.
    grid->addWidget(transfer_, grid->rowCount(), 0, 1, 1 + kReasonColumnSpan);

    AddNumberField(*grid, Interval, QStringLiteral("Intervalle (mois)"), "Ed_Interval", shown.intervalMonths);
    location_ = AddTextField(*grid, QStringLiteral("Emplacement"), "Ed_Location", loop.location);
    const InstrumentIdentity& identity = shown.identity;
    customer_ = AddTextField(*grid, QStringLiteral("Client"), "Ed_Customer", identity.customer);
    manufacturer_ =
        AddTextField(*grid, QStringLiteral("Fabricant"), "Ed_Manufacturer", identity.manufacturer);
    model_ = AddTextField(*grid, QStringLiteral("Modèle"), "Ed_Model", identity.model);
    serialNumber_ =
        AddTextField(*grid, QStringLiteral("N° de série"), "Ed_SerialNumber", identity.serialNumber);
    auto* ruleCaption = new TsLabel(QStringLiteral("Règle de décision"), this);
    rule_ = new QComboBox(this);
    rule_->setObjectName(QStringLiteral("CB_DecisionRule"));
    rule_->setAccessibleName(ruleCaption->text());
    ruleCaption->setBuddy(rule_);
    // Each item carries the rule's enum value as an int; findData selects the stored rule by it
    // and Read() casts it back, so the order of the items can change freely.
    for (const DecisionRule rule : {DecisionRule::Simple, DecisionRule::GuardBand, DecisionRule::NonBinary}) {
        rule_->addItem(QString::fromStdU16String(std::u16string(DecisionRuleName(rule))),
                       static_cast<int>(rule));
    }
    rule_->setCurrentIndex(rule_->findData(static_cast<int>(identity.rule)));
    const int ruleRow = grid->rowCount();
    grid->addWidget(ruleCaption, ruleRow, 0);
    grid->addWidget(rule_, ruleRow, 1, 1, kReasonColumnSpan);
    reading_ = new InstrumentReadingFields(shown.reading, this);
    grid->addWidget(reading_, grid->rowCount(), 0, 1, 1 + kReasonColumnSpan);
    grid->setColumnStretch(1, 1);

    refusal_ = NewReasonLine(this, "Lbl_Refusal");
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &InstrumentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InstrumentDialog::reject);
    layout->addWidget(buttons);
    tag_->setFocus();
}

// Appends one row, caption on the left and field on the right, and returns the field, which the
// dialog owns as its parent. The buddy lets a shortcut in the caption move the focus to the field.
QLineEdit* InstrumentDialog::AddTextField(QGridLayout& grid, const QString& caption, const char* name,
                                          const QString& text) {
    auto* label = new TsLabel(caption, this);
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFieldChars);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(edit, row, 1, 1, kReasonColumnSpan);
    return edit;
}

// Adds the field and, in the next row, its reason line, and files both in numbers_ under `number`.
// Read() goes through the whole of numbers_, so each value of Number before NumberCount must be
// added once, or a null field would be read there.
void InstrumentDialog::AddNumberField(QGridLayout& grid, Number number, const QString& caption,
                                      const char* name, double value) {
    QLineEdit* edit = AddTextField(grid, caption, name, NumberFieldText(value));
    // Skips the three characters of "Ed_", so "Ed_InputMin" gives "Lbl_InputMinReason"; a name
    // with a prefix of another length would be cut wrongly. The temporary byte array lives until
    // the end of the statement, long enough for the label to copy its name.
    numbers_[number] = {edit, AddReasonLine(grid, (QByteArray("Lbl_") + (name + 3) + "Reason").constData())};
    // Connected after the entry in numbers_ is filled, because the handler finds its reason line
    // there.
    connect(edit, &QLineEdit::textChanged, this, [this, number] {
        if (!numbers_[number].reason->isHidden()) {
            ReadNumber(number);
        }
    });
}

// The line beneath the field just added, hidden while there is no reason to show.
QLabel* InstrumentDialog::AddReasonLine(QGridLayout& grid, const char* name) {
    QLabel* reason = NewReasonLine(this, name);
    grid.addWidget(reason, grid.rowCount(), 1, 1, kReasonColumnSpan);
    return reason;
}

namespace {
// Field and line change together here, so a mark never stays without its text. An empty reason
// hides the line, which also stops the checks made while typing.
void ShowReason(QLineEdit& field, QLabel& line, const QString& reason) {
    MarkField(field, reason);
    line.setText(reason);
    line.setVisible(!reason.isEmpty());
}
} // namespace

// The interval is read by the rule for months, the other numbers by the general one. The reason is
// shown on every call, empty or not, so a field corrected since the last OK loses its old one.
std::optional<double> InstrumentDialog::ReadNumber(Number number) {
    const NumberField& field = numbers_[number];
    const FieldNumber read =
        number == Interval ? ReadMonthsField(field.edit->text()) : ReadNumberField(field.edit->text());
    ShowReason(*field.edit, *field.reason, read.reason);
    return read.value;
}

// Spaces alone count as no tag, in line with Read(), which stores the tag trimmed.
bool InstrumentDialog::ReadTag() {
    const bool given = !tag_->text().trimmed().isEmpty();
    ShowReason(*tag_, *tagReason_, given ? QString() : QStringLiteral("Le repère est obligatoire."));
    return given;
}

// Reads numbers, tag and transfer function before deciding, so that one OK shows all their reasons
// together, then moves the focus to the first field at fault. Nothing is returned unless every
// part could be read.
std::optional<InstrumentFields> InstrumentDialog::Read() {
    std::array<double, NumberCount> values{};
    QLineEdit* firstMarked = nullptr;
    // Goes on after a failure so that each bad number gets its mark. The 0.0 put in for an
    // unreadable one is never saved, since firstMarked is then set and the function leaves before
    // the fields are filled.
    for (std::size_t n = 0; n < numbers_.size(); ++n) {
        const std::optional<double> value = ReadNumber(static_cast<Number>(n));
        values[n] = value.value_or(0.0);
        // Number lists the fields in the order they stand in the dialog, so the first failure is
        // the topmost one: with a bad input maximum and a bad tolerance, the focus goes to the
        // input maximum.
        if (!value && firstMarked == nullptr) {
            firstMarked = numbers_[n].edit;
        }
    }
    const QString tag = tag_->text().trimmed();
    // Replaces a number field found before, because the tag stands above them all.
    if (!ReadTag()) {
        firstMarked = tag_;
    }
    // Read before leaving for a marked field, so that its own faults come out on the same OK.
    const std::optional<TransferFunction> transfer = transfer_->Read();
    if (firstMarked != nullptr) {
        firstMarked->setFocus();
        return std::nullopt;
    }
    if (!transfer) {
        transfer_->FocusMarkedField();
        return std::nullopt;
    }
    // Reached only when all the rest is good. A refusal here is written in the line above the
    // buttons, and the focus stays where it is.
    const std::optional<InstrumentReading> reading = reading_->Read();
    if (!reading) {
        refusal_->setText(reading_->Refusal());
        refusal_->show();
        return std::nullopt;
    }
    InstrumentFields fields;
    fields.loop.tag = tag;
    fields.loop.description = description_->text().trimmed();
    fields.loop.location = location_->text().trimmed();
    fields.loop.scales = {values[InputMin], values[InputMax], values[OutputMin], values[OutputMax]};
    fields.loop.inputUnit = inputUnit_->text().trimmed();
    fields.loop.outputUnit = outputUnit_->text().trimmed();
    fields.loop.points = PointsOfCount(points_->currentData().toInt());
    fields.loop.roundTrip = roundTrip_->isChecked();
    fields.loop.transfer = *transfer;
    fields.tolerancePercentSpan = values[Tolerance];
    // The cast drops any fraction, so 12.0 is stored as 12 months.
    fields.intervalMonths = static_cast<int>(values[Interval]);
    fields.identity = {customer_->text().trimmed(), manufacturer_->text().trimmed(), model_->text().trimmed(),
                       serialNumber_->text().trimmed(),
                       static_cast<DecisionRule>(rule_->currentData().toInt())};
    fields.reading = *reading;
    return fields;
}

// Hides the refusal of an earlier OK first, so that a message on screen belongs to this attempt.
// The dialog closes only by the last line; both earlier returns leave it open with its contents.
void InstrumentDialog::accept() {
    refusal_->hide();
    const std::optional<InstrumentFields> fields = Read();
    if (!fields) {
        return;
    }
    try {
        // id_ is assigned only after the register has returned. If Create throws, id_ is still 0
        // and the next OK creates again rather than updating.
        id_ = id_ == 0 ? instruments_.Create(*fields).id : instruments_.Update(id_, *fields).id;
    } catch (const RecordsFault& fault) {
        refusal_->setText(fault.Text());
        refusal_->show();
        tag_->setFocus();
        return;
    }
    // Comes after id_ is set, because it emits accepted() and the register window's handler asks
    // SavedId() there.
    QDialog::accept();
}

} // namespace mirelon
