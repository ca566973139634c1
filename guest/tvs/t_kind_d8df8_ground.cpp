// Fighter kind D8DF8's ground attack chooser (R4 = the fighter): R14 the fighter, R13 = 0 (the cleared
// done byte), R11 = 1, D = H & 0xF0 kept in the stack word below the frame (H the held word +418, N the
// newly pressed +420). Outside action 23 a completed slot 2 (facing 0) or 3 (facing 1) starts the run;
// outside action 24 a completed slot 4 the backward run. Then by the exact D, button 0x0001 before
// 0x0004: no direction actions 162 / 160, one horizontal direction 163 / the lunge 161 with its grab box,
// down alone 162 / 168; failing those, H 0x0020 gives 163 / 168; last, a held 0x0004 while the gauge is
// below its maximum the gauge charge. R0 = 1 once a starter has been called, else 0.
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060C3BFA);
    RTS(c);
}
// A run of the common sequences: the facing (2: kept) written, the starter, then the slot's byte cleared.
void run(sh2_ctx *c, uint32_t slot, uint32_t facing, uint32_t starter, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    leave(c, c->r[11]);
}
void attack(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    leave(c, c->r[11]);
}
// The lunge's grab box, entered for the fighter R14, then R0 = 1.
void grab_box(sh2_ctx *c) {
    static constexpr int16_t BOX[9] = {0, -32, 0, 48, 32, 16, 32, 0, 0};
    c->r[5] = tvs::BOX_REQUEST;
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)BOX[i]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606F5B0, 0x060981DEu);
    leave(c, c->r[11]);
}
// The lunge of action 161, then its grab box whatever the starter did.
void lunge(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06094CD8, 0x0609819Cu);
    grab_box(c);
}

}  // namespace

// 060980C0: the ground attack chooser.
SH2_ENTRY void tvs_060980C0(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060C3BFA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0xF0u;
    wr16(c->r[15], c->r[12]);
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rd8(a + done_of(2)) == c->r[11]) return run(c, 2, 0, tvs::F_06094BA2, 0x060980F4u);
        if (rd8(a + done_of(3)) == c->r[11]) return run(c, 3, 1, tvs::F_06094BA2, 0x0609810Cu);
    }
    if (action != 24 && rd8(a + done_of(4)) == c->r[11]) return run(c, 4, 2, tvs::F_06094BD4, 0x06098124u);
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED), h = rd16(a + act::HELD);
    if (d == 0) {
        if (n & 0x0001u) return attack(c, tvs::F_06094D1C, 0x0609814Cu);
        if (n & 0x0004u) return attack(c, tvs::F_06094C66, 0x06098166u);
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 0x0001u) return attack(c, tvs::F_06094D66, 0x0609818Au);
        if (n & 0x0004u) return lunge(c);
    } else if (d == 0x20u) {
        if (n & 0x0001u) return attack(c, tvs::F_06094D1C, 0x060981EEu);
        if (n & 0x0004u) return attack(c, tvs::F_06094DD4, 0x06098202u);
    }
    if (h & 0x0020u) {
        if (n & 0x0001u) return attack(c, tvs::F_06094D66, 0x06098216u);
        if (n & 0x0004u) return attack(c, tvs::F_06094DD4, 0x0609822Au);
    }
    if ((int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX) && (h & 0x0004u))
        return attack(c, tvs::F_06094C3A, 0x06098242u);
    leave(c, 0);
}

// 06098158, 06098184, 060981E8, 060981FC: the delay slots of four attack calls (R14 the fighter, the
// frame and D built): R4 = R14, then, the call not made, R0 = 1 and the frame given back.
static void ground_after_call(sh2_ctx *c) {
    c->r[4] = c->r[14];
    leave(c, 1);
}
SH2_ENTRY void tvs_06098158(sh2_ctx *c) {
    ground_after_call(c);
}
SH2_ENTRY void tvs_06098184(sh2_ctx *c) {
    ground_after_call(c);
}
SH2_ENTRY void tvs_060981E8(sh2_ctx *c) {
    ground_after_call(c);
}
SH2_ENTRY void tvs_060981FC(sh2_ctx *c) {
    ground_after_call(c);
}
// 06098258: the shared epilogue, R14 the last save left: R14 popped, return (R0 as it is).
SH2_ENTRY void tvs_06098258(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}

// The other listed entries lie between the routine's points (its head, the return points of its calls,
// the four delay slots, the epilogue) and resume it at the start of the step that holds them, inside
// the frame (R14 the fighter, R13 = 0, R11 = 1, D in the stack word): after a run's call the slot's
// byte cleared and R0 = 1, after an attack's call (and the grab entry's) R0 = 1, at a delay slot as
// above, after the lunge's starter its grab box.
enum ground_point { AFTER_RUN2, AFTER_RUN3, AFTER_RUN4, AFTER_ATTACK, DELAY_SLOT, GRAB_BOX };
static void ground_step(sh2_ctx *c, ground_point step) {
    switch (step) {
    case AFTER_RUN2: wr8(c->r[14] + done_of(2), c->r[13]); break;
    case AFTER_RUN3: wr8(c->r[14] + done_of(3), c->r[13]); break;
    case AFTER_RUN4: wr8(c->r[14] + done_of(4), c->r[13]); break;
    case AFTER_ATTACK: break;
    case DELAY_SLOT: return ground_after_call(c);
    case GRAB_BOX: return grab_box(c);
    }
    leave(c, c->r[11]);
}
SH2_ENTRY void tvs_06098104(sh2_ctx *c) {
    ground_step(c, AFTER_RUN2);
}
SH2_ENTRY void tvs_06098108(sh2_ctx *c) {
    ground_step(c, AFTER_RUN2);
}
SH2_ENTRY void tvs_06098110(sh2_ctx *c) {
    ground_step(c, AFTER_RUN3);
}
SH2_ENTRY void tvs_06098134(sh2_ctx *c) {
    ground_step(c, AFTER_RUN4);
}
SH2_ENTRY void tvs_06098138(sh2_ctx *c) {
    ground_step(c, AFTER_RUN4);
}
SH2_ENTRY void tvs_06098140(sh2_ctx *c) {
    ground_step(c, AFTER_RUN4);
}
SH2_ENTRY void tvs_06098144(sh2_ctx *c) {
    ground_step(c, AFTER_RUN4);
}
SH2_ENTRY void tvs_0609815C(sh2_ctx *c) {
    ground_step(c, DELAY_SLOT);
}
SH2_ENTRY void tvs_06098170(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_06098174(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_0609817C(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_060981AC(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981B0(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981B4(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981B8(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981BC(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981C0(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981CC(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981D0(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981D8(sh2_ctx *c) {
    ground_step(c, GRAB_BOX);
}
SH2_ENTRY void tvs_060981E0(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_060981EC(sh2_ctx *c) {
    ground_step(c, DELAY_SLOT);
}
SH2_ENTRY void tvs_060981F4(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_060981F8(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_06098210(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_06098228(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_06098230(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
SH2_ENTRY void tvs_06098238(sh2_ctx *c) {
    ground_step(c, AFTER_ATTACK);
}
