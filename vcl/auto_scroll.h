#pragma once

#include <QObject>

class QWidget;

// Where a form's client gets shorter than its aligned controls can shrink
// to, the form's controls move into a scroll area that fills the client, as
// the class library's forms scroll when smaller than their controls: the
// controls keep their least height, and a scroll bar reaches all of them. A
// form of fixed width grows by the bar's width where the free area leaves
// room, so that only a window too wide for its screen scrolls sideways as
// well. Nothing is built while the client is tall enough.
class AutoScroll : public QObject
{
public:
    // Call once the form's controls are aligned.
    explicit AutoScroll(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scroll();

    QWidget *const form_;
};
