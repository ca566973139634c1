// The PC features as the rest of the program sees them: the translations (text ROM, language files and
// the text hooks), the PC options page, the widescreen camera and the intro movie.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// --- Translations -----------------------------------------------------------------------------------

// The text ROM behind the bus window 0x02000000..0x02FFFFFF (27-bit addresses). Reads outside the
// readable range, or before any translation loaded, give all ones of the size; only the 4 KiB scratch
// window at 0x023FF000 takes writes.
uint32_t hle_text_rom_rd(uint32_t addr, int size);
void hle_text_rom_wr(uint32_t addr, uint32_t value, int size);
// Puts the two callbacks above into the machine model's text-ROM window.
void hle_text_rom_attach(void);

// Language slots: 0 English (the disc's own text), 1 es, 2 fr, 3 de, 4 it, 5 ja.
int hle_text_lang_available(int index);
const char *hle_text_lang_name(int index);
int hle_text_lang_count(void);

// Start-up, once, after the settings are read and the HD pack is mounted, before the guest boots:
// reads the language files, builds the text ROM and installs the text overrides.
void hle_text_install(void);

// --- PC options page, widescreen camera ---------------------------------------------------------------

// Registers the OPTION.BIN overrides of the PC page (before the first module is loaded).
void hle_options_install(void);
// Registers the camera overrides of GAME.BIN, VS.BIN and TVS.BIN (after the modules are registered).
void hle_wide_install(void);

// --- Intro movie ----------------------------------------------------------------------------------------

// Once per host frame, before the render; allowed = HD textures on and the console view off.
void hle_movie_frame(int allowed);
// Stops the decoder thread and frees everything the movie holds.
void movie_close(void);

// --- Seams to areas built elsewhere -------------------------------------------------------------------

// HD text tags of the HD art area. The defaults do nothing; the wiring puts gfx_hd_glyph_tag and
// gfx_hd_text_tag in once that area provides them.
struct ft_hd_ops {
    uint32_t (*glyph_tag)(uint32_t vram_addr, int32_t code, int32_t size);
    uint32_t (*text_tag)(uint32_t tag, const int32_t *codes, uint32_t count, uint32_t x, uint32_t width);
};
extern ft_hd_ops ft_hd;

// The update client's in-game rows (0 the game, 1 the HD pack). The defaults answer state 0 (not
// available) and ignore the requests, until the update client's rows are wired in.
struct ft_upd_status {
    int32_t state;  // 0..9
    char version[24];
    uint64_t done, total;  // bytes, state 5 only
    int32_t restart;
    char detail[32];
};
struct ft_upd_ops {
    void (*status)(int row, ft_upd_status *out);
    void (*check)(int row);
    void (*start)(int row);
    // The player chose another language on the PC page (es = 1 for Spanish): the client's own texts follow.
    void (*language_changed)(int es);
};
extern ft_upd_ops ft_upd;

// Tables of the resident kernel (null-ended), where an override finds the native routine it replaces.
// Set by the wiring; tests put their own.
extern const sh2_func_entry *const *ft_resident_tables;
