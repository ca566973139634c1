// Pause, resume and stop of a player: the stop after the PCM transfer list, the pause that rotates
// the PCM rings so the unplayed samples start each ring, the resume that restarts the sound and the
// clock and moves the frame count of the playback start past the pause, and the control call that
// offers them. R14 = the handle, R13 = C throughout.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[13] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[13] + off, v);
}

void stop(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061E2C);
    c->r[14] = c->r[4];
    GCALL(c, demo::F_06061DF0, 0x06061E38u);
    c->r[13] = rd32(c->r[14]) + demo::CONTROL;
    if (cw(c, 4) == 4) {
        c->r[4] = c->r[14];
        GCALL(c, demo::F_060641D8, 0x06061E46u);
    }
    set_cw(c, 4, 5);
    pop_saves(c, demo::SAVES_06061E2C);
    RTS(c);
}

// Pause: R12 = S, R11 = H; from 06061EA6 R4 = C+152, R3 = C+160, R0 = 38 (the sample width's
// offset in H); R10 = the unplayed bytes, R9 = the ring offset of the first unplayed sample.
void pause(sh2_ctx *c, bool rotate) {
    if (rotate) goto rest;
    push_saves(c, demo::SAVES_06061E52);
    c->r[14] = c->r[4];
    GCALL(c, demo::F_06061DF0, 0x06061E5Eu);
    c->r[12] = rd32(c->r[14]);
    c->r[13] = c->r[12] + demo::CONTROL;
    c->r[11] = rd32(c->r[12] + demo::HEADER_PTR);
    set_cw(c, 268, rd32(demo::FRAME_COUNT));
    if (cw(c, 124) == 0) goto paused;
    c->r[4] = c->r[14];
    GCALL(c, demo::F_060641D8, 0x06061E82u);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06063624, 0x06061E8Au);
    set_cw(c, 160, cw(c, 160) + c->r[0]);
    c->r[4] = cw(c, 152);
    c->r[3] = cw(c, 160);
    c->r[0] = 38;
rest:
    c->r[10] = c->r[4] - c->r[3];
    if (rd8(c->r[11] + c->r[0]) != 8) c->r[10] <<= 1;
    c->r[1] = cw(c, 136) - c->r[10] + 256 * cw(c, 128) - rd32(c->r[12] + 36);
    c->r[0] = cw(c, 128);
    GCALL(c, k0::F_0601B86C, 0x06061EC2u);
    c->r[9] = c->r[0];
    c->r[4] = cw(c, 104);
    c->r[5] = cw(c, 116) & ~3u;
    c->r[6] = rd32(c->r[12] + 36);
    c->r[7] = cw(c, 128);
    push(c, c->r[9]);
    GCALL(c, demo::F_06064310, 0x06061EDAu);
    c->r[15] += 4;
    if (rd8(c->r[11] + 37) != 1) {
        c->r[4] = cw(c, 104);
        c->r[5] = cw(c, 116) & ~3u;
        c->r[6] = cw(c, 132);
        c->r[7] = cw(c, 128);
        push(c, c->r[9]);
        GCALL(c, demo::F_06064310, 0x06061F02u);
        c->r[15] += 4;
    }
    set_cw(c, 136, cw(c, 136) - (c->r[9] & ~1u));
    if (cw(c, 136) < rd32(c->r[12] + 36)) set_cw(c, 136, cw(c, 136) + (cw(c, 128) & ~1u));
paused:
    set_cw(c, 4, 1);
    pop_saves(c, demo::SAVES_06061E52);
    RTS(c);
}

// Resume with the interrupts masked: the timer units per second by TV standard and clock, the
// sound and the clock started, the frame count of the playback start moved past the pause.
void resume(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061F6E);
    push(c, c->i);
    c->i = 15;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14]) + demo::CONTROL;
    if (rd16(demo::TV_STATUS) & 1)
        c->r[0] = rd32(demo::CLOCK_MODE) != 0 ? 1735 : 1628;
    else
        c->r[0] = rd32(demo::CLOCK_MODE) != 0 ? 1747 : 1640;
    set_cw(c, 168, (c->r[0] + 1) >> 1);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06064014, 0x06061FDAu);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06063590, 0x06061FE2u);
    set_cw(c, 4, 4);
    set_cw(c, 144, 0);
    set_cw(c, 272, rd32(demo::FRAME_COUNT));
    set_cw(c, 264, cw(c, 264) + (cw(c, 272) - cw(c, 268)));
    c->i = pop(c) & 15u;
    pop_saves(c, demo::SAVES_06061F6E);
    RTS(c);
}

// Control: R4 = the handle, R5 = the request; R3 = C. R0 = 1 when carried out.
void control(sh2_ctx *c, bool tail) {
    if (tail) goto not_done;
    push_saves(c, demo::SAVES_0606204C);
    c->r[3] = rd32(c->r[4]) + demo::CONTROL;
    if (rd32(c->r[3] + 172) != 0 || rd32(c->r[3] + 184) != 0) goto not_done;
    if (rd32(c->r[3] + 4) == 1) {
        if (c->r[5] != 2) goto not_done;
        GCALL(c, demo::F_06061F6E, 0x06062076u);
        goto done;
    }
    if (rd32(c->r[3] + 4) != 4) goto not_done;
    if (c->r[5] == 0) {
        GCALL(c, demo::F_06061E52, 0x0606209Au);
        goto done;
    }
    if (c->r[5] != 1) goto not_done;
    wr32(c->r[3] + 56, 2);
done:
    c->r[0] = 1;
    pop_saves(c, demo::SAVES_0606204C);
    RTS(c);
not_done:
    pop_saves(c, demo::SAVES_0606204C);
    c->r[0] = 0;
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06061E2C(sh2_ctx *c) {
    stop(c);
}
SH2_ENTRY void demo_06061E52(sh2_ctx *c) {
    pause(c, false);
}
SH2_ENTRY void demo_06061EA6(sh2_ctx *c) {
    pause(c, true);
}
SH2_ENTRY void demo_06061F6E(sh2_ctx *c) {
    resume(c);
}
SH2_ENTRY void demo_0606204C(sh2_ctx *c) {
    control(c, false);
}
SH2_ENTRY void demo_060620D0(sh2_ctx *c) {
    control(c, true);
}
