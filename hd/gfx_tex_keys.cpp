// Content keys, key maps and the entry table.
#include <stdlib.h>
#include <string.h>

#include "hd/gfx_tex.h"

// Turns texture data into 64-bit keys and finds entries by them. The hash functions all end in
// fold; their results go into open-addressed maps, which the dump, the code tables and each model
// share as a type. A model's map gives an index into one common entry table that grows in blocks.
// find_entry joins the two halves by looking up a key in the chosen model's map. The maps have no
// removal, which the probing relies on.
gfx_tex_state tx;

namespace {

// Multiplies to 128 bits and XORs the two halves, so the high bits of the product also affect the
// result.
inline uint64_t fold(uint64_t a, uint64_t b) {
    unsigned __int128 p = (unsigned __int128)a * b;
    return (uint64_t)(p >> 64) ^ (uint64_t)p;
}

// Builds the number byte by byte, so unaligned data is fine and keys are the same on any byte
// order. n may be 0 to 8.
inline uint64_t le64(const uint8_t *p, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; i++) v |= (uint64_t)p[i] << (8 * i);
    return v;
}

// The mask works as a remainder only because capacities are powers of two: 1024, then doubled.
inline uint32_t start_slot(uint64_t k, uint32_t capacity) {
    return (uint32_t)((k >> 32) ^ k) & (capacity - 1);
}

}  // namespace

// Mixes 16 bytes per round, then the last 0 to 15 in two parts: 29 bytes make one round, with 8
// bytes in t0 and 5 in t1. The length goes in too, so trailing zeros change the key. Keys are
// stored in files, so a change to the constants or the order would orphan them.
gfx_tex_key gfx_tex_hash(const void *data, uint64_t len, uint64_t seed) {
    const uint8_t *p = (const uint8_t *)data;
    uint64_t s = seed ^ len ^ 0x9E3779B97F4A7C15ull;
    uint64_t o = 0;
    for (; o + 16 <= len; o += 16)
        s = fold(s ^ le64(p + o, 8) ^ 0xA0761D6478BD642Full, le64(p + o + 8, 8) ^ 0xE7037ED1A0B428DBull);
    uint64_t r = len - o;
    uint64_t t0 = r ? le64(p + o, r < 8 ? r : 8) : 0;
    uint64_t t1 = r > 8 ? le64(p + o + 8, r - 8) : 0;
    return fold(s ^ t0 ^ 0x8EBC6AF09C88C6E3ull, len ^ t1 ^ 0x589965CC75374CC3ull);
}

uint64_t gfx_tex_bank_mix(uint32_t bank) {
    // The set low bit keeps the result from being 0, so a key XORed with it always differs from
    // the plain key.
    return fold((uint64_t)bank + 0x51ED27, 0x9E3779B97F4A7C15ull) | 1;
}

// The code fills the low 24 bits and the size the next 8, with 0x80 added for proportional text:
// size 16 gives 0x10 or 0x90. The same character thus gets a separate key per size and spacing.
gfx_tex_key gfx_tex_glyph_key(uint32_t code, uint32_t size, int proportional) {
    uint64_t sz = (uint64_t)size + (proportional ? 0x80 : 0);
    uint64_t g = sz << 24 | (code & 0xFFFFFF) | 0x6C79ull << 32;
    return fold(g, 0xD6E8FEB86659FD93ull);
}

// Folds count + 1 words, so words must hold one more than count. Each step feeds the next, which
// makes the order matter.
gfx_tex_key gfx_tex_text_key(const uint32_t *words, uint32_t count) {
    uint64_t h = 0x54584C4E45ull;
    for (uint32_t i = 0; i <= count; i++) h = fold(h ^ (uint64_t)words[i], 0x9E3779B97F4A7C15ull);
    return h;
}

// Inserts or replaces, and returns the slot. Growing happens at half full, with 512 keys in 1024
// slots, so an empty slot is always left to end a probe. If memory runs out it returns UINT32_MAX
// and the map is unchanged. A later growth moves keys, so a returned slot holds only until then.
uint32_t map_put(gfx_tex_map *m, uint64_t key, int32_t value) {
    if ((uint64_t)m->capacity < 2 * (uint64_t)m->used + 2) {
        uint32_t cap = m->capacity ? m->capacity * 2 : 1024;
        if (!cap) return UINT32_MAX;
        uint64_t *keys = (uint64_t *)calloc(cap, sizeof *keys);
        int32_t *values = (int32_t *)calloc(cap, sizeof *values);
        if (!keys || !values) {
            free(keys);
            free(values);
            return UINT32_MAX;
        }
        gfx_tex_map old = *m;
        m->keys = keys;
        m->values = values;
        m->capacity = cap;
        m->used = 0;
        // Slots depend on the capacity, so every key is put in afresh. The new arrays are already
        // in place and twice as large, so these calls do not grow again.
        for (uint32_t i = 0; i < old.capacity; i++)
            if (old.keys[i]) map_put(m, old.keys[i], old.values[i]);
        free(old.keys);
        free(old.values);
    }
    // 0 marks an empty slot in keys, so a key of 0 is stored under a substitute; map_get does the
    // same.
    uint64_t k = key ? key : TEX_KEY_ZERO;
    uint32_t mask = m->capacity - 1, i = start_slot(k, m->capacity);
    while (m->keys[i] && m->keys[i] != k) i = (i + 1) & mask;
    if (!m->keys[i]) {
        m->keys[i] = k;
        m->used++;
    }
    m->values[i] = value;
    return i;
}

// Leaves value untouched when the key is missing; dump_wanted relies on that for its default of 0.
int map_get(const gfx_tex_map *m, uint64_t key, int32_t *value) {
    if (!m->capacity) return 0;
    uint64_t k = key ? key : TEX_KEY_ZERO;
    uint32_t mask = m->capacity - 1, i = start_slot(k, m->capacity);
    while (m->keys[i]) {
        if (m->keys[i] == k) {
            *value = m->values[i];
            return 1;
        }
        i = (i + 1) & mask;
    }
    return 0;
}

// The table grows by doubling (1,024 at first) in whole blocks; a block once made never moves.
int entry_reserve(int32_t n) {
    if (n <= tx.entry_cap) return 1;
    if ((int64_t)n > (int64_t)TEX_BLOCK * TEX_MAX_BLOCKS) return 0;
    // The capacity rises with each block, so if a later allocation fails, those already made
    // remain usable.
    while (tx.entry_cap < n) {
        int32_t b = tx.entry_cap / TEX_BLOCK;
        gfx_tex_entry *blk = (gfx_tex_entry *)calloc(TEX_BLOCK, sizeof(gfx_tex_entry));
        if (!blk) return 0;
        tx.blocks[b] = blk;
        tx.entry_cap += TEX_BLOCK;
    }
    return 1;
}

// Returns the new index, or -1 when the table is at its limit or memory runs out. The entry is
// zeroed except for slot, which starts at -1.
int32_t entry_append(void) {
    if (tx.entry_count == tx.entry_cap) {
        int64_t want = tx.entry_cap ? 2 * (int64_t)tx.entry_cap : 1024;
        if (want > (int64_t)TEX_BLOCK * TEX_MAX_BLOCKS) want = (int64_t)TEX_BLOCK * TEX_MAX_BLOCKS;
        if (want <= tx.entry_count || !entry_reserve((int32_t)want)) return -1;
    }
    int32_t idx = tx.entry_count;
    gfx_tex_entry *e = tex_entry(idx);
    memset(e, 0, sizeof *e);
    e->slot = -1;
    tx.entry_count++;
    return idx;
}

// With use_bank, an entry made for that bank wins and the plain key is the fallback. Returns -1 if
// no valid model is chosen for the kind or neither key is present.
int32_t find_entry(uint32_t kind, gfx_tex_key key, uint32_t bank, int use_bank) {
    if (kind > 3) return -1;
    int32_t m = tx.chosen_model[kind];
    if (m < 0 || m >= tx.model_count) return -1;
    const gfx_tex_map *map = &tx.models[m].map;
    int32_t v;
    if (use_bank) {
        if (!map->capacity) return -1;
        if (map_get(map, key ^ gfx_tex_bank_mix(bank), &v) && v >= 0) return v;
    }
    return map_get(map, key, &v) ? v : -1;
}

int32_t add_glyph_entry(int32_t model, gfx_tex_key key, int32_t code, int32_t size) {
    if (model < 0 || model >= tx.model_count) return -1;
    int32_t idx = entry_append();
    if (idx < 0) return -1;
    gfx_tex_entry *e = tex_entry(idx);
    e->key = e->base_key = key;
    e->cls = 1;
    e->glyph_code = code;
    e->glyph_size = (uint8_t)size;
    e->font = (uint8_t)tx.models[model].font;
    // A key already in the map now leads to the new entry; the earlier one stays in the table.
    map_put(&tx.models[model].map, key, idx);
    return idx;
}
