// The frame display step (a decoded frame becomes due: its end time, the worst lateness, the key flag
// on screen) and the display-done report. The step takes R4 = C (not the handle) and R5 = the movie
// time; R14 = C, R2 = the time, R12 = the lateness. Its epilogue is shared code.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}

enum { AT_START, AT_BODY, AT_WORST };

void display_step(sh2_ctx *c, int at) {
    if (at == AT_WORST) goto worst;
    if (at == AT_START) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[2] = c->r[5];
        c->r[14] = c->r[4];
    }
    push(c, c->r[12]);
    c->r[12] = c->r[2] - cw(c, 36);
    if (cw(c, 304) < c->r[12]) {
    worst:
        set_cw(c, 304, c->r[12]);
        set_cw(c, 308, cw(c, 16) - 1);
    }
    set_cw(c, 276, cw(c, 36) + cw(c, 40));
    set_cw(c, 24, cw(c, 28));
    set_cw(c, 8, 1);
    set_cw(c, 32, 0);
    if (rd32(demo::TRACE_ON) != 0) {
        push(c, c->pr);
        c->r[4] = 0x444F6E20u;
        GCALL(c, demo::F_06064568, 0x06062836u);
        c->r[4] = ((cw(c, 16) - 1) << 16) | (rd32(demo::FRAME_COUNT) & 0xFFFFu);
        GCALL(c, demo::F_06064568, 0x06062846u);
        c->r[4] = c->r[12];
        GCALL(c, demo::F_06064568, 0x0606284Cu);
        c->r[4] = cw(c, 276);
        GCALL(c, demo::F_06064568, 0x06062854u);
        c->pr = pop(c);
    }
    GJUMP(c, demo::F_0606285C);
}

void display_done(sh2_ctx *c) {
    push_saves(c, demo::SAVES_0606287C);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13]) + demo::CONTROL;
    set_cw(c, 8, 0);
    if (rd32(demo::TRACE_ON) != 0) {
        c->r[4] = 0x444F6666u;
        GCALL(c, demo::F_06064568, 0x0606289Au);
        c->r[4] = ((cw(c, 16) - 1) << 16) | (rd32(demo::FRAME_COUNT) & 0xFFFFu);
        GCALL(c, demo::F_06064568, 0x060628AAu);
        c->r[4] = c->r[13];
        GCALL(c, demo::F_06064568, 0x060628B0u);
        c->r[4] = cw(c, 276);
        GCALL(c, demo::F_06064568, 0x060628B8u);
    }
    pop_saves(c, demo::SAVES_0606287C);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_060627E8(sh2_ctx *c) {
    display_step(c, AT_START);
}
SH2_ENTRY void demo_060627F0(sh2_ctx *c) {
    display_step(c, AT_BODY);
}
SH2_ENTRY void demo_06062810(sh2_ctx *c) {
    display_step(c, AT_WORST);
}
SH2_SAME(0x0606285C, demo_0606285C)
SH2_ENTRY void demo_0606287C(sh2_ctx *c) {
    display_done(c);
}
