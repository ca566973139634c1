// Small helpers that write console-side video state into a snapshot.
#pragma once
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "video/gfx.h"

namespace vt {

// Stores the high byte first whatever the host's byte order and drops bits above 15, so 0x801F
// becomes 0x80, 0x1F. The offset is not checked: both bytes must lie inside m.
inline void put16(uint8_t *m, uint32_t off, uint32_t v) {
    m[off] = (uint8_t)(v >> 8);
    m[off + 1] = (uint8_t)v;
}
inline void put32(uint8_t *m, uint32_t off, uint32_t v) {
    put16(m, off, v >> 16);
    put16(m, off + 2, v & 0xFFFF);
}

// A zeroed snapshot on the heap (it is a megabyte).
struct snap {
    gfx_snapshot *s;
    // Zeroed memory lets a scene write only what differs from zero. Copying is deleted because the
    // destructor frees s.
    snap() : s((gfx_snapshot *)calloc(1, sizeof(gfx_snapshot))) {}
    ~snap() { free(s); }
    snap(const snap &) = delete;
    snap &operator=(const snap &) = delete;
    gfx_snapshot *operator->() { return s; }
    void reg(uint32_t off, uint32_t v) { put16(s->zfx2_regs, off, v); }
};

// One zfx1 command.
struct cmd {
    uint16_t ctrl = 0, link = 0, mode = 0x0080, colour = 0, srca = 0, size = 0;
    int16_t xa = 0, ya = 0, xb = 0, yb = 0, xc = 0, yc = 0, xd = 0, yd = 0;
    uint16_t grda = 0;
};
// Fills 30 bytes. Callers place commands 32 apart, so the last two bytes keep their old value.
// Negative corners keep their two's complement bits: -20 is stored as 0xFFEC.
inline void write_cmd(gfx_snapshot *s, uint32_t off, const cmd &c) {
    uint8_t *v = s->zfx1_vram;
    put16(v, off + 0, c.ctrl);
    put16(v, off + 2, c.link);
    put16(v, off + 4, c.mode);
    put16(v, off + 6, c.colour);
    put16(v, off + 8, c.srca);
    put16(v, off + 10, c.size);
    const int16_t xy[8] = {c.xa, c.ya, c.xb, c.yb, c.xc, c.yc, c.xd, c.yd};
    for (int i = 0; i < 8; i++) put16(v, off + 12 + 2 * i, (uint16_t)xy[i]);
    put16(v, off + 28, c.grda);
}
inline cmd end_cmd() {
    cmd c;
    c.ctrl = 0x8000;
    return c;
}
// Copies the word's bits into a float; the value is not converted.
inline float fw(const gfx_sprite_record &r, int w) {
    float f;
    memcpy(&f, &r.w[w], 4);
    return f;
}

}  // namespace vt
