#pragma once
// F1, help on the window in front: the user guide opened at the chapter about that window (the
// wizard's, the schedule's, the lump sums dialog's...). The main window's Help > Help on This
// Window (F1) asks it for the main window; installed on the application, it answers F1 in a
// modal dialog too, with a help window of that dialog: a window of the main window would be
// blocked while the dialog is open.
#include <QObject>
#include <QPointer>
#include <QString>

class HelpWindow;
class QWidget;

class ContextHelp final : public QObject
{
    Q_OBJECT
public:
    explicit ContextHelp(QObject *parent = nullptr) : QObject(parent) {}

    // The guide's chapter (an anchor of userguide.html and of its French edition) about `window`:
    // a dialog, or the main window by what it shows in front (the start panel, a document's
    // schedule or summary, a comparison, the print preview); empty for the guide's beginning.
    static QString chapterOf(const QWidget *window);
    // The anchors chapterOf can give, for checking that the guides hold them.
    static QStringList chapters();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<HelpWindow> m_dialogHelp; // the help window of the dialog in front
};
