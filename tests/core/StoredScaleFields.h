// SPDX-License-Identifier: MIT
// The scale fields as the form stores them, loaded: the limits and values from which the start-up
// steps begin. Shared by the core tests and the core benchmark.
#pragma once

#include "conversion/ScaleConverter.h"

struct StoredScaleFields {
    StoredScaleFields() {
        using namespace mirelon;
        for (NumericField* minimum : {&A, &X}) {
            minimum->SetOptions(eoLimitMax);
            minimum->SetMaxValue(99.0);
        }
        for (NumericField* maximum : {&B, &Y}) {
            maximum->SetOptions(eoLimitMin);
            maximum->SetMinValue(1.0);
            maximum->SetValue(1.0);
        }
        for (NumericField* display : {&V, &Ed_FIN, &Ed_Delta}) {
            display->SetReadOnly(true);
            display->SetEditorEnabled(false);
        }
        for (NumericField* f : {&A, &B, &X, &Y, &R, &V, &Ed_FIN, &Ed_Delta}) {
            f->EndLoading();
        }
        Ed_Offset.EndLoading();
    }

    mirelon::ScaleFields Fields() { return {A, B, X, Y, R, V, Ed_FIN, Ed_Delta, Ed_Offset}; }

    mirelon::NumericField A, B, X, Y, R, V, Ed_FIN, Ed_Delta;
    mirelon::OffsetField Ed_Offset;
};
