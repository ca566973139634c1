// One launcher at work on an installation at a time: an install (the program, the disc, the packs, the
// desktop entries), an update and an uninstall hold the installation's lock while they run. A second
// launcher that finds it held says which process holds it and stops (the helpers wait instead).
#pragma once
#include <sys/types.h>

#include <string>

#include "update/bv_task.h"

class InstallLock {
public:
    // Takes the lock of the installation in install_dir (a folder that may not exist yet), without
    // waiting. The lock is an flock on a file named after the folder's canonical path, holding the
    // holder's process id, in a folder of this user's own under /tmp ("brimvale-<uid>", mode 0700,
    // made when missing): it ends with its process however that ends, so a lock of a process that is
    // gone never blocks. The place depends on nothing of the environment, so launchers started from a
    // session, cron or ssh share it. Only this user can add or take away anything in that folder: when
    // something of another user stands in its way (a folder, file or link of another user at the
    // folder's name, a link or a file at it, a lock file of another user inside it) the lock is refused
    // (Refused()) and the work must not go on, as another user could otherwise have two launchers work
    // on the installation at once. When the file cannot be made or locked for another reason (a file
    // system that cannot lock, a folder of this user's own at the file's name) the work goes on without
    // a lock (as the window does without its own) and one line on standard error says so, after say
    // (nullptr: the caller says Problem() itself); an empty install_dir has no lock and no line.
    // Launchers of earlier builds lock a file of their own name directly in /tmp (OlderPathFor): that
    // one is taken too, after this one, so that a launcher of either kind finds the other at work.
    explicit InstallLock(const std::string &install_dir, const char *say = "[launcher] ");
    ~InstallLock();
    InstallLock(const InstallLock &) = delete;
    InstallLock &operator=(const InstallLock &) = delete;

    // True when another process holds the lock.
    bool Busy() const { return busy_; }
    // That process's id as its lock file gives it (0 when it cannot be told).
    long Holder() const { return holder_; }
    // True when another user's file stands in the lock's way: the work must not go on.
    bool Refused() const { return !refusal_.empty(); }
    // Why ("the installation's lock cannot be taken: <path> is <what>, not ... of this user's own;
    // nothing is done ..."), naming the file and its owner; empty when not refused.
    const std::string &Refusal() const { return refusal_; }
    // Why the work goes on without the lock ("the installation's lock cannot be taken (<file>:
    // <cause>): going on without it"), or empty.
    const std::string &Problem() const { return problem_; }
    // Tries again (after a pause of the caller's); false while another process holds the lock, true
    // once waiting is over: this one holds it, goes on without it, or is refused (Refused()).
    bool Retry();
    // The text of a busy lock: "another launcher is installing or updating this installation (pid N)".
    std::string BusyText() const;
    // Fails the task with BusyText and what to do when busy, or with the refusal; true when the work
    // may go on.
    bool Claim(BvTask *task) const;
    // Waits for the lock in pauses of pause_ms, saying once on standard error (after prefix) whom it
    // waits for (the helpers, which have nobody to ask). It ends at once on a refusal.
    void Wait(const char *prefix, unsigned pause_ms);

    // The folder of this user's installation locks, and the lock file of an installation in it (tests).
    static std::string FolderPath();
    static std::string PathFor(const std::string &install_dir);
    // The file earlier builds lock for the installation (tests).
    static std::string OlderPathFor(const std::string &install_dir);

private:
    void cannot(const std::string &path, const std::string &cause);
    void refuse(const std::string &path, uid_t owner, mode_t mode, bool folder);
    int open_folder();
    int take_own(int *fd);
    bool take_older(int *fd);

    std::string path_, older_;
    const char *say_;
    int fd_ = -1, older_fd_ = -1;
    bool busy_ = false;
    long holder_ = 0;
    std::string problem_, refusal_;
};

// The id of the process that holds an flock on fd's file through another descriptor, as the kernel's
// lock table (/proc/locks) gives it; 0 when it cannot be told.
long FlockHolder(int fd);
