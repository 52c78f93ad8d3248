// SPDX-License-Identifier: MIT
// The numeric spin field: a numeric edit field with up and down buttons at its right edge that
// step the value and repeat while held.
#pragma once

#include "fields/SpinButtons.h"
#include "fields/TAbNumEdit.h"

namespace mirelon {

class TAbNumSpin : public TAbNumEdit {
    Q_OBJECT
    Q_PROPERTY(int Interval READ interval WRITE setInterval)
    Q_PROPERTY(int StartDelay READ startDelay WRITE setStartDelay)

public:
    explicit TAbNumSpin(QWidget* parent = nullptr);

    int interval() const { return buttons_.Interval(); }
    void setInterval(int milliseconds) { buttons_.SetInterval(milliseconds); }
    int startDelay() const { return buttons_.StartDelay(); }
    void setStartDelay(int milliseconds) { buttons_.SetStartDelay(milliseconds); }

protected:
    void ShowModel() override;

private:
    SpinButtons buttons_;
};

} // namespace mirelon
