// SPDX-License-Identifier: MIT
// Answers the modal error boxes that a test provokes: records each box's caption and text and
// presses its OK button, so a test can check what the user would have read. By default a box is
// answered at the next poll; a delay chooser keeps each box open for a while, during which its own
// event loop runs the program's timers and queued work as it does for a user reading the box.
// A test that provokes boxes declares it; any box it did not declare fails it, naming the box's text.
// A question (a box without OK) is answered here only when the test chose the answer; otherwise
// the test answers it itself.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

struct ShownError {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QString details; // the box's detailed text, where it has one
    QSize size;
    bool clipped; // whether the text needs more room than its label has
};

class ErrorBoxCatcher {
public:
    using DelayChooser = std::function<int()>; // milliseconds a box stays open

    ErrorBoxCatcher() {
        timer_.setInterval(kPoll);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        timer_.start();
    }
    ~ErrorBoxCatcher() {
        if (!expected_ && !shown_.empty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected box: \"%1\"").arg(shown_.front().text)),
                         __FILE__, __LINE__);
        }
    }
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;

    void ExpectBoxes() { expected_ = true; } // Keeping boxes open is for tests that provoke them.
    void AnswerQuestionsWith(QMessageBox::StandardButton answer) {
        questionAnswer_ = answer;
        ExpectBoxes();
    }
    void KeepBoxesOpen(DelayChooser delay) {
        delay_ = std::move(delay);
        ExpectBoxes();
    }

    const std::vector<ShownError>& Shown() const { return shown_; }
    // The most error boxes seen open at the same moment.
    int MostOpenAtOnce() const { return mostOpen_; }

private:
    static constexpr int kPoll = 5;

    void Poll() {
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            open += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
        }
        mostOpen_ = std::max(mostOpen_, open);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answering_) {
            return;
        }
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        if (answer == nullptr) {
            answer = box->button(questionAnswer_);
        }
        if (answer == nullptr) {
            return;
        }
        shown_.push_back(
            {box->windowTitle(), box->text(), box->icon(), box->detailedText(), box->size(), Clipped(*box)});
        answering_ = box;
        // Owned by the catcher's timer, so that a click never reaches a later test's boxes.
        QTimer::singleShot(delay_ ? delay_() : 0, &timer_, [answer = QPointer(answer)] {
            if (answer) {
                answer->click();
            }
        });
    }

    static bool Clipped(const QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return label != nullptr && (label->heightForWidth(label->width()) > label->height() ||
                                    label->minimumSizeHint().width() > label->width());
    }

    QTimer timer_;
    DelayChooser delay_;
    QPointer<QMessageBox> answering_;
    std::vector<ShownError> shown_;
    QMessageBox::StandardButton questionAnswer_ = QMessageBox::NoButton;
    int mostOpen_ = 0;
    bool expected_ = false;
};
