// Horizontal bounds of an actor: kept between the stage limits and, for an actor the camera frames,
// the screen edges (each clamp only once the actor has been strictly inside its range), with the
// touched bound reported in +279 and two camera points handed on: one ahead of it and its own.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MARGIN = 0x100000u, AHEAD = 0x500000u, POINTS = 32;

// The touch bits cleared, then bit (0: right, 1: left) set.
void touched(uint32_t a, uint32_t bit) {
    wr8(a + act::LIMITS, (rd8(a + act::LIMITS) & 0xFCu) | bit);
}

// One camera point at the next free index; dropped when the lists are full.
void camera_point(uint32_t cam, uint32_t x, uint32_t a) {
    const uint32_t n = rd8(cam);
    if (n >= POINTS) return;
    wr32(cam + cam::POINT_X + 4 * n, x);
    wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
    wr8(cam, n + 1);
}

bool inside(uint32_t x, uint32_t lo, uint32_t hi) {
    return (int32_t)lo < (int32_t)x && (int32_t)x < (int32_t)hi;
}

}  // namespace

// 0606E13C (canonical): the bounds step of actor R4 (R14 = the actor).
// 0606E338: the tail inside the frame (R14 and a local word): the count R3 stored into camera record
// R5, then actor R4's own point (its X at R4 + R0).
SH2_BODY(eng_0606E13C, vs::F_0606E13C, vs::F_0606E338)
void eng_0606E13C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606E338) {
        wr8(c->r[5], c->r[3]);
        camera_point(c->r[5], rd32(c->r[4] + c->r[0]), c->r[4]);
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0606E13C);
        RTS(c);
    }
    push_saves(c, vs::SAVES_0606E13C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], cam = bss(m, vs::CAMERA);
    if (rd8(a + act::BOUNDS_OFF) != 0) {
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0606E13C);
        RTS(c);
    }
    const uint32_t l = rd32(cam + cam::LIMIT_L) + MARGIN, r = rd32(cam + cam::LIMIT_R) - MARGIN;
    if (!(rd8(a + act::LIMITS) & 0x80u)) {
        if (inside(rd32(a + act::X), l, r)) wr8(a + act::LIMITS, rd8(a + act::LIMITS) | 0x80u);
    } else {
        wr8(a + act::LIMITS, rd8(a + act::LIMITS) & 0xFCu);
        if ((int32_t)rd32(a + act::X) >= (int32_t)r) {
            wr32(a + act::X, r);
            touched(a, 1);
        }
        if ((int32_t)rd32(a + act::X) <= (int32_t)l) {
            wr32(a + act::X, l);
            touched(a, 2);
        }
    }
    if (rd8(a + act::CAMERA_MARK) == 0) {
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0606E13C);
        RTS(c);
    }
    const uint32_t el = rd32(cam + cam::EDGE_L) + MARGIN, er = rd32(cam + cam::EDGE_R) - MARGIN;
    if (!(rd8(a + act::LIMITS) & 0x40u)) {
        if (inside(rd32(a + act::X), el, er)) wr8(a + act::LIMITS, rd8(a + act::LIMITS) | 0x40u);
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_0606E13C);
        RTS(c);
    }
    if ((int32_t)rd32(a + act::X) >= (int32_t)er) {
        wr32(a + act::X, er);
        touched(a, 1);
    }
    if ((int32_t)rd32(a + act::X) <= (int32_t)el) {
        wr32(a + act::X, el);
        touched(a, 2);
    }
    uint32_t p = rd8(a + act::FACING) ? rd32(a + act::X) - AHEAD : rd32(a + act::X) + AHEAD;
    if ((int32_t)p >= (int32_t)er) p = er;
    if ((int32_t)p <= (int32_t)el) p = el;
    camera_point(cam, p, a);
    camera_point(cam, rd32(a + act::X), a);
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606E13C);
    RTS(c);
}
