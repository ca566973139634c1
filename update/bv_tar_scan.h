// A look at the member list of a gzip-compressed tar package before trusting what the tar program
// made of it: the names must stay inside the folder it is unpacked into and every member must be a
// regular file or a folder.
#pragma once
#include <cstdint>

// 1 when every member of the package has a relative name without a ".." component and is a regular
// file or a folder (long-name and extended headers are read for the names they carry); 0 when a member
// breaks that or the package cannot be read as a gzip-compressed tar.
int bv_tar_members_safe(const char *package);

// The same look, which also counts the room the unpacked members take on the disk: every regular
// file in whole blocks of 4 KiB and a block per folder, into *unpacked (when not null; 0 when unsafe).
int bv_tar_members_scan(const char *package, int64_t *unpacked);
