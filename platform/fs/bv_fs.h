// The small file layer shared by the game and the launcher: whole-file loads, sorted listings,
// folder creation, saves and copies that replace their target atomically, and removal that never
// follows a symbolic link. Paths are UTF-8 byte strings; results are 1 for success and 0 for failure
// unless a function says otherwise.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// Results of a listing callback, as the directory-enumeration contract has them.
enum {
    BV_FS_ENUM_CONTINUE = 0,
    BV_FS_ENUM_SUCCESS = 1,
    BV_FS_ENUM_FAILURE = 2,
};

// Called once per child of a listed folder: (user data, the folder name ending in "/", the child's
// name). Returns one of the BV_FS_ENUM_ values; anything else goes on.
typedef int (*bv_fs_enum_cb)(void *user, const char *dirname, const char *name);

// Size limits of whole-file loads, one per kind of file. A file over its kind's limit is not read.
constexpr uint64_t BV_FS_MAX_RECORD = 1ull << 20;    // version.json, settings, lists, desktop entries
constexpr uint64_t BV_FS_MAX_TEXT = 64ull << 20;     // the texpack's text files, language files
constexpr uint64_t BV_FS_MAX_PICTURE = 64ull << 20;  // one replacement PNG (2,048 pixels a side at most)
constexpr uint64_t BV_FS_MAX_FONT = 64ull << 20;     // one font file
constexpr uint64_t BV_FS_MAX_LARGE = 256ull << 20;   // stage-layer images, the intro movie

// The longest install folder both programs accept, in bytes: its absolute path with its links followed,
// without a separator at the end. The launcher refuses a longer folder when it is chosen, and the game
// finds its files (version.json, the imported disc, the pack) in any folder up to it. The names either
// program keeps inside the folder take far fewer than the 2,047 bytes this leaves below the system's
// limit for a whole path (PATH_MAX, 4,096 bytes with the closing zero).
constexpr size_t BV_INSTALL_DIR_MAX = 2048;
// The longest name of one folder or file in a path (NAME_MAX).
constexpr size_t BV_NAME_MAX = 255;

// Opens a regular file for reading (a link to one counts): whatever is not a regular file (FIFO,
// device, folder, socket) is refused before any open, and the open itself cannot block (O_NONBLOCK,
// so a FIFO swapped in after the look does not wait for a writer, and is refused too). The
// descriptor is blocking again when returned. -1 with errno (EINVAL for a file that is not regular)
// on failure.
int bv_fs_open_regular(const char *path);

// Loads a whole regular file (opened as bv_fs_open_regular does) of at most limit bytes into a new
// buffer from malloc, followed by one NUL byte; size (may be null) receives the size without the
// NUL. Null when the file cannot be read, is not a regular file, or holds more than limit bytes
// (errno EFBIG; a file that grows past the limit while it is read counts too). Release with free().
char *bv_fs_load(const char *path, uint64_t limit, uint64_t *size);

// 1 when the path names a directory (a link to one counts), else 0.
int bv_fs_is_dir(const char *path);
// 1 when the path names a regular file (a link to one counts), else 0.
int bv_fs_is_file(const char *path);
// 1 when something (also a dangling link) exists at the path, else 0.
int bv_fs_exists(const char *path);
// Size of the regular file at the path, or -1.
int64_t bv_fs_size(const char *path);
// The device and inode of what the path names (a link is followed): 1 with both filled in, else 0.
int bv_fs_identity(const char *path, uint64_t *dev, uint64_t *ino);

// Lists the immediate children of a folder ("." and ".." left out) in byte order of their names.
// True when the folder was read and no callback answered BV_FS_ENUM_FAILURE.
bool bv_fs_enumerate(const char *dir, bv_fs_enum_cb cb, void *user);

// Creates the folder and every missing parent (mode 0755). 1 when the folder exists afterwards.
int bv_fs_mkdirs(const char *path);

// Fills an open file; 1 when everything was written, else 0.
typedef int (*bv_fs_fill_fn)(void *user, int fd);

// The one way the program replaces a file: a temporary file of its own, tmp followed by "." and six
// random letters or digits, is created beside the target with O_CREAT|O_EXCL|O_NOFOLLOW (so nothing is
// ever written through a link, and two writers of the same file, two copies of the program say, never
// share one), filled, flushed to disk with fsync, renamed over path, and the folder is flushed so that
// the rename lasts. A reader sees either the old or the new file whole, and 1 means these bytes are
// the file. Whatever is at the bare name tmp (a stale file of an earlier version, or a link planted
// there) is removed first. The file gets mode (less the umask). On failure the old file is left as it
// was, the temporary file is removed and errno tells why (ENOSPC for a full disk).
int bv_fs_write_atomic(const char *path, const char *tmp, unsigned mode, bv_fs_fill_fn fill, void *user);

// Writes all the bytes to the descriptor (retrying short writes); 1 on success.
// Test support: the write(2) that bv_fs_write_all and the saves go through; a test puts one in place
// that fails (ENOSPC, a full disk played) and puts write back.
extern ssize_t (*bv_fs_write_fn)(int fd, const void *buf, size_t n);
int bv_fs_write_all(int fd, const void *data, size_t size);

// bv_fs_write_atomic of the bytes through the temporary name tmp, mode 0644.
int bv_fs_save_via(const char *path, const char *tmp, const void *data, size_t size);

// bv_fs_save_via through "<path>.new.XXXXXX".
int bv_fs_save(const char *path, const void *data, size_t size);

// 1 when nothing is at the path or a regular file is (not a link, FIFO, device or folder): a target
// that a save may replace.
int bv_fs_replaceable(const char *path);

// Copies a regular file the same way (through "<to>.new.XXXXXX"), keeping the source's permission bits.
int bv_fs_copy(const char *from, const char *to);

// Moves a file over the target, replacing it. Across file systems the file is copied through
// "<to>.new.XXXXXX" and the source removed.
int bv_fs_move(const char *from, const char *to);

// Renames a file to a name that is free, never over anything that is there (RENAME_NOREPLACE; where
// the file system cannot rename that way, the name is looked at first). 1 when renamed; else 0 with
// errno, EEXIST when something is at the new name.
int bv_fs_rename_noreplace(const char *from, const char *to);

// Removes a file, a link (never what it points to) or an empty folder. 1 when nothing is left at the
// path, also when nothing was there.
int bv_fs_remove(const char *path);

// Removes a folder and everything under it without following links and without leaving its file
// system: a link is removed as a link. A path that is a file or a link is removed alone. 1 when
// nothing is left at the path.
int bv_fs_remove_tree(const char *path);

// Bytes an unprivileged program may still write on the file system holding the path (statvfs's
// f_bavail blocks), or -1 when it cannot be told.
int64_t bv_fs_free_bytes(const char *path);
// Test support: answers bv_fs_free_bytes in place of the file system when set (a full disk, played).
extern int64_t (*bv_fs_free_bytes_hook)(const char *path);

// The room check before a write of need bytes somewhere below path (a folder, or one still to be
// made: the nearest folder on the way that exists is asked). 1 when there is that much room or it
// cannot be told; else 0 with the free bytes in *room (may be null).
int bv_fs_room_for(const char *path, int64_t need, int64_t *room);

// A byte count as "<n>.<d> MB" (MiB with one decimal, rounded up when up, else down; below 0 counts
// as 0) into out (size bytes with the NUL).
void bv_fs_megabytes(char *out, size_t size, int64_t bytes, int up);

// Takes the advisory lock of a folder (flock on the folder itself, exclusive, without waiting), so
// that two programs sharing it can tell: the lock lasts until bv_fs_unlock_folder or the end of the
// process. The lock's descriptor (>= 0), or -1 with errno EWOULDBLOCK when another open of the folder
// holds it (also one of this process), ENOLCK or EOPNOTSUPP when the folder's file system cannot
// lock (NFS without its lock service, some FUSE file systems), another errno when the folder cannot be
// opened.
int bv_fs_lock_folder(const char *dir);
// Test support: the flock(2) that bv_fs_lock_folder goes through; a test puts one in place that fails
// (ENOLCK, a file system without locks played) and puts flock back.
extern int (*bv_fs_flock_fn)(int fd, int op);
// Gives the lock up (a descriptor below 0 is ignored).
void bv_fs_unlock_folder(int fd);

// When something that is not a folder is at the path (a link is followed: a link to a folder is a
// folder), 1 with what it is in words in out ("a regular file", "a FIFO (named pipe)", "a link to
// /dev/null, a character device", "a link to /gone, which leads nowhere" ...). 0 when the path names a
// folder or nothing is there; -1 with errno when the path cannot be looked at (a part of it that is
// not a folder, no permission), out holding the reason.
int bv_fs_not_a_folder(const char *path, char *out, size_t size);

// 1 when this process can make files in the folder open as dir_fd: an unnamed file is made there
// (O_TMPFILE, gone when closed; where the file system lacks those, the access check stands in), which
// a read-only mount, an immutable folder and missing permission all refuse, also for root where
// they apply. 0 with errno (EROFS, EACCES, EPERM ...) otherwise.
int bv_fs_folder_writable(int dir_fd);

// Removes the temporary files bv_fs_write_atomic leaves when its program is killed before the rename
// from the folder open as dir_fd: the children named "<tmp>.XXXXXX" (six letters or digits) whose
// <tmp> part is_tmp answers true for, and only regular files (a link, folder, FIFO or anything else
// of that name stays; nothing is followed, nothing below the folder is looked at). Only a program
// that holds the folder (bv_fs_lock_folder) may do it: another writer's temporary would go too. The
// number removed; their bytes are added to bytes (may be null).
int bv_fs_remove_temporaries(int dir_fd, bool (*is_tmp)(const char *tmp, size_t len), uint64_t *bytes);

// Joins a folder text and a name: the folder, then "/" unless it already ends in "/" or "\", then
// the name. 1 when the result fit into out (size bytes with the NUL), else 0 with out empty.
int bv_fs_join(char *out, size_t size, const char *folder, const char *name);
