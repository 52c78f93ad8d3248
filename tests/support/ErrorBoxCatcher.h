// Answers the modal error boxes that a test provokes: records each box's caption and text and
// presses its OK button, so a test can check what the user would have read.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <vector>

struct ShownError {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

class ErrorBoxCatcher {
public:
    ErrorBoxCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { AnswerOpenBox(); });
        timer_.start();
    }
    const std::vector<ShownError>& Shown() const { return shown_; }

private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        shown_.push_back({box->windowTitle(), box->text(), box->icon()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    std::vector<ShownError> shown_;
};
