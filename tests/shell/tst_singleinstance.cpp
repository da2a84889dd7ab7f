// One program per user and display: a second start hands its document to the program running
// and ends; a document whose open shows a box does not bring the program down; a start is told
// "OK" only for what will open; a client that sends anything else is dropped; a socket left
// behind is replaced; the socket lets in no other user.
#include "fakes.h"
#include "ui/shell/platform/handovermessage.h"
#include "ui/shell/platform/singleinstance.h"
#include "ui/shell/windows/documentwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Counts the sockets of a program at the moment each message box comes up.
class SocketsAtBox final : public QObject
{
public:
    explicit SocketsAtBox(const SingleInstance &program) : m_program(program) { qApp->installEventFilter(this); }
    QList<qsizetype> shownWith;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            shownWith << m_program.findChildren<QLocalSocket *>().size();
        return false;
    }

private:
    const SingleInstance &m_program;
};

class tst_SingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void socketNamesAreSafeAndApart();
    void secondStartHandsItsDocumentOver_data();
    void secondStartHandsItsDocumentOver();
    void newInstanceStartsItsOwnProgram();
    void documentsWaitWhileTheProgramIsBusy();
    void startsBeyondTheWaitingListAreRefused();
    void handOverThatShowsABoxKeepsTheProgramRunning_data();
    void handOverThatShowsABoxKeepsTheProgramRunning();
    void runningProgramSurvivesAMissingFile();
    void otherClientsAreDropped_data();
    void otherClientsAreDropped();
    void socketLeftBehindIsReplaced();
    void handedOverDocumentOpensInTheMainWindow();

private:
    QProcessEnvironment childEnvironment() const;

    QTemporaryDir m_runtime; // mode 0700, as the session's runtime folder
    QTemporaryDir m_home;
    QString m_name;
};

void tst_SingleInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_home.isValid());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    qputenv("DISPLAY", ":77");
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("running")).toLocal8Bit());
    m_name = SingleInstance::serverName();
    QVERIFY2(m_name.startsWith(m_runtime.path() + QLatin1String("/prentiva-")), qPrintable(m_name));
}

QProcessEnvironment tst_SingleInstance::childEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    return env;
}

void tst_SingleInstance::socketNamesAreSafeAndApart()
{
    QCOMPARE(SingleInstance::socketFileName(QStringLiteral("ann"), QStringLiteral("wayland-0")),
             QStringLiteral("prentiva-ann-wayland-0"));
    const QList<QPair<QString, QString>> starts = {{"ann", ":0"},
                                                   {"ann", ":1"},
                                                   {"ann", "_0"},
                                                   {"bob", ":0"},
                                                   {"ann", "localhost:10.0"},
                                                   {"../../etc", ":0"},
                                                   {"zoé", ":0"},
                                                   {QString(300, u'x'), ":0"},
                                                   {QString(301, u'x'), ":0"},
                                                   {"", ":0"}};
    QStringList names;
    const QRegularExpression safe(QStringLiteral("^prentiva-[A-Za-z0-9._-]+$"));
    for (const auto &[user, display] : starts) {
        const QString name = SingleInstance::socketFileName(user, display);
        QVERIFY2(safe.match(name).hasMatch() && name.size() <= 60, qPrintable(name)); // no '/'
        QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" for two starts")));
        names << name;
    }
}

// A second start (a second xdg-open) ran a second program with its own main window.
void tst_SingleInstance::secondStartHandsItsDocumentOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("handed");
    const QString folder = m_home.path();
    QTest::newRow("a document, relative to the start's folder")
        << QStringList{"my", "loan.pva"} << QStringList{folder + "/my loan.pva"};
    QTest::newRow("no document: the window to the front") << QStringList{} << QStringList{};
}

void tst_SingleInstance::secondStartHandsItsDocumentOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, handed);
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    QSignalSpy spy(&running, &SingleInstance::filesHandedOver);
    QProcess start;
    start.setProcessEnvironment(childEnvironment());
    start.setWorkingDirectory(m_home.path());
    start.start(QStringLiteral(PRENTIVA_GUI), arguments);
    QVERIFY(start.waitForStarted());
    // The event loop runs while it waits, so this program can answer.
    QTRY_COMPARE_WITH_TIMEOUT(start.state(), QProcess::NotRunning, 20000);
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toStringList(), handed);
}

void tst_SingleInstance::newInstanceStartsItsOwnProgram()
{
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    QSignalSpy spy(&running, &SingleInstance::filesHandedOver);
    QProcess start;
    start.setProcessEnvironment(childEnvironment());
    start.start(QStringLiteral(PRENTIVA_GUI), {QStringLiteral("--new-instance")});
    QVERIFY(start.waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(start.state(), QProcess::Running);
    QCOMPARE(spy.count(), 0);
    start.kill();
    QVERIFY(start.waitForFinished());
}

void tst_SingleInstance::documentsWaitWhileTheProgramIsBusy()
{
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    bool busy = true;
    running.setBusy([&busy] { return busy; });
    QSignalSpy spy(&running, &SingleInstance::filesHandedOver);
    QLocalSocket start;
    start.connectToServer(m_name);
    QVERIFY(start.waitForConnected(1000));
    start.write(HandOverMessage::encode({QStringLiteral("/tmp/a.pva")}));
    // Answered at once, so the start ends; opened once the dialog is closed.
    QTRY_COMPARE(start.bytesAvailable(), qint64(3));
    QCOMPARE(start.readAll(), QByteArray("OK\n"));
    QTest::qWait(400);
    QCOMPARE(spy.count(), 0);
    busy = false;
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toStringList(), QStringList{"/tmp/a.pva"});
}

// While a box was open, 20 starts were each told "OK" and only 16 documents opened.
void tst_SingleInstance::startsBeyondTheWaitingListAreRefused()
{
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    bool busy = true;
    running.setBusy([&busy] { return busy; });
    QSignalSpy spy(&running, &SingleInstance::filesHandedOver);
    QStringList answers, taken;
    for (int i = 0; i < 20; ++i) {
        QLocalSocket start;
        start.connectToServer(m_name);
        QVERIFY(start.waitForConnected(1000));
        const QString path = QStringLiteral("/tmp/loan%1.pva").arg(i);
        start.write(HandOverMessage::encode({path}));
        QTRY_COMPARE(start.state(), QLocalSocket::UnconnectedState);
        answers << QString::fromLatin1(start.readAll());
        if (answers.last() == QLatin1String("OK\n"))
            taken << path;
    }
    QCOMPARE(answers.count(QStringLiteral("OK\n")), 16);
    QCOMPARE(answers.mid(16), QStringList(4, QStringLiteral("BUSY\n")));
    // A start refused opens its document in a program of its own.
    QProcess refused;
    refused.setProcessEnvironment(childEnvironment());
    refused.start(QStringLiteral(PRENTIVA_GUI), {QStringLiteral("/tmp/loan20.pva")});
    QVERIFY(refused.waitForStarted());
    QTest::qWait(1500); // the event loop runs, so this program answers it
    QCOMPARE(refused.state(), QProcess::Running);
    refused.kill();
    QVERIFY(refused.waitForFinished());
    busy = false;
    QTRY_COMPARE(spy.count(), 16);
    QStringList opened;
    for (const QList<QVariant> &signal : std::as_const(spy))
        opened << signal.first().toStringList();
    QCOMPARE(opened, taken);
}

// A hand-over whose document showed a box crashed the running program: the socket was deleted
// in the box's event loop while its handler was still running.
void tst_SingleInstance::handOverThatShowsABoxKeepsTheProgramRunning_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told"); // a part of the box's text
    QTest::newRow("a missing file") << QStringLiteral("/nonexistent/missing.pva") << "does not exist";
    QTest::newRow("a damaged document") << QStringLiteral(PRENTIVA_TEST_DATA "/hostile-truncated.pva")
                                        << "Corruption was detected";
    QTest::newRow("the wrong format") << QStringLiteral(PRENTIVA_TEST_DATA "/hostile-junk.pva") << "wrong format";
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << "not a regular file";
    QTest::newRow("a folder") << m_home.path() << "it is a folder";
}

void tst_SingleInstance::handOverThatShowsABoxKeepsTheProgramRunning()
{
    QFETCH(QString, path);
    QFETCH(QString, told);
    if (path == QLatin1String("fifo")) {
        path = m_home.filePath(QStringLiteral("loan.pva"));
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    SingleInstance running(m_name);
    AppState state;
    FakeFiles files;
    auto *main = new MainWindow(state, nullptr, &files); // the program's own message boxes
    main->startUp(QString());
    QVERIFY(running.listen());
    running.setBusy([] { return QApplication::activeModalWidget() != nullptr; });
    connect(&running, &SingleInstance::filesHandedOver, main, &MainWindow::openHandedOver);
    // The user reads each box for a while, then closes it.
    // The start's socket must be let go of before a box opens.
    SocketsAtBox sockets(running);
    QStringList boxes;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&boxes] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (boxes.size() < 8 && box->property("seen").toBool()) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
        box->setProperty("seen", true);
    });
    reader.start(300);

    QLocalSocket start;
    start.connectToServer(m_name);
    QVERIFY(start.waitForConnected(1000));
    start.write(HandOverMessage::encode({path}));
    QTRY_COMPARE(start.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(start.readAll(), QByteArray("OK\n"));
    QTRY_VERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.first().contains(told), qPrintable(boxes.first()));
    QCOMPARE(sockets.shownWith, QList<qsizetype>{0});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Still running, and still taking documents.
    const QString good = QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva");
    const qsizetype before = main->documents().size();
    QLocalSocket next;
    next.connectToServer(m_name);
    QVERIFY(next.waitForConnected(1000));
    next.write(HandOverMessage::encode({good}));
    QTRY_COMPARE(main->documents().size(), before + 1);
    QCOMPARE(main->activeDocument()->doc().fileName, good);
    reader.stop();
    for (DocumentWindow *child : main->documents())
        child->subWindow()->close();
    closeMainWindow(main);
}

// The fault as it was met: `prentiva FILE` for a file that is gone, with the program running.
void tst_SingleInstance::runningProgramSurvivesAMissingFile()
{
    QFile::remove(m_name);
    QProcess program;
    QProcessEnvironment env = childEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PRENTIVA_GUI), {QStringLiteral("--new-instance")});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_name), 20000);
    QProcess start;
    start.setProcessEnvironment(env);
    start.start(QStringLiteral(PRENTIVA_GUI), {QStringLiteral("/nonexistent/missing.pva")});
    QVERIFY(start.waitForFinished(20000));
    QCOMPARE(start.exitCode(), 0); // taken by the program running, which shows "does not exist"
    QTest::qWait(1500);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    QVERIFY(program.waitForFinished());
}

void tst_SingleInstance::otherClientsAreDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("another program's bytes") << QByteArray("GET / HTTP/1.1\r\n\r\n");
    QTest::newRow("a relative path") << QByteArray("PRENTIVA-OPEN 1\nloan.pva\0\0", 26);
    QTest::newRow("a megabyte without an end") << QByteArray("PRENTIVA-OPEN 1\n") + QByteArray(1 << 20, '/');
}

void tst_SingleInstance::otherClientsAreDropped()
{
    QFETCH(QByteArray, bytes);
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    QSignalSpy spy(&running, &SingleInstance::filesHandedOver);
    QLocalSocket other;
    other.connectToServer(m_name);
    QVERIFY(other.waitForConnected(1000));
    other.write(bytes);
    QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(other.readAll(), QByteArray());
    QCOMPARE(spy.count(), 0);
    // The program goes on taking documents.
    QLocalSocket start;
    start.connectToServer(m_name);
    QVERIFY(start.waitForConnected(1000));
    start.write(HandOverMessage::encode({QStringLiteral("/tmp/b.pva")}));
    QTRY_COMPARE(spy.count(), 1);
}

void tst_SingleInstance::socketLeftBehindIsReplaced()
{
    // A program that ended without closing its socket: the file is there, nobody listens.
    QFile::remove(m_name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_name);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(m_name));

    SingleInstance running(m_name);
    QVERIFY2(running.listen(), "the socket left behind is replaced");
    // Only this user may connect.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(m_name) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(m_runtime.path()) & others, QFileDevice::Permissions());
    // A program that answers keeps its socket.
    SingleInstance later(m_name);
    QVERIFY(!later.listen());
    QVERIFY(running.isListening());
}

void tst_SingleInstance::handedOverDocumentOpensInTheMainWindow()
{
    AppState state;
    FakeMessages messages;
    FakeFiles files;
    FakeWizard wizard;
    MainWindow *main = startMainWindow(state, messages, files, wizard);
    SingleInstance running(m_name);
    QVERIFY(running.listen());
    connect(&running, &SingleInstance::filesHandedOver, main, &MainWindow::openHandedOver);
    main->showMinimized();
    const QString path = QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva");
    QLocalSocket start;
    start.connectToServer(m_name);
    QVERIFY(start.waitForConnected(1000));
    start.write(HandOverMessage::encode({path}));
    QTRY_COMPARE(main->documents().size(), 1);
    QCOMPARE(main->activeDocument()->doc().fileName, path);
    QCOMPARE(main->recentFiles().value(0), path); // as a recent file is opened
    QVERIFY2(!main->isMinimized(), "the main window comes to the front");
    QVERIFY(messages.boxes.isEmpty());
    closeMainWindow(main);
}

QTEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
