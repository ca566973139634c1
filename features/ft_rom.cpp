// The text ROM: six images of 4 MiB behind guest 0x02000000, one per language slot. Every translated
// datum sits at the same offset in every image; only the pointers a language's copy of a table holds
// differ, so the language setting chooses the text at each read.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "features/ft.h"
#include "machine/hle_mem.h"
#include "settings/bv_port.h"

uint8_t *ft_rom[FT_SLOTS];
int ft_lang_ok[FT_SLOTS];
// Starts at 16 so that no block is given offset 0, which ft_rom_reserve returns when there is no
// room.
uint32_t ft_rom_top = 16;
int ft_loaded;

const char *const ft_lang_code[FT_SLOTS] = {"en", "es", "fr", "de", "it", "ja"};
static const char *const lang_names[FT_SLOTS] = {"ENGLISH", "ESPA\\OL", "FRANCAIS",
                                                 "DEUTSCH", "ITALIANO", "JAPANESE"};

// Falls back to slot 0 when the setting is outside 1 to 5, or when that language has not been
// marked as loaded or has no image. The setting is read again on each call, so a change shows at
// the next guest read.
int ft_active_slot(void) {
    int l = bv_port.language;
    if (l >= 1 && l <= 5 && ft_lang_ok[l] && ft_rom[l]) return l;
    return 0;
}

uint32_t hle_text_rom_rd(uint32_t addr, int size) {
    uint32_t ones = size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    uint32_t off = addr - FT_ROM_BASE;
    // The subtraction is unsigned, so an address below the base wraps to a huge offset and this
    // one test covers both ends. The limit leaves room for a four-byte read at the last accepted
    // offset.
    if (!ft_rom[0] || off > 0x3FFFFCu) return ones;
    const uint8_t *p = ft_rom[ft_active_slot()] + off;
    uint32_t v = 0;
    // Bytes are joined high byte first, the guest's order: 0x12 then 0x34 reads as 0x1234.
    for (int i = 0; i < size; ++i) v = v << 8 | p[i];
    return v;
}

void hle_text_rom_wr(uint32_t addr, uint32_t value, int size) {
    if (!ft_rom[0] || addr < FT_SCRATCH || addr > 0x023FFFFCu) return;
    uint32_t off = addr - FT_ROM_BASE;
    // The write goes into every image that exists, so what the guest stored reads back the same
    // after a language switch.
    for (int s = 0; s < FT_SLOTS; ++s) {
        if (!ft_rom[s]) continue;
        for (int i = 0; i < size; ++i) ft_rom[s][off + i] = (uint8_t)(value >> (8 * (size - 1 - i)));
    }
}

void hle_text_rom_attach(void) {
    hle_text_rom = {hle_text_rom_rd, hle_text_rom_wr};
}

int hle_text_lang_available(int index) {
    if (index == 0) return 1;
    if (index < 0 || index > 5) return 0;
    return ft_lang_ok[index] ? 1 : 0;
}
const char *hle_text_lang_name(int index) {
    return index >= 0 && index < FT_SLOTS ? lang_names[index] : "?";
}
int hle_text_lang_count(void) {
    return FT_SLOTS;
}

// The ft_lang_ok flags have to be set before this call, as only slot 0 and flagged languages get
// an image. An image that already exists is kept.
void ft_rom_create(void) {
    for (int s = 0; s < FT_SLOTS; ++s)
        if ((s == 0 || ft_lang_ok[s]) && !ft_rom[s]) ft_rom[s] = (uint8_t *)calloc(1, FT_ROM_SIZE);
    ft_loaded = 1;
}

void ft_rom_reset(void) {
    for (int s = 0; s < FT_SLOTS; ++s) {
        free(ft_rom[s]);
        ft_rom[s] = nullptr;
        ft_lang_ok[s] = 0;
    }
    ft_rom_top = 16;
    ft_loaded = 0;
}

uint32_t ft_rom_reserve(uint32_t n) {
    // Rounds up to a multiple of four: a top of 17 gives a block at 20.
    uint32_t start = (ft_rom_top + 3u) & ~3u;
    if (start > FT_ROM_DATA_END || n > FT_ROM_DATA_END - start) return 0;
    ft_rom_top = start + n;
    return start;
}

void ft_rom_write(int slot, uint32_t off, const void *data, uint32_t n) {
    // Comparing n with the space left, not off + n with the size, keeps a large n from wrapping
    // past the test.
    if (off > FT_ROM_SIZE || n > FT_ROM_SIZE - off) return;
    for (int s = 0; s < FT_SLOTS; ++s)
        if (ft_rom[s] && (slot < 0 || slot == s)) memcpy(ft_rom[s] + off, data, n);
}

void ft_rom_put32(int slot, uint32_t off, uint32_t v) {
    uint8_t b[4] = {(uint8_t)(v >> 24), (uint8_t)(v >> 16), (uint8_t)(v >> 8), (uint8_t)v};
    ft_rom_write(slot, off, b, 4);
}
void ft_rom_put16(int slot, uint32_t off, uint32_t v) {
    uint8_t b[2] = {(uint8_t)(v >> 8), (uint8_t)v};
    ft_rom_write(slot, off, b, 2);
}
uint32_t ft_rom_get32(int slot, uint32_t off) {
    if (!ft_rom[slot] || off > FT_ROM_SIZE - 4) return 0;
    const uint8_t *p = ft_rom[slot] + off;
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

void ft_rom_full(void) {
    fprintf(stderr, "[text] text ROM full\n");
}

// Stores the words in every image and returns their guest address, or 0 when the ROM is full. The
// address therefore reads the same text in any language; what differs is which table or cache
// entry leads to it.
uint32_t rom_words(const uint16_t *words, int count) {
    uint32_t off = ft_rom_reserve(2u * (uint32_t)count);
    if (!off) {
        ft_rom_full();
        return 0;
    }
    for (int i = 0; i < count; ++i) ft_rom_put16(-1, off + 2u * (uint32_t)i, words[i]);
    return FT_ROM_BASE | off;
}
