#pragma once
// A result a dialog computes as the user types (a payment, a balance, a term length), shown as
// read-only text that looks like a label and is reached by Tab, so that a screen reader can go
// to it and read it. A change of its text is told on the field itself (Qt's text change), and,
// while the field has the focus, as a change of its value, which a reader reads out there.
#include <QLineEdit>
#include <QPlainTextEdit>

class ResultField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ResultField(QWidget *parent = nullptr);

    void setResult(const QString &text);
};

// The same for a result of several lines (what a plan does).
class ResultText : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ResultText(QWidget *parent = nullptr);

    void setResult(const QString &text);
};
