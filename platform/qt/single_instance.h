#pragma once
// One running copy per user and data directory. The first copy listens on a
// local socket named after the data directory; a later copy finds it, asks it
// to come forward and ends.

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

    static QString ServerName(const QString& key);

  Q_SIGNALS:
    // Another copy was started and asks this one to come forward.
    void activationRequested();

  private:
    void OnConnection();

    QString name_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace velmora
