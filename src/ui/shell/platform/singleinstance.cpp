#include "ui/shell/platform/singleinstance.h"

#include "ui/shell/platform/handovermessage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kMaxConnections = 8; // starts talking at the same time
constexpr int kReadMs = 5000; // a start has this long to send its message
constexpr int kMaxWaiting = 16; // hand-overs kept while the program is busy
constexpr int kRetryMs = 250;
// The answers to a start: its documents are taken (they will open), or the program has no room
// for them now.
const QByteArray kAnswer = QByteArrayLiteral("OK\n");
const QByteArray kRefusal = QByteArrayLiteral("BUSY\n");
constexpr qsizetype kMaxAnswerBytes = 16;

// The user at the other end of a local socket is this process's user.
bool sameUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == geteuid();
#else
    Q_UNUSED(descriptor);
    return true; // the socket's private folder keeps other users out
#endif
}

QString safePart(const QString &text)
{
    QString safe;
    for (const QChar c : text)
        safe += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'.' || c == u'_' || c == u'-' ? c : QChar(u'_');
    if (!safe.isEmpty() && safe == text && safe.size() <= 24)
        return safe;
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return safe.left(16) + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString userName()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(geteuid());
}

QString displayName()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("wayland"))
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    const QString display = qEnvironmentVariable("DISPLAY");
    return platform == QLatin1String("xcb") ? display : platform + display;
}

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_name(serverName), m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &SingleInstance::deliver);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketFileName(const QString &user, const QString &display)
{
    return QStringLiteral("prentiva-%1-%2").arg(safePart(user), safePart(display));
}

QString SingleInstance::serverName()
{
    // Qt makes sure the folder belongs to the user and is theirs alone (mode 0700).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + socketFileName(userName(), displayName());
    return path.toLocal8Bit().size() < 100 ? path : QString(); // sun_path holds 108 bytes
}

bool SingleInstance::handOver(const QStringList &paths, int answerMs)
{
    const QByteArray message = HandOverMessage::encode(paths);
    if (m_name.isEmpty() || message.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000) || !sameUser(socket.socketDescriptor()))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(answerMs))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < kMaxAnswerBytes && socket.waitForReadyRead(answerMs))
        answer += socket.read(kMaxAnswerBytes - answer.size());
    return answer == kAnswer;
}

bool SingleInstance::listen()
{
    if (m_name.isEmpty() || m_server)
        return m_server != nullptr;
    // Bound in place, which fails while the name is taken (Qt's access options would put a
    // socket made aside over it, a program still running included); the folder is the user's
    // alone, and the socket is made the user's alone too.
    auto *server = new QLocalServer(this);
    server->setMaxPendingConnections(kMaxConnections);
    bool listening = server->listen(m_name);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        // A program that answers keeps its socket; one that is gone left it behind.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(1000)) {
            delete server;
            return false;
        }
        if (probe.error() == QLocalSocket::ConnectionRefusedError) {
            QLocalServer::removeServer(m_name);
            listening = server->listen(m_name);
        }
    }
    if (!listening) {
        delete server;
        return false;
    }
    QFile::setPermissions(m_name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::isListening() const { return m_server && m_server->isListening(); }

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        const auto open = m_server->findChildren<QLocalSocket *>().size();
        if (open > kMaxConnections || !sameUser(socket->socketDescriptor())) {
            drop();
            continue;
        }
        // A start that sends nothing, or too slowly, is dropped.
        QTimer::singleShot(kReadMs, socket, drop);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto message = std::make_shared<HandOverMessage>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, message, drop] {
            const HandOverMessage::State state = message->feed(socket->readAll());
            if (state == HandOverMessage::State::Invalid) {
                drop();
                return;
            }
            if (state != HandOverMessage::State::Complete)
                return;
            // A start told "OK" ends, so only what will open is taken.
            const bool taken = m_waiting.size() < kMaxWaiting;
            if (taken)
                m_waiting.append(message->paths());
            // Answered and let go of before anything opens: an open may show a box, and a socket
            // deleted in the box's event loop would be deleted under this handler. The answer is
            // written at once, so the socket is closed here and gone before the documents open,
            // from the event loop.
            socket->write(taken ? kAnswer : kRefusal);
            socket->flush();
            socket->disconnectFromServer();
            if (taken)
                QMetaObject::invokeMethod(this, &SingleInstance::deliver, Qt::QueuedConnection);
        });
    }
}

void SingleInstance::deliver()
{
    // Called again from the event loop of a box an open shows: the delivery under way takes
    // what came in meanwhile once the box is closed.
    if (m_waiting.isEmpty() || m_delivering)
        return;
    if (m_busy && m_busy()) {
        m_retry->start();
        return;
    }
    m_delivering = true;
    while (!m_waiting.isEmpty()) {
        const QStringList paths = m_waiting.takeFirst();
        emit filesHandedOver(paths);
    }
    m_delivering = false;
}
