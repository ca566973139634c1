// version.json, the install folder's record of the installed game build and HD pack content
// version, and the quick test that tells whether a file is an HD pack.
#pragma once
#include <cstddef>

// Reads "<folder>/version.json". 1 when the file exists and holds a string member "game" (copied
// into game); pack (may be null) is set whenever the file was read: the recorded pack version, or -1.
// 0, with the outputs untouched, when the file cannot be read.
int bv_version_json_read(const char *folder, char *game, size_t game_size, int *pack);

// Writes the one-line record through "version.json.new" and a rename. 1 when it is in place; on
// failure the old file is left as it was.
int bv_version_json_write(const char *folder, const char *game, int pack);

// 1 when the file begins with a whole 96-byte header with the pack magic; then its content version
// is stored through version (may be null).
int bv_bvp_header(const char *path, int *version);
