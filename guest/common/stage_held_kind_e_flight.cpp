// ST031.BIN's kind E's motion mode 37, written once against ST031.BIN's addresses for the stages that
// hold the kind at a shift (ST281.BIN's flyer, 0x4E64 higher): free flight on the pad in all three axes,
// the landing, and the actions the pad starts from the air.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
constexpr int32_t LIMIT = 0x00040000;
constexpr uint32_t TOP = 0xFE800000u, NEAR = 0xFF000000u, FAR = 0x04000000u;

void flight_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_06099DA0);
    RTS(c);
}

// One axis's speed at R14 + off braked by a step toward 0 (R5 = the step), to rest below 1.0.
uint32_t braked(sh2_ctx *c, uint32_t off) {
    const uint32_t v = rd32(c->r[14] + off);
    return (int32_t)v > 0 ? v - c->r[5] : v + c->r[5];
}
void snap(sh2_ctx *c, uint32_t off, uint32_t v) {
    if ((v & c->r[12]) == 0) v = c->r[13];
    wr32(c->r[14] + off, v);
}

// From the X speed's snap test (R0 = its offset, R3 = the braked speed) on: the other axes' braking,
// the integration, the limits, the landing and the pad's actions.
void flight_rest(sh2_ctx *c, const sh2_reloc *m, bool x_braked) {
    if (x_braked) snap(c, c->r[0], c->r[3]);
    const uint32_t held = rd16(c->r[14] + act::HELD);
    if ((held & 0x0030u) == 0) snap(c, act::VHEIGHT, braked(c, act::VHEIGHT));
    if ((held & 0x8800u) == 0) snap(c, act::VDEPTH, braked(c, act::VDEPTH));
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + rd32(c->r[14] + act::VDEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)TOP) wr32(c->r[14] + act::HEIGHT, TOP);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)NEAR) wr32(c->r[14] + act::DEPTH, NEAR);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)FAR) wr32(c->r[14] + act::DEPTH, FAR);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_06099DA0);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        for (const uint32_t done : {SLOT8_DONE, SLOT9_DONE})
            if (rd8(c->r[14] + done) == 1) {
                wr8(c->r[14] + act::FACING, done == SLOT8_DONE ? 0 : 1);
                GCALL_ARGS(c, img(m, st031::F_06099854),
                           done == SLOT8_DONE ? img(m, 0x06099F9Eu) : img(m, 0x06099FBEu), c->r[14]);
                wr8(c->r[14] + done, c->r[13]);
                flight_return(c);
                return;
            }
    }
    uint32_t to = 0;
    if (rd16(c->r[14] + act::PRESSED) & 1u)
        to = c->r[6] == 0x80 || c->r[6] == 0x40 ? img(m, st031::F_060997A8) : img(m, st031::F_06099758);
    else if (rd16(c->r[14] + act::PRESSED) & 4u)
        to = img(m, st031::F_060997F8);
    if (to == 0) {
        flight_return(c);
        return;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_06099DA0);
    GJUMP(c, to);
}

}  // namespace

// 06099DA0 (canonical): mode 37, R4 = the actor: the pad's speeds toward 4.0 on each axis, the braking
// of the axes not held, the move within the limits, the landing, and the actions the pad starts from
// the air. 06099EC8: at the X speed's snap test (R0 = its offset, R3 = the braked speed; the frame
// pushed, R14 = the actor, R5 the braking step, R6 the held directions, R12 and R13 the snap's mask and
// zero).
SH2_BODY(stg_06099DA0, st031::F_06099DA0, st031::F_06099EC8)
void stg_06099DA0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_06099EC8) return flight_rest(c, m, true);  // the selector is compared unmapped
    push_saves(c, st031::SAVES_06099DA0);
    c->r[14] = c->r[4];
    c->r[6] = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    c->r[4] = 1;
    c->r[5] = 0x2000;
    c->r[7] = 0u - 0x2000u;
    c->r[12] = 0xFFFF0000u;
    c->r[13] = 0;
    if (rds8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    const uint32_t held = rd16(c->r[14] + act::HELD);
    const uint32_t a = c->r[14];
    if ((held & 0x0040u) && (int32_t)rd32(a + act::VX) > -LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[7]);
        wr8(a + act::FACING, 1);
    }
    if ((held & 0x0080u) && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[5]);
        wr8(a + act::FACING, 0);
    }
    if ((held & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > -LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[7]);
    if ((held & 0x0020u) && (int32_t)rd32(a + act::VHEIGHT) < LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[5]);
    if ((held & 0x8000u) && (int32_t)rd32(a + act::VDEPTH) > -LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[7]);
    if ((held & 0x0800u) && (int32_t)rd32(a + act::VDEPTH) < LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[5]);
    if ((held & 0x00C0u) == 0) {
        c->r[0] = act::VX;
        c->r[3] = braked(c, act::VX);
        flight_rest(c, m, true);
        return;
    }
    flight_rest(c, m, false);
}
