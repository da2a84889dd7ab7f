#pragma once
// File > "&Export Schedule as CSV...": the current document's schedule into a file the user
// names, in the form chosen as the dialog's file type: for a spreadsheet in the user's language,
// or plain, as `prentiva-cli schedule --csv` writes it (the same function).
#include <QObject>

class DocumentHost;
class QAction;

class ExportCommand final : public QObject
{
    Q_OBJECT
public:
    ExportCommand(DocumentHost &host, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // Asks for the file and writes it; a failure says why.
    void exportSchedule();

private:
    DocumentHost &m_host;
    QAction *m_action;
};
