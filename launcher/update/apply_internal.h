// The apply helper's file pieces, shared by the helper and the clean-up of the next launcher start.
#pragma once
#include <string>

// The journal of an apply run: "B <path>" (the installed file was backed up), "N <path>" (the file is
// new), "D <path>" (a folder the run makes for a new file), each written and flushed before its file is replaced, and "OK" once the run has ended (with
// the new build in place, or with the old one restored).
constexpr const char* kJournal = "update/backup/journal";
constexpr const char* kBackupDir = "update/backup";

// Opens the folder that holds rel's last component, starting at dir_fd and never following a link
// (O_NOFOLLOW on every step); missing folders are made when create. The descriptor, with the last
// component in leaf, or -1 (errno tells why).
int OpenParentNoFollow(int dir_fd, const std::string& rel, bool create, std::string* leaf);
// 1 when something (a link too) is at dir_fd/rel, 0 when nothing is, -1 when it cannot be told.
int TargetState(int dir_fd, const std::string& rel);
int OpenInstallDir(const std::string& install_dir);
// A fresh journal (truncated); its descriptor or -1.
int JournalCreate(int install_fd);
bool JournalAdd(int fd, const std::string& line);
// The rollback of the journal in the install folder, as RollbackInterruptedUpdate describes it.
int RollbackJournal(int install_fd);
// Opens update/update.log of the folder for Log when this process has no log yet.
void LogOpenFor(const std::string& install_dir);
