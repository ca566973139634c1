// The movie clock's timer: the free-running timer set-up, its read extended by counter wraps, and
// the start of playback once the preload is buffered (timer units per second by TV standard and
// clock, the PCM and the clock started, play state 4). R13 = the handle, R14 = C.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}

// The timer read: R4 = the high part's address, R5 = the last count's, R6 = SR before. It hands the
// shared masked tail R3 = SR during the read, R2 = the mask's complement, R0 = the saved mask and
// R4 = the result.
void timer_body(sh2_ctx *c) {
    c->r[3] = c->r[6] | 0xF0u;
    sh2_set_sr(c, c->r[3]);
    c->r[2] = rd8(demo::FRT_HIGH);
    c->r[7] = rd8(demo::FRT_LOW);
    c->r[7] |= c->r[2] << 8;
    if (c->r[7] < rd16(c->r[5])) wr32(c->r[4], rd32(c->r[4]) + 256);
    wr16(c->r[5], c->r[7]);
    c->r[4] = rd32(c->r[4]) + (c->r[7] >> 8);
    c->r[0] = c->r[6] & 0xF0u;
    c->r[2] = 0xFFFFFF0Fu;
    GJUMP(c, demo::F_06063572);
}

enum { AT_START, AT_NTSC, AT_CONSTANT, AT_EPILOGUE };

void playback_start(sh2_ctx *c, int at) {
    switch (at) {
    case AT_NTSC: goto ntsc;
    case AT_CONSTANT: goto constant;
    case AT_EPILOGUE: goto epilogue;
    default: break;
    }
    push_saves(c, demo::SAVES_06062390);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13]) + demo::CONTROL;
    {
        const uint32_t S = rd32(c->r[13]), H = rd32(S + demo::HEADER_PTR);
        const uint32_t e = H + 64 + 16 * (rd32(H + 60) - 1);
        const uint32_t total = rd32(H + 4) + rd32(e) + rd32(e + 4);
        const uint32_t limit = rd32(S + 12) < total ? rd32(S + 12) : total;
        if (cw(c, 84) < limit) {
            pop_saves(c, demo::SAVES_06062390);
            RTS(c);
        }
    }
    push(c, c->i);
    c->i = 15;
    if ((rd16(demo::TV_STATUS) & 1) == 0) goto ntsc;
    c->r[0] = rd32(demo::CLOCK_MODE) != 0 ? 6942 : 6515;
    goto constant;
ntsc:
    c->r[0] = rd32(demo::CLOCK_MODE) != 0 ? 6991 : 6561;
constant:
    set_cw(c, 168, ((c->r[0] >> 2) + 1) >> 1);
    c->r[4] = c->r[13];
    GCALL(c, demo::F_06064014, 0x0606245Cu);
    c->r[4] = c->r[13];
    GCALL(c, demo::F_06063590, 0x06062464u);
    set_cw(c, 4, 4);
    set_cw(c, 144, 0);
    set_cw(c, 272, rd32(demo::FRAME_COUNT));
    set_cw(c, 264, cw(c, 272));
epilogue:
    c->i = pop(c) & 15u;
    pop_saves(c, demo::SAVES_06062390);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06062390(sh2_ctx *c) {
    playback_start(c, AT_START);
}
SH2_ENTRY void demo_06062428(sh2_ctx *c) {
    playback_start(c, AT_NTSC);
}
SH2_ENTRY void demo_06062452(sh2_ctx *c) {
    playback_start(c, AT_CONSTANT);
}
SH2_ENTRY void demo_06062480(sh2_ctx *c) {
    playback_start(c, AT_EPILOGUE);
}

// Timer set-up: clock select 128, the other control bits kept; the counts cleared.
SH2_ENTRY void demo_06063504(sh2_ctx *c) {
    wr8(demo::FRT_TCR, (rd8(demo::FRT_TCR) & 0xFCu) | 2u);
    wr32(demo::TIMER_HIGH, 0);
    wr16(demo::TIMER_LAST, 0);
    RTS(c);
}
SH2_ENTRY void demo_06063520(sh2_ctx *c) {
    c->r[4] = demo::TIMER_HIGH;
    c->r[5] = demo::TIMER_LAST;
    c->r[6] = sh2_get_sr(c);
    timer_body(c);
}
SH2_ENTRY void demo_0606352A(sh2_ctx *c) {
    timer_body(c);
}
