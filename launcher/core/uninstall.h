// Uninstalling: the launcher copies itself into a fresh private folder and starts that copy as the
// uninstall helper, which waits for it to end, deletes the installation, reports and removes its own
// folder last.
#pragma once
#include <string>
#include <vector>

// Prepares and starts the helper; true when it started. The caller then ends.
bool StartUninstall(const std::string &install_dir, bool delete_saves, std::string *err);
// The helper mode: 0 after the uninstall, 2 when the folder is missing or neither an installation nor
// a stopped uninstall, 3 when the game kept running from it (nothing is removed then).
int RunUninstallHelper(int argc, char **argv);

// The private helper folder: mkdtemp of "BVUninstall_XXXXXX" in XDG_RUNTIME_DIR, else TMPDIR, else
// /tmp, mode 0700, owned by this user. Empty on failure.
std::string MakeHelperFolder(void);
// Deletes one listed name below the install folder without following any link on the way: regular
// files, links themselves and empty folders only. True when it was deleted.
bool DeleteListedNoFollow(const std::string &install_dir, const std::string &rel);
// The kept lines of an installed-files list: not empty, relative, without "..".
bool InstalledLineUsable(const std::string &line);
// True for a name in the saves folder (its first component, "." ones aside, is saves) or the folder
// itself: the uninstall never removes it through a list; the saves go whole, and only when asked.
bool InSavesFolder(const std::string &rel);
// Removes an installation from the folder, or what an uninstall stopped part-way left of one: first
// its marker goes in, naming the listed files it removes (so that a run stopped from there on can be
// finished: IsStoppedUninstall); then the desktop entries (when desktop_entries), the listed files,
// version.json, the disc data, packs, update, LICENSES and lib, the saves only when delete_saves,
// and the marker last. The top-level names it removed, sorted.
std::vector<std::string> RemoveInstallation(const std::string &folder, bool delete_saves,
                                            bool desktop_entries);
// The line that tells an uninstall stopped part-way was finished, naming what was removed.
std::string StoppedUninstallNote(const std::vector<std::string> &removed);
// The helper's closing report from what is left: the saves kept (and where), deleted, files of the
// user's left in the folder, or a linked install folder (link_target, empty for a real folder) removed
// with its link.
std::string UninstallReport(const std::string &folder, const std::string &link_target, bool delete_saves);
