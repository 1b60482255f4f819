// SPDX-License-Identifier: MIT
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

ShownBox answerMessageBox(const std::function<void()> &action, std::chrono::milliseconds deadline)
{
    ShownBox seen;
    const QDeadlineTimer expiry(deadline);
    bool overdue = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && !seen.shown) {
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.width = box->width();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
            box->accept();
            return;
        }
        if (!expiry.hasExpired())
            return;
        if (!overdue) {
            overdue = true;
            ADD_FAILURE() << (seen.shown ? "the action still ran " : "no message box came within ") << deadline.count()
                          << " ms, held up by " << (modal ? modal->metaObject()->className() : "no modal window");
        }
        // A message box without an escape button ignores close(); rejecting
        // ends any dialog's exec().
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    });
    poll.start();
    action();
    return seen;
}

void layOut(QWidget *form)
{
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->show();
    // A scroll area fits its widget to its viewport once the layouts have
    // settled, as their requests are handled.
    QCoreApplication::sendPostedEvents();
}

QString captionOf(const QWidget *control)
{
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *pane = qobject_cast<const QTextEdit *>(control))
        return pane->toPlainText();
    if (auto *status = qobject_cast<const QStatusBar *>(control))
        return status->currentMessage();
    return {};
}
