// SPDX-License-Identifier: MIT
// The horizontal slider control: paints a SliderModel and turns keys, wheel notches and left-button
// drags into its moves. The form sets its range and step count and handles OnValueChange.
#pragma once

#include "slider/SliderLayout.h"
#include "slider/SliderModel.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace mirelon {

// The slider's value and range in the units of the scale it moves over.
struct ScaleReading {
    double current = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 0.0;
};

class TAbHSlider : public QWidget {
    Q_OBJECT

public:
    explicit TAbHSlider(QWidget* parent = nullptr);

    SliderModel& Model() { return model_; }
    const SliderModel& Model() const { return model_; }

    // Settings writes: they repaint and never notify.
    void SetValueFrom(float bound) { model_.SetValueFrom(bound); }
    void SetValueTo(float bound) { model_.SetValueTo(bound); }
    void SetDigitalTo(int digit) { model_.SetDigitalTo(digit); }
    void EndLoading() { model_.EndLoading(); }

    float Value() const { return model_.Value(); }
    int Digit() const { return model_.Digit(); }

    // The model's notifications, bound by the form (see SliderModel).
    std::function<void()> SetOnValueChange(std::function<void()> handler) {
        return model_.SetOnValueChange(std::move(handler));
    }
    void SetOnValueChanged(std::function<void()> handler) { model_.SetOnValueChanged(std::move(handler)); }

    // What assistive technology reads as the slider's value; by default its own range and value. A
    // form whose slider stands for fields may read those instead.
    ScaleReading ReadScale() const { return readScale_(); }
    void SetReadScale(std::function<ScaleReading()> reader) { readScale_ = std::move(reader); }

    SliderLayout Layout() const { return SliderLayout(size()); }
    // The knob at its current position, before the clip to the band.
    QRect KnobRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect KnobRectAt(std::int32_t digit) const;
    QRect GrabArea() const;
    void PointAt(const QMouseEvent* event);
    void ShowCursorFor(QPoint position);

    SliderModel model_;
    std::function<ScaleReading()> readScale_;
    bool dragging_ = false;
};

} // namespace mirelon
