#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

ShownBox answerMessageBox(const std::function<void()> &action)
{
    ShownBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.width = box->width();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        box->accept();
    });
    poll.start();
    action();
    return seen;
}
