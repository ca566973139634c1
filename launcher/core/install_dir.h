// The install folder: what lives in it and the small queries every launcher mode uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The installed versions as version.json records them.
struct Installed {
    std::string game;   // empty when unknown
    int32_t pack = -1;  // -1: no pack
};

// Names of the program files in the install folder.
#define BV_GAME_EXE     "brimvale"
#define BV_LAUNCHER_EXE "BVLauncher"
#define BV_INSTALL_NAME "Brimvale HD Remaster"

std::string ExePath(void);  // the running program's full path, empty when it cannot be read
std::string ExeDir(void);   // its folder
std::string DefaultInstallDir(void);
// Folder + "/" + name (no separator added when the folder already ends in one or is empty).
std::string PathJoin(const std::string &dir, const std::string &name);
// A relative path the helpers may act on: not empty, no leading '/', no empty, "." or ".." component.
bool RelPathUsable(const std::string &rel);
// Opens the folder that holds rel's last component, starting at dir_fd and never following a link
// (O_NOFOLLOW on every step); missing folders are made when create. The descriptor, with the last
// component in leaf, or -1 (errno tells why).
int OpenParentNoFollow(int dir_fd, const std::string &rel, bool create, std::string *leaf);
// The check that keeps the work on an install folder inside it: true when no folder on the way from
// dir to rel's last component is a link (a missing one counts as none; it is made as a real folder).
// False for a link, or a folder that cannot be opened.
bool NoLinkOnTheWay(const std::string &dir, const std::string &rel);
bool IsRegularFile(const std::string &path);  // follows links; an error counts as no
bool IsInstalledDir(const std::string &dir);
// The marker an install writes into the install folder before anything else, and removes once
// version.json is written. Its first line is kInstallMarkerHead; the names that install writes follow,
// one a line.
#define BV_INSTALL_MARKER "instalando.txt"
extern const char *const kInstallMarkerHead;
// An install of this launcher stopped part-way (a kill, a power cut): the folder holds its marker, or
// holds nothing but the marker's temporary files (an install stopped while it wrote its marker).
bool IsStoppedInstall(const std::string &dir);
// The names the marker of a stopped install lists; empty without a marker.
std::vector<std::string> StoppedInstallNames(const std::string &dir);
// The marker the uninstall writes into the install folder before it removes anything, and removes
// last. Its first line is kUninstallMarkerHead; the names the uninstall removes follow, one a line.
#define BV_UNINSTALL_MARKER "desinstalando.txt"
extern const char *const kUninstallMarkerHead;
// An uninstall stopped part-way: the folder holds its marker (a regular file that begins with the head
// line), whatever else the uninstall had removed by then.
bool IsStoppedUninstall(const std::string &dir);
// The names the marker of a stopped uninstall lists; empty without a marker.
std::vector<std::string> StoppedUninstallNames(const std::string &dir);
// Removes the regular files directly in dir whose names begin with prefix: the temporary files of a
// write that was stopped ("version.json.new." and the like).
void RemoveStaleTemps(const std::string &dir, const char *prefix);
// What an uninstall that kept the saves leaves: the folder holds nothing but a real saves folder (not
// a link) that holds nothing, or only regular files of the names the game writes there: its saves
// ("NAME.bin" and "NAME.dir"), their temporary files and the damaged ones it kept aside, and the
// settings file with its own. Anything else in either folder is the player's.
bool HoldsOnlyKeptSaves(const std::string &dir);
bool HasDiscData(const std::string &dir);
// The disc in use goes aside as datos_anterior only for the moment between two renames of an import
// on a file system that cannot exchange two folders in one step; older launchers set it aside there
// while a new image was being chosen. A datos_anterior that is a real folder holding a disc (its
// bv.cue) while datos holds none (it is missing or an empty folder) is put back. True when it was.
bool RecoverPreviousDisc(const std::string &dir);
// Once datos holds a disc: a datos_anterior left beside it (the disc before it) goes.
void DropPreviousDisc(const std::string &dir);
// A disc import that was stopped leaves datos_importando behind (the earlier disc, when it stopped
// between the exchange and the removal of the old one): it goes with one line, unless an import of
// another program holds it (bv_disc_drop_stopped_import). True when something was removed.
bool DropStoppedImport(const std::string &dir);
std::string PackPath(const std::string &dir);
bool HasPack(const std::string &dir);
// The folder an install into path uses: path itself when it is missing, an empty folder or file, an
// installation, a stopped install or a stopped uninstall of this launcher, or the saves an uninstall
// kept (HoldsOnlyKeptSaves); else the folder BV_INSTALL_NAME inside it (a folder of the player's own
// is never installed into).
std::string ResolveInstallDir(const std::string &path);
// The install folder's path as the programs inside it will see theirs: absolute (a relative one from
// the working folder), with the links of its existing part followed and the rest as given, without a
// separator at the end.
std::string InstallPathSeen(const std::string &dir);
uint64_t FreeSpace(const std::string &path);
std::string FormatBytes(uint64_t count);
bool ReadVersionJson(const std::string &dir, Installed *out);
bool WriteVersionJson(const std::string &dir, const Installed &in);
// The per-user data folder: XDG_DATA_HOME when it is an absolute path, else HOME/.local/share; empty
// when there is no absolute home folder either.
std::string XdgDataHome(void);
// HOME when it is absolute, else the user database's entry; empty when neither names one.
std::string HomeDir(void);
