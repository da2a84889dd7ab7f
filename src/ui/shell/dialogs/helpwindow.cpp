#include "ui/shell/dialogs/helpwindow.h"
#include "prentivaversion.h"
#include "ui/shell/dialogs/helpbrowser.h"
#include "ui/shell/platform/apptranslation.h"

#include "ui/widgets/windowplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The language of a code, when it is a plain one: "fr" of "fr", "fr_CA", "fr-CA" or "fr_CA.UTF-8";
// empty for "", "C" or "../x".
QString languageCode(const QString &code)
{
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    static const QRegularExpression plain(QStringLiteral("^[a-z]{2,3}$"));
    const QString language = code.section(separator, 0, 0).toLower();
    return plain.match(language).hasMatch() ? language : QString();
}
} // namespace

QString HelpWindow::guideLanguage()
{
    // The language the texts are shown in: the user's, or the one chosen in Options.
    return AppTranslation::current() == Language::French ? QStringLiteral("fr") : QStringLiteral("en");
}

QString HelpWindow::userGuideIn(const QString &folder, const QString &language)
{
    QStringList names;
    if (const QString code = languageCode(language); !code.isEmpty() && code != QLatin1String("en"))
        names << QStringLiteral("userguide.%1.html").arg(code);
    names << QStringLiteral("userguide.html");
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

QString HelpWindow::userGuidePathFor(const QString &programDir, const QString &language)
{
    QStringList folders{QDir(programDir).filePath(QStringLiteral(PRENTIVA_DOC_FROM_BIN))};
    if (const QString source = QStringLiteral(PRENTIVA_SOURCE_DATA); !source.isEmpty())
        folders << QDir(source).filePath(QStringLiteral("docs"));
    for (const QString &folder : folders)
        if (QString path = userGuideIn(folder, language); !path.isEmpty())
            return path;
    const QString bundled = userGuideIn(QStringLiteral(":/docs"), language);
    return bundled.isEmpty() ? QStringLiteral(":/docs/userguide.html") : bundled;
}

QString HelpWindow::userGuidePath()
{
    return userGuidePathFor(QCoreApplication::applicationDirPath(), guideLanguage());
}

HelpWindow::HelpWindow(QWidget *parent, const QString &language) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Prentiva Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new HelpBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(tr("User Guide"));
    const QString path = userGuidePathFor(QCoreApplication::applicationDirPath(), language);
    m_guide = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    m_browser->setSource(m_guide);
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

void HelpWindow::showChapter(const QString &anchor)
{
    QUrl url = m_guide;
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    if (anchor.isEmpty())
        m_browser->verticalScrollBar()->setValue(0); // the top, also when the page was already shown
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}
