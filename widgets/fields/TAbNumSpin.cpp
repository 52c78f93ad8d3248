// SPDX-License-Identifier: MIT
#include "fields/TAbNumSpin.h"

#include "cascade/CascadeGuard.h"

namespace mirelon {

TAbNumSpin::TAbNumSpin(QWidget* parent) : TAbNumEdit(parent), buttons_(this) {
    connect(&buttons_, &SpinButtons::stepRequested, this, [this](int direction) {
        RunGuarded([&] { direction > 0 ? Model().StepUp() : Model().StepDown(); });
    });
    ShowModel();
}

void TAbNumSpin::ShowModel() {
    TAbNumEdit::ShowModel();
    buttons_.SetEnabled(Model().UpEnabled(), Model().DownEnabled());
}

} // namespace mirelon
