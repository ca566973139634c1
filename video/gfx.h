// Video output: the per-frame snapshot of both video processors, the zfx1 command walk, the zfx2
// decode, the renderer's frame order and the backend table. The design is in docs/video.md.
#pragma once
#include <stddef.h>
#include <stdint.h>

struct sdlx_window;

// ---- The snapshot ---------------------------------------------------------------------------------

constexpr uint32_t GFX_ZFX1_VRAM_SIZE = 0x80000;
constexpr uint32_t GFX_ZFX1_REGS_SIZE = 24;
constexpr uint32_t GFX_ZFX2_VRAM_SIZE = 0x80000;
constexpr uint32_t GFX_ZFX2_CRAM_SIZE = 0x1000;
constexpr uint32_t GFX_ZFX2_REGS_SIZE = 288;

// One part of a background plane record (20 bytes).
struct bg_plane_part {
    uint32_t present;  // non-zero = the part exists
    int16_t width;     // in 16-pixel units
    int16_t height;    // in 16-pixel units
    int32_t value;     // 16.16 fixed point
    int16_t unused[2];
    int16_t layer;  // zfx2 layer 1 to 4
    int16_t last;   // 0 in part A; in part B the height value of part A
};
static_assert(sizeof(bg_plane_part) == 20, "bg_plane_part is 20 bytes");

// The background record of the frame: filled by the GAME module's side; valid stays 0 until then.
struct bg_snapshot {
    uint32_t valid;
    char stage[16];             // name of the last map file loaded at 0x060F0000
    bg_plane_part plane[2][2];  // plane p, part A (0) and B (1)
    uint32_t plane_addr[2];     // guest addresses of the two plane records
};
static_assert(sizeof(bg_snapshot) == 108, "bg_snapshot is 108 bytes");
static_assert(offsetof(bg_snapshot, stage) == 4 && offsetof(bg_snapshot, plane) == 20 &&
                  offsetof(bg_snapshot, plane_addr) == 100,
              "bg_snapshot layout");

// The frame record handed from the machine model to the renderer. Memories in console byte order.
struct gfx_snapshot {
    uint8_t zfx1_vram[GFX_ZFX1_VRAM_SIZE];
    uint8_t zfx1_regs[GFX_ZFX1_REGS_SIZE];
    uint8_t zfx2_vram[GFX_ZFX2_VRAM_SIZE];
    uint8_t zfx2_cram[GFX_ZFX2_CRAM_SIZE];
    uint8_t zfx2_regs[GFX_ZFX2_REGS_SIZE];
    uint32_t frame;
    uint32_t zfx1_drew;
    int32_t wide_x;      // widescreen extra columns per side (0, 32 or 53; negative counts as 0)
    int32_t scene_wide;  // scene-wide mode (0 = the scene is not widened)
    bg_snapshot bg;
};
static_assert(offsetof(gfx_snapshot, zfx1_vram) == 0, "snapshot layout");
static_assert(offsetof(gfx_snapshot, zfx1_regs) == 524288, "snapshot layout");
static_assert(offsetof(gfx_snapshot, zfx2_vram) == 524312, "snapshot layout");
static_assert(offsetof(gfx_snapshot, zfx2_cram) == 1048600, "snapshot layout");
static_assert(offsetof(gfx_snapshot, zfx2_regs) == 1052696, "snapshot layout");
static_assert(offsetof(gfx_snapshot, frame) == 1052984, "snapshot layout");
static_assert(offsetof(gfx_snapshot, zfx1_drew) == 1052988, "snapshot layout");
static_assert(offsetof(gfx_snapshot, wide_x) == 1052992, "snapshot layout");
static_assert(offsetof(gfx_snapshot, scene_wide) == 1052996, "snapshot layout");
static_assert(offsetof(gfx_snapshot, bg) == 1053000, "snapshot layout");
static_assert(sizeof(gfx_snapshot) == 1053108, "gfx_snapshot is exactly 1,053,108 bytes");

extern gfx_snapshot g_video;

// Where the snapshot is taken from: the machine model's device memories, set by the shell's wiring.
// A null member leaves that part of the snapshot zero. drew is cleared when it is taken.
struct gfx_snapshot_sources {
    const uint8_t *zfx1_vram, *zfx1_regs, *zfx2_vram, *zfx2_cram, *zfx2_regs;
    uint32_t *drew;
    const bg_snapshot *bg;
};
extern gfx_snapshot_sources gfx_sources;
// Fills s from src with the frame number, the widescreen value in force and the scene-wide mode.
void gfx_snapshot_fill(gfx_snapshot *s, const gfx_snapshot_sources *src, uint32_t frame, int32_t wide_x,
                       int32_t scene_wide);
// The host frame's form: fills g_video from gfx_sources.
void gfx_snapshot_take(uint32_t frame, int32_t wide_x, int32_t scene_wide);

// ---- Records handed to a backend ------------------------------------------------------------------

// One zfx1 draw (32 words): see docs/video.md 2.4.
struct gfx_sprite_record {
    uint32_t w[32];
};
static_assert(sizeof(gfx_sprite_record) == 128, "gfx_sprite_record is 32 words");

enum : uint32_t {
    GFX_KIND_TEXTURED = 0,
    GFX_KIND_POLYGON = 16,
    GFX_KIND_POLYLINE = 17,
    GFX_KIND_LINE = 18,
};
constexpr int GFX_MAX_SPRITES = 4096;  // commands taken per walk

// A run of consecutive records that a backend can draw in one go: a new batch starts at every draw
// that reads the pixel below it (shadow, half transparency).
struct gfx_batch {
    int first;
    int count;
    uint32_t reads_below;  // 1 = the batch's draw reads the frame buffer (wait for earlier draws)
};

struct gfx_sprite_list {
    gfx_sprite_record *rec;
    int count;
    gfx_batch *batch;
    int batch_count;
    int width, height;  // console size of the sprite frame (widened columns included)
};

// The decoded zfx2 compose parameters: see docs/video.md 3.2.
struct gfx_zfx2_params {
    uint32_t prm[320];
};
constexpr int GFX_LAYER_BASE = 64;  // layer L's block starts at 64 + 64 L

// One record of the HD upload list: RGBA8 pixels of w x h, rows packed, to go into the atlas layer at
// (x, y). The HD art code writes the list and the backend copies it.
struct gfx_hd_upload {
    int32_t layer, x, y, w, h;
    const uint8_t *pixels;
};

// The HD frame and HD layer records (filled by the HD art code; opaque to the core).
struct gfx_hd_frame {
    int32_t upload_count;
    const gfx_hd_upload *uploads;
    const uint32_t *entries;
    int32_t ent_lo, ent_hi;
    const uint32_t *palette;
    int32_t pal_lo, pal_hi;
    const uint32_t *tile_map;
    int32_t tile_changed;
};
struct gfx_hd_layers {
    int32_t rgba_w, rgba_h;
    const uint8_t *rgba;
    int32_t index_w, index_h;
    const uint16_t *index;
};

// ---- The CPU side of the frame --------------------------------------------------------------------

// Walks the zfx1 command list of s into out (at most max records, in draw order). Local coordinates,
// clip commands and jumps are followed; widened columns are applied as docs/video.md 2.4 says.
// Returns the record count.
int gfx_zfx1_walk(const gfx_snapshot *s, gfx_sprite_record *out, int max);
// Splits a record list into batches (out must hold count entries). Returns the batch count.
int gfx_make_batches(const gfx_sprite_record *rec, int count, gfx_batch *out);
// Decodes the zfx2 registers of s (and the back colour from VRAM) into p. Words 30-55 of the layer
// blocks hold nothing of the decode's and are cleared, for the HD passes to fill in the same frame.
void gfx_zfx2_decode(const gfx_snapshot *s, gfx_zfx2_params *p);
// Effective widened columns of a snapshot (0 when the scene is not widened).
int gfx_wide_columns(const gfx_snapshot *s);

// One quad of the sprite pass as every backend draws it (28 words, std430 layout).
struct gfx_quad {
    float corner[8];    // the quad's area corners in console pixels (V0..V3, already grown by half a pixel)
    uint32_t tex_addr;  // texture byte address
    uint32_t tex_size;  // width | height << 16
    uint32_t mode;      // draw mode | colour word << 16
    uint32_t flags;     // bits 1-0 flip, bits 15-8 kind, bits 31-16 source record index
    uint32_t sys_clip[2];  // x0 | y0 << 16, x1 | y1 << 16 (inclusive, signed 16-bit)
    uint32_t usr_clip[2];
    uint32_t gouraud;  // gouraud table byte address
    uint32_t hd[2];    // the record's HD words 28 and 29 (atlas slot + 1, quad margin); 0 = console art
    uint32_t pad;      // the draw position (gfx_quads_front_to_back)
    uint32_t lut[8];   // colour mode 1: the lookup table's eight zfx1 VRAM words (gfx_quads_lookup_tables)
};
static_assert(sizeof(gfx_quad) == 112, "gfx_quad is 28 words");
// Builds the quads of a record list (a polyline gives four). out holds 4 * count entries; batch
// boundaries move with them: quad_first[b] is batch b's first quad (batch_count + 1 entries).
// Returns the quad count.
int gfx_quads_build(const gfx_sprite_list *list, gfx_quad *out, int *quad_first);
// Fills lut of every colour-mode-1 quad from zfx1 VRAM (the words at the colour word * 8, as 32-bit
// words in host order the way the shaders read VRAM), and clears it for the others.
void gfx_quads_lookup_tables(gfx_quad *q, int n, const uint8_t *zfx1_vram);

// The sprite pipeline variants (docs/video.md 4): a software rasteriser runs every path of a shader
// for every pixel, so the backends draw each run of quads with a pipeline that keeps only the paths its
// quads can take. A key is the colour mode (0-5, GFX_QV_UNTEXTURED, GFX_QV_ANY_DRAW) | the paths kept.
enum : uint32_t {
    GFX_QV_CM = 7,          // colour mode 0-5 of a textured draw, or:
    GFX_QV_UNTEXTURED = 6,  //   polygons, polylines, lines
    GFX_QV_ANY_DRAW = 7,    //   any draw
    GFX_QV_AFFINE = 8,      // the quad is a parallelogram (V0 - V1 + V2 - V3 is exactly 0)
    GFX_QV_GOURAUD = 16,
    GFX_QV_BELOW = 32,  // shadow, half transparency: reads the pixel below
    GFX_QV_HALF = 64,   // half luminance
    GFX_QV_MESH = 128,
    GFX_QV_USER_CLIP = 256,
    GFX_QV_HD = 512,         // an HD draw (the Vulkan backend's HD pipeline)
    GFX_QV_GENERAL = 0x1F7,  // every path
    GFX_QV_KEYS = 1024,
};
// A run of quads drawn with one pipeline.
struct gfx_quad_run {
    int first, count;
    uint32_t key;
};
// The key of one quad (GFX_QV_HD only when hd is set and the quad is an HD draw).
uint32_t gfx_quad_key(const gfx_quad *q, int hd);
// Splits quads [first, first + count) into runs in draw order (out holds count entries): each run of
// one key, short runs merged into one of the union key so that a frame of mixed draws does not become
// a draw call a quad. With gfx_quad_variants 0 every run is GFX_QV_GENERAL (HD draws keep their bit).
// Returns the run count.
int gfx_quad_runs(const gfx_quad *q, int first, int count, int hd, gfx_quad_run *out);
extern int gfx_quad_variants;  // 1 (default): variant pipelines; 0: the general pipeline only
// Front to back: each quad's pad word gets its draw position (the depth the backends give it: a later
// draw is nearer), and the quads of every batch that does not read the pixel below are put in reverse
// order. Drawn so with a "less" depth test, a pixel is shaded by the draws in front of it only until
// one of them covers it, and keeps the last covering draw's value as drawn in order would.
void gfx_quads_front_to_back(const gfx_sprite_list *list, gfx_quad *q, int n, const int *quad_first);

// ---- The backend table ----------------------------------------------------------------------------

struct gfx_view {
    int width, height;  // console size of the composite, widened columns included
    int console_width;  // the display width without them
    int wide;           // widened columns per side
    int scale;          // internal scale
};

struct gfx_backend {
    const char *name;
    // Starts on a window made with the backend's flag. 0 on success; -1 after a "gfx: " line.
    int (*init)(sdlx_window *w, int scale);
    void (*shutdown)(void);
    // (Re)creates the sprite and composite targets. 0 on success, -1 on failure.
    int (*set_targets)(const gfx_view *v);
    // Non-zero skips the frame (nothing to draw into, e.g. a minimised window).
    int (*begin_frame)(void);
    void (*upload)(const gfx_snapshot *s, int with_zfx1);
    void (*sprite_pass)(const gfx_sprite_list *list);
    void (*compose_pass)(const gfx_zfx2_params *p);
    void (*drawable_size)(int *w, int *h);
    void (*present_pass)(int drawable_w, int drawable_h);
    void (*end_frame)(void);
    void (*present)(void);
    // RGBA8 rows, top first (w * 4 bytes each), malloc'd; null when there is nothing.
    uint8_t *(*read_composite)(int *w, int *h);
    uint8_t *(*read_sprites)(int *w, int *h);
    // Writes the driver's pending debug messages through gfx_log; returns how many.
    int (*debug_messages)(void);
    // HD art and movie (the OpenGL backend leaves these null).
    int (*hd_setup)(int layers);
    void (*hd_frame)(const gfx_hd_frame *f);
    int (*hd_bg)(const gfx_hd_layers *l);
    int (*movie)(const uint8_t *rgba, int w, int h, uint32_t id);
    void (*movie_release)(void);
};
static_assert(sizeof(gfx_backend) == 20 * sizeof(void *), "gfx_backend has 20 slots");
extern const gfx_backend gfx_backend_gl;

// ---- Pieces the backends share ---------------------------------------------------------------------

// Decodes n sprite-buffer words (bit 16 drawn, bits 15-0 the colour word) into RGBA8 as docs/video.md
// 4 shows them: RGB words as they are, bank values through colour RAM at the sprite offset, empty as
// transparent black. out may be raw itself: each word becomes its own four bytes.
void gfx_sprite_words_rgba(const uint32_t *raw, size_t n, const uint8_t *cram, uint32_t cram_offset,
                           uint8_t *out);
// Layers whose pixel is the same over each console pixel at any scale (whole-pixel scroll, unit
// increments, no line table): above scale 1 a backend draws them once per console pixel first.
int gfx_whole_pixel_layers(const gfx_zfx2_params *p);
// The layer pre-pass's mask for the layers drawn there (pre, bit L layer L): with bit 4
// (GFX_CONSOLE_COMPOSE) added when every shown layer is among them and the sprite window is off, so
// the layers are also ranked there, once per console pixel, and the compose pass only adds sprites.
constexpr int GFX_CONSOLE_COMPOSE = 16;
int gfx_console_compose(const gfx_zfx2_params *p, int pre);
// What the backends draw in the layer pre-pass at internal scale `scale`, the layers in `excluded`
// (those whose pixels differ inside a console pixel, such as HD art) left to the compose pass:
// above scale 1 the whole-pixel layers, ranked when gfx_console_compose allows; at scale 1 every
// shown layer when they can be ranked there, else nothing (the compose pass reads them itself).
int gfx_layer_prepass(const gfx_zfx2_params *p, int scale, int excluded);
// The frame state the ranked layer and compose programs are made for (their k_* constants): what
// the frame's parameters choose among the shaders' paths (layer forms, windows in use, colour
// calculation, offsets, sprite type), none of the values (scroll, colours, ratios). frame bit 0 is set
// when the parameters fit it; 0 everywhere is the program that reads them all per pixel.
struct gfx_compose_key {
    uint32_t frame, win, layer[4];
};
void gfx_compose_key_of(const gfx_zfx2_params *p, gfx_compose_key *k);
// 1 (the default): the backends draw ranked frames with programs made for their state (at scale 1
// in one pass); 0: with the programs that read the state per pixel, which give the same pixels.
extern int gfx_compose_specialised;
// The console picture's shape: 4:3 at its own width, widened columns widening it by the same ratio
// (0 when the view has no width yet).
double gfx_view_aspect(const gfx_view *v);
// The largest rectangle of the given shape inside dw x dh, centred.
void gfx_fit(double aspect, int dw, int dh, int *x, int *y, int *w, int *h);

// Driver messages kept between two debug_messages calls; the ones beyond are only counted.
constexpr int GFX_MSG_KEPT = 16;
struct gfx_msg_queue {
    char text[GFX_MSG_KEPT][512];
    int count, lost;
};
void gfx_msgs_add(gfx_msg_queue *q, const char *text);
// Writes the kept messages as "<api>: <text>" lines through gfx_log (and how many more of that kind
// were lost), empties the queue and returns the count.
int gfx_msgs_flush(gfx_msg_queue *q, const char *api, const char *kind);

// ---- HD art hooks ---------------------------------------------------------------------------------

// The calls the renderer makes into HD replacement, in the frame order of docs/video.md 1. Every
// member starts as a neutral stand-in; the HD art code puts its own in.
struct gfx_hd_hooks_table {
    uint32_t (*tex_init)(void);
    int (*tex_backend_lost)(void);
    uint32_t (*tex_layers_wanted)(void);
    int (*tex_set)(int textures, int text);
    int (*tex_bg_prepare)(const gfx_snapshot *s, int allowed, gfx_hd_layers *out);
    void (*tex_bg_done)(int taken);
    int (*tex_begin)(int hd_capable);
    void (*tex_sprites)(const gfx_snapshot *s, gfx_sprite_record *rec, int count, const gfx_zfx2_params *p);
    void (*tex_tiles)(const gfx_snapshot *s, gfx_zfx2_params *p);
    void (*tex_bg_params)(const gfx_snapshot *s, gfx_zfx2_params *p);
    void (*tex_end)(gfx_hd_frame *out);
};
extern gfx_hd_hooks_table gfx_hd_hooks;
void gfx_hd_hooks_neutral(void);

// ---- The renderer ---------------------------------------------------------------------------------

// "gfx: %s" through SDL's log, at most 2,047 characters.
void gfx_log(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Makes b the running backend (after its init succeeded) or none (null).
void gfx_set_backend(const gfx_backend *b, int hd_capable);
const gfx_backend *gfx_current_backend(void);
// Renderer start, after the backend has started: the HD scan and the HD atlas.
int gfx_init(sdlx_window *w, int scale);
int gfx_set_hd(int textures, int text);
void gfx_set_scale(int scale);
int gfx_scale(void);
// Vsync of the running backend's swaps (1 on, 0 off); kept for a backend started later.
void gfx_set_vsync(int on);
// Set by a backend whose swap interval can change; null otherwise.
extern void (*gfx_backend_vsync)(int on);
int gfx_vsync_wanted(void);
void gfx_render(const gfx_snapshot *s);
// The host-frame forms over g_video and the running backend.
void gfx_render_frame(void);
void gfx_present(void);
uint8_t *gfx_read_composite(int *w, int *h);
void gfx_shutdown(void);
int gfx_hd_capable(void);
int gfx_movie_supported(void);
void gfx_movie_show(const uint8_t *rgba, int w, int h, uint32_t id);
// Starts backend b on w (a window made with b's flag) and makes it the running one; a backend with
// hd_setup counts as HD-capable until gfx_init says otherwise. 0 on success, -1 after its "gfx: " line.
// gfx_init follows.
int gfx_start_backend(const gfx_backend *b, sdlx_window *w, int scale);
// Backend b and the renderer on w in one call (gfx_start_backend, then gfx_init).
int gfx_start(const gfx_backend *b, sdlx_window *w, int scale);
// The OpenGL backend and the renderer on w in one call (gfx_start_backend, then gfx_init).
int gfx_start_gl(sdlx_window *w, int scale);

// The frame's CPU products, kept for tests and tools.
const gfx_sprite_list *gfx_last_sprites(void);
const gfx_zfx2_params *gfx_last_params(void);
// Forgets the first-frame and target state (tests, renderer restart).
void gfx_render_reset(void);

// The floor fit: part of the frame order, defined as doing nothing until something defines it.
void gfx_floor_fit(const gfx_snapshot *s, gfx_zfx2_params *p);

// Big-endian reads of the console memories.
static inline uint32_t gfx_be16(const uint8_t *p, uint32_t off) {
    return (uint32_t)p[off] << 8 | p[off + 1];
}
static inline uint32_t gfx_be32(const uint8_t *p, uint32_t off) {
    return (uint32_t)p[off] << 24 | (uint32_t)p[off + 1] << 16 | (uint32_t)p[off + 2] << 8 | p[off + 3];
}
