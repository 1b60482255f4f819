#include "controls.h"

#include "design_font.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>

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

void TRadioButton::makeCheckedTheTabStop()
{
    if (!autoExclusive() || !parentWidget())
        return;
    QList<TRadioButton *> group = parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly);
    group.removeIf([](const TRadioButton *variant) { return !variant->autoExclusive(); });
    if (std::none_of(group.cbegin(), group.cend(), [](const TRadioButton *variant) { return variant->isChecked(); }))
        return; // none chosen: the toolkit's stop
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

void TRichEdit::ShowEnd()
{
    moveCursor(QTextCursor::End); // which lays the text out up to there
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // Marked as set in full, so that the form's own font does not override it.
    QFont font = statusLineFont();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}
