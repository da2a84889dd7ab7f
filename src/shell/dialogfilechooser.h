#pragma once
// FileChooser shown as the toolkit's QFileDialog, modal to its owner.
#include "filechooser.h"

class QWidget;

class DialogFileChooser final : public FileChooser
{
public:
    explicit DialogFileChooser(QWidget *owner) : m_owner(owner) {}
    QString openFileName(const QString &filter) override;
    QString saveFileName(const QString &defaultName, const QString &filter) override;

private:
    QWidget *m_owner;
    QString m_directory; // where the last dialog ended
};
