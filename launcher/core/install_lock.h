// One launcher at work on an installation at a time: an install (the program, the disc, the packs, the
// desktop entries), an update and an uninstall hold the installation's lock while they run. A second
// launcher that finds it held says which process holds it and stops (the helpers wait instead).
#pragma once
#include <string>

#include "update/bv_task.h"

class InstallLock {
public:
    // Takes the lock of the installation in install_dir (a folder that may not exist yet), without
    // waiting. The lock is an flock on a file in /tmp named after the user and the folder's canonical
    // path, holding the holder's process id: it ends with its process however that ends, so a lock of
    // a process that is gone never blocks. The place depends on nothing of the environment, so
    // launchers started from a session, cron or ssh share it. When the file cannot be made or locked
    // the work goes on without a lock (as the window does without its own) and one line on standard
    // error says so, after say (nullptr: the caller says Problem() itself); an empty install_dir has
    // no lock and no line.
    explicit InstallLock(const std::string &install_dir, const char *say = "[launcher] ");
    ~InstallLock();
    InstallLock(const InstallLock &) = delete;
    InstallLock &operator=(const InstallLock &) = delete;

    // True when another process holds the lock.
    bool Busy() const { return busy_; }
    // That process's id as its lock file gives it (0 when it cannot be told).
    long Holder() const { return holder_; }
    // Why the work goes on without the lock ("the installation's lock cannot be taken (<file>:
    // <cause>): going on without it"), or empty.
    const std::string &Problem() const { return problem_; }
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
    void cannot(const std::string &cause);

    std::string path_;
    const char *say_;
    int fd_ = -1;
    bool busy_ = false;
    long holder_ = 0;
    std::string problem_;
};

// The id of the process that holds an flock on fd's file through another descriptor, as the kernel's
// lock table (/proc/locks) gives it; 0 when it cannot be told.
long FlockHolder(int fd);
