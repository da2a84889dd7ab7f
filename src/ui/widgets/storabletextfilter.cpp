#include "ui/widgets/storabletextfilter.h"

#include "core/loanlimits.h"
#include "ui/widgets/storableplaintextedit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include <functional>
#include <utility>

namespace {

// A line edit's validator may change the text it is given: the box then takes the changed text.
class StorableValidator final : public QValidator
{
public:
    StorableValidator(QObject *parent, qsizetype maxLength, std::function<void(const QString &)> onNote)
        : QValidator(parent), m_maxLength(maxLength), m_onNote(std::move(onNote))
    {}
    State validate(QString &input, int &pos) const override
    {
        const LoanLimits::StorableText kept = LoanLimits::storableText(input, m_maxLength);
        if (kept.changed()) {
            // The cursor stays behind what was typed, less what was left out before it.
            const int before = int(LoanLimits::storableText(QStringView(input).left(pos), m_maxLength).text.size());
            input = kept.text;
            pos = std::min(before, int(input.size()));
            m_onNote(kept.note());
        }
        return Acceptable;
    }

private:
    qsizetype m_maxLength;
    std::function<void(const QString &)> m_onNote;
};

} // namespace

StorableTextFilter *StorableTextFilter::attach(QLineEdit *box)
{
    auto *filter = new StorableTextFilter(box);
    // One more than the box holds: the box cuts a longer paste there at once, and the validator
    // then sees that it was cut.
    box->setMaxLength(LoanLimits::kMaxTitleBoxLength + 1);
    box->setValidator(new StorableValidator(filter, LoanLimits::kMaxTitleBoxLength, [filter, box](const QString &note) {
        // A text the program gave (setText: not "modified"), a title read from a file, is noted
        // when the user first edits it, the edit that keeps the cut text.
        if (box->isModified())
            filter->showNote(box, note);
        else
            filter->m_pendingNote = note;
    }));
    connect(box, &QLineEdit::textEdited, filter, [filter, box] {
        if (!filter->m_pendingNote.isEmpty())
            filter->showNote(box, std::exchange(filter->m_pendingNote, QString()));
    });
    return filter;
}

StorableTextFilter *StorableTextFilter::attach(QPlainTextEdit *box)
{
    auto *filter = new StorableTextFilter(box);
    filter->m_plain = box;
    connect(box, &QPlainTextEdit::textChanged, filter, &StorableTextFilter::filterPlainText);
    if (auto *comments = qobject_cast<StorablePlainTextEdit *>(box))
        connect(comments, &StorablePlainTextEdit::textCut, filter,
                [filter, box](const QString &note) { filter->showNote(box, note); });
    return filter;
}

void StorableTextFilter::filterPlainText()
{
    if (m_busy)
        return;
    const QString text = m_plain->toPlainText();
    const LoanLimits::StorableText kept = LoanLimits::storableText(text);
    if (!kept.changed())
        return;
    m_busy = true;
    // Only what differs is replaced, so that the undo history and the cursor stay usable.
    qsizetype head = 0;
    while (head < kept.text.size() && kept.text[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < kept.text.size() - head && kept.text[kept.text.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    QTextCursor cursor(m_plain->document());
    cursor.setPosition(int(head));
    cursor.setPosition(int(text.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(kept.text.mid(head, kept.text.size() - head - tail));
    m_busy = false;
    // The replacement told every handler of the box of the kept text; those after this one
    // still to be called for the edit read the kept text too.
    showNote(m_plain, kept.note());
}

void StorableTextFilter::showNote(QWidget *box, const QString &note)
{
    m_lastNote = note;
    if (box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), note, box);
    emit noted(note);
}
