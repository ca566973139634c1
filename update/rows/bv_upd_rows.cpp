#include "update/rows/bv_upd_rows.h"
#include "platform/text/bv_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd/bvpack.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx.h"
#include "settings/bv_paths.h"
#include "settings/bv_port.h"
#include "update/bv_http.h"
#include "update/bv_manifest.h"
#include "update/bv_net.h"
#include "update/bv_pack_install.h"
#include "update/bv_process.h"
#include "update/bv_stage.h"
#include "update/bv_task.h"
#include "update/bv_version.h"

namespace {

// The game's own version, against which the manifests are compared.
constexpr const char *kGameVersion = "0.1.0";

struct bv_upd_row {
    sdlx_mutex *mutex;
    int32_t state;
    char version[24];
    char detail[32];
    int32_t restart;
    int32_t busy;
    BvTask task;
    BvGameManifest game;
    BvPackManifest pack;
};

bv_upd_row g_rows[2];
bool g_inited = false;

void init_once(void) {
    if (g_inited) return;
    g_inited = true;
    bv_http_global_init();
    const char *base = std::getenv("BV_UPDATE_BASE");
    if (base && *base) bv_net_set_base(base);
    // The client's messages and the row details in the player's language.
    bv_net_init(bv_port.language == 1 ? 1 : 0);
    for (bv_upd_row &r : g_rows) {
        r.mutex = sdlx_CreateMutex();
        r.state = bv_net_have_key() == 1 ? BV_UPD_IDLE : BV_UPD_UNAVAILABLE;
        bv_task_init(&r.task);
    }
    // A game run from a packaged image is not updated in place.
    if (std::getenv("APPIMAGE")) g_rows[0].state = BV_UPD_UNAVAILABLE;
}

void copy_text(char *out, size_t size, const char *text) {
    size_t n = std::strlen(text);
    if (n > size - 1) n = size - 1;
    std::memcpy(out, text, n);
    out[n] = 0;
}

// Stores the state and, when given, the version text (23 bytes at most) and the detail (upper-cased,
// bytes of 0x80 and above left out, 31 bytes at most), under the row's mutex.
void set(bv_upd_row *r, int32_t state, const char *version, const char *detail) {
    sdlx_LockMutex(r->mutex);
    r->state = state;
    if (version) copy_text(r->version, sizeof r->version, version);
    if (detail) {
        size_t n = 0;
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(detail);
             *p && n + 1 < sizeof r->detail; ++p) {
            if (*p >= 0x80) continue;
            r->detail[n++] = static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
        }
        r->detail[n] = 0;
    }
    sdlx_UnlockMutex(r->mutex);
}

void set_busy(bv_upd_row *r, int32_t busy) {
    sdlx_LockMutex(r->mutex);
    r->busy = busy;
    sdlx_UnlockMutex(r->mutex);
}

// Sorts an error message into a state and a detail word; the whole message goes to standard error.
void fail(bv_upd_row *r, const char *msg) {
    std::fprintf(stderr, "[update] %s\n", bv_text_shown(msg).c_str());
    auto has = [msg](const char *s) { return std::strstr(msg, s) != nullptr; };
    if (has("conexi") || has("conectar") || has("connect"))
        set(r, BV_UPD_OFFLINE, nullptr, bv_msg("SIN CONEXION", "OFFLINE"));
    else if (has("firma") || has("signature"))
        set(r, BV_UPD_ERROR, nullptr, bv_msg("FIRMA NO VALIDA", "BAD SIGNATURE"));
    else if (has("servidor") || has("server"))
        set(r, BV_UPD_ERROR, nullptr, bv_msg("SERVIDOR", "SERVER"));
    else
        set(r, BV_UPD_ERROR, nullptr, "");
}

const char *data_dir(void) {
    return bv_path_data_dir();
}

int check_game(void *) {
    bv_upd_row *r = &g_rows[0];
    char err[512] = "";
    if (!bv_fetch_game_manifest(&r->game, err, sizeof err)) {
        if (bv_is_no_build(err)) {
            // The server has no build for this platform: no update is offered, for the whole run.
            std::fprintf(stderr, "[update] %s\n", bv_text_shown(err).c_str());
            set(r, BV_UPD_UNAVAILABLE, nullptr, "");
        } else {
            fail(r, err);
        }
    } else {
        set(r, bv_version_newer(r->game.version, kGameVersion) ? BV_UPD_AVAILABLE : BV_UPD_CURRENT,
            r->game.version, "");
    }
    set_busy(r, 0);
    return 0;
}

int check_pack(void *) {
    bv_upd_row *r = &g_rows[1];
    char err[512] = "";
    if (!bv_fetch_pack_manifest(&r->pack, err, sizeof err)) {
        fail(r, err);
    } else {
        char version[24];
        std::snprintf(version, sizeof version, "%d", r->pack.version);
        if (r->pack.min_game[0] && bv_version_newer(r->pack.min_game, kGameVersion)) {
            set(r, BV_UPD_NEEDS_GAME, version, "");
        } else {
            int installed = -1;
            char game[64];
            bv_version_json_read(data_dir(), game, sizeof game, &installed);
            char path[4096];
            const bool joined = bv_fs_join(path, sizeof path, data_dir(), "packs/hd.bvp");
            int v = 0;
            // A pack file that would not open (cut short, its index overwritten) is none, whatever the
            // record says: the server's pack is offered again.
            if (joined && bv_fs_exists(path) && bvpack_check(path, nullptr) != 0)
                installed = -1;
            else if (installed < 0 && joined && bv_bvp_header(path, &v))
                installed = v;
            set(r, installed < r->pack.version ? BV_UPD_AVAILABLE : BV_UPD_CURRENT, version, "");
        }
    }
    set_busy(r, 0);
    return 0;
}

// The end of a download that did not succeed: back to "available" after a cancel, else an error.
void download_failed(bv_upd_row *r) {
    BvTaskInfo info;
    bv_task_get(&r->task, &info);
    if (info.state == BV_TASK_CANCELLED)
        set(r, BV_UPD_AVAILABLE, nullptr, "");
    else
        fail(r, info.error);
}

int download_game(void *) {
    bv_upd_row *r = &g_rows[0];
    bv_task_reset(&r->task);
    char root[4096];
    if (bv_stage_game_update(&r->game, data_dir(), &r->task, root, sizeof root)) {
        char game[64];
        if (!bv_version_json_read(data_dir(), game, sizeof game, nullptr)) {
            // The helper needs an installation record to work on.
            char path[4096];
            int v = -1;
            if (!bv_fs_join(path, sizeof path, data_dir(), "packs/hd.bvp") || !bv_bvp_header(path, &v))
                v = -1;
            bv_version_json_write(data_dir(), kGameVersion, v);
        }
        const char *extra[] = {"--esperar", nullptr};
        char err[512] = "";
        if (bv_launch_apply_helper(data_dir(), root, r->game.version, bv_current_pid(), extra, err,
                                   sizeof err)) {
            sdlx_LockMutex(r->mutex);
            r->restart = 1;
            sdlx_UnlockMutex(r->mutex);
            set(r, BV_UPD_DONE, nullptr, "");
        } else {
            fail(r, err);
        }
    } else {
        download_failed(r);
    }
    set_busy(r, 0);
    return 0;
}

int download_pack(void *) {
    bv_upd_row *r = &g_rows[1];
    int mounted = bvpack_present();
    bv_task_reset(&r->task);
    if (bv_install_pack(&r->pack, data_dir(), mounted, &r->task)) {
        sdlx_LockMutex(r->mutex);
        r->restart = 1;
        sdlx_UnlockMutex(r->mutex);
        set(r, BV_UPD_DONE, nullptr, "");
    } else {
        download_failed(r);
    }
    set_busy(r, 0);
    return 0;
}

// Takes the row for a new thread when its state allows it: under the mutex, not busy and the state
// accepted by ok; then busy, the new state and an empty detail.
bool claim(bv_upd_row *r, bool (*ok)(int32_t), int32_t next) {
    sdlx_LockMutex(r->mutex);
    bool take = !r->busy && r->state != BV_UPD_UNAVAILABLE && ok(r->state);
    if (take) {
        r->busy = 1;
        r->state = next;
        r->detail[0] = 0;
    }
    sdlx_UnlockMutex(r->mutex);
    return take;
}

void run_detached(bv_upd_row *r, sdlx_thread_fn fn, const char *name, int32_t back) {
    sdlx_thread *t = sdlx_CreateThread(fn, name, nullptr);
    if (t) {
        sdlx_DetachThread(t);
        return;
    }
    // No thread: the row goes back to where it was.
    sdlx_LockMutex(r->mutex);
    r->state = back;
    r->busy = 0;
    sdlx_UnlockMutex(r->mutex);
}

}  // namespace

void bv_upd_check(int row) {
    if (row < 0 || row > 1) return;
    init_once();
    bv_upd_row *r = &g_rows[row];
    sdlx_LockMutex(r->mutex);
    int32_t before = r->state;
    sdlx_UnlockMutex(r->mutex);
    if (!claim(
            r, [](int32_t s) { return s != BV_UPD_DOWNLOADING && s != BV_UPD_DONE; }, BV_UPD_CHECKING))
        return;
    run_detached(r, row == 0 ? check_game : check_pack, "bv_upd_check", before);
}

void bv_upd_start(int row) {
    if (row < 0 || row > 1) return;
    init_once();
    bv_upd_row *r = &g_rows[row];
    if (!claim(
            r, [](int32_t s) { return s == BV_UPD_AVAILABLE; }, BV_UPD_DOWNLOADING))
        return;
    run_detached(r, row == 0 ? download_game : download_pack, "bv_upd_get", BV_UPD_AVAILABLE);
}

void bv_upd_cancel(int row) {
    if (row < 0 || row > 1) return;
    init_once();
    bv_task_cancel(&g_rows[row].task);
}

void bv_upd_status(int row, struct bv_upd_status *out) {
    std::memset(out, 0, sizeof *out);
    if (row < 0 || row > 1) return;
    init_once();
    bv_upd_row *r = &g_rows[row];
    sdlx_LockMutex(r->mutex);
    out->state = r->state;
    std::memcpy(out->version, r->version, sizeof out->version);
    std::memcpy(out->detail, r->detail, sizeof out->detail);
    out->restart = r->restart;
    sdlx_UnlockMutex(r->mutex);
    if (out->state == BV_UPD_DOWNLOADING) {
        BvTaskInfo info;
        bv_task_get(&r->task, &info);
        out->done = info.done;
        out->total = info.total;
    }
}

void bv_upd_language_changed(int es) {
    init_once();
    bv_net_init(es ? 1 : 0);
}
