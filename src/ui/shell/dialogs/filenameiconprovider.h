#pragma once
// Icons and type names for the file dialogs from the file's name and kind alone. The toolkit's
// own provider reads a file's first bytes to find its type, on the dialog's thread: in /proc
// such a read can wait for ever (/proc/kmsg) and the whole program hangs. Here no file is
// ever opened.
#include <QFileIconProvider>
#include <QMimeDatabase>

class FileNameIconProvider final : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeDatabase m_types;
};
