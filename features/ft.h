// Internals of the PC features, shared by their units and their tests.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "features/hle_features.h"

// --- Common ---------------------------------------------------------------------------------------------

constexpr uint32_t FT_FNV32_BASIS = 0x811C9DC5u;
constexpr uint32_t FT_FNV32_PRIME = 16777619u;
uint32_t ft_fnv32(const void *p, size_t n, uint32_t h = FT_FNV32_BASIS);
// FNV-1a 32 of guest bytes [addr, addr + n).
uint32_t ft_fnv32_guest(uint32_t addr, uint32_t n);

// Runs the native routine that the override at addr replaces: the active module's (or the resident
// kernel's) table entry for addr; without one, the guest code at addr is interpreted.
void ft_run_orig(sh2_ctx *c, uint32_t addr);
// The module file name of the registered, active module that holds addr, up to its last '.' ("GAME");
// false when there is none.
bool ft_module_key(uint32_t addr, char *out, size_t size);

// --- Text ROM ---------------------------------------------------------------------------------------------

constexpr uint32_t FT_ROM_BASE = 0x02000000u;
constexpr uint32_t FT_ROM_SIZE = 0x400000u;
constexpr uint32_t FT_ROM_DATA_END = 0x3FF000u;  // allocations end here; the scratch window follows
constexpr uint32_t FT_SCRATCH = 0x023FF000u;
constexpr int FT_SLOTS = 6;

extern uint8_t *ft_rom[FT_SLOTS];
extern int ft_lang_ok[FT_SLOTS];
extern uint32_t ft_rom_top;
extern int ft_loaded;  // the text ROM images exist

extern const char *const ft_lang_code[FT_SLOTS];
// The slot whose text the guest reads now (the setting's language when it loaded, else 0).
int ft_active_slot(void);
// Creates the images: slot 0 and every loaded slot.
void ft_rom_create(void);
// Frees the images and resets the slots and the cursor (tests).
void ft_rom_reset(void);
// Reserves n bytes (aligned to 4): the offset, or 0 when the ROM is full (rom_top unchanged).
uint32_t ft_rom_reserve(uint32_t n);
// Writes into one slot's image, or into every image (slot -1). Offsets are from the ROM base.
void ft_rom_write(int slot, uint32_t off, const void *data, uint32_t n);
void ft_rom_put32(int slot, uint32_t off, uint32_t v);
void ft_rom_put16(int slot, uint32_t off, uint32_t v);
uint32_t ft_rom_get32(int slot, uint32_t off);
// Writes count big-endian words into every image: the guest address, or 0 ("text ROM full" printed).
uint32_t rom_words(const uint16_t *words, int count);
void ft_rom_full(void);

// --- Language files -------------------------------------------------------------------------------------

struct text_entry {
    char *key, *text;
    uint32_t src;
    int has_src;
    uint32_t cache16, cache8;
    int warned;
};
struct text_table_stat {
    char name[24];
    int32_t max_index;
};
struct text_lang {
    text_entry *entries;
    int32_t count, capacity;
    int32_t *index;
    int32_t index_size;
    text_table_stat tables[256];
    int32_t n_tables;
    int32_t has_choices;
};
extern text_lang ft_langs[FT_SLOTS];   // slots 1..5 used
constexpr int FT_JSON_DEPTH = 64;      // nesting deeper than this is a JSON error
constexpr int FT_MAX_MESSAGES = 1024;  // message numbers above this do not size a table

int load_lang(int slot, const char *path);
// Reads a language file's text into the slot's record (the reader without the file load).
int ft_lang_parse(int slot, const char *text, size_t len, const char *path);
text_entry *ft_lookup(int slot, const char *key);
void ft_lang_reset(void);  // frees every record (tests)
extern int ft_selftest, ft_test_choice;
extern uint32_t st_same, st_diff;

// --- Text codes ------------------------------------------------------------------------------------------

enum { TK_CHAR, TK_SPACE, TK_NEWLINE, TK_PAGE, TK_ES, TK_RAW, TK_GLYPH, TK_PAUSE, TK_END };
struct ft_token {
    uint8_t type;
    int32_t value;
};
constexpr int FT_MAX_TOKENS = 4096;
int tokenize(const char *text, ft_token *tokens, const char *key);
int moji_glyph_l(int slot, uint32_t cp);
// 8x8 font characters for a code point into out (room >= 0 characters free); the number written.
int ft_map8(uint32_t cp, char *out, int room);
// The composed letters of a slot: code points and count (slot_pool position i = letter i).
extern const uint8_t slot_pool[24];
int ft_slot_letters(int slot, const uint32_t **cps);

// --- Message formats --------------------------------------------------------------------------------------

constexpr int FT_OUT_WORDS = 8192;
struct ft_encoded {
    uint16_t w[FT_OUT_WORDS];
    int n;
    int rewrapped, pages_added;
    bool overflow;  // words past the buffer were lost
};
// End address of the message at m, or 0 when it does not parse.
uint32_t ft_extent_dialogue(uint32_t m);
uint32_t ft_extent_ending(uint32_t m);
void ft_encode_dialogue(const char *key, const char *text, uint32_t m, int slot, ft_encoded *out);
void ft_encode_ending(const char *key, const char *text, uint32_t m, int slot, ft_encoded *out);

// --- Tables, menus, strings -------------------------------------------------------------------------------

uint32_t rom_table(uint32_t table, int kind);
void selftest_cmp(const char *key, uint32_t disc, const uint16_t *words, int count, uint32_t disc_count);
void ft_selftest_report(void);
void choice_fix(uint32_t var);
struct ft_tcache_rec {
    char name[24];
    uint32_t disc, rom;
};
extern ft_tcache_rec ft_tcache[256];
extern int ft_n_tcache;
void ft_tables_reset(void);  // caches, counters, redraw table, font banks, the test-message counter

void d_set_game(sh2_ctx *c);
void d_set_vs(sh2_ctx *c);
void d_set_tvs(sh2_ctx *c);
void n_set_ending(sh2_ctx *c);
void init_game(sh2_ctx *c);
void init_vs(sh2_ctx *c);
void init_tvs(sh2_ctx *c);
void test_msg(sh2_ctx *c);
uint32_t map_s(uint32_t p);
uint32_t map_a(uint32_t p);
int obj_changed(uint32_t r, uint32_t s, uint32_t t);
void k_str16(sh2_ctx *c);
void k_str16_clip(sh2_ctx *c);
void k_len16(sh2_ctx *c);
void k_width16(sh2_ctx *c);
void k_height16(sh2_ctx *c);
void k_str8(sh2_ctx *c);
void k_len8(sh2_ctx *c);

// --- Glyphs and titles
// --------------------------------------------------------------------------------------

// The FNV-1a 32 of the first 512 bytes of the game's dialogue font bank: a fact of the supported
// disc, kept with the disc facts; tests set their own.
extern uint32_t ft_bank_hash;
bool ft_bank_recognised(uint32_t bank);
uint32_t fake_bank(sh2_ctx *c, uint32_t bank, int slot);
void k_glyph(sh2_ctx *c);
void k_asc_load(sh2_ctx *c);
void k_stit(sh2_ctx *c);
void stit_line(sh2_ctx *c, int slot, int line, const char *text, int n);
constexpr uint32_t FT_GLYPH_DECODER = 0x0600ABCCu;

// --- PC options page
// ------------------------------------------------------------------------------------------

extern uint8_t port_mode;
void option_main(sh2_ctx *c);
void port_row(sh2_ctx *c, int n);
void update_text(int row, char *buf);
extern const char *const msgs[16][5];

// --- Widescreen camera
// -----------------------------------------------------------------------------------------

void widen(uint32_t record);
void game_camera(sh2_ctx *c);
void vs_camera(sh2_ctx *c);
void tvs_camera(sh2_ctx *c);
void ft_wide_reset(void);  // reads BV_WIDE_NOCAM again at the next call (tests)

// --- Intro movie
// --------------------------------------------------------------------------------------------------

// dav1d's thread count for a machine with that many logical cores.
int ft_movie_threads(int cores);
// The clock of the movie: hle_audio_pcm_seconds unless a test puts its own.
extern double (*ft_movie_clock)(void);
// Where the chosen picture goes: the renderer's movie operation unless a test records it.
extern int (*ft_movie_supported)(void);
extern void (*ft_movie_show)(const uint8_t *rgba, int w, int h, uint32_t id);
// The movie's numbers, for tests.
struct ft_movie_info {
    int open, failed, width, height, shown_frame, taken, ring_count, thread_running;
    uint64_t read_pos;  // as the decoder last left it after a frame (the header's end before one)
    const uint8_t *shown;
};
void ft_movie_info_get(ft_movie_info *out);
// Waits until the ring holds count frames or the decoder thread has ended (tests), at most ms
// milliseconds; false on the time limit or when no movie is open.
bool ft_movie_wait_ring(int count, int ms);
// One picture converted to RGBA8 (BT.709, limited range): planes, strides, bits per component and layout
// (0 monochrome, 1 4:2:0, 2 4:2:2, 3 4:4:4).
void ft_yuv_to_rgba(const void *y, const void *u, const void *v, ptrdiff_t ystride, ptrdiff_t cstride, int w,
                    int h, int bpc, int layout, uint8_t *out);
