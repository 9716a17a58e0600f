/*
 * Keeps one copy running per key. AnotherIsRunning first tries to reach a server under the key's
 * hashed name, and it starts listening itself only when none accepts the connection. The listening
 * copy answers each request with its process id and emits activationRequested. The object must
 * stay alive for the server to go on answering.
 */
#include "platform/qt/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace velmora {

namespace {
constexpr char kActivate[] = "Velmora Text for Windows\n";
constexpr int kWaitMs = 500;
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), name_(ServerName(key)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DirectoryKey(const QString& dir) {
    const QFileInfo info(dir);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
    // used in that case.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString SingleInstance::ServerName(const QString& key) {
    QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Only hex digits follow the prefix, whatever characters the key holds, and 16 of them keep
    // the name short.
    return QStringLiteral("velmora-") + QString::fromLatin1(hash.left(16));
}

bool SingleInstance::AnotherIsRunning() {
    {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(kWaitMs)) {
            socket.write(kActivate);
            socket.waitForBytesWritten(kWaitMs);
            // The running copy answers with its process id.
            if (socket.waitForReadyRead(kWaitMs)) {
                const QByteArray answer = socket.readLine().trimmed();
                if (answer.startsWith("Velmora Text ")) {
                    // 13 is the length of "Velmora Text ", so only the digits of the process id
                    // remain.
                    runningProcess_ = answer.mid(13).toLongLong();
                }
            }
            socket.disconnectFromServer();
            // A copy that accepted the connection counts as running even when it sent no answer;
            // runningProcess then stays 0.
            return true;
        }
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A copy that ended without cleaning up leaves its socket file behind.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;  // run unguarded rather than not at all
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    return false;
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QByteArray message = socket->readAll();
            if (message.startsWith("Velmora Text")) {
                socket->write("Velmora Text " +
                              QByteArray::number(QCoreApplication::applicationPid()) + "\n");
                socket->flush();
                Q_EMIT activationRequested();
            }
            socket->disconnectFromServer();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

}  // namespace velmora
