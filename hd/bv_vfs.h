// Virtual file paths: every loader of the PC layer reads through these three operations. A path that
// begins with "bvp:" (any letter case) names a file or folder inside the mounted HD pack; any other
// path, and every path while no pack is mounted, goes to the ordinary file system.
#pragma once
#include <cstdint>

#include "platform/fs/bv_fs.h"

#define BV_VFS_PREFIX "bvp:"

// Loads a whole file of at most limit bytes (one of the BV_FS_MAX_ limits of its kind) into a new
// buffer followed by one NUL byte, or null; outside the pack only a regular file is read (see
// bv_fs_load). size (may be null) receives the size without the NUL; it is left untouched when the
// file is missing. Release with free().
char *bv_vfs_load(const char *path, uint64_t limit, uint64_t *size);

// 1 when the path names a directory, else 0.
int bv_vfs_is_dir(const char *path);

// The identity of a file-system folder (device and inode, a link followed): 1 with both filled in.
// 0 for a pack folder, which has none (a pack holds no links, so its folders never repeat), and for
// a path that cannot be looked at.
int bv_vfs_folder_id(const char *path, uint64_t *dev, uint64_t *ino);

// Lists the immediate children of a directory: the callback gets (user data, the directory name
// ending in "/" - "bvp:" alone for the pack's root -, the child's name) and answers BV_FS_ENUM_*.
// Pack children come in the pack's sorted order, files and folders mixed, each once; a missing pack
// folder lists as empty. False when the listing failed or a callback answered BV_FS_ENUM_FAILURE.
bool bv_vfs_enumerate(const char *dir, bv_fs_enum_cb cb, void *user);
