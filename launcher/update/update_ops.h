// The launcher's entry points into the update client: the game update hand-over, HD pack installs
// from the server or a local file, the clean-up of earlier updates, and the apply-update helper that
// replaces the program files while neither the game nor the installed launcher runs.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "update/bv_manifest.h"
#include "update/bv_task.h"

// Stages the update and starts the helper (which waits up to a minute for this launcher to end).
bool StartGameUpdate(const BvGameManifest &m, const std::string &install_dir, BvTask *task);
// Downloads and installs the server's pack; refused (nothing fetched) when the installed pack is as new
// or newer (InstalledPackVersion), so a replayed older manifest never takes the place of a newer pack.
bool InstallPackFromServer(const BvPackManifest &m, const std::string &install_dir, BvTask *task);
// The content version of the installed HD pack: -1 without a pack file, and -1 for a pack file that
// fails the check the game makes when it opens it (header and index: one cut short or overwritten),
// then with *damaged set (may be null), so that any pack of the server takes its place; else
// version.json's record, or the pack's header when the record names none (-1 when neither does).
int32_t InstalledPackVersion(const std::string &install_dir, bool *damaged = nullptr);
// Copies a local pack through "<packs/hd.bvp>.part" and a rename.
bool InstallPackFromFile(const std::string &source, const std::string &install_dir, BvTask *task);
// Test support: the in-kernel copy of a local pack (copy_file_range of up to n bytes from in to out at
// their offsets); a test puts one in place that fails (ENOSPC, a full disk played) and puts it back.
extern ssize_t (*PackCopyRange)(int in, int out, size_t n);
// Rolls back an interrupted apply run first (its journal has no end mark), then removes the update
// folder's leftovers. Does nothing when this program runs from the folder's update/aplicar, or while
// an apply run holds its journal.
void CleanupUpdateLeftovers(const std::string &install_dir);
// The launcher options a launcher started by this one must keep.
std::vector<std::string> PassThroughArgs(void);
// The pack header test on a path; the content version is stored only when true.
bool BvpHeader(const std::string &path, int32_t *content_version);

// The apply-update helper ("--aplicar"): 0 installed, 1 failed and restored, 2 bad arguments or not an
// installation, 3 cancelled while the game kept running, 4 nothing applied: the installed build is
// newer than this one.
int RunApplyHelper(int argc, char **argv);
// One entry of update/update.log, also written to standard error as "[aplicar] <text>".
void Log(const std::string &text);

// ---- The pieces of the helper, shared with the clean-up ----------------------------------------

// True for a package path that must never be installed (the player's data, the update area, the
// install record, download and replacement leftovers, the test shortcuts).
bool Protected(const std::string &rel);
// Copies from_dir/rel (a regular file) to to_dir/rel. Both are reached from their folder descriptors
// through every folder of rel without following any link (missing destination folders are made).
// via_new: written to "<rel>.new", given the source's permission bits, flushed to disk and renamed
// over the target, so the target is always either the old or the whole new file; else written into
// the target in place (backups only, flushed too). Up to 20 tries with a pause between them; on
// failure errno is the last try's (ENOSPC for a full disk).
bool CopyWithRetry(int from_dir, int to_dir, const std::string &rel, bool via_new);
// Undoes an apply run whose journal (update/backup/journal) has no end mark: backed-up files are put
// back, new ones deleted, and the journal ended. 1 rolled back, 0 nothing to do (no journal or an
// ended one), -1 the restore did not complete (the backup must stay). The caller holds the lock.
int RollbackInterruptedUpdate(const std::string &install_dir);
// Takes the exclusive lock of the install folder's update folder (an advisory lock that ends with the
// process, also when it is killed), without waiting: the descriptor that holds it, -1 when there is no
// update folder to lock or it cannot be locked (errno says why), -2 when another process holds it
// (an apply helper at work, or a launcher's start-up clean-up), with that process's id in *holder
// when it can be told (else 0).
int LockUpdateFolder(const std::string &install_dir, long *holder = nullptr);
// The text of an update folder held by another process: "another launcher is applying an update to
// this installation (pid N)".
std::string UpdateBusyText(long holder);
