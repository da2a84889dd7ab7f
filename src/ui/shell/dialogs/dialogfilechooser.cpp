#include "ui/shell/dialogs/dialogfilechooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString DialogFileChooser::run(QFileDialog &dialog)
{
    // The toolkit's dialog on every desktop, with icons that never read a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&m_icons);
    if (m_hook)
        m_hook(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString DialogFileChooser::openFileName(const QString &filter)
{
    QFileDialog dialog(m_owner, QCoreApplication::translate("DialogFileChooser", "Open"), m_folders.forOpen(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path = run(dialog);
    if (!path.isEmpty())
        m_folders.opened(path);
    return path;
}

QString DialogFileChooser::saveFileName(const QString &title, const QString &proposedName, const QString &filter)
{
    QFileDialog dialog(m_owner, title, m_folders.forSave(proposedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFileInfo(proposedName).fileName());
    // A name typed without an extension gets the filter's, so that the dialog's own question
    // whether to replace a file is about the file that will be written.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    if (const QRegularExpressionMatch m = pattern.match(filter); m.hasMatch())
        dialog.setDefaultSuffix(m.captured(1));
    return run(dialog);
}

QString DialogFileChooser::saveFileNameOfType(const QString &title, const QString &proposedName,
                                              const QStringList &filters, int *chosen)
{
    QFileDialog dialog(m_owner, title, m_folders.forSave(proposedName));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(*chosen));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFileInfo(proposedName).fileName());
    QString path = run(dialog);
    if (!path.isEmpty())
        *chosen = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
    return path;
}
