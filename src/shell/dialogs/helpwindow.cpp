#include "shell/dialogs/helpwindow.h"
#include "prentivaversion.h"
#include "shell/dialogs/helpbrowser.h"

#include "widgets/windowplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpWindow::userGuidePathFor(const QString &programDir)
{
    const QString guide = QStringLiteral("userguide.html");
    QStringList candidates{QDir(programDir).filePath(QStringLiteral(PRENTIVA_DOC_FROM_BIN "/") + guide)};
    if (const QString source = QStringLiteral(PRENTIVA_SOURCE_DATA); !source.isEmpty())
        candidates << QDir(source).filePath(QStringLiteral("docs/") + guide);
    for (const QString &path : candidates)
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    return QStringLiteral(":/docs/") + guide;
}

QString HelpWindow::userGuidePath() { return userGuidePathFor(QCoreApplication::applicationDirPath()); }

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Prentiva Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new HelpBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(tr("User Guide"));
    const QString path = userGuidePath();
    m_browser->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                           : QUrl::fromLocalFile(path));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Closed from the keyboard as the program's other windows are.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    resize(720, 640);
    // Whole on the screen, however large the text is scaled.
    WindowPlacement::centreOnScreen(this);
}
