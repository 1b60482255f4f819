// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <ostream>

// Shows a QString as text in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

// The name of the object's class as a form description gives it: without
// the namespace of the layer that declares it ("TCheckBox").
inline QString kindOf(const QObject *object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

class QWidget;

// The text a control shows as its caption: a box's title, a button's or a
// label's text, a field's or the report pane's text, the status line's
// message; none for the rest.
QString captionOf(const QWidget *control);

// Lays a form out as showing it does, at its designed size: shown off the
// screen, where no window system frames it to change its height.
void layOut(QWidget *form);

// What a modal message box opened by an action showed.
struct ShownBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    int width = 0;
};

// Runs the action, answering the first message box it opens. Should the
// action still run once the deadline has passed (the box never came, or
// another modal window holds it up), the test fails and every modal window
// then found is closed, so that the action returns and the run goes on.
ShownBox answerMessageBox(const std::function<void()> &action,
                          std::chrono::milliseconds deadline = std::chrono::seconds(5));
