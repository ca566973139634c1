// Small file helpers of the program shell.
#pragma once
#include <stddef.h>

// Reads a whole file of at most max bytes into a malloc'd buffer (with a zero after the data).
// 0 on success, 1 when the file does not exist, -1 on any other failure (also when it is too large).
int bv_file_read_all(const char *path, size_t max, char **data, size_t *len);
// Writes data to path + ".tmp", flushes it to the disk and renames it over path, so a crash leaves
// either the old file or the new one. The temporary file is removed on failure. 0 on success.
int bv_file_write_atomic(const char *path, const void *data, size_t len);
// Creates a folder and its parents; 0 when it exists afterwards.
int bv_dir_create(const char *path);
bool bv_file_exists(const char *path);
