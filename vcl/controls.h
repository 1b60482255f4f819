// SPDX-License-Identifier: MIT
#pragma once

// The controls a form description is made of, each Qt's own widget
// under the class library's name, with the properties and methods the
// program's handlers use.

#include "vcl/property.h"
#include "vcl/types.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>

namespace Vcl {

// Whether a check box or radio button is ticked.
using CheckedProperty = Property<QAbstractButton, bool, &QAbstractButton::isChecked, &QAbstractButton::setChecked>;

// The containers lay their controls out over the whole rectangle, as the
// class library aligns them: a layout's margins in the form description are
// the designed ones, whatever the style keeps for the frame or caption.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent = nullptr) : QGroupBox(parent) { setAttribute(Qt::WA_LayoutOnEntireRect); }
};

class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr) : QFrame(parent) { setAttribute(Qt::WA_LayoutOnEntireRect); }
};

class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};

class TCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) {}

    CheckedProperty Checked{this};
};

// A variant among the radio buttons of its parent. As in the class library,
// the checked one is the group's tab stop, so that Tab into the group always
// reaches the chosen variant.
class TRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit TRadioButton(QWidget *parent = nullptr);

    CheckedProperty Checked{this};

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void makeCheckedTheTabStop();
};

// A one-line text field with no limit on the length of its text.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    Property<QLineEdit, String, &QLineEdit::text> Text{this};
    void Clear() { clear(); }
};

// A push button whose click calls the form's handler named by OnClick. As
// on the class library's platform, Return and Enter press the button that
// has the focus, and it looks like the default button while it has it;
// elsewhere in the window they press nothing (a form is no dialog, so it
// has no default button of its own).
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString OnClick MEMBER OnClick)
public:
    explicit TBitBtn(QWidget *parent = nullptr) : QPushButton(parent) { setAutoDefault(true); }

    QString OnClick;
};

// The lines of a rich-text box.
class TStrings
{
public:
    explicit TStrings(QTextEdit *edit) : edit_(edit) {}
    TStrings(const TStrings &) = delete;

    // Appends the text, as plain text, as a new last line (an empty text is
    // an empty line); a line feed inside it starts a further line. What the
    // program writes is not the user's to undo: the undo history starts
    // afresh after it, with what the user types next.
    // The caret then stands at the start of the added text, in view, also
    // where the window's client scrolls.
    void Add(const String &text);

    // Removes every line.
    void Clear();

private:
    void showAddedLine(int start);

    QTextEdit *const edit_;
    // The lines Add wrote since the last Clear: one empty line leaves the
    // document as empty as none does.
    qsizetype added_ = 0;
};

class TRichEdit : public QTextEdit
{
    Q_OBJECT
    // What a screen reader says when a command has left the pane empty
    // (none where it is empty).
    Q_PROPERTY(QString ClearedAnnouncement MEMBER clearedAnnouncement_)
public:
    explicit TRichEdit(QWidget *parent = nullptr) : QTextEdit(parent) {}

    // Removes every line; once the command is done, says ClearedAnnouncement
    // if it wrote none after.
    void Clear();
    TStrings *const Lines = &lines_;

private:
    TStrings lines_{this};
    QString clearedAnnouncement_;
};

// A status line showing one simple text, always in the system's tool-tip font.
class TStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QString SimpleText READ currentMessage WRITE showMessage)
public:
    explicit TStatusBar(QWidget *parent = nullptr);
};

} // namespace Vcl
