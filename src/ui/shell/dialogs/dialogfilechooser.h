#pragma once
// FileChooser shown as the toolkit's own QFileDialog, modal to its owner. The dialogs open where
// StartFolder says, and their icons and type names come from file names only, so that nothing
// a dialog lists is ever read (a file of /proc can block a read for ever).
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/dialogs/filenameiconprovider.h"
#include "ui/shell/dialogs/startfolder.h"

#include <functional>

class QFileDialog;
class QWidget;

class DialogFileChooser final : public FileChooser
{
public:
    explicit DialogFileChooser(QWidget *owner, StartFolder folders = StartFolder())
        : m_owner(owner), m_folders(std::move(folders))
    {}
    QString openFileName(const QString &filter) override;
    QString saveFileName(const QString &title, const QString &proposedName, const QString &filter) override;
    QString saveFileNameOfType(const QString &title, const QString &proposedName, const QStringList &filters,
                               int *chosen) override;
    void saved(const QString &path) override { m_folders.saved(path); }

    // Called with each dialog before it is shown (tests look at it and answer it).
    using DialogHook = std::function<void(QFileDialog &)>;
    void setDialogHook(DialogHook hook) { m_hook = std::move(hook); }

private:
    QString run(QFileDialog &dialog);

    QWidget *m_owner;
    StartFolder m_folders;
    FileNameIconProvider m_icons;
    DialogHook m_hook;
};
