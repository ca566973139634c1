// Uninstalling: the launcher copies itself into a fresh private folder and starts that copy as the
// uninstall helper, which waits for it to end, deletes the installation, reports and removes its own
// folder last.
#pragma once
#include <string>

// Prepares and starts the helper; true when it started. The caller then ends.
bool StartUninstall(const std::string &install_dir, bool delete_saves, std::string *err);
// The helper mode: 0 after the uninstall, 2 when the folder is missing or not an installation.
int RunUninstallHelper(int argc, char **argv);

// The private helper folder: mkdtemp of "BVUninstall_XXXXXX" in XDG_RUNTIME_DIR, else TMPDIR, else
// /tmp, mode 0700, owned by this user. Empty on failure.
std::string MakeHelperFolder(void);
// Deletes one listed name below the install folder without following any link on the way: regular
// files, links themselves and empty folders only. True when it was deleted.
bool DeleteListedNoFollow(const std::string &install_dir, const std::string &rel);
// The kept lines of an installed-files list: not empty, relative, without "..".
bool InstalledLineUsable(const std::string &line);
// The helper's closing report from what is left: the saves kept (and where), deleted, files of the
// user's left in the folder, or a linked install folder (link_target, empty for a real folder) removed
// with its link.
std::string UninstallReport(const std::string &folder, const std::string &link_target, bool delete_saves);
