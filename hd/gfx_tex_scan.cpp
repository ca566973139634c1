// The texpack scan: switches, the root, the models of every category, replacement file names, and
// the model choice the settings make.
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <utility>
#include <vector>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "hd/gfx_tex.h"
#include "platform/sdlx/sdlx.h"

// gfx_tex_init tests these hooks before calling them, so they have to be filled in before it runs;
// otherwise the layers list is not read and the stage count is taken as 0.
gfx_tex_layer_seam gfx_tex_layers;

namespace {

// The index is the model kind, and the same strings serve as folder names under the root and as
// the kinds accepted in BV_TEX_MODELS.
const char *const cat_dir[4] = {"sprites", "tiles", "portraits", "glyphs"};

// Folders deeper than this below a model folder are not entered.
constexpr int kMaxDepth = 24;

int ieq(const char *a, const char *b) {
    return bvpack_strcasecmp(a, b) == 0;
}

bool ends_with_ci(const char *s, const char *suffix) {
    size_t n = strlen(s), m = strlen(suffix);
    return n >= m && bvpack_strcasecmp(s + n - m, suffix) == 0;
}

// Cuts names that do not fit and always terminates the result. The size must be at least 1, or
// size - 1 would wrap round.
void copy_name(char *out, size_t size, const char *in) {
    size_t n = strlen(in);
    if (n > size - 1) n = size - 1;
    memcpy(out, in, n);
    out[n] = 0;
}

// Returns the new model's index, or -1 when the table is full. Clearing the slot leaves an empty
// map, and the font is set to -1 because 0 would be a valid index.
int new_model(int32_t kind, const char *name) {
    if (tx.model_count >= TEX_MAX_MODELS) return -1;
    gfx_tex_model *m = &tx.models[tx.model_count];
    memset(m, 0, sizeof *m);
    m->kind = kind;
    copy_name(m->name, sizeof m->name, name);
    m->font = -1;
    return tx.model_count++;
}

// The listing of a category: folder names and whether loose images lie there.
struct cat_list {
    char names[TEX_MAX_MODELS][64];
    int count;
    int loose;
};

int cat_cb(void *user, const char *dir, const char *name) {
    cat_list *l = (cat_list *)user;
    char path[1024];
    if (!bv_fs_join(path, sizeof path, dir, name)) return 0;
    if (bv_vfs_is_dir(path)) {
        // Folders beyond the table's size are dropped, as there could be no model for them.
        if (l->count < TEX_MAX_MODELS) copy_name(l->names[l->count++], 64, name);
    } else if (strlen(name) > 4 && ends_with_ci(name, ".png")) {
        l->loose = 1;
    }
    return 0;
}

int cmp_name(const void *a, const void *b) {
    return bvpack_strcasecmp((const char *)a, (const char *)b);
}

void list_category(const char *path, cat_list *l) {
    // The list has to be cleared first, because gfx_tex_init reuses one static list for every
    // category and for the menu fonts.
    memset(l, 0, sizeof *l);
    bv_vfs_enumerate(path, cat_cb, l);
    // Sorting makes the order of models, and so the default choice, independent of the order in
    // which the file system lists them.
    qsort(l->names, (size_t)l->count, sizeof l->names[0], cmp_name);
}

// The folders one model's scan has entered, by device and inode: a folder reached again through a
// link (to itself, to a parent or to a sibling) is not entered again, so each file is registered once
// and links to "." cannot multiply the listings.
struct scan_seen {
    std::vector<std::pair<uint64_t, uint64_t>> folders;
};

// 1 when the folder may be entered (and it is now remembered), 0 when it was entered before.
int first_visit(scan_seen *seen, const char *path) {
    uint64_t dev = 0, ino = 0;
    // A folder without an identity is entered each time it is met; for such folders it is the
    // depth limit that ends a loop of links.
    if (!bv_vfs_folder_id(path, &dev, &ino)) return 1;
    for (const auto &f : seen->folders)
        if (f.first == dev && f.second == ino) return 0;
    seen->folders.emplace_back(dev, ino);
    return 1;
}

struct scan_ctx {
    int32_t model;
    int depth;
    scan_seen *seen;
};

int loose_cb(void *user, const char *dir, const char *name) {
    // Files directly in a category folder go to one shared model. Nothing is descended into here,
    // since the subfolders become models of their own.
    add_entry(dir, name, *(int32_t *)user);
    return 0;
}

int scan_cb(void *user, const char *dir, const char *name) {
    scan_ctx *c = (scan_ctx *)user;
    char path[1024];
    if (!bv_fs_join(path, sizeof path, dir, name)) return 0;
    if (bv_vfs_is_dir(path)) {
        // Depth is tested first, so a folder refused for being too deep is not remembered and can
        // still be entered by a shorter path.
        if (c->depth >= kMaxDepth || !first_visit(c->seen, path)) return 0;
        // The nested context has its own depth but shares the seen list, so siblings keep their
        // level while links are caught across the whole tree.
        scan_ctx inner = {c->model, c->depth + 1, c->seen};
        bv_vfs_enumerate(path, scan_cb, &inner);
    } else {
        add_entry(dir, name, c->model);
    }
    return 0;
}

void scan_folder(const char *path, int32_t model) {
    scan_seen seen;
    // The starting folder is remembered too, or a link back to it would list its files twice.
    first_visit(&seen, path);
    scan_ctx c = {model, 0, &seen};
    bv_vfs_enumerate(path, scan_cb, &c);
}

// The last tiles model of that name (ignoring case), else a new one; -1 when none can be made.
int tiles_model(const char *name) {
    int found = -1;
    for (int i = 0; i < tx.model_count; i++)
        if (tx.models[i].kind == TEX_KIND_TILES && ieq(tx.models[i].name, name)) found = i;
    return found >= 0 ? found : new_model(TEX_KIND_TILES, name);
}

int bm_model_cb(void *, const char *dir, const char *name) {
    char path[1024];
    if (!bv_fs_join(path, sizeof path, dir, name) || !bv_vfs_is_dir(path)) return 0;
    // Files under a bitmaps folder join the tiles model of the same name, so choosing that model
    // switches both sets together.
    int m = tiles_model(name);
    if (m >= 0) scan_folder(path, m);
    return 0;
}

int is_hex(int c) {
    return isxdigit((unsigned char)c);
}
// Expects a character that is_hex has accepted; anything else gives a meaningless number.
int hex_val(int c) {
    return c <= '9' ? c - '0' : (tolower(c) - 'a' + 10);
}

const char *model_name(int m) {
    return m >= 0 && m < tx.model_count ? tx.models[m].name : "original";
}

void log_choice(uint32_t k) {
    gfx_log("HD %s: %s", cat_dir[k], model_name(tx.chosen_model[k]));
}

}  // namespace

int bg_model_cb(void *, const char *dir, const char *name) {
    char path[1024];
    if (!bv_fs_join(path, sizeof path, dir, name) || !bv_vfs_is_dir(path)) return 0;
    int m = tiles_model(name);
    // Marks the model as having layers, which lets gfx_tex_init choose it even when its map is
    // empty. The folder's files are not registered as entries here.
    if (m >= 0) tx.models[m].layers = 1;
    return 0;
}

// Half the processors, held between 1 and 4: 2 give one loader, 6 give three and 16 give four.
int gfx_tex_loader_count(int cpus) {
    int n = cpus / 2;
    if (n < 2) n = 1;
    if (n > 4) n = 4;
    return n;
}

// Reads a file name of 16 hexadecimal digits, optional tags and ".png". For example
// 0123456789ABCDEF_8x16_m0_b1F.png gives that key, class 1 and bank 31. The extension may be in
// any case, but the tags must be lower case.
int parse_name(const char *name, int redrawn, tex_name_info *out) {
    size_t len = strlen(name);
    // 20 characters are the 16 digits and the extension, so the loop below cannot run past the
    // name.
    if (len < 20 || !ends_with_ci(name, ".png")) return 0;
    uint64_t key = 0;
    for (int i = 0; i < 16; i++) {
        if (!is_hex(name[i])) return 0;
        key = key << 4 | (uint64_t)hex_val(name[i]);
    }
    memset(out, 0, sizeof *out);
    out->key = key;
    out->bank = -1;
    const char *rest = name + 16;
    const char *us = strchr(rest, '_');
    int w, h;
    // The class is worked out only if the first underscore after the key begins a size such as
    // _8x16; otherwise it stays 0.
    if (us && sscanf(us, "_%dx%d", &w, &h) == 2) {
        if (strstr(us, "_bm")) {
            out->cls = 4;
        } else {
            // A readable mode decides the class, and _c is looked at only without one. Mode 0 at
            // 8x8 or 8x16 gives class 1; other modes and sizes give 0.
            const char *m = strstr(us, "_m");
            int mode;
            if (m && sscanf(m + 2, "%d", &mode) == 1)
                out->cls = mode == 0 && w == 8 && (h == 8 || h == 16) ? 1 : 0;
            else if (strstr(us, "_c"))
                out->cls = 2;
        }
    }
    // The first "_b" from the key on: a bank when a hexadecimal digit follows ("_bm" is none).
    const char *b = strstr(rest, "_b");
    if (b && is_hex(b[2])) {
        uint32_t bank = 0;
        // The limit is tested before each shift, so no bits are pushed out of the 32: at most
        // eight digits count after leading zeros.
        for (const char *p = b + 2; is_hex(*p) && bank < 0x10000000; p++)
            bank = bank << 4 | (uint32_t)hex_val(*p);
        out->bank = (int32_t)bank;
    }
    if (redrawn) {
        // Takes the first _g followed by a digit from 1 to 9, passing over others such as _g0.
        for (const char *g = strstr(rest, "_g"); g; g = strstr(g + 2, "_g"))
            if (g[2] >= '1' && g[2] <= '9') {
                out->widen = (uint8_t)(g[2] - '0');
                break;
            }
    }
    return 1;
}

// Registers one file under a model and returns 1, or 0 when the name does not parse, the model is
// out of range or no room is left.
int add_entry(const char *dir, const char *name, int32_t model) {
    if (model < 0 || model >= tx.model_count) return 0;
    gfx_tex_model *m = &tx.models[model];
    tex_name_info info;
    if (!parse_name(name, m->kind < 0, &info)) return 0;
    size_t dl = strlen(dir), nl = strlen(name);
    char *path = (char *)malloc(dl + nl + 2);
    if (!path) return 0;
    // The path's memory is obtained before the entry is appended, so a failed allocation cannot
    // leave an entry without a path.
    int32_t idx = entry_append();
    if (idx < 0) {
        free(path);
        return 0;
    }
    memcpy(path, dir, dl);
    size_t at = dl;
    if (!dl || (dir[dl - 1] != '/' && dir[dl - 1] != '\\')) path[at++] = '/';
    memcpy(path + at, name, nl + 1);
    gfx_tex_entry *e = tex_entry(idx);
    e->base_key = info.key;
    // The bank is mixed into the key the map uses, while base_key keeps the digits as they stand
    // in the name.
    e->key = info.bank >= 0 ? info.key ^ gfx_tex_bank_mix((uint32_t)info.bank) : info.key;
    e->cls = info.cls;
    e->path = path;
    if (m->kind < 0) {
        e->redrawn = 1;
        e->widen_by = info.widen;
    }
    // Each model has its own map, so the same key can stand in several models and the chosen model
    // decides which picture is found.
    map_put(&m->map, e->key, idx);
    return 1;
}

uint32_t gfx_tex_init(void) {
    // A second call does no work and returns the current count. The flag is set before any
    // scanning, so gfx_hd_set_model, called further down, picks from the table instead of just
    // storing the name.
    if (tx.initialised) return (uint32_t)tx.entry_count;
    tx.initialised = 1;
    // 1. Switches.
    if (!tx.set_called) {
        tx.textures_on = tx.text_on = 1;
        // The variable's presence is enough, even with an empty value. It turns off textures and
        // leaves text on, and it is not read if the switches were set beforehand.
        if (getenv("BV_TEX_OFF")) tx.textures_on = 0;
    }
    // 2.
    tx.hd_prev = -1;
    tx.art_model = -1;
    tx.menu_font = -1;
    for (int k = 0; k < 4; k++) tx.chosen_model[k] = -1;
    // 3.
    const char *v = getenv("BV_TEXT_MONO");
    if (v && v[0] == '1') tx.text_mono = 1;
    v = getenv("BV_TEX_MENU_FONT");
    if (v && v[0]) copy_name(tx.menu_font_name, sizeof tx.menu_font_name, v);
    if (getenv("BV_TEX_STATS")) tx.stats_on = 1;
    // 4. BV_TEX_MODELS: "kind=name,..."
    v = getenv("BV_TEX_MODELS");
    if (v) {
        char buf[512];
        // strtok_r writes into the string it splits, so it works on a copy and not on the
        // environment itself. Text past 511 characters is dropped.
        copy_name(buf, sizeof buf, v);
        char *save = nullptr;
        for (char *item = strtok_r(buf, ",", &save); item; item = strtok_r(nullptr, ",", &save)) {
            char *eq = strchr(item, '=');
            if (!eq) continue;
            *eq = 0;
            // Kinds must match exactly, case included. In "tiles=foo,sprites=original" both parts
            // are stored, and they replace names set before initialisation.
            for (int k = 0; k < 4; k++)
                if (!strcmp(item, cat_dir[k])) copy_name(tx.want_model[k], 64, eq + 1);
        }
    }
    // 5.
    v = getenv("BV_TEX_DUMP");
    if (v && v[0]) dump_start(v);
    // 6. The root.
    const char *pack = getenv("BV_TEX_PACK"), *dir = getenv("BV_TEX_DIR");
    if (pack && pack[0])
        copy_name(tx.root, sizeof tx.root, pack);
    else if (dir && dir[0])
        copy_name(tx.root, sizeof tx.root, dir);
    else if (bvpack_present())
        snprintf(tx.root, sizeof tx.root, "%stexpack", BV_VFS_PREFIX);
    else {
        const char *base = sdlx_GetBasePath();
        snprintf(tx.root, sizeof tx.root, "%stexpack", base ? base : "");
    }
    // Without a root nothing below runs: no models, no atlas tables and no loaders. The module
    // still counts as initialised.
    if (!bv_vfs_is_dir(tx.root)) return 0;

    char path[1024];
    // 7. The four categories.
    static cat_list l;
    for (int k = 0; k < 4; k++) {
        tx.chosen_model[k] = -1;
        if (!bv_fs_join(path, sizeof path, tx.root, cat_dir[k])) continue;
        list_category(path, &l);
        if (l.loose) {
            // The model for loose files is made before those of the folders, so it becomes the
            // default whenever it holds a replacement.
            int32_t m = new_model(k, "pack");
            if (m >= 0) bv_vfs_enumerate(path, loose_cb, &m);
        }
        if (k == TEX_KIND_GLYPHS) {
            char codes[1024];
            uint64_t size = 0;
            char *text = bv_fs_join(codes, sizeof codes, path, "codes.txt")
                             ? bv_vfs_load(codes, BV_FS_MAX_TEXT, &size)
                             : nullptr;
            if (text) read_codes(text, (size_t)size);
            free(text);
        }
        // Testing for room on every turn means that new_model cannot fail here, so m is a valid
        // index.
        for (int i = 0; i < l.count && tx.model_count < TEX_MAX_MODELS; i++) {
            char folder[1024];
            if (!bv_fs_join(folder, sizeof folder, path, l.names[i])) continue;
            int32_t m = new_model(k, l.names[i]);
            // A folder that yields a font is not scanned for pictures; the scan is for glyph
            // folders where no font loads.
            if (k == TEX_KIND_GLYPHS && load_font(folder, m)) continue;
            scan_folder(folder, m);
        }
        // This has to come before the choice below, as both steps can add tiles models or give
        // content to existing ones.
        if (k == TEX_KIND_TILES) {
            if (gfx_tex_layers.read_list && gfx_tex_layers.read_list(tx.root) &&
                bv_fs_join(path, sizeof path, tx.root, "layers"))
                bv_vfs_enumerate(path, bg_model_cb, nullptr);
            if (bv_fs_join(path, sizeof path, tx.root, "bitmaps"))
                bv_vfs_enumerate(path, bm_model_cb, nullptr);
        }
        // The default is the first model of the kind with a replacement or layers. Empty models
        // stay in the list but are passed over here.
        for (int i = 0; i < tx.model_count; i++)
            if (tx.models[i].kind == k && (tx.models[i].map.used > 0 || tx.models[i].layers)) {
                tx.chosen_model[k] = i;
                break;
            }
    }
    // 8. Menu fonts.
    if (bv_fs_join(path, sizeof path, tx.root, "glyphs_menu")) {
        list_category(path, &l);
        for (int i = 0; i < l.count && tx.model_count < TEX_MAX_MODELS; i++) {
            char folder[1024];
            if (!bv_fs_join(folder, sizeof folder, path, l.names[i])) continue;
            int32_t m = new_model(TEX_KIND_MENU_FONT, l.names[i]);
            // The first font that loads is shown until one with the wanted name loads and takes
            // its place. If no font has that name, the first one stays.
            if (load_font(folder, m) && (tx.menu_font < 0 || ieq(l.names[i], tx.menu_font_name)))
                tx.menu_font = m;
        }
        if (ieq(tx.menu_font_name, "original")) tx.menu_font = -1;
        if (l.count)
            gfx_log("HD menu font: %d font(s), showing %s", l.count,
                    tx.menu_font >= 0 ? tx.models[tx.menu_font].name : "the dialogue's");
    }
    // 9. Redrawn art.
    if (bv_fs_join(path, sizeof path, tx.root, "redibujado") && bv_vfs_is_dir(path) &&
        tx.model_count < TEX_MAX_MODELS) {
        int32_t m = new_model(TEX_KIND_REDRAWN, "redibujado");
        scan_folder(path, m);
        // An empty folder leaves art_model at -1, though its model still takes a slot in the
        // table.
        if (tx.models[m].map.used > 0) tx.art_model = m;
        gfx_log("HD redrawn art: %d replacement(s)", (int)tx.models[m].map.used);
    }
    // 10. Spare entries for the glyphs and text lines made during play.
    if (tx.font_count > 0) entry_reserve(tx.entry_count + 4096);
    // 11.
    if (bv_fs_join(path, sizeof path, tx.root, "meta.jsonl")) read_meta(path, 1);
    // 12.
    for (uint32_t k = 0; k < 4; k++) {
        // The wanted names are applied once all models exist. A name that matches none leaves the
        // default chosen above.
        if (tx.want_model[k][0]) gfx_hd_set_model(k, tx.want_model[k]);
        gfx_log("HD %s: %d model(s), showing %s", cat_dir[k], gfx_hd_model_count((int)k),
                model_name(tx.chosen_model[k]));
    }
    // 13. The atlas, the palette and tile tables, the loaders.
    int stage = gfx_tex_layers.count ? gfx_tex_layers.count() : 0;
    tx.atlas_layers = 8;
    if (tx.entry_count > 0 || stage > 0) {
        v = getenv("BV_TEX_LAYERS");
        long n = v ? strtol(v, nullptr, 10) : 0;
        // Unset, zero, negative or unreadable values give 8 layers, and values above the maximum
        // are cut to it.
        tx.atlas_layers = n < 1 ? 8 : n > TEX_MAX_LAYERS ? TEX_MAX_LAYERS : (int32_t)n;
        if (!tx.palette) tx.palette = (uint32_t *)calloc(TEX_PALETTE_WORDS, sizeof(uint32_t));
        if (!tx.tile_map) tx.tile_map = (uint32_t *)calloc(TEX_TILE_WORDS, sizeof(uint32_t));
        if (!tx.tile_prev) tx.tile_prev = (uint32_t *)calloc(TEX_TILE_WORDS, sizeof(uint32_t));
        tx.tiles_dirty = 1;
        v = getenv("BV_TEX_SYNC");
        tx.load_mode = v ? (int32_t)strtol(v, nullptr, 10) : 0;
        // Loaders are started in mode 0 only. If none starts, the mode becomes 1, so that nothing
        // waits for threads that do not exist.
        if (tx.load_mode == 0 && start_loaders(gfx_tex_loader_count(sdlx_GetNumLogicalCPUCores())) == 0)
            tx.load_mode = 1;
    }
    // 14.
    gfx_log("HD textures: %d replacement(s) in %s, %d reference palette(s), atlas %d x %d^2", tx.entry_count,
            tx.root, tx.ref_count, tx.atlas_layers, TEX_LAYER_SIZE);
    return (uint32_t)tx.entry_count;
}

void gfx_hd_set_model(uint32_t kind, const char *name) {
    if (kind >= 4 || !name || !name[0]) return;
    if (!tx.initialised) {
        // Before initialisation there is no table to search, so the name is kept and gfx_tex_init
        // applies it later.
        copy_name(tx.want_model[kind], 64, name);
        return;
    }
    // -1 stands for the original art. A name no model has returns early and keeps the current
    // choice.
    int32_t pick = -1;
    if (!ieq(name, "original")) {
        for (int i = 0; i < tx.model_count && pick < 0; i++)
            if (tx.models[i].kind == (int32_t)kind && ieq(tx.models[i].name, name)) pick = i;
        if (pick < 0) return;
    }
    // Choosing the current model again raises neither flag, so no needless refresh is asked for.
    if (pick == tx.chosen_model[kind]) return;
    tx.chosen_model[kind] = pick;
    tx.hd_changed = 1;
    tx.tiles_dirty = 1;
    log_choice(kind);
}

const char *gfx_hd_get_model(uint32_t kind) {
    if (kind > 3) return "original";
    // Before initialisation the answer is the name asked for, which may turn out to match no
    // model.
    if (!tx.initialised) return tx.want_model[kind][0] ? tx.want_model[kind] : "original";
    return model_name(tx.chosen_model[kind]);
}

int gfx_hd_model_count(int kind) {
    int n = 0;
    for (int i = 0; i < tx.model_count; i++) n += tx.models[i].kind == kind;
    return n;
}

const char *gfx_hd_model_name(int kind, int n) {
    for (int i = 0; i < tx.model_count; i++)
        if (tx.models[i].kind == kind && n-- == 0) return tx.models[i].name;
    return "original";
}

// Steps round a ring of the original art, at position -1, and the models 0 to n - 1. With two
// models, going forward gives original, 0, 1, original; going back from original gives 1. A step
// of 0 counts as forward.
const char *gfx_hd_cycle(uint32_t kind, int step) {
    if (kind > 3) return "original";
    int n = gfx_hd_model_count((int)kind), pos = -1;
    const char *cur = gfx_hd_get_model(kind);
    for (int i = 0; i < n && pos < 0; i++)
        if (ieq(gfx_hd_model_name((int)kind, i), cur)) pos = i;
    if (ieq(cur, "original")) pos = -1;
    pos += step < 0 ? -1 : 1;
    if (pos == n) pos = -1;
    // With no models n - 1 is -1, so stepping back stays on the original.
    if (pos < -1) pos = n - 1;
    char name[64];
    copy_name(name, sizeof name, pos < 0 ? "original" : gfx_hd_model_name((int)kind, pos));
    gfx_hd_set_model(kind, name);
    return gfx_hd_get_model(kind);
}

// The result is the off flag and not the on flag: gfx_hd_set_art(1) returns 0.
int gfx_hd_set_art(int on) {
    int off = on == 0;
    if (off != tx.art_off) tx.hd_changed = 1;
    tx.art_off = off;
    return tx.art_off;
}

void gfx_hd_set_menu_font(const char *name) {
    if (!name || !name[0]) return;
    if (!tx.initialised) {
        copy_name(tx.menu_font_name, sizeof tx.menu_font_name, name);
        return;
    }
    if (ieq(name, "original")) {
        tx.menu_font = -1;
        tx.hd_changed = 1;
        return;
    }
    // The search runs to the end, so among fonts of the same name the last is shown. An unknown
    // name changes nothing.
    for (int i = 0; i < tx.model_count; i++)
        if (tx.models[i].kind == TEX_KIND_MENU_FONT && ieq(tx.models[i].name, name)) {
            tx.menu_font = i;
            tx.hd_changed = 1;
        }
}
