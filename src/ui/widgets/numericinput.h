#pragma once
// The keyboard side of every number box (the dialogs' NumericEdit and the grid's in-cell box),
// beside its NumericValidator: the numeric keypad's decimal key types the locale's decimal sign,
// as in a spreadsheet, whatever the keyboard layout sends; and a keystroke or a paste the
// validator refuses leaves the box as it was with a beep and a note saying what the box takes.
// A group separator refused where it cannot mean grouping (NumericFormat::groupingMeant: a rate
// in de_DE typed "3.25") was a decimal sign: the digits typed right after it are refused too,
// with the same note, until another key (the locale's decimal sign, a deletion, a move).
#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;

class NumericInput : public QObject
{
    Q_OBJECT
public:
    // The helper belongs to the box; the box's validator, when it is a NumericValidator, gives
    // the locale and the note.
    static NumericInput *attach(QLineEdit *box);

    QString lastNote() const { return m_lastNote; }
    // The numeric keypad's decimal key: "." or "," by the keyboard layout, the locale's decimal
    // sign to every number box.
    static bool isKeypadDecimalKey(const QKeyEvent &key);

signals:
    void refused(const QString &note);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit NumericInput(QLineEdit *box);
    void onRejected();

    QLineEdit *m_box;
    QString m_lastNote;
    bool m_accessKey = false; // the key being handled is Alt+ or Meta+ something
    bool m_afterMistakenSign = false; // the last key was a group separator meant as a decimal sign
    QString m_keyText; // of the key being handled
};
