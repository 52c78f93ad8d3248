// SPDX-License-Identifier: MIT
// One item of the radio group: a radio button that tells when a key press it handled is over. An
// arrow key chooses the neighbouring item and then moves the focus onto it; the group waits for the
// end of the key press to raise its notification, so that a focus change made by the handler stands.
// Its mark stands out from its disc whatever colour the group gives its texts.
#pragma once

#include <QRadioButton>

namespace mirelon {

class RadioItem : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

signals:
    void keyPressStarted();
    void keyPressEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mirelon
