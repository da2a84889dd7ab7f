#pragma once
// File > "&Export Schedule as CSV...": the current document's schedule into a file the user
// names, in the form chosen as the dialog's file type: for a spreadsheet in the user's language,
// or plain, as `prentiva-cli schedule --csv` writes it (the same function).
#include <QObject>

class DocumentHost;
class DocumentWindow;
class QAction;

class ExportCommand final : public QObject
{
    Q_OBJECT
public:
    ExportCommand(DocumentHost &host, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // Asks for the file and writes it; a failure says why.
    void exportSchedule();

    // What every export of a document's schedule shares (this one, the workbook's):
    // the name proposed, beside the document and named after it with `suffix` (loan.pva gives
    // loan.csv);
    static QString proposedName(const DocumentWindow &child, const QString &suffix);
    // a path that is the document itself (or a link to it) refused with a message: true then;
    static bool refusesTheDocument(DocumentHost &host, const DocumentWindow &child, const QString &path);
    // a failure told with its reason, a file written remembered for the next dialogs.
    static void tellOutcome(DocumentHost &host, const QString &path, bool written, const QString &error);

private:
    DocumentHost &m_host;
    QAction *m_action;
};
