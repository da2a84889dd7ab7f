#pragma once
// The open and save dialogs as a seam: the main window asks for a path, tests answer without a
// dialog. An empty text means the user cancelled.
#include <QString>

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    virtual QString openFileName(const QString &filter) = 0;
    // The dialog confirms itself before an existing file is overwritten.
    virtual QString saveFileName(const QString &defaultName, const QString &filter) = 0;
};
