// The actor routine's tails, entered by a jump with the routine's nine saved registers on the stack and
// R14 = the actor: the display tail (the draw word, the placement, the draw when inside the widened
// screen), the state advance and the removal. The register-restoring ends they jump to are the shared
// epilogues.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/actor_parts.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_unit.h"

void vs_0606A50A(sh2_ctx *c);
void vs_060927E8(sh2_ctx *c);

// 060993B8: R10 to R14 popped, then the routine at R3; 0609942E: MACL, PR and R8 to R14 popped, return.
SH2_SAME(0x060993B8, vs_060927E8)
SH2_SAME(0x0609942E, vs_0606A50A)

// 06099380: R0 = the offset of the draw word's source, R4 = the actor, R5 and R6 its position and
// animation blocks. Drawn when -64 - w < x < 384 + w and -64 - w < y < 480 (w the widescreen margin);
// the draw is a jump, so the kernel returns to the routine's caller.
void st212_actor::display(sh2_ctx *c) {
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + c->r[0]));
    c->r[4] += act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x06099388u);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    c->r[1] = (uint32_t)(384 + sh2_wide_x);
    c->r[2] = 480;
    const int32_t x = rds16(c->r[14] + act::SCREEN_X), y = rds16(c->r[14] + act::SCREEN_Y);
    if (x <= (int32_t)c->r[3] || x >= (int32_t)c->r[1] || y <= (int32_t)c->r[3] || y >= (int32_t)c->r[2]) {
        pop_saves(c, st212::SAVES_0609815C);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st212::SAVES_0609815C);
    GJUMP(c, c->r[3]);
}
SH2_ENTRY void st212_06099380(sh2_ctx *c) {
    st212_actor::display(c);
}

// 060993C4: the state halfword one higher (R0 = the new value), then the exit.
SH2_ENTRY void st212_060993C4(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)(int16_t)(rd16(c->r[14] + act::STATE) + 1);
    wr16(c->r[14] + act::STATE, c->r[0]);
    pop_saves(c, st212::SAVES_0609815C);
    RTS(c);
}

// 060993F4: R13 = 0. The slot's display-task, actor and sub-task words cleared, the display record drawn
// with frame 0, then the frame popped and a jump to the kernel's block release with R4 = the actor.
SH2_ENTRY void st212_060993F4(sh2_ctx *c) {
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, c->r[3], 0x06099416u);
    c->r[4] = c->r[14];
    pop_saves(c, st212::SAVES_0609815C);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);
}
