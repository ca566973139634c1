// Game update staging and hand-over: the downloaded package is unpacked into update/staging and
// checked, the folder holding the new game program is found, and a copy of the launcher in
// update/aplicar is started as the apply-update helper.
#pragma once
#include <cstddef>
#include <cstdint>

#include "update/bv_manifest.h"
#include "update/bv_task.h"

// 1 when the package of the manifest is downloaded, unpacked and checked and the new build's root
// (the folder holding "brimvale") is in new_root (task done); 0 with the task failed.
int bv_stage_game_update(const BvGameManifest *m, const char *data_dir, BvTask *task, char *new_root,
                         size_t root_size);

// Copies the launcher (the new build's when it brings one) and its lib/ folder into update/aplicar and
// starts that copy detached with "--aplicar --pid P --origen ROOT --carpeta DIR --version V" and up to
// 14 extra arguments. 1 when it was started; 0 with the reason in err.
int bv_launch_apply_helper(const char *data_dir, const char *new_root, const char *version, uint32_t pid,
                           const char *const *extra, char *err, size_t err_size);

// Removes update/staging, update/backup and update/aplicar with their contents and the package files;
// an interrupted download's ".part" files stay so it can resume. Errors are ignored.
void bv_cleanup_update_leftovers(const char *data_dir);

// Unpacks update_dir/package.tar.gz into a fresh update_dir/staging with the system's tar and checks
// the result (member names, then the tree); 1 when it is sound, else 0 with staging removed. The
// member names are read and the room the files take is counted before tar runs: -1 when the disk
// lacks it, with the bytes needed and free in *need and *room (when not null) and nothing unpacked.
// -1 too when tar fails on a disk that filled meanwhile (what it had still to write does not fit in
// the room left), staging removed and *room the room free then.
int bv_unpack_package(const char *update_dir, int64_t *need = nullptr, int64_t *room = nullptr);

// The check that follows the unpacking: 1 when everything below the folder is a folder or a regular
// file with one link and no path leads outside it (and the tree is at most 64 levels deep).
int bv_staging_check(const char *staging);

// The folder below root (up to four levels down, first in sorted listing order) that holds a regular
// file named "brimvale"; 1 when found.
int bv_find_game_root(const char *root, char *out, size_t size);
