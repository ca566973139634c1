// Horizontal bounds of an actor: kept between the stage limits and, for an actor the camera frames,
// the screen edges (each clamp only once the actor has been strictly inside its range), with the
// touched bound reported in +279 and two camera points handed on: one ahead of it and its own.
#include "guest/common/eng.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MARGIN = 0x100000u, AHEAD = 0x500000u, POINTS = 32;

// The touch bits cleared, then bit (0: right, 1: left) set.
void touched(uint32_t a, uint32_t bit) {
    wr8(a + 279, (rd8(a + 279) & 0xFCu) | bit);
}

// One camera point at the next free index; dropped when the lists are full.
void camera_point(uint32_t cam, uint32_t x, uint32_t a) {
    const uint32_t n = rd8(cam);
    if (n >= POINTS) return;
    wr32(cam + 4 + 4 * n, x);
    wr32(cam + 132 + 4 * n, rd32(a + 128));
    wr32(cam + 260 + 4 * n, rd32(a + 132));
    wr8(cam, n + 1);
}

bool inside(uint32_t x, uint32_t lo, uint32_t hi) {
    return (int32_t)lo < (int32_t)x && (int32_t)x < (int32_t)hi;
}

}  // namespace

// 0606E13C (canonical): the bounds step of actor R4 (R14 = the actor).
SH2_BODY(eng_0606E13C, eng::F_0606E13C)
void eng_0606E13C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0606E13C);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], cam = bss(m, eng::CAMERA);
    if (rd8(a + 280) != 0) {
        pop_saves(c, eng::SAVES_0606E13C);
        RTS(c);
    }
    const uint32_t l = rd32(cam + 400) + MARGIN, r = rd32(cam + 404) - MARGIN;
    if (!(rd8(a + 279) & 0x80u)) {
        if (inside(rd32(a + 124), l, r)) wr8(a + 279, rd8(a + 279) | 0x80u);
    } else {
        wr8(a + 279, rd8(a + 279) & 0xFCu);
        if ((int32_t)rd32(a + 124) >= (int32_t)r) {
            wr32(a + 124, r);
            touched(a, 1);
        }
        if ((int32_t)rd32(a + 124) <= (int32_t)l) {
            wr32(a + 124, l);
            touched(a, 2);
        }
    }
    if (rd8(a + 260) == 0) {
        pop_saves(c, eng::SAVES_0606E13C);
        RTS(c);
    }
    const uint32_t el = rd32(cam + 408) + MARGIN, er = rd32(cam + 412) - MARGIN;
    if (!(rd8(a + 279) & 0x40u)) {
        if (inside(rd32(a + 124), el, er)) wr8(a + 279, rd8(a + 279) | 0x40u);
        pop_saves(c, eng::SAVES_0606E13C);
        RTS(c);
    }
    if ((int32_t)rd32(a + 124) >= (int32_t)er) {
        wr32(a + 124, er);
        touched(a, 1);
    }
    if ((int32_t)rd32(a + 124) <= (int32_t)el) {
        wr32(a + 124, el);
        touched(a, 2);
    }
    uint32_t p = rd8(a + 187) ? rd32(a + 124) - AHEAD : rd32(a + 124) + AHEAD;
    if ((int32_t)p >= (int32_t)er) p = er;
    if ((int32_t)p <= (int32_t)el) p = el;
    camera_point(cam, p, a);
    camera_point(cam, rd32(a + 124), a);
    pop_saves(c, eng::SAVES_0606E13C);
    RTS(c);
}
