#pragma once
// The life of a document window, in one place: New (an untitled window the loan wizard fills,
// given up without a prompt when the wizard is cancelled), Open (the file is read before any
// window exists, so a refused file takes no slot), Properties, Save, Save As and the close
// prompt, with the rules for a file opened damaged (DamagedSave) and for a file another program
// wrote since (StaleSave). Save, Save As, the close prompt and so Exit end in one save path.
// MainWindow makes one lifecycle and wires its commands to it; a document window asks it before it
// closes.
#include "core/messagesink.h"
#include "documents/recentfiles.h"
#include "ui/wizard/loanwizard.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct AppState;
class DocumentHost;
class LoanDocument;
class QWidget;
class DocumentWindow;

class DocumentLifecycle
{
    Q_DECLARE_TR_FUNCTIONS(DocumentLifecycle)

public:
    using WizardRunner = std::function<WizardOutcome(LoanDocument &, bool properties, QWidget *parent)>;

    DocumentLifecycle(AppState &state, DocumentHost &host);

    // The loan wizard of New and Properties (the dialog; tests give one of their own).
    void setWizardRunner(WizardRunner runner) { m_wizard = std::move(runner); }

    // New: the window, computed and shown; nullptr when the wizard was cancelled.
    DocumentWindow *newDocument();
    // A new untitled window over a copy of `loan` (its parameters and change tables), computed
    // and shown as New shows its document: a loan the program made, such as a refinanced one.
    DocumentWindow *newDocumentFrom(const LoanDocument &loan);
    // Open with its dialog.
    void openDocument();
    // Opens `path` as a recent file or the command line does: the last folder and file name
    // remembered, the window, the menus and the recent list after it.
    DocumentWindow *openPath(const QString &path);
    // Reads `path` and shows it in a new window; nullptr (and gblnOpenFailed) when the file is
    // missing or refused, with the message that says why.
    DocumentWindow *readIntoWindow(const QString &path);

    // Save: to the document's file, or through Save As for an untitled document and for a
    // damaged one the user saves elsewhere. False when nothing was written.
    bool save(DocumentWindow &child);
    // Save As: under a name the user chooses; the window takes the file's name.
    bool saveAs(DocumentWindow &child);
    // The close prompt: true when the window may close (no changes, saved, or not to be saved).
    // A save that fails keeps the window open, so the changes are not lost.
    bool maybeSave(DocumentWindow &child);
    // Exit: the close prompt for every changed window of `documents` first, then, once every
    // answer is in, all of them closed without asking again. False (every window left open) at
    // the first Cancel or save that does not happen.
    bool closeAll(const QList<DocumentWindow *> &documents);
    // Properties: the wizard on the document; what it changed is one step of the undo stack.
    void editProperties(DocumentWindow &child);
    // A window come to the front whose file another program has changed, with no unsaved changes
    // of its own: offers to reload the file (in a window in its place), once for each change.
    void offerReload(DocumentWindow &child);

    // The save dialog, titled "Save As", proposing `defaultName`; a file name without a period
    // gets ".pva" (and the question whether to replace that file). Empty when cancelled.
    QString askSaveFileName(const QString &defaultName);
    // The name the save dialog proposes for a document never saved: its title where it has one
    // (made a file name: no folder separators or control characters, at most
    // kMaxProposedNameLength characters), else its caption ("Untitled1"), with ".pva".
    static QString proposedFileName(const LoanDocument &doc, const QString &caption);
    static constexpr int kMaxProposedNameLength = 100;

    // After an open: the last one refused its file.
    bool gblnOpenFailed = false;
    // The folder and name of the last file opened or saved under a new name.
    QString lastDirectory;
    QString lastFileTitle;

private:
    // A new window over `doc` in slot `slot`, in the host's area and list.
    DocumentWindow *createDocumentWindow(int slot, std::unique_ptr<LoanDocument> doc);
    // A new document's window, shown: computed, its columns fitted, the page setup of a new
    // document, placed in the area.
    void presentNewDocument(DocumentWindow &child, int slot);
    // The one save path of Save, Save As and the close prompt's Yes. `askName`: Save As;
    // `closing`: the window closes after it (it is not brought to the front).
    bool saveDocument(DocumentWindow &child, bool askName, bool closing);
    // Writes the document to `path`; a failure is told, and the document stays changed.
    bool writeDocument(DocumentWindow &child, const QString &path);
    MessageSink::Answer askToSave(DocumentWindow &child);

    AppState &m_state;
    DocumentHost &m_host;
    WizardRunner m_wizard;
    RecentFiles::OpenOutcome m_lastOpen = RecentFiles::OpenOutcome::Opened;
    bool m_offeringReload = false;
};
