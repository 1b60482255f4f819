#include "controls.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

namespace {
// Marks a block that Add wrote, so that an empty line it added counts as a
// line although the document then looks empty.
constexpr int addedLine = 1;
} // namespace

void TStrings::Add(const String &text)
{
    QTextDocument *const document = edit_->document();
    const bool noLines = document->isEmpty() && document->firstBlock().userState() != addedLine;
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!noLines)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.block().setUserState(addedLine);
    // Whatever the user typed or pasted before, the report is plain text.
    cursor.insertText(text, QTextCharFormat());
    document->setUndoRedoEnabled(true);
}

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // Marked as set in full, so that the form's own font does not override it.
    QFont font = QToolTip::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}
