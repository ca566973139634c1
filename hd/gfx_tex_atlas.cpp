// The load ring and loader threads, residency, the shelf packer and the atlas.
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>

#include "hd/gfx_tex.h"
#include "platform/sdlx/sdlx.h"

namespace {

// The monotonic clock is not moved by changes to the wall time, so differences between two calls
// serve as durations.
uint64_t now_ns(void) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000000000ull + (uint64_t)t.tv_nsec;
}

// The acquire load pairs with the release store of the state, so a caller that sees TEX_READY also
// sees the size and pixels written before it. std::atomic_ref needs a non-const object, hence the
// cast.
int32_t load_state(const gfx_tex_entry *e) {
    return std::atomic_ref<int32_t>(const_cast<int32_t &>(e->state)).load(std::memory_order_acquire);
}

// Without loaders there is no mutex and the main thread alone uses the ring, so both helpers then
// do nothing.
void lock(void) {
    if (tx.ring_mutex) sdlx_LockMutex(tx.ring_mutex);
}
void unlock(void) {
    if (tx.ring_mutex) sdlx_UnlockMutex(tx.ring_mutex);
}

// What a loader thread is given: the ring's mutex and semaphore, which never change once made.
struct loader_args {
    sdlx_mutex *mutex;
    sdlx_semaphore *sem;
};
// Static because the detached loaders keep a pointer to it after start_loaders has returned.
loader_args g_args;

int loader_thread(void *user) {
    const loader_args *a = (const loader_args *)user;
    for (;;) {
        sdlx_WaitSemaphore(a->sem);
        sdlx_LockMutex(a->mutex);
        // A wake-up need not find work: the test reset empties the ring without taking back the
        // semaphore's counts. The loader then waits again.
        if (tx.head == tx.tail || tx.ring[tx.head] < 0) {
            sdlx_UnlockMutex(a->mutex);
            continue;
        }
        int32_t idx = tx.ring[tx.head];
        tx.head = (tx.head + 1) % TEX_RING;
        sdlx_UnlockMutex(a->mutex);
        // Runs outside the lock, so a slow decode holds up neither the other loaders nor
        // request_load on the main thread.
        load_entry(tex_entry(idx));
    }
    return 0;
}

}  // namespace

int start_loaders(int n) {
    // Loaders are started once; a later call returns the existing count, whatever n is.
    if (tx.loaders > 0) return tx.loaders;
    if (!tx.ring_mutex) tx.ring_mutex = sdlx_CreateMutex();
    if (!tx.ring_sem) tx.ring_sem = sdlx_CreateSemaphore(0);
    if (!tx.ring_mutex || !tx.ring_sem) return 0;
    g_args = {tx.ring_mutex, tx.ring_sem};
    for (int i = 0; i < n; i++) {
        sdlx_thread *t = sdlx_CreateThread(loader_thread, "bv_texload", &g_args);
        // One failed thread does not stop the rest, so the count returned may be below n.
        if (!t) continue;
        sdlx_DetachThread(t);
        tx.loaders++;
    }
    return tx.loaders;
}

void request_load(int32_t idx) {
    lock();
    // One ring place stays empty so that head == tail can only mean "empty": with head 0 and tail
    // 8191 the ring is full at 8,191 requests. A refused entry stays TEX_IDLE, so resident asks
    // again at a later draw.
    if ((tx.tail + 1) % TEX_RING == tx.head) {
        unlock();
        return;
    }
    tx.ring[tx.tail] = idx;
    tx.tail = (tx.tail + 1) % TEX_RING;
    // Stored while the lock is held: no loader can take the index before the unlock, so TEX_QUEUED
    // cannot overwrite a loader's result.
    std::atomic_ref<int32_t>(tex_entry(idx)->state).store(TEX_QUEUED, std::memory_order_release);
    if (tx.ring_sem) sdlx_SignalSemaphore(tx.ring_sem);
    unlock();
}

// Packs images left to right on shelves, which are stacked downwards in each layer; 0 on success,
// -1 when nothing fits. On an empty atlas a 100x33 image opens a shelf 40 high at (0, 0); a 50x30
// one then goes to (100, 0), since its rounded height 32 accepts shelves from 32 to 56. Space is
// not given back singly, only by atlas_reset.
int atlas_alloc(int w, int h, int *layer, int *x, int *y) {
    if (w > TEX_LAYER_SIZE || h > TEX_LAYER_SIZE || w <= 0 || h <= 0) return -1;
    int hr = (h + 7) & ~7;
    for (int i = 0; i < tx.shelf_count; i++) {
        int32_t *s = tx.shelves[i];
        // The upper limit keeps low images off much taller shelves, where the height above them
        // would be lost.
        if (hr <= s[2] && s[2] <= hr + hr / 2 + 8 && s[3] + w <= TEX_LAYER_SIZE) {
            *layer = s[0];
            *x = s[3];
            *y = s[1];
            s[3] += w;
            return 0;
        }
    }
    if (tx.shelf_count >= TEX_MAX_SHELVES) return -1;
    int L = tx.atlas_layers > TEX_MAX_LAYERS ? TEX_MAX_LAYERS : tx.atlas_layers;
    for (int l = 0; l < L; l++)
        if (tx.layer_fill[l] + hr <= TEX_LAYER_SIZE) {
            int32_t *s = tx.shelves[tx.shelf_count++];
            s[0] = l;
            s[1] = tx.layer_fill[l];
            s[2] = hr;
            s[3] = w;
            tx.layer_fill[l] += hr;
            *layer = l;
            *x = 0;
            *y = s[1];
            return 0;
        }
    return -1;
}

// Raising the generation makes every entry's slot stale without walking the entries. They keep
// their pixels, so resident can place and upload them again without another decode.
void atlas_reset(void) {
    tx.generation++;
    tx.atlas_count = 0;
    tx.pal_fill = 0;
    tx.ent_lo = tx.ent_hi = tx.pal_lo = tx.pal_hi = 0;
    tx.shelf_count = 0;
    memset(tx.layer_fill, 0, sizeof tx.layer_fill);
    tx.full = 0;
    tx.reset_frame = tx.frame;
    tx.hd_changed = 1;
    tx.tiles_dirty = 1;
}

// Returns the entry's atlas slot, or -1 when it cannot be used now; callers may ask again each
// frame. An entry passes through loading, the frame's upload limits and placement, and any of
// these may put it off.
int32_t resident(int32_t idx) {
    gfx_tex_entry *e = tex_entry(idx);
    if (e->slot >= 0 && e->slot_gen == tx.generation) return e->slot;
    // Once the atlas is full, only images already placed are served until gfx_tex_begin resets it.
    if (e->no_fit || tx.full) return -1;
    int32_t st = load_state(e);
    if (st == TEX_FAILED) return -1;
    if (st != TEX_READY) {
        // Glyph and text-line entries never go through the ring; they are loaded right here, even
        // when loader threads run.
        bool file = e->glyph_code == 0 && !e->text_words;
        if (tx.load_mode == 0 && file) {
            if (st == TEX_IDLE) request_load(idx);
            return -1;
        }
        // Checked before a load starts, so the last load of a frame may run past the budget.
        // gfx_tex_begin sets the sum back to 0.
        if (tx.load_mode == 1 && tx.sync_ns > TEX_SYNC_BUDGET_NS) return -1;
        // A queued entry belongs to a loader thread; loading it here as well would let two threads
        // write to it.
        if (st == TEX_QUEUED) return -1;
        uint64_t t0 = now_ns();
        load_entry(e);
        tx.sync_ns += now_ns() - t0;
        if (load_state(e) != TEX_READY) return -1;
    }
    if (!e->counted) {
        e->counted = 1;
        tx.loads++;
    }
    uint64_t bytes = (uint64_t)(uint32_t)e->width * (uint32_t)e->height * 4;
    if (tx.upload_count >= TEX_MAX_UPLOADS || tx.upload_bytes + bytes > TEX_UPLOAD_BYTES) {
        // A 2048x2048 image is exactly 16 MiB and still fits a frame of its own. Anything larger
        // would be refused in every frame, so it is not tried again.
        if (bytes > TEX_UPLOAD_BYTES) e->no_fit = 1;
        return -1;
    }
    uint32_t n = 0;
    const uint32_t *cols = nullptr;
    int32_t pi;
    // Reference palettes are found by the key without the bank mix. An image whose palette has
    // another size than the four accepted is still placed, with a colour count of 0.
    if (tx.palette && map_get(&tx.pal_map, e->base_key, &pi) && pi >= 0 && pi < tx.ref_count) {
        n = tx.ref[pi].count;
        cols = tx.ref[pi].colours;
        if (n != 16 && n != 64 && n != 128 && n != 256) n = 0;
    }
    int layer, x, y;
    // atlas_alloc comes last because it takes shelf space at once; it must not run when the slot
    // table or palette has no room. The limit on pal_fill keeps the last 1,024 words for the stage
    // layers.
    if (tx.atlas_count > TEX_ATLAS_ENTRIES - 1 || tx.pal_fill + n > TEX_STAGE_PALETTES ||
        atlas_alloc(e->width, e->height, &layer, &x, &y) != 0) {
        if (e->width > TEX_LAYER_SIZE || e->height > TEX_LAYER_SIZE) {
            e->no_fit = 1;
            gfx_log("HD texture %s: too big", e->path ? e->path : "(null)");
        } else {
            tx.full = 1;
        }
        return -1;
    }
    int32_t a = tx.atlas_count++;
    uint32_t *w = &tx.atlas[4 * a];
    // Layer 3 with 16 colours on a glyph gives 3 | 0x1000 | 0x100000 = 0x101003.
    w[0] = (uint32_t)layer | n << 8 | (e->glyph_code != 0 || e->text_words ? 0x100000u : 0) |
           (e->redrawn ? 0x200000u : 0);
    w[1] = (uint32_t)x | (uint32_t)y << 16;
    w[2] = (uint32_t)e->width | (uint32_t)e->height << 16;
    w[3] = tx.pal_fill;
    if (n > 0) {
        memcpy(tx.palette + tx.pal_fill, cols, (size_t)n * 4);
        // Equal bounds mean an empty range of changed words. As pal_fill only grows between
        // resets, the first addition sets the lower bound and later ones move just the upper.
        if (tx.pal_lo == tx.pal_hi) tx.pal_lo = (int32_t)tx.pal_fill;
        tx.pal_fill += n;
        tx.pal_hi = (int32_t)tx.pal_fill;
    }
    if (tx.ent_lo == tx.ent_hi) tx.ent_lo = a;
    tx.ent_hi = a + 1;
    // The upload gets the entry's own pixel pointer, so the pixels must stay in place until the
    // renderer has used them.
    tx.uploads[tx.upload_count++] = {layer, x, y, e->width, e->height, e->pixels};
    tx.upload_bytes += bytes;
    tx.st_uploads++;
    e->slot = a;
    e->slot_gen = tx.generation;
    return a;
}

uint32_t gfx_tex_layers_wanted(void) {
    int stage = gfx_tex_layers.count ? gfx_tex_layers.count() : 0;
    return tx.entry_count > 0 || stage > 0 ? (uint32_t)tx.atlas_layers : 0;
}

// Slots in the lost backend are worthless, so everything is placed and uploaded anew from the kept
// pixels.
int gfx_tex_backend_lost(void) {
    int stage = gfx_tex_layers.count ? gfx_tex_layers.count() : 0;
    if (tx.entry_count > 0 || stage > 0) atlas_reset();
    if (gfx_tex_layers.backend_lost) gfx_tex_layers.backend_lost();
    return 0;
}

// ---- The HD frame -----------------------------------------------------------------------------------

int gfx_tex_set(int textures, int text) {
    int t = textures != 0, x = text != 0;
    // Only a real change is marked, so calling this every frame with the same switches costs
    // nothing.
    if (t != tx.textures_on || x != tx.text_on) tx.hd_changed = 1;
    tx.textures_on = t;
    tx.text_on = x;
    tx.set_called = 1;
    return t;
}

// Opens the frame and clears its upload and time budgets. Returns 1 when HD went on or off or a
// change was marked since the last report, else 0.
int gfx_tex_begin(int hd_capable) {
    tx.frame++;
    int stage = gfx_tex_layers.count ? gfx_tex_layers.count() : 0;
    if (tx.entry_count == 0 && !tx.dump_on && stage == 0) return 0;
    tx.frame_t0 = now_ns();
    tx.hd_now = hd_capable && (tx.entry_count > 0 || stage > 0) && tx.textures_on ? 1 : 0;
    tx.upload_count = 0;
    tx.upload_bytes = 0;
    tx.sync_ns = 0;
    // At least 30 frames lie between resets, so a scene needing more than the atlas holds does not
    // upload everything anew each frame. After a reset in frame 100, one that fills up in frame
    // 110 is reset in frame 130.
    if (tx.full && tx.frame - tx.reset_frame >= 30) {
        gfx_log("HD texture atlas full: reset");
        atlas_reset();
    }
    int result;
    if (tx.hd_now == tx.hd_prev) {
        result = tx.hd_changed;
    } else {
        tx.hd_prev = tx.hd_now;
        tx.tiles_dirty = 1;
        result = 1;
    }
    tx.hd_changed = 0;
    return result;
}

// Hands over pointers into tx, not copies. The changed ranges are cleared once reported, while the
// upload list stays until the next gfx_tex_begin.
void gfx_tex_end(gfx_hd_frame *out) {
    memset(out, 0, sizeof *out);
    int stage = gfx_tex_layers.count ? gfx_tex_layers.count() : 0;
    if (tx.entry_count > 0 || stage > 0) {
        if (tx.palette && gfx_tex_layers.take_palettes &&
            gfx_tex_layers.take_palettes(tx.palette + TEX_STAGE_PALETTES)) {
            // One range must cover both kinds of palette: changed words 32 to 48 become 32 to
            // 0x80000, and an empty range becomes 0x7FC00 to 0x80000.
            if (tx.pal_lo > (int32_t)TEX_STAGE_PALETTES || tx.pal_lo == tx.pal_hi)
                tx.pal_lo = (int32_t)TEX_STAGE_PALETTES;
            tx.pal_hi = (int32_t)TEX_PALETTE_WORDS;
        }
        out->upload_count = tx.upload_count;
        out->uploads = tx.uploads;
        out->entries = tx.atlas;
        out->ent_lo = tx.ent_lo;
        out->ent_hi = tx.ent_hi;
        out->palette = tx.palette;
        out->pal_lo = tx.pal_lo;
        out->pal_hi = tx.pal_hi;
        out->tile_map = tx.tile_map;
        out->tile_changed = tx.tile_changed;
        tx.tile_changed = 0;
        tx.ent_lo = tx.ent_hi = tx.pal_lo = tx.pal_hi = 0;
    } else if (!tx.dump_on) {
        return;
    }
    if (!tx.stats_on) return;
    tx.st_cpu_ns += now_ns() - tx.frame_t0;
    // Time, sprites and tiles are averaged over the period and uploads are summed over it; loads,
    // slots and dumped are running totals and are not cleared here.
    if (++tx.st_frames >= TEX_STATS_PERIOD) {
        gfx_log("HD textures: %.3f ms/frame CPU, %d loads, %d uploads, %.1f HD sprites + %.1f HD tiles per "
                "frame, %d slots, "
                "%u dumped",
                (double)tx.st_cpu_ns / 1000000.0 / TEX_STATS_PERIOD, tx.loads, tx.st_uploads,
                (double)tx.st_sprites / 300.0, (double)tx.st_tiles / 300.0, tx.atlas_count, tx.dump_map.used);
        tx.st_cpu_ns = 0;
        tx.st_frames = 0;
        tx.st_uploads = 0;
        tx.st_sprites = tx.st_tiles = 0;
    }
}

void gfx_tex_install_hooks(void) {
    gfx_hd_hooks.tex_init = gfx_tex_init;
    gfx_hd_hooks.tex_backend_lost = gfx_tex_backend_lost;
    gfx_hd_hooks.tex_layers_wanted = gfx_tex_layers_wanted;
    gfx_hd_hooks.tex_set = gfx_tex_set;
    gfx_hd_hooks.tex_begin = gfx_tex_begin;
    gfx_hd_hooks.tex_end = gfx_tex_end;
    gfx_hd_hooks.tex_sprites = gfx_tex_sprites;
    gfx_hd_hooks.tex_tiles = gfx_tex_tiles;
    gfx_hd_hooks.tex_bg_prepare = gfx_tex_bg_prepare;
    gfx_hd_hooks.tex_bg_done = gfx_tex_bg_done;
    gfx_hd_hooks.tex_bg_params = gfx_tex_bg_params;
    gfx_tex_layers = gfx_tex_stage_layers;
}

void gfx_tex_reset_for_tests(void) {
    // Requests not yet taken are dropped; nothing may be freed while a loader still works on an entry.
    if (tx.ring_mutex) sdlx_LockMutex(tx.ring_mutex);
    // Dropped requests go back to TEX_IDLE, so the wait below is only for entries a loader has
    // already taken.
    for (int32_t i = tx.head; i != tx.tail; i = (i + 1) % TEX_RING)
        if (tx.ring[i] >= 0 && tx.ring[i] < tx.entry_count)
            std::atomic_ref<int32_t>(tex_entry(tx.ring[i])->state).store(TEX_IDLE, std::memory_order_relaxed);
    tx.head = tx.tail;
    if (tx.ring_mutex) sdlx_UnlockMutex(tx.ring_mutex);
    // Up to 20,000 waits of 1 ms, about 20 seconds in all.
    for (int spin = 0; spin < 20000; spin++) {
        bool busy = false;
        for (int32_t i = 0; i < tx.entry_count && !busy; i++) busy = load_state(tex_entry(i)) == TEX_QUEUED;
        if (!busy) break;
        sdlx_DelayNS(1000000);
    }
    for (int32_t i = 0; i < tx.entry_count; i++) {
        gfx_tex_entry *e = tex_entry(i);
        free(e->path);
        free(e->pixels);
        free(e->text_words);
    }
    for (int b = 0; b < TEX_MAX_BLOCKS; b++) free(tx.blocks[b]);
    for (int m = 0; m < tx.model_count; m++) {
        free(tx.models[m].map.keys);
        free(tx.models[m].map.values);
    }
    for (int f = 0; f < tx.font_count; f++) free(tx.fonts[f].data);
    free(tx.code_key);
    free(tx.code_code);
    free(tx.code_size);
    gfx_tex_map *maps[] = {&tx.glyph_tags, &tx.pal_map, &tx.dump_map, &tx.class_map};
    for (gfx_tex_map *m : maps) {
        free(m->keys);
        free(m->values);
    }
    for (int r = 0; r < tx.ref_count; r++) free(tx.ref[r].colours);
    free(tx.ref);
    free(tx.palette);
    free(tx.tile_map);
    free(tx.tile_prev);
    free(tx.bm_window);
    gfx_tex_bg_reset_for_tests();
    if (tx.meta) fclose(tx.meta);
    // The mutex, semaphore and loader count outlive the reset, because detached loaders still wait
    // on those two objects through g_args. The state is cleared under the lock, since a waking
    // loader reads head and tail.
    sdlx_mutex *mu = tx.ring_mutex;
    sdlx_semaphore *sem = tx.ring_sem;
    int loaders = tx.loaders;
    if (mu) sdlx_LockMutex(mu);
    int32_t head = tx.head, tail = tx.tail;
    memset(&tx, 0, sizeof tx);
    tx.head = head;
    tx.tail = tail;
    tx.ring_mutex = mu;
    tx.ring_sem = sem;
    tx.loaders = loaders;
    if (mu) sdlx_UnlockMutex(mu);
}
