#include "ui/widgets/storableplaintextedit.h"

#include "core/loanlimits.h"

#include <QMimeData>
#include <QTextCursor>

StorablePlainTextEdit::StorablePlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &StorablePlainTextEdit::chooseWrapMode);
}

void StorablePlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText() || isReadOnly())
        return;
    // The room the document leaves beside the text that stays (a selection is replaced).
    const QString text = toPlainText();
    const QTextCursor cursor = textCursor();
    const qsizetype staying = LoanLimits::writtenLength(text)
        - LoanLimits::writtenLength(QStringView(text).mid(cursor.selectionStart(),
                                                          cursor.selectionEnd() - cursor.selectionStart()));
    LoanLimits::StorableText kept =
        LoanLimits::storableText(source->text(), qMax<qsizetype>(0, LoanLimits::kMaxTextLength - staying));
    kept.maxLength = LoanLimits::kMaxTextLength; // the note names the document's cap
    // The box lays the text out as it goes in: a long word must find the box wrapping anywhere.
    if (longestWord(kept.text) > kLongestWrappedWord)
        setWordWrapMode(QTextOption::WrapAnywhere);
    insertPlainText(kept.text);
    ensureCursorVisible();
    if (kept.changed())
        emit textCut(kept.note());
}

qsizetype StorablePlainTextEdit::longestWord(QStringView text)
{
    qsizetype run = 0, longest = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

void StorablePlainTextEdit::chooseWrapMode()
{
    const QTextOption::WrapMode mode = longestWord(toPlainText()) > kLongestWrappedWord
        ? QTextOption::WrapAnywhere
        : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
