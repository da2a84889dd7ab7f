#pragma once
// Keeps a title or comments box to what the document file can store: characters windows-1252
// cannot hold are left out as they are typed or pasted, the text stops at the length cap
// (LoanLimits::storableText; the title box's own, shorter), and a short note near the box says
// what was left out. So the window never shows a text other than the one the file will hold.
#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

class StorableTextFilter : public QObject
{
    Q_OBJECT
public:
    // The filter belongs to the box. Attach it before connecting to the box's change signals:
    // the filter then acts first, and those handlers see the kept text only. A one-line box (the
    // title) holds LoanLimits::kMaxTitleBoxLength characters; a longer text the program gives it
    // (setText) is cut there, and the note comes with the user's first edit. A
    // StorablePlainTextEdit also gives the note of a paste it cut.
    static StorableTextFilter *attach(QLineEdit *box);
    static StorableTextFilter *attach(QPlainTextEdit *box);

    QString lastNote() const { return m_lastNote; }

signals:
    void noted(const QString &note);

private:
    explicit StorableTextFilter(QObject *box) : QObject(box) {}
    void filterPlainText();
    void showNote(QWidget *box, const QString &note);

    QPlainTextEdit *m_plain = nullptr;
    bool m_busy = false;
    QString m_lastNote, m_pendingNote;
};
