// The special fighter's computer-control task, once a frame with R4 = its block (+8 the fighter): it
// ends itself when the fighter's block is gone or ending; while the kernel's story-event byte is clear it
// clears the fighter's three pad words; state 0 waits for the fighter and stands it up, state 16 steers it
// (a target opponent chosen anew when the counter +24 runs out), runs the kind's decisions against the
// nearest opponent and then GAME.BIN's guard reaction; states 48 and 49 free the block. The return
// points of its calls are chosen inside the routine.
//
// Frame: R14, R13 (R14 = the block, R4 = the end state 48), then R12 and PR (R13 = the fighter, R12 = 0).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHTER = 8, TARGET = 12, NEAREST = 16, COUNTER = 24;
constexpr uint16_t ACTIVE = 16, ENDED = 49;

void leave(sh2_ctx *c) {
    pop_saves(c, st102::SAVES_0609AD04);
    RTS(c);
}
void free_block(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st102::SAVES_0609AD04);
    GJUMP(c, k0::F_060093FA);
}

// State 0 (R0 = the fighter's task state, R12 = 0, R13 = the fighter, R14 = the block): once the fighter
// runs, it stands (action 16, motion mode 2, no speeds) and the task goes active.
void wait_for_fighter(sh2_ctx *c) {
    if (c->r[0] != 0) {
        wr16(c->r[14] + COUNTER, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AD70u, c->r[13]);
        const uint32_t f = c->r[13];
        wr8(f + act::ACTION, 16);
        wr8(f + act::MOTION, 2);
        wr32(f + act::VX, c->r[12]);
        wr32(f + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, ACTIVE);
    }
    leave(c);
}

// The state machine from R14 = the block, R4 = the end state, R14 and R13 pushed.
void control(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609AD04, 2);
    c->r[13] = rd32(c->r[14] + FIGHTER);
    c->r[12] = 0;
    {
        const uint32_t b = c->r[14], f = c->r[13];
        if (rd16(b + tsk::STATE) < 48 && (rd16(f + tsk::STATE) >= 2 || rd16(f + 0) == 0)) {
            wr16(b + tsk::STATE, c->r[4]);
        } else {
            if (rd8(k0::STORY_EVENT) != 0) return leave(c);
            wr16(f + act::HELD, c->r[12]);
            wr16(f + act::PRESSED, c->r[12]);
            wr16(f + act::CHANGED, c->r[12]);
        }
    }
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0: c->r[0] = rd16(c->r[13] + tsk::STATE); return wait_for_fighter(c);
    case ACTIVE: break;
    case 48: wr16(c->r[14] + tsk::STATE, ENDED); return free_block(c);
    case ENDED: return free_block(c);
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + COUNTER) > 0) {
        wr16(c->r[14] + COUNTER, rd16(c->r[14] + COUNTER) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609ADB2u, c->r[13]);
        wr32(c->r[14] + TARGET, c->r[0]);
        GRANDOM(c, 0x0609ADBAu);
        wr16(c->r[14] + COUNTER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609ADCAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609ADD2u, c->r[13]);
    wr32(c->r[14] + NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st102::F_0609AE10, 0x0609ADE0u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st102::SAVES_0609AD04);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

// 0609AD04: the control task of block R4: R14, R13 pushed, R14 = the block, R4 = 48; on at 0609AD0C.
SH2_ENTRY void st102_0609AD04(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609AD04_FIRST);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    control(c);
}
// 0609AD0C: its state machine (R14 = the block, R4 = the end state, R14 and R13 pushed).
SH2_ENTRY void st102_0609AD0C(sh2_ctx *c) {
    control(c);
}
// 0609AD60: its state 0 (R0 = the fighter's task state, R12 = 0, R13 = the fighter, the frame pushed).
SH2_ENTRY void st102_0609AD60(sh2_ctx *c) {
    wait_for_fighter(c);
}
