/*
 * Builds a scrolled column of buttons: the command buttons trigger the actions handed to the
 * constructor, and the file buttons emit openRequested with their path, leaving the opening to the
 * receiver. Both file lists are built by fill, which empties a list and makes its buttons anew.
 * They share one run of Alt+digit keys, so the examples' numbers depend on how many recent files
 * there are, and a change of the recent files rebuilds both lists. The search for example files is
 * static and needs no panel.
 */
#include "ui/shell/windows/startpanel.h"
#include "prentivaversion.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *heading(const QString &text, qreal scale)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

// The text is given apart from the action's own, so that the button can have its own Alt key; a
// click still runs the action, so the command itself stays in one place.
QPushButton *commandButton(QAction *action, const QString &text, const char *name)
{
    auto *button = new QPushButton(action->icon(), text);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
    button->setAutoDefault(true); // Enter presses the button that has the focus
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

} // namespace

StartPanel::StartPanel(QAction *newLoan, QAction *open, QAction *afford, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("startPanel"));
    setAccessibleName(tr("Start"));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("startContent"));
    auto *column = new QVBoxLayout(content);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("Prentiva"), 1.8));
    auto *intro = new QLabel(tr("Describe a loan, or open one you have saved."));
    intro->setWordWrap(true);
    column->addWidget(intro);

    // Their keys are none of the menu bar's (Alt+O is Format's).
    QPushButton *create = commandButton(newLoan, tr("&New Loan..."), "startNewButton");
    QPushButton *choose = commandButton(open, tr("O&pen..."), "startOpenButton");
    auto *commands = new QHBoxLayout;
    commands->addWidget(create);
    commands->addWidget(choose);
    if (afford)
        commands->addWidget(commandButton(afford, tr("How Much Can I &Borrow..."), "startAffordButton"));
    commands->addStretch(1);
    column->addLayout(commands);
    // Focus given to the panel goes to its first button.
    setFocusProxy(create);

    m_recentHeading = heading(tr("Recent Files"), 1.1);
    m_recentList = new QVBoxLayout;
    m_recentList->setSpacing(2);
    m_examplesHeading = heading(tr("Examples"), 1.1);
    m_examplesList = new QVBoxLayout;
    m_examplesList->setSpacing(2);
    column->addSpacing(8);
    column->addWidget(m_recentHeading);
    column->addLayout(m_recentList);
    column->addSpacing(8);
    column->addWidget(m_examplesHeading);
    column->addLayout(m_examplesList);
    column->addStretch(1);
    // Filling with nothing hides both headings until files are set.
    fill(m_recentList, m_recentHeading, {});
    fill(m_examplesList, m_examplesHeading, {});

    // A column of a readable width in the middle of the window, scrolled where the window is low.
    content->setMaximumWidth(fontMetrics().averageCharWidth() * 90);
    // The stretches 1:4:1 give the column about four sixths of the width, 600 of 900 pixels, until
    // its maximum width stops it and the sides take the rest.
    auto *centre = new QWidget;
    auto *row = new QHBoxLayout(centre);
    row->addStretch(1);
    row->addWidget(content, 4);
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(centre);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void StartPanel::setRecentFiles(const QStringList &paths)
{
    if (paths == m_recent)
        return;
    // Stored before the lists are filled, because fill reads its size to number the examples.
    m_recent = paths;
    fill(m_recentList, m_recentHeading, paths);
    fill(m_examplesList, m_examplesHeading, m_examples); // numbered after them
}

void StartPanel::setExamples(const QStringList &paths)
{
    m_examples = paths;
    fill(m_examplesList, m_examplesHeading, paths);
}

void StartPanel::fill(QVBoxLayout *list, QLabel *heading, const QStringList &paths)
{
    // takeAt hands the item over, so it is deleted here along with its button; a layout item does
    // not delete its widget.
    while (QLayoutItem *item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The files are numbered from the top of the panel, as the recent files are in the File menu:
    // Alt+1 to Alt+9, then Alt+0.
    const int first = list == m_examplesList ? int(m_recent.size()) : 0;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        const QFileInfo info(path);
        // With three recent files the first example is number 4.
        const int number = first + i + 1;
        QString name = info.fileName();
        // An ampersand in a file name would mark a key; doubled, it shows as itself. This comes
        // before the number's own ampersand is added, which must stay single.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The tenth file gets 10 % 10 = 0, later ones no key. The name goes in last, so that a
        // "%1" in it is not taken for a placeholder.
        if (number <= 10)
            name = QStringLiteral("&%1 %2").arg(number % 10).arg(name);
        // The file's name, and its folder below it.
        auto *button = new QCommandLinkButton(name, QDir::toNativeSeparators(info.absolutePath()));
        button->setObjectName(QStringLiteral("startFileButton"));
        button->setToolTip(QDir::toNativeSeparators(path));
        button->setAutoDefault(true);
        connect(button, &QCommandLinkButton::clicked, this, [this, path] { emit openRequested(path); });
        list->addWidget(button);
    }
    heading->setVisible(!paths.isEmpty());
}

QStringList StartPanel::examplesFor(const QString &programDir)
{
    QStringList folders{QDir(programDir).filePath(QStringLiteral(PRENTIVA_DOC_FROM_BIN "/examples"))};
    if (const QString source = QStringLiteral(PRENTIVA_SOURCE_DATA); !source.isEmpty())
        folders << QDir(source).filePath(QStringLiteral("examples"));
    // The first folder that holds a match wins; the folders are never merged.
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({QStringLiteral("*.pva")}, QDir::Files, QDir::Name);
        if (names.isEmpty())
            continue;
        QStringList paths;
        for (const QString &name : names)
            paths << QDir::cleanPath(dir.absoluteFilePath(name));
        return paths;
    }
    return {};
}
