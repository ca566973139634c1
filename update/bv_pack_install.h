// Installing an HD pack from the server: into packs/hd.bvp, or beside it as the pending pack
// packs/hd_nuevo.bvp while the game has its pack open.
#pragma once

#include "update/bv_manifest.h"
#include "update/bv_task.h"

// 1 when the pack file is in place (packs/hd_nuevo.bvp when pack_mounted, else packs/hd.bvp, and then
// version.json records the manifest's version); 0 with the task failed. The caller resets the task.
int bv_install_pack(const BvPackManifest *m, const char *data_dir, int pack_mounted, BvTask *task);
