#include "update/bv_pack_install.h"

#include <cstring>

#include "platform/fs/bv_fs.h"
#include "update/bv_download.h"
#include "update/bv_net.h"
#include "update/bv_version.h"

namespace {
constexpr size_t kPathMax = 4096;
// Recorded when version.json is missing or names no game version.
constexpr const char *kDefaultGame = "0.1.0";
}  // namespace

int bv_install_pack(const BvPackManifest *m, const char *data_dir, int pack_mounted, BvTask *task) {
    char dest[kPathMax];
    if (!bv_fs_join(dest, sizeof dest, data_dir, pack_mounted ? "packs/hd_nuevo.bvp" : "packs/hd.bvp")) {
        bv_task_fail(task, bv_msg("ruta demasiado larga", "path too long"));
        return 0;
    }
    if (!bv_download(m->parts, m->part_count, m->size, m->sha256, dest, task, 4)) return 0;
    // The pending pack records itself when it is moved into place.
    if (pack_mounted) return 1;
    char game[64];
    if (!bv_version_json_read(data_dir, game, sizeof game, nullptr)) {
        std::strncpy(game, kDefaultGame, sizeof game);
        game[sizeof game - 1] = 0;
    }
    // The pack is in place; a record that cannot be written does not undo that.
    bv_version_json_write(data_dir, game, m->version);
    return 1;
}
