// One launcher at work on an installation at a time: an install (the program, the disc, the packs, the
// desktop entries), an update and an uninstall hold the installation's lock while they run. A second
// launcher that finds it held says which process holds it and stops (the helpers wait instead).
#pragma once
#include <string>

#include "update/bv_task.h"

class InstallLock {
public:
    // Takes the lock of the installation in install_dir (a folder that may not exist yet), without
    // waiting. The lock is an flock on a file of the user's runtime folder named after the folder's
    // canonical path, holding the holder's process id: it ends with its process however that ends, so
    // a lock of a process that is gone never blocks. When the file cannot be made the work goes on
    // without a lock (as the window does without its own), and so it does for an empty install_dir.
    explicit InstallLock(const std::string &install_dir);
    ~InstallLock();
    InstallLock(const InstallLock &) = delete;
    InstallLock &operator=(const InstallLock &) = delete;

    // True when another process holds the lock.
    bool Busy() const { return busy_; }
    // That process's id as its lock file gives it (0 when it cannot be told).
    long Holder() const { return holder_; }
    // Tries again (after a pause of the caller's); true when this one holds the lock now.
    bool Retry();
    // The text of a busy lock: "another launcher is installing or updating this installation (pid N)".
    std::string BusyText() const;
    // Fails the task with BusyText and what to do when busy; true when the work may go on.
    bool Claim(BvTask *task) const;
    // Waits for the lock in pauses of pause_ms, saying once on standard error (after prefix) whom it
    // waits for (the helpers, which have nobody to ask).
    void Wait(const char *prefix, unsigned pause_ms);

    // The lock file of an installation (tests).
    static std::string PathFor(const std::string &install_dir);

private:
    std::string path_;
    int fd_ = -1;
    bool busy_ = false;
    long holder_ = 0;
};
