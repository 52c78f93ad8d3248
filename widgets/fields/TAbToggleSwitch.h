// SPDX-License-Identifier: MIT
// The two-position switch: a coloured half with its word and a raised button over the other half.
// A press on the coloured half flips it; every left click inside raises OnClick. It takes no focus.
#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <utility>

class QPainter;

namespace mirelon {

class TAbToggleSwitch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ checked WRITE setChecked)
    Q_PROPERTY(QString TextOn READ textOn WRITE setTextOn)
    Q_PROPERTY(QString TextOff READ textOff WRITE setTextOff)
    Q_PROPERTY(QColor ColorOn READ colorOn WRITE setColorOn)
    Q_PROPERTY(QColor ColorOff READ colorOff WRITE setColorOff)

public:
    explicit TAbToggleSwitch(QWidget* parent = nullptr);

    void EndLoading() { loading_ = false; }
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // What a click runs once its press has acted on the face: OnClick. A click on the button half,
    // whose press flips nothing, runs this alone.
    void Click();

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    QString textOn() const { return textOn_; }
    void setTextOn(const QString& text);
    QString textOff() const { return textOff_; }
    void setTextOff(const QString& text);
    QColor colorOn() const { return colorOn_; }
    void setColorOn(const QColor& color);
    QColor colorOff() const { return colorOff_; }
    void setColorOff(const QColor& color);

    QSize sizeHint() const override { return {81, 29}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(const QMouseEvent* event);
    void PaintButton(QPainter& painter, const QRect& area) const;

    bool checked_ = false;
    QString textOn_ = QStringLiteral("On");
    QString textOff_ = QStringLiteral("Off");
    QColor colorOn_ = Qt::green;
    QColor colorOff_ = Qt::red;
    bool loading_ = true;
    bool clickArmed_ = false; // a left press that counts as the start of a click
    std::function<void()> onClick_;
};

} // namespace mirelon
