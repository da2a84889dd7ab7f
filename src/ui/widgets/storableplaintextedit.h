#pragma once
// The comments box: a plain text box whose pastes and drops are cut to what the document can
// keep (LoanLimits::storableText, beside the text that stays) before they enter it, so that a
// huge clipboard is never laid out only to be cut afterwards; textCut carries the note. A word
// too long to break at its spaces is wrapped anywhere, as Qt breaks such a word in time that grows
// with the square of its length. StorableTextFilter attached to the box does the rest.
#include <QPlainTextEdit>

class StorablePlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit StorablePlainTextEdit(QWidget *parent = nullptr);

    // Beyond this many characters without a space, the text wraps anywhere.
    static constexpr qsizetype kLongestWrappedWord = 1000;

signals:
    void textCut(const QString &note);

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    static qsizetype longestWord(QStringView text);
    void chooseWrapMode();
};
