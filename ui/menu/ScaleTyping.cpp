// SPDX-License-Identifier: MIT
#include "menu/ScaleTyping.h"

#include "copies/ScalePresets.h"
#include "fields/TAbNumEdit.h"

namespace mirelon {

namespace {

// The field's text replaced by the value as it would show it, then Enter.
void TypeValue(TAbNumEdit& field, double value) {
    NumericField& model = field.Model();
    model.EditText(FormatNumber(value, ParseDisplayFormat(model.FormatStr()), model.Separators()));
    model.PressEnter();
}

} // namespace

void TypeScale(TAbNumEdit& minimumField, TAbNumEdit& maximumField, double minimum, double maximum) {
    if (WriteOrder(maximumField.Model().Value(), maximum) == BoundOrder::MaximumFirst) {
        TypeValue(maximumField, maximum);
        TypeValue(minimumField, minimum);
    } else {
        TypeValue(minimumField, minimum);
        TypeValue(maximumField, maximum);
    }
}

} // namespace mirelon
