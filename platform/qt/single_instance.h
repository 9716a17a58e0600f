#pragma once
// One running copy per user and data directory. The first copy listens on a
// local socket named after the data directory as the system resolves it
// (DirectoryKey: "DIR/.", "DIR//" and a link to DIR are DIR); a later copy
// finds it, asks it to come forward, learns its process id and ends.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace velmora {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // key: what makes two copies "the same program" (the data directory).
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy runs: it has been asked to come forward and this
    // copy should end. False when this copy is now the running one.
    bool AnotherIsRunning();
    // The running copy's process id, once AnotherIsRunning found it (0 when
    // it did not say).
    qint64 runningProcess() const { return runningProcess_; }

    static QString ServerName(const QString& key);
    // The key of a data directory: its path with links, "." and ".."
    // resolved and without a trailing "/" (cleaned up as written when it
    // does not exist).
    static QString DirectoryKey(const QString& dir);

  Q_SIGNALS:
    // Another copy was started and asks this one to come forward.
    void activationRequested();

  private:
    void OnConnection();

    QString name_;
    std::unique_ptr<QLocalServer> server_;
    qint64 runningProcess_ = 0;
};

}  // namespace velmora
