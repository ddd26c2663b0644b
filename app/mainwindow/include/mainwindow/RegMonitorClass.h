#pragma once
// Wakes the main window when the convertible's device mode may have changed: a thread that waits
// for changes of the machine-wide "Brindle" key (platform/ForeignRegistry.h: the file
// <machine root>/Brindle.ini, watched through its folder, so a rewrite by rename counts) and
// emits RegistryChange() for each; the receiver reads what it needs. The wake event starts
// signalled, so one RegistryChange() follows the start.
//
// Without the key at construction, or when a watch or a wait fails (the file or its folder went
// away), the thread ends quietly; the mode then only follows the main window's own readings.

#include <QString>
#include "core/SeenThread.h"
#include <atomic>

class RegMonitorClass : public SeenThread {
    Q_OBJECT

public:
    explicit RegMonitorClass(QObject* parent = nullptr);
    // Stops and joins the thread (without a time limit), then closes the watch and the event.
    ~RegMonitorClass() override;

    // 0 when the last open or close of the key succeeded, else its errno.
    int lastResult() const { return lastResult_; }

signals:
    void RegistryChange();

protected:
    void run() override;

private:
    // Waits for a change of the key's file or the wake event; false when the wait failed or the
    // folder went away.
    bool waitForChange();

    int notifyEvent_ = -1;  // eventfd: an auto-reset event
    int watchedKey_ = -1;   // inotify instance
    QString keyFile_;
    std::atomic<int> lastResult_{0};
    std::atomic<bool> readyToArm_{true};
    std::atomic<bool> running_{true};
};
