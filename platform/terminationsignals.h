#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// SIGTERM (what a logout or a shutdown sends) and SIGHUP (the session or
// terminal gone), turned into the Qt signal received(), so that the program
// can end through its usual exit instead of being cut off.
//
// A signal may arrive at any point of any thread, where almost nothing may be
// done safely. The handler only writes one byte into a socket; the event
// loop reads it and emits received(), between two events like any click. A
// signal that arrives before the event loop runs waits in the socket until
// it does.
//
// One object at a time: it installs its handlers when made and puts the
// earlier ones back when destroyed.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    void onSignalled();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previousTerm{};
    struct sigaction m_previousHangUp{};
};
