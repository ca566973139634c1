#include "update/bv_pending_pack.h"

#include <cstring>

#include "hd/bvpack.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_version.h"

namespace {
constexpr size_t kPathMax = 4096;
// Recorded when version.json is missing or names no game version.
constexpr const char *kDefaultGame = "0.1.0";
}  // namespace

int bv_apply_pending_pack(const char *folder) {
    char pending[kPathMax], dest[kPathMax];
    if (!bv_fs_join(pending, sizeof pending, folder, "packs/hd_nuevo.bvp") ||
        !bv_fs_join(dest, sizeof dest, folder, "packs/hd.bvp"))
        return 0;
    if (!bv_fs_exists(pending)) return 0;
    int version = 0;
    if (!bv_bvp_header(pending, &version)) {
        // Not a pack: it goes, and the installed pack stays in use.
        bv_fs_remove(pending);
        return 0;
    }
    // A pending pack older than the pack in place (a newer one was installed meanwhile, by the launcher)
    // would undo that install: it goes, and the pack in place and its record stay. A pack in place that
    // would not open (cut short, its index overwritten) is no pack: any pending one takes its place.
    uint32_t in_place = 0;
    if (bvpack_check(dest, &in_place) == 0 && static_cast<int>(in_place) > version) {
        bv_fs_remove(pending);
        return 0;
    }
    // The header alone proves little: the new pack must mount whole (index, names, every entry inside
    // the file) before it takes the place of one that works; a pack that would not is deleted and the
    // old pack and its record stay.
    if (bvpack_check(pending, nullptr) != 0) {
        bv_fs_remove(pending);
        return 0;
    }
    if (!bv_fs_move(pending, dest)) return 0;
    char game[64];
    if (!bv_version_json_read(folder, game, sizeof game, nullptr)) {
        std::strncpy(game, kDefaultGame, sizeof game);
        game[sizeof game - 1] = 0;
    }
    // The pack is in place; a record that cannot be written only lags behind.
    bv_version_json_write(folder, game, version);
    return 1;
}
