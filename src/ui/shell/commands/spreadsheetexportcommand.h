#pragma once
// File > "Export Schedule as Spreads&heet...": the current document's schedule and summary into a
// workbook the user names (.xlsx), its titles in the program's language; the dialog's second file
// type writes live formulas, as `prentiva-cli xlsx --formulas` does (the same function).
#include <QObject>

class DocumentHost;
class QAction;

class SpreadsheetExportCommand final : public QObject
{
    Q_OBJECT
public:
    SpreadsheetExportCommand(DocumentHost &host, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // Asks for the file and writes it; a failure says why.
    void exportWorkbook();

private:
    DocumentHost &m_host;
    QAction *m_action;
    int m_form = 0; // the file type chosen last: 0 numbers, 1 live formulas
};
