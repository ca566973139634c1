// Making the installation reachable and removable: a desktop entry on the desktop and one in the
// applications menu, both starting the installed launcher, and an uninstall entry beside the menu
// entries whose command runs the launcher's uninstall confirmation. In test mode everything goes to
// test places.
#pragma once
#include <cstdint>
#include <string>

#define BV_LINK_NAME "Brimvale HD Remaster.desktop"
// The class of the launcher's and the game's windows (X11 WM_CLASS), named by the StartupWMClass of the
// entries that start them.
#define BV_WM_CLASS "BrimvaleHDRemaster"
// The uninstall entry's file name in the applications folder: not the windows' class, which a dock
// would match to it.
#define BV_UNINSTALL_ENTRY "BrimvaleHDRemaster-Uninstall.desktop"

bool CreateShortcuts(const std::string &install_dir, bool desktop, bool menu, std::string *err);
void RemoveShortcuts(const std::string &install_dir);
bool RegisterUninstall(const std::string &install_dir, const std::string &version, std::string *err);
void UpdateUninstallVersion(const std::string &install_dir, const std::string &version);
void UnregisterUninstall(const std::string &install_dir);

// Writes one desktop entry that starts target in the working folder; mode 0755, replaced atomically.
bool MakeLink(const std::string &link_file, const std::string &target, const std::string &cwd,
              const std::string &description);
std::string DesktopDir(const std::string &install_dir);
std::string StartMenuDir(const std::string &install_dir);
// The uninstall entry's file of the installation: in the applications folder, or in test mode among
// the installation's test places.
std::string UninstallEntryPath(const std::string &install_dir);

// Desktop Entry quoting: one argument of an Exec key (quoted, with '"', '`', '$' and '\' escaped and
// '%' doubled) and any string value (backslash and leading blank escaped). The results still go
// through EntryString when written.
std::string ExecArg(const std::string &arg);
std::string EntryString(const std::string &value);
// True when the text holds a byte below 0x20 or 0x7F: such a path or version never reaches an entry.
bool HasControl(const std::string &s);
// True when the bytes are UTF-8 text (shortest forms, no surrogates, nothing above U+10FFFF): only
// such a path reaches an entry, whose values must be UTF-8.
bool ValidUtf8(const std::string &s);
// Why a folder cannot be installed to, as the message for the folder step; empty when it can: a
// control character, or bytes that are not UTF-8 text (no desktop entry could hold them), a path
// longer than BV_INSTALL_DIR_MAX once it is absolute with its links followed (InstallPathSeen), or a
// name in it longer than BV_NAME_MAX. The lengths and limits are in the message.
std::string InstallFolderProblem(const std::string &dir);
// The message for a folder path of length bytes, over BV_INSTALL_DIR_MAX.
std::string InstallPathTooLong(size_t length);
// The total size of the regular files below the folder (links not followed), in bytes.
uint64_t TreeBytes(const std::string &dir);
