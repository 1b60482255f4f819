#include "controls.h"

#include <QTextCursor>
#include <QToolTip>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

void TStrings::Add(const String &text)
{
    QTextCursor cursor(edit_->document());
    cursor.movePosition(QTextCursor::End);
    if (!edit_->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // Whatever the user typed or pasted before, the report is plain text.
    cursor.insertText(text, QTextCharFormat());
}

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // Marked as set in full, so that the form's own font does not override it.
    QFont font = QToolTip::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}
