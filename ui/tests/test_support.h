#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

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

// What a modal message box opened by an action showed.
struct ShownBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    int width = 0;
};

// Runs the action, answering the first message box it opens.
ShownBox answerMessageBox(const std::function<void()> &action);
