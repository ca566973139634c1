// HD art replacement: content keys and key maps, the texpack scan and its models, HD fonts and text
// tags, image loading and glyph rasterising, the texture dump, the loader threads and the HD atlas,
// and the HD frame handed to the renderer. Every bit of state lives in the one static record tx (zero
// at start, never freed). Everything runs on the main thread except load_entry on the "bv_texload"
// loader threads, which touch only the entries they were given (see gfx_tex_entry.state).
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <stb/stb_truetype.h>

#include "video/gfx.h"

typedef uint64_t gfx_tex_key;

// ---- Keys and key maps ------------------------------------------------------------------------------

// Open-addressing map from a 64-bit key to an i32; grows only. Key 0 is stored as TEX_KEY_ZERO (so 0
// and 0x1234567 share a slot); an empty slot holds 0.
struct gfx_tex_map {
    uint64_t *keys;
    int32_t *values;
    uint32_t capacity;  // power of two, 0 before the first insertion
    uint32_t used;
};
constexpr uint64_t TEX_KEY_ZERO = 0x1234567;

gfx_tex_key gfx_tex_hash(const void *data, uint64_t len, uint64_t seed);
uint64_t gfx_tex_bank_mix(uint32_t bank);
// The key of a font glyph drawn as an 8-pixel-wide sprite (size 8 or 16).
gfx_tex_key gfx_tex_glyph_key(uint32_t code, uint32_t size, int proportional);
// The key of a line of text: its header word then its count character codes.
gfx_tex_key gfx_tex_text_key(const uint32_t *words, uint32_t count);
// Inserts or overwrites; returns the slot, or UINT32_MAX when memory ran out (nothing changed).
uint32_t map_put(gfx_tex_map *m, uint64_t key, int32_t value);
// 1 and *value when the key is present, else 0.
int map_get(const gfx_tex_map *m, uint64_t key, int32_t *value);

// ---- Entries ------------------------------------------------------------------------------------------

enum : int32_t { TEX_IDLE = 0, TEX_QUEUED = 1, TEX_READY = 2, TEX_FAILED = 3 };

struct gfx_tex_entry {
    uint64_t key;           // registered key (bank mix applied for a banked file)
    uint64_t base_key;      // the key without the bank mix
    char *path;             // file entries: the image's full path (owned, never freed)
    uint8_t cls;            // 0 sprite, 1 glyph-shaped sprite or rasterised glyph, 2 tile, 4 bitmap
    uint8_t no_fit;         // 1 = can never be placed (too big)
    int32_t state;          // TEX_*: read and written only through std::atomic_ref (acquire/release)
    uint8_t counted;        // counted in the loads statistic
    int32_t width, height;  // of the loaded RGBA image
    uint8_t *pixels;        // RGBA8, width * height * 4 bytes (owned, kept after upload)
    int32_t slot;           // atlas entry, -1 = not resident
    int32_t slot_gen;       // atlas generation of slot
    int32_t glyph_code;     // glyph entries: character code (0 = not a glyph entry)
    uint8_t glyph_size;     // 8 or 16
    uint8_t font;           // font slot (glyph and text-line entries)
    uint8_t redrawn;        // belongs to the redrawn-art model
    uint32_t *text_words;   // text-line entries: header word and codes (count + 1 words), else null
    uint8_t widen_by;       // redrawn art: quad margin in texels, 0..9
    uint8_t proportional;   // glyph entries drawn with proportional spacing
};

// The entry table is a list of fixed-size blocks, so entries never move while loader threads hold them.
constexpr int32_t TEX_BLOCK = 1024;
constexpr int32_t TEX_MAX_BLOCKS = 4096;  // 4,194,304 entries at most

// Entry idx (0 <= idx < tx.entry_count).
static inline gfx_tex_entry *tex_entry(int32_t idx);
// Appends a cleared entry (slot -1) and returns its index, or -1 when the table cannot grow.
int32_t entry_append(void);
// Makes room for n entries in all without growing again.
int entry_reserve(int32_t n);
int32_t find_entry(uint32_t kind, gfx_tex_key key, uint32_t bank, int use_bank);
int32_t add_glyph_entry(int32_t model, gfx_tex_key key, int32_t code, int32_t size);

// ---- PNG decoding ---------------------------------------------------------------------------------

enum : int { TEX_PNG_OK = 0, TEX_PNG_NOT_PNG = -1, TEX_PNG_TOO_BIG = -2 };

// Width and height from a PNG's header (the signature, then IHDR); 1 on success, 0 when the bytes do
// not begin like a PNG.
int tex_png_size(const void *data, size_t size, int *w, int *h);
// Decodes a PNG of at most max_w x max_h pixels with libpng: to 8-bit RGBA (grey16 = 0) or to one
// 16-bit grey channel (grey16 = 1), the same pixels stb_image gives. A larger image is refused from
// its header, before anything is decoded or allocated. Returns the pixels (malloc, w * h * 4 bytes or
// w * h 16-bit values) and why = TEX_PNG_OK, or null with why = TEX_PNG_TOO_BIG or TEX_PNG_NOT_PNG.
void *tex_png_decode(const void *data, size_t size, int max_w, int max_h, int grey16, int *w, int *h,
                     int *why);

// ---- Models ---------------------------------------------------------------------------------------

enum : int32_t {
    TEX_KIND_SPRITES = 0,
    TEX_KIND_TILES = 1,
    TEX_KIND_PORTRAITS = 2,
    TEX_KIND_GLYPHS = 3,
    TEX_KIND_REDRAWN = -1,
    TEX_KIND_MENU_FONT = -2
};
constexpr int TEX_MAX_MODELS = 64;

struct gfx_tex_model {
    int32_t kind;
    char name[64];
    gfx_tex_map map;  // key -> entry index
    int32_t font;     // font slot, -1 = none
    int32_t layers;   // a tiles model that also has a stage-layer folder
};

constexpr int TEX_MAX_FONTS = 16;
struct gfx_tex_font {
    uint8_t *data;
    stbtt_fontinfo info;
    float cap_height;  // font units
};

struct gfx_tex_text_slot {
    int32_t tag;     // 19-bit zfx1 VRAM address
    int32_t header;  // count | x << 8 | width << 16; 0 = free
    int32_t codes[39];
};

// One upload: RGBA8 pixels of w x h into the atlas layer at (x, y), the renderer's own record.
using gfx_tex_upload = gfx_hd_upload;

struct gfx_tex_palette {
    uint16_t count;
    uint32_t *colours;  // 0x00BBGGRR
};

constexpr int TEX_RING = 8192;
constexpr int TEX_MAX_SHELVES = 4096;
constexpr int TEX_MAX_LAYERS = 64;
constexpr int TEX_LAYER_SIZE = 2048;
constexpr int TEX_ATLAS_ENTRIES = 16384;
constexpr uint32_t TEX_PALETTE_WORDS = 0x80000;
constexpr uint32_t TEX_STAGE_PALETTES = 0x7FC00;  // the last 1,024 words: stage-layer palettes
constexpr int TEX_MAX_UPLOADS = 1024;
constexpr uint64_t TEX_UPLOAD_BYTES = 16u << 20;
constexpr uint64_t TEX_SYNC_BUDGET_NS = 3999999;
constexpr uint32_t TEX_TILE_WORDS = 65536;
constexpr int TEX_STATS_PERIOD = 300;
constexpr int TEX_TILE_SEEN = 16384 / 32;
constexpr int TEX_MAX_PROP = 2048;

// The dump's colours of one palette of a character layer, computed once a frame.
struct gfx_tex_tile_pal {
    uint32_t frame;  // HD frame + 1 it was computed in, 0 = never
    uint32_t base;   // first colour-RAM index
    uint8_t identity;
    int32_t count;  // distinct colours, -1 = not yet counted
    uint32_t colours[256];
};

struct gfx_tex_state {
    // Entries.
    gfx_tex_entry *blocks[TEX_MAX_BLOCKS];
    int32_t entry_count, entry_cap;
    // Models and their choice.
    gfx_tex_model models[TEX_MAX_MODELS];
    int32_t model_count;
    int32_t chosen_model[4];
    int32_t art_model, art_off, menu_font;
    char menu_font_name[64];
    char want_model[4][64];
    int32_t text_mono;
    char root[1024];
    int32_t initialised;
    // Fonts, the glyph code table, glyph tags and text lines.
    gfx_tex_font fonts[TEX_MAX_FONTS];
    int32_t font_count;
    uint64_t *code_key;
    int32_t *code_code;
    uint8_t *code_size;
    int32_t code_count, code_cap;
    gfx_tex_map glyph_tags;  // VRAM address -> code | size << 24
    gfx_tex_text_slot text[4];
    // Load ring and loaders.
    int32_t ring[TEX_RING];
    int32_t head, tail;
    struct sdlx_mutex *ring_mutex;
    struct sdlx_semaphore *ring_sem;
    int32_t load_mode;  // 0 loader threads, 1 main thread within 4 ms a frame, other: main thread
    int32_t loaders;    // loader threads started
    // Shelf packer and atlas.
    int32_t shelves[TEX_MAX_SHELVES][4];  // layer, y, height, x fill
    int32_t shelf_count;
    int32_t layer_fill[TEX_MAX_LAYERS];
    int32_t full;
    int32_t atlas_layers;
    int32_t generation;
    uint32_t frame, reset_frame;
    uint32_t atlas[TEX_ATLAS_ENTRIES * 4];
    int32_t atlas_count, ent_lo, ent_hi;
    uint32_t *palette;  // TEX_PALETTE_WORDS words
    uint32_t pal_fill;
    int32_t pal_lo, pal_hi;
    gfx_tex_upload uploads[TEX_MAX_UPLOADS];
    int32_t upload_count;
    uint64_t upload_bytes;
    uint64_t sync_ns;
    // Reference palettes.
    gfx_tex_map pal_map;  // base key -> index in ref
    gfx_tex_palette *ref;
    int32_t ref_count, ref_cap;
    // Tile tables (the tile pass's).
    uint32_t *tile_map, *tile_prev;  // tile_prev receives the new frame's map
    int32_t tiles_dirty, tile_changed;
    uint32_t bm_pair[4][2];        // per layer: bitmap slot + 1, width | height << 16 (this frame)
    uint32_t seen[TEX_TILE_SEEN];  // per layer in turn: character numbers already looked at
    uint8_t *bm_window;            // the bitmap window being keyed (grows)
    size_t bm_window_size;
    gfx_tex_tile_pal tile_pal[128];  // dump only
    // The sprite pass: the proportional glyph draws of this pass and the one text-line trace.
    int32_t prop_rec[TEX_MAX_PROP], prop_ent[TEX_MAX_PROP];
    int32_t prop_count;
    int32_t text_traced;
    // Switches and frame state.
    int32_t textures_on, text_on, set_called, hd_prev, hd_changed, stats_on;
    int32_t hd_now;
    uint64_t frame_t0;
    // Statistics.
    uint64_t st_cpu_ns;
    int32_t st_frames, st_uploads;
    uint64_t st_sprites, st_tiles;
    int32_t loads;
    uint32_t decodes;  // PNG decodes begun (any thread; atomic)
    // Texture dump.
    char dump_dir[1024];
    FILE *meta;
    int32_t dump_on;
    gfx_tex_map dump_map;   // key -> identity byte | distinct colours << 8
    gfx_tex_map class_map;  // key -> type, from an earlier run's meta.jsonl
};
extern gfx_tex_state tx;

static inline gfx_tex_entry *tex_entry(int32_t idx) {
    return &tx.blocks[idx / TEX_BLOCK][idx % TEX_BLOCK];
}

// ---- The scan and the model choice --------------------------------------------------------------------

uint32_t gfx_tex_init(void);
void gfx_hd_set_model(uint32_t kind, const char *name);
const char *gfx_hd_get_model(uint32_t kind);
int gfx_hd_model_count(int kind);
const char *gfx_hd_model_name(int kind, int n);
const char *gfx_hd_cycle(uint32_t kind, int step);
int gfx_hd_set_art(int on);
void gfx_hd_set_menu_font(const char *name);
// Parses one file name of a model folder; 1 when an entry was added.
int add_entry(const char *dir, const char *name, int32_t model);
// What a replacement file name says (parse_name fills it; 0 when the name is not taken).
struct tex_name_info {
    uint64_t key;  // the 16 digits
    uint8_t cls;
    int32_t bank;   // -1 = none
    uint8_t widen;  // 0..9 ("_g" digit)
};
int parse_name(const char *name, int redrawn, tex_name_info *out);
// The loader-thread count for a logical processor count: half of it, 1 to 4.
int gfx_tex_loader_count(int cpus);

// ---- Fonts and text tags --------------------------------------------------------------------------

int load_font(const char *folder, int32_t model);
// Reads the glyph code table from the text of codes.txt (appends to the table).
void read_codes(const char *text, size_t size);
uint32_t gfx_hd_glyph_tag(uint32_t addr, int32_t code, int32_t size);
uint32_t gfx_hd_text_tag(uint32_t tag, const int32_t *codes, uint32_t count, uint32_t x, uint32_t width);

// ---- Loading and rasterising --------------------------------------------------------------------------

void load_entry(gfx_tex_entry *e);
void glyph_into(const gfx_tex_font *f, int32_t code, int large, uint8_t *canvas, int w, int h, int x0);
uint8_t *glyph_rgba(const uint8_t *coverage, int w, int h, int shadow);

// ---- Dump and meta.jsonl ------------------------------------------------------------------------------

void dump_start(const char *folder);
int dump_wanted(gfx_tex_key key, const uint32_t *palette, int count, int identity, int *cache,
                uint32_t *previous);
int write_png_indexed(const char *path, const uint8_t *pixels, int w, int h, const uint32_t *palette,
                      int count);
void dump_meta_line(gfx_tex_key key, int type, int w, int h, int mode, uint32_t bank, uint32_t vram,
                    const char *file, const uint32_t *palette, int count);
void read_meta(const char *path, int reference);
// The same over text already in memory (size bytes; a NUL need not follow).
void read_meta_text(const char *text, size_t size, int reference);
int palette_distinct(const uint32_t *palette, int count);
extern const char *const tex_type_dir[5];
extern const char *const tex_type_name[5];

// ---- Loading, residency and the atlas ----------------------------------------------------------------

void request_load(int32_t idx);
int32_t resident(int32_t idx);
int atlas_alloc(int w, int h, int *layer, int *x, int *y);
void atlas_reset(void);
uint32_t gfx_tex_layers_wanted(void);
int gfx_tex_backend_lost(void);
// Starts n detached loader threads (the ring's mutex and semaphore first); the count started.
int start_loaders(int n);

// ---- The HD frame -----------------------------------------------------------------------------------

int gfx_tex_set(int textures, int text);
int gfx_tex_begin(int hd_capable);
void gfx_tex_end(gfx_hd_frame *out);

// Puts every HD operation into gfx_hd_hooks and the stage layers into gfx_tex_layers.
void gfx_tex_install_hooks(void);

// ---- The sprite pass, the text layout and the tile pass ------------------------------------------------

void gfx_tex_sprites(const gfx_snapshot *s, gfx_sprite_record *rec, int count, const gfx_zfx2_params *p);
// Enlarges a draw's quad by g texels on every side (bounding box again, word 29 = g).
void widen_quad(gfx_sprite_record *r, int g);
// The layout records' order (qsort): by y, then h, then font, then x.
int prop_cmp(const void *a, const void *b);
// Sets the listed proportional glyph draws with the font's advances (records changed in place).
void layout_text(const gfx_snapshot *s, gfx_sprite_record *rec);
// The colours of indices 0 .. count - 1 of a zfx1 draw of colour mode 0..4 and colour word colr.
void sprite_palette(const gfx_snapshot *s, const gfx_zfx2_params *p, uint32_t mode, uint32_t colr,
                    uint32_t *out, int count);
void gfx_tex_tiles(const gfx_snapshot *s, gfx_zfx2_params *p);
// Saves w x h RGBA8 pixels as a PNG file (the dump's context pictures and bitmaps); 0 on success.
int tex_save_rgba(const char *path, const uint8_t *rgba, int w, int h);

// ---- HD stage layers ----------------------------------------------------------------------------------

int gfx_tex_bg_prepare(const gfx_snapshot *s, int allowed, gfx_hd_layers *out);
void gfx_tex_bg_done(int taken);
void gfx_tex_bg_params(const gfx_snapshot *s, gfx_zfx2_params *p);

// ---- The seam to the HD stage layers ----------------------------------------------------------------

// What the texpack scan and the HD frame ask of the HD stage layers. Each member may stay null (no
// stage layers): the scan then reads no layers.txt and the frame copies no stage palettes.
struct gfx_tex_layer_seam {
    // Reads layers.txt under the root (BV_BG_CHECK too); 1 when it exists, so the layer folders are
    // offered to bg_model_cb.
    int (*read_list)(const char *root);
    // Stage layers listed in layers.txt.
    int (*count)(void);
    // The backend lost what it held: prepare the layers again.
    void (*backend_lost)(void);
    // New stage-layer palettes: copies 256 words per layer of the current stage to out (the words
    // from 0x7FC00 on) and clears the mark; 1 when it copied, 0 when nothing was new.
    int (*take_palettes)(uint32_t *out);
};
extern gfx_tex_layer_seam gfx_tex_layers;
// The stage layers' side of the seam (gfx_tex_install_hooks puts it into gfx_tex_layers).
extern const gfx_tex_layer_seam gfx_tex_stage_layers;
// Tests: forgets every stage-layer line, request and image (no job may be running).
void gfx_tex_bg_reset_for_tests(void);
// The scan's callback for a child of root/layers.
int bg_model_cb(void *user, const char *dir, const char *name);

// Tests: frees what the state holds and clears it to its start (loader threads must be idle, and
// none may have been started unless stop_ok).
void gfx_tex_reset_for_tests(void);
