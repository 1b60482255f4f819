// SPDX-License-Identifier: MIT
#include "vcl/controls.h"

#include "vcl/accessibility.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace Vcl {

TRadioButton::TRadioButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            makeCheckedTheTabStop();
    });
}

void TRadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event); // which makes the focused variant the stop
    makeCheckedTheTabStop();
}

void TRadioButton::showEvent(QShowEvent *event)
{
    // The variants built after the checked one are all stops until now.
    QRadioButton::showEvent(event);
    makeCheckedTheTabStop();
}

// Qt makes the variant last focused the stop (QAbstractButton::focusInEvent),
// which Checked set from code leaves behind: the checked one is made it again.
void TRadioButton::makeCheckedTheTabStop()
{
    if (!autoExclusive() || !parentWidget())
        return;
    QList<TRadioButton *> group = parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly);
    group.removeIf([](const TRadioButton *variant) { return !variant->autoExclusive(); });
    if (std::none_of(group.cbegin(), group.cend(), [](const TRadioButton *variant) { return variant->isChecked(); }))
        return; // none chosen: Qt's stop
    for (TRadioButton *variant : group) {
        const int policy = variant->focusPolicy();
        variant->setFocusPolicy(
            static_cast<Qt::FocusPolicy>(variant->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

void TStrings::Add(const String &text)
{
    QTextDocument *const document = edit_->document();
    const bool noLines = added_ == 0 && document->isEmpty();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!noLines)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const int start = cursor.position();
    // Whatever the user typed or pasted before, the report is plain text.
    cursor.insertText(text, QTextCharFormat());
    document->setUndoRedoEnabled(true);
    ++added_;
    showAddedLine(start);
}

void TStrings::Clear()
{
    edit_->clear();
    added_ = 0;
}

void TStrings::showAddedLine(int start)
{
    // The caret at the start of the line added last, that line in view: a
    // report's last line is its totals, which is what Tab into the pane then
    // reads out. (After its final line feed the caret would stand on an
    // empty line.)
    QTextCursor caret(edit_->document());
    caret.setPosition(start);
    edit_->setTextCursor(caret);
    edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->maximum());
    // And in the scroll areas that hold the pane, which bring a text field
    // into view by its caret.
    for (QWidget *holder = edit_->parentWidget(); holder; holder = holder->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(holder))
            area->ensureWidgetVisible(edit_);
    // And said once all the lines of a command are in: a screen reader hears
    // the line added last, once control is back in the event loop, if no
    // later line has moved the caret on.
    QMetaObject::invokeMethod(
        edit_,
        [edit = edit_, start] {
            if (edit->textCursor().position() == start)
                announce(edit, edit->textCursor().block().text());
        },
        Qt::QueuedConnection);
}

void TRichEdit::Clear()
{
    lines_.Clear();
    if (clearedAnnouncement_.isEmpty())
        return;
    // Heard once the command is done, unless it wrote the pane anew, whose
    // last line is then heard instead.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (document()->isEmpty())
                announce(this, clearedAnnouncement_);
        },
        Qt::QueuedConnection);
}

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // Marked as set in full, so that the form's own font does not override it.
    QFont font = QToolTip::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}

} // namespace Vcl
