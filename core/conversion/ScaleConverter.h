// SPDX-License-Identifier: MIT
// The form's handlers: the change propagation between the two scales, whose two guard flags keep the
// forward and the backward conversion from setting each other off. See docs/ARCHITECTURE.md.
#pragma once

#include "conversion/Ports.h"
#include "fieldmodels/NumericField.h"
#include "fieldmodels/OffsetField.h"

namespace mirelon {

struct ScaleFields {
    NumericField& A;
    NumericField& B;
    NumericField& X;
    NumericField& Y;
    NumericField& R;
    NumericField& V;
    NumericField& Ed_FIN;
    NumericField& Ed_Delta;
    OffsetField& Ed_Offset;
};

class ScaleConverter {
public:
    ScaleConverter(ScaleFields fields, SliderPort& slider, ChartPort& chart, FocusPort& focus);

    // Binds the fields' notifications to the handlers; call once the fields have ended loading. The
    // form's list of every binding (TMain::BindHandlers) calls it.
    void BindHandlers();
    // The constructor steps of the form: both maxima to 100, then every series filled from 0 to 100.
    void Start();

    void AValueChanged();
    void BValueChanged();
    void XValueChanged();
    void YValueChanged();
    void RValueChanged();
    void Slider1ValueChange();
    void Ed_OffsetValueChanged();
    void SwitchClick();
    void RG_ResolutionClick(int itemIndex);
    void sCalcEdit1Change();
    void FormShow();

    bool UpdatingR() const { return updatingR_; }
    bool UpdatingY() const { return updatingY_; }

private:
    // Raises a guard flag for as long as it lives, so that the flag falls however its scope ends.
    class FlagRaised {
    public:
        explicit FlagRaised(bool& flag);
        ~FlagRaised();
        FlagRaised(const FlagRaised&) = delete;
        FlagRaised& operator=(const FlagRaised&) = delete;

    private:
        bool& flag_;
    };

    void RecalcR();
    void RecalcY();
    void FillScaleSeries(int series, double lower, double upper);
    void WriteFinalAndSpan();

    ScaleFields f_;
    SliderPort& slider_;
    ChartPort& chart_;
    FocusPort& focus_;
    bool updatingR_ = false;
    bool updatingY_ = false;
};

} // namespace mirelon
