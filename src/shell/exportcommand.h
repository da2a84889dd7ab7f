#pragma once
// File > "&Export Schedule as CSV...": the current document's schedule as `prentiva-cli schedule
// --csv` writes it (the same function), into a file the user names.
#include <QObject>

class QAction;
class frmMain;

class ExportCommand final : public QObject
{
    Q_OBJECT
public:
    explicit ExportCommand(frmMain *main);

    QAction *action() const { return m_action; }
    // Asks for the file and writes it; a failure says why.
    void exportSchedule();

private:
    frmMain *m_main;
    QAction *m_action;
};
