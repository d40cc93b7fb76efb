#pragma once
// SIGTERM and SIGHUP (the session's end: a logout, a closed terminal, `kill`) as a Qt signal on
// the main thread, so that the game can keep what it must and end cleanly instead of at once.
#include <QObject>

class QSocketNotifier;

namespace platform {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches both signals until destroyed; one object at a time.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform
