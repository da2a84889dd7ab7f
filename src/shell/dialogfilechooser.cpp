#include "dialogfilechooser.h"

#include <QFileDialog>
#include <QFileInfo>

QString DialogFileChooser::openFileName(const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(m_owner, QString(), m_directory, filter);
    if (!path.isEmpty())
        m_directory = QFileInfo(path).absolutePath();
    return path;
}

QString DialogFileChooser::saveFileName(const QString &defaultName, const QString &filter)
{
    // A bare default name (Untitled1.pva) opens in the last directory used.
    QString start = defaultName;
    if (!defaultName.isEmpty() && QFileInfo(defaultName).isRelative() && !m_directory.isEmpty())
        start = m_directory + QLatin1Char('/') + defaultName;
    const QString path = QFileDialog::getSaveFileName(m_owner, QString(), start, filter);
    if (!path.isEmpty())
        m_directory = QFileInfo(path).absolutePath();
    return path;
}
