#pragma once
// One program per user and display: a start finds the program already running there and hands
// it the document to open (HandOverMessage) through a local socket, and ends; only when none
// runs does it go on and listen for the starts after it. The socket lies in the user's private
// runtime folder and takes connections of the same user only. Nothing here ever stops a start:
// a socket that cannot be made or a program that does not answer leaves a program of its own.
#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;
class QTimer;

class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    // `serverName`: the socket's full path (serverName() for this user and display; tests give
    // their own).
    explicit SingleInstance(const QString &serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket of this user on this display, in the user's runtime folder; empty when the
    // folder cannot be had or the path would be too long for a socket.
    static QString serverName();
    // Its file name: "prentiva-USER-DISPLAY", each part reduced to letters, digits, '.', '_' and
    // '-' (a part that had to change, or is long, keeps a short hash of what it was).
    static QString socketFileName(const QString &user, const QString &display);

    // Hands `paths` (absolute) to the program running; true once it has taken them, false when
    // none answers or it has no room for them now (many starts while a box of its is open):
    // this start then opens them in a program of its own. Waits at most `answerMs` for the answer.
    bool handOver(const QStringList &paths, int answerMs = 10000);
    // Listens for the starts to come; false when another program listens already or the socket
    // cannot be made. A socket left by a program that ended without closing it is replaced.
    bool listen();
    bool isListening() const;

    // While `busy` says so (a modal dialog, the print preview), documents handed over wait;
    // at most 16 hand-overs wait, a start beyond them is refused.
    void setBusy(std::function<bool()> busy) { m_busy = std::move(busy); }

signals:
    // Documents another start handed over, to open in this program's main window; empty: the
    // main window only comes to the front. Emitted from the event loop, never inside the
    // socket's handler, so a slot may show a modal box.
    void filesHandedOver(const QStringList &paths);

private:
    void accept();
    void deliver();

    QString m_name;
    QLocalServer *m_server = nullptr;
    QTimer *m_retry;
    QList<QStringList> m_waiting;
    std::function<bool()> m_busy;
    bool m_delivering = false;
};
