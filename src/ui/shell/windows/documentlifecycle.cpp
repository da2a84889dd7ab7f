#include "ui/shell/windows/documentlifecycle.h"

#include "core/appstate.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/progress.h"
#include "documents/damagedsave.h"
#include "documents/documentfile.h"
#include "documents/stalesave.h"
#include "editing/documenteditor.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mdiarrangement.h"
#include "ui/views/schedulegrid.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
QString fileFilter() { return QCoreApplication::translate("DocumentLifecycle", "Prentiva Files (*.pva)"); }
const QString kPromptTitle = QStringLiteral("Prentiva"); // the main window's caption

// The busy pointer for the length of a scope.
struct BusyPointer
{
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
} // namespace

DocumentLifecycle::DocumentLifecycle(AppState &state, DocumentHost &host)
    : m_state(state), m_host(host), m_wizard([this](LoanDocument &doc, bool edit, QWidget *owner) {
          return runLoanWizard(doc, edit, owner, &m_host.messages());
      })
{}

DocumentWindow *DocumentLifecycle::createDocumentWindow(int slot, std::unique_ptr<LoanDocument> doc)
{
    doc->pathName = lastDirectory;
    doc->fileName = lastFileTitle;
    auto *child = new DocumentWindow(m_state, slot, std::move(doc), m_host, *this);
    m_host.addDocumentWindow(child);
    return child;
}

void DocumentLifecycle::presentNewDocument(DocumentWindow &child, int slot)
{
    ProgressSink &progress = m_host.progress();
    progress.showProgressBar(true);
    progress.setProgressUpperBound(80);
    child.calculateAndRefresh(progress);
    progress.setProgressUpperBound(100);
    child.grid()->autoSize(&progress);
    progress.showProgressBar(false);
    child.grid()->setRedraw(true);
    m_host.updateMenus();
    m_state.documentSlots.applyPrintDefaults(slot);
    MdiArrangement::presentNewWindow(m_host.mdiArea(), child.subWindow());
}

DocumentWindow *DocumentLifecycle::newDocument()
{
    DocumentSlots &registry = m_state.documentSlots;
    const int slot = registry.allocateSlot();
    registry.state(slot).untitled = true; // and so changed: it has no saved state
    const MdiArrangement::Snapshot others(m_host.mdiArea()); // put back if the wizard is cancelled
    DocumentWindow *child = createDocumentWindow(slot, std::make_unique<LoanDocument>(&m_state.format));
    child->grid()->initColumns();
    const QString caption = tr("Untitled%1").arg(slot);
    child->setCaption(caption);
    child->doc().fileName = caption;
    m_host.showDocumentWindow(child);
    m_host.updateMenus();

    const WizardOutcome outcome = m_wizard(child->doc(), false, m_host.mainWindow());
    if (outcome == WizardOutcome::Unchanged) {
        child->discard();
        others.restore();
        m_host.activateFrontDocument();
        return nullptr;
    }

    presentNewDocument(*child, slot);
    return child;
}

DocumentWindow *DocumentLifecycle::newDocumentFrom(const LoanDocument &loan)
{
    DocumentSlots &registry = m_state.documentSlots;
    const int slot = registry.allocateSlot();
    registry.state(slot).untitled = true;
    // The loan, not the file it may have come from.
    auto doc = std::make_unique<LoanDocument>(loan);
    doc->schedule.reset(1);
    doc->readWithNotice = false;
    doc->diskStamp = {};
    doc->reloadDeclined = {};
    DocumentWindow *child = createDocumentWindow(slot, std::move(doc));
    child->grid()->initColumns();
    const QString caption = tr("Untitled%1").arg(slot);
    child->setCaption(caption);
    child->doc().fileName = caption;
    m_host.showDocumentWindow(child);
    presentNewDocument(*child, slot);
    return child;
}

void DocumentLifecycle::openDocument()
{
    const QString path = m_host.files().openFileName(fileFilter());
    if (!path.isEmpty())
        openPath(path);
}

DocumentWindow *DocumentLifecycle::openPath(const QString &path)
{
    const QFileInfo info(path);
    lastDirectory = info.absolutePath();
    lastFileTitle = info.fileName();
    DocumentWindow *child = readIntoWindow(path);
    m_host.updateMenus();
    m_host.updateRecentFiles(path, m_lastOpen);
    return child;
}

DocumentWindow *DocumentLifecycle::readIntoWindow(const QString &path)
{
    gblnOpenFailed = false;
    m_lastOpen = RecentFiles::OpenOutcome::Opened;
    auto doc = std::make_unique<LoanDocument>(&m_state.format);
    ColumnProperties columns;
    PrintOptions print;
    DocumentFile::ReadResult result;
    {
        BusyPointer busy;
        result = DocumentFile::read(path, *doc, columns, print);
    }
    if (!result.ok()) {
        // Missing, wrong format or values the program cannot compute with: no window.
        if (!result.message.isEmpty())
            m_host.messages().message(result.message, applicationTitle());
        gblnOpenFailed = true;
        m_lastOpen = result.status == DocumentFile::ReadResult::Status::Missing ? RecentFiles::OpenOutcome::Missing
                                                                                : RecentFiles::OpenOutcome::Refused;
        return nullptr;
    }

    DocumentSlots &registry = m_state.documentSlots;
    const int slot = registry.allocateSlot();
    registry.columns(slot) = columns;
    registry.printOptions(slot) = print;
    registry.state(slot).untitled = false;
    DocumentWindow *child = createDocumentWindow(slot, std::move(doc));
    child->doc().fileName = path;
    child->setCaption(lastFileTitle.isEmpty() ? QFileInfo(path).fileName() : lastFileTitle);
    m_host.showDocumentWindow(child);
    if (!result.message.isEmpty())
        m_host.messages().message(result.message, applicationTitle()); // the corruption notice, once

    BusyPointer busy;
    child->grid()->initColumns();
    child->recompute(m_host.progress());
    child->grid()->setRedraw(true);
    MdiArrangement::presentNewWindow(m_host.mdiArea(), child->subWindow());
    return child;
}

void DocumentLifecycle::offerReload(DocumentWindow &child)
{
    if (m_offeringReload || child.editor()->isChanged() || m_state.documentSlots.state(child.slot()).untitled)
        return;
    const QString path = child.doc().fileName;
    const auto onDisk = StaleSave::changedOnDisk(child.doc(), path);
    if (!onDisk)
        return;
    m_offeringReload = true;
    const bool reload = StaleSave::askReload(child.doc(), *onDisk, child.windowName(), m_host.messages());
    m_offeringReload = false;
    if (!reload)
        return;
    // Read first: a file that is refused now leaves the window as it is, and is not offered again.
    QMdiSubWindow *old = child.subWindow();
    const QRect place = old->geometry();
    const Qt::WindowStates states = old->windowState();
    const QFileInfo info(path); // opened again, as the last file
    lastDirectory = info.absolutePath();
    lastFileTitle = info.fileName();
    DocumentWindow *fresh = readIntoWindow(path);
    if (!fresh) {
        child.doc().reloadDeclined = *onDisk;
        return;
    }
    fresh->subWindow()->setWindowState(states);
    if (!(states & (Qt::WindowMaximized | Qt::WindowMinimized)))
        fresh->subWindow()->setGeometry(place);
    child.discard(); // nothing unsaved in it
    m_host.mdiArea()->setActiveSubWindow(fresh->subWindow());
}

void DocumentLifecycle::editProperties(DocumentWindow &child)
{
    const LoanDocument before = child.editor()->parametersOf();
    const WizardOutcome outcome = m_wizard(child.doc(), true, m_host.mainWindow());
    if (outcome != WizardOutcome::Unchanged)
        child.editor()->parametersEdited(before, outcome == WizardOutcome::LoanEdited, tr("Properties"));
}

bool DocumentLifecycle::save(DocumentWindow &child) { return saveDocument(child, false, false); }

bool DocumentLifecycle::saveAs(DocumentWindow &child) { return saveDocument(child, true, false); }

MessageSink::Answer DocumentLifecycle::askToSave(DocumentWindow &child)
{
    return m_host.messages().askYesNoCancel(
        tr("Do you want to save the changes you made to '%1'?").arg(child.windowName()), kPromptTitle,
        MessageSink::Icon::Information);
}

bool DocumentLifecycle::maybeSave(DocumentWindow &child)
{
    if (!child.editor()->isChanged())
        return true;
    const MessageSink::Answer answer = askToSave(child);
    if (answer == MessageSink::Answer::No)
        return true;
    return answer == MessageSink::Answer::Yes && saveDocument(child, false, true);
}

bool DocumentLifecycle::closeAll(const QList<DocumentWindow *> &documents)
{
    // Every changed document is asked about, in front so the user sees which, before any window
    // closes: a Cancel (or a save that does not happen) leaves every window as it was.
    for (DocumentWindow *child : documents) {
        child->commitOpenEntry();
        if (!child->editor()->isChanged())
            continue;
        MdiArrangement::showChosen(m_host.mdiArea(), child->subWindow());
        switch (askToSave(*child)) {
        case MessageSink::Answer::Yes:
            if (!saveDocument(*child, false, false))
                return false;
            break;
        case MessageSink::Answer::No:
            break;
        default:
            return false;
        }
    }
    // Answered: closed with no second prompt. Each close changes the host's list, which may be
    // `documents` itself.
    QList<QPointer<DocumentWindow>> answered;
    for (DocumentWindow *child : documents)
        answered.append(child);
    for (const QPointer<DocumentWindow> &child : answered)
        if (child)
            child->discard();
    return true;
}

bool DocumentLifecycle::saveDocument(DocumentWindow &child, bool askName, bool closing)
{
    LoanDocument &doc = child.doc();
    DocumentState &state = m_state.documentSlots.state(child.slot());
    QString path = doc.fileName;
    bool newName = askName || state.untitled;
    if (!newName) {
        // A file opened damaged, or written by another program since, is not written over unasked.
        SaveDecision decision = DamagedSave::beforeSave(doc, path, m_host.messages());
        if (decision == SaveDecision::Write)
            decision = StaleSave::beforeSave(doc, path, m_host.messages());
        if (decision == SaveDecision::Cancel)
            return false;
        newName = decision == SaveDecision::SaveAs;
    }
    if (newName) {
        path = askSaveFileName(state.untitled ? proposedFileName(doc, path) : path);
        if (path.isEmpty())
            return false;
    }
    // The existing file is replaced only once the new one is complete.
    if (!writeDocument(child, path))
        return false;
    state.untitled = false;
    if (newName) {
        const QFileInfo info(path);
        doc.fileName = path;
        lastDirectory = info.absolutePath();
        lastFileTitle = info.fileName();
        if (!closing) {
            child.setCaption(info.fileName());
            child.subWindow()->show();
            m_host.mdiArea()->setActiveSubWindow(child.subWindow());
        }
        m_host.updateRecentFiles(path, RecentFiles::OpenOutcome::Opened);
    }
    return true;
}

bool DocumentLifecycle::writeDocument(DocumentWindow &child, const QString &path)
{
    child.commitOpenEntry();
    child.grid()->storeColumnLayout();
    const int slot = child.slot();
    QString error;
    FileStamp written;
    bool ok;
    {
        BusyPointer busy;
        ok = DocumentFile::write(path, child.doc(), m_state.documentSlots.columns(slot),
                                 m_state.documentSlots.printOptions(slot), &error, &written);
    }
    if (!ok) {
        // The former file, if any, is untouched; the document stays open and changed. The reason
        // ("it is a folder") becomes a sentence of its own.
        if (!error.isEmpty()) {
            error[0] = error[0].toUpper();
            if (!error.endsWith(QLatin1Char('.')))
                error += QLatin1Char('.');
        }
        m_host.messages().message(tr("The file '%1' could not be saved.\n%2\n"
                                     "The document stays open with its changes.")
                                      .arg(QDir::toNativeSeparators(path), error),
                                  applicationTitle(), MessageSink::Icon::Warning);
        return false;
    }
    DamagedSave::saved(child.doc());
    child.doc().diskStamp = written;
    child.editor()->documentSaved(); // undoing back to here leaves the document unchanged
    m_host.files().saved(path);
    return true;
}

QString DocumentLifecycle::proposedFileName(const LoanDocument &doc, const QString &caption)
{
    // The title as a file name: no folder separator, no control character, no leading period
    // (which would hide the file), within the length a name may have.
    QString name;
    for (const QChar c : doc.title.simplified()) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            name += QLatin1Char('-');
        else if (c.isPrint())
            name += c;
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(kMaxProposedNameLength).trimmed();
    return (name.isEmpty() ? caption : name) + QLatin1String(".pva");
}

QString DocumentLifecycle::askSaveFileName(const QString &defaultName)
{
    QString path = m_host.files().saveFileName(tr("Save As"), defaultName, fileFilter());
    if (path.isEmpty())
        return {};
    // A name typed without an extension gets the document's, whatever the folders are called.
    if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        path += QLatin1String(".pva");
        // The dialog confirmed the name without the extension; ask for the one we write.
        if (QFileInfo::exists(path)
            && m_host.messages().askYesNoCancel(
                   tr("'%1' already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                   applicationTitle(), MessageSink::Icon::Question)
                != MessageSink::Answer::Yes)
            return {};
    }
    return path;
}
