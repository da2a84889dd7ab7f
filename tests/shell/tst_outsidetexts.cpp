// Names from outside the program (a file's name, and so the paths, window names and legends made
// of it) are shown as written wherever they appear. A name that looks like HTML used to be laid
// out as HTML in the message boxes (bold, huge red text, a picture read from the disk, and about
// a minute at full CPU for a nest of tables); in the comparison chart's legend it still was; a
// "%2" in a path took the message's reason, and a "[*]" in a window's name became "[**]".
#include "editing/documenteditor.h"
#include "fakes.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/comparisonview.h"
#include "ui/views/datedchart.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>

#include <sys/stat.h>

namespace {

// What a label shows, read as a screen reader reads it: the text of its layout, so a text laid
// out as HTML reads without its tags.
QString shownText(QLabel *label)
{
    QAccessibleInterface *accessible = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no label>");
}

// The title a window with `widget`'s title and changed state shows on the screen.
QString shownTitle(const QWidget *widget)
{
    QWidget probe;
    probe.setWindowTitle(widget->windowTitle());
    probe.setWindowModified(widget->isWindowModified());
    probe.show();
    return probe.windowHandle()->title();
}

} // namespace

class tst_OutsideTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesShowAsWritten_data();
    void namesShowAsWritten();

private:
    QTemporaryDir m_config;
};

void tst_OutsideTexts::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void tst_OutsideTexts::namesShowAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup and a picture") << QStringLiteral("<b>BOLD<font color=red size=7>RED<img src=\"x.png\">.pva");
    QTest::newRow("sixteen nested tables") << QStringLiteral("<table><tr><td>").repeated(16) + QStringLiteral(".pva");
    QTest::newRow("entities") << QStringLiteral("a &amp; b &lt;i&gt; c.pva");
    QTest::newRow("the changed mark's place") << QStringLiteral("loan[*].pva");
    QTest::newRow("argument places") << QStringLiteral("50%2 off %1.pva");
}

void tst_OutsideTexts::namesShowAsWritten()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    AppState state;
    FakeFiles files;
    auto *main = new MainWindow(state, nullptr, &files); // the program's own message boxes
    main->startUp(QString());

    // A message box naming the file: one that cannot be opened.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QStringList boxes;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << shownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box->done(QMessageBox::Ok);
        }
    });
    reader.start(20);
    main->lifecycle().openPath(path);
    reader.stop();
    QCOMPARE(
        boxes,
        QStringList{QStringLiteral("File '") + path
                    + QStringLiteral("' cannot be opened: it is not a regular file (a FIFO, a device or a socket).")});

    // Two windows of the file, told apart by number, one of them changed.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"), path));
    DocumentWindow *first = main->lifecycle().openPath(path);
    DocumentWindow *second = main->lifecycle().openPath(path);
    QVERIFY(first && second);
    QVERIFY(second->editor()->editCell(3, CellEditRules::EditColumn::LumpSum, 500) != CellEditRules::Outcome::NoChange);
    QCOMPARE(shownTitle(first->subWindow()), name + QStringLiteral(":1"));
    QCOMPARE(shownTitle(second->subWindow()), name + QStringLiteral(":2*"));

    // The status bar.
    main->setStatusText(name);
    QCOMPARE(shownText(main->findChild<QLabel *>(QStringLiteral("statusTextPanel"))), name);

    // A comparison of the two: its title and its chart's legend.
    ComparisonWindow *comparison = main->findChild<ComparisonCommands *>()->open({first, second}, false);
    QVERIFY(comparison);
    const QString both = name + QStringLiteral(":1, ") + name + QStringLiteral(":2");
    QCOMPARE(shownTitle(comparison->parentWidget()), QStringLiteral("Comparison: ") + both);
    QStringList legend;
    for (QGraphicsItem *item : comparison->view()->chart()->chart()->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            legend << text->toPlainText();
    // A legend too long for its room ends in "...".
    const auto inLegend = [&legend](const QString &caption) {
        return std::any_of(legend.cbegin(), legend.cend(), [&caption](const QString &text) {
            return text == caption
                || (text.endsWith(QLatin1String("...")) && text.size() > 8 && caption.startsWith(text.chopped(3)));
        });
    };
    QVERIFY2(inLegend(name + QStringLiteral(":1")) && inLegend(name + QStringLiteral(":2")),
             qPrintable(legend.join(QStringLiteral(" | "))));

    second->editor()->undoStack()->undo(); // nothing to ask about on the way out
    closeMainWindow(main);
}

QTEST_MAIN(tst_OutsideTexts)
#include "tst_outsidetexts.moc"
