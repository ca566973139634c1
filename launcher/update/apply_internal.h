// The apply helper's file pieces, shared by the helper and the clean-up of the next launcher start.
#pragma once
#include <set>
#include <string>

// The journal of an apply run: "B <path>" (the installed file was backed up), "N <path>" (the file is
// new), "D <path>" (a folder the run makes for a new file), all written and flushed to disk before
// the first file is replaced, and "OK" once the run has ended (with the new build in place, or with
// the old one restored).
constexpr const char *kJournal = "update/backup/journal";
constexpr const char *kBackupDir = "update/backup";

// 1 when something (a link too) is at dir_fd/rel, 0 when nothing is, -1 when it cannot be told.
int TargetState(int dir_fd, const std::string &rel);
int OpenInstallDir(const std::string &install_dir);
// A fresh journal (truncated); its descriptor or -1.
int JournalCreate(int install_fd);
// Appends one line; sync: flushed to disk before returning.
bool JournalAdd(int fd, const std::string &line, bool sync = true);
// Flushes the journal and the backup folders that received files (relative to backup_fd, "" for
// itself) to disk.
bool JournalSync(int fd, int backup_fd, const std::set<std::string> &backup_dirs);
// The rollback of the journal in the install folder, as RollbackInterruptedUpdate describes it.
// end_unsure: the journal's last end mark is the caller's own, whose write or flush failed; it does not
// count (the run is undone).
int RollbackJournal(int install_fd, bool end_unsure = false);
// Keeps the installed file inst_fd/rel under backup_fd/rel: a second name of the same file (an
// installed file is only ever replaced by a rename, so the old data stays as it is under that name),
// else a copy (another file system, or links refused) with CopyWithRetry in place. True when the
// backup is there.
bool BackupFile(int inst_fd, int backup_fd, const std::string &rel);
// Opens update/update.log of the folder for Log when this process has no log yet.
void LogOpenFor(const std::string &install_dir);
