// Routines of ST043.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

void st043_0609944C(sh2_ctx *c);
void st043_0609945C(sh2_ctx *c);

namespace {
constexpr uint32_t FIGHTER_B_PARAMS = 0x06093A4Cu;  // GAME.BIN's parameter block of the second fighter kind
constexpr uint32_t PARAMS_55 = 0x06093CCCu;         // GAME.BIN's parameter blocks of the kinds 55 and 57
constexpr uint32_t PARAMS_57 = 0x06093D0Cu;

// The actor routine's frame: R14 to R8, PR and MACL (R14 pushed first).
constexpr sh2_saves ACTOR_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves ACTOR_REGS{14, 13, 12, 11, 10, 9, 8};  // what is left once PR and MACL are popped

// The actor routine's epilogue: its frame popped, the return to the task runner.
void actor_exit(sh2_ctx *c) {
    pop_saves(c, ACTOR_FRAME);
    RTS(c);
}

}  // namespace

// The end of the actor's set-up, after its kind's routine returned: the response word from the parameter
// block, the stats (from the player's character record in a player slot, else from the parameter block),
// then the next task state. ST043.BIN's own set-up ends here too.
void stage_st043_setup_end(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x06098670u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609867Au);
    st043_0609945C(c);
}

// The pieces of the actor routine that other stages hold at the same addresses. Each runs inside the
// routine's frame (R14 = the actor, R13 = 0, R12 = -1) and ends the routine's call.

// 06098582, 0609864E: two set-up cases' call of the kind's routine in R3 (R4 = the actor), then the
// set-up's end.
void st043_06098582(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06098586u);
    stage_st043_setup_end(c);
}
void st043_0609864E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06098652u);
    stage_st043_setup_end(c);
}

// 060993F0: the flip bits, the draw record, the placement, and the drawing by the kernel (the frame
// popped, a tail jump through R3) when the sprite lies inside the widened screen; else the epilogue.
void st043_060993F0(sh2_ctx *c) {
    wr16(c->r[14] + act::FLIP, ((rds8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06099424u);
    const int32_t w = sh2_wide_x;
    const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) {
        actor_exit(c);
        return;
    }
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[4] = c->r[14] + act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    st043_0609944C(c);
}

// 0609944C: R8 to R14 popped (MACL and PR popped already), then a jump to R3 (the drawer, which returns
// to the routine's caller).
void st043_0609944C(sh2_ctx *c) {
    pop_saves(c, ACTOR_REGS);
    GJUMP(c, c->r[3]);
}

// 0609945C: the next task state, then the epilogue.
void st043_0609945C(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, rd16(c->r[14] + act::STATE) + 1);
    actor_exit(c);
}

// 0609948C: state 3: the actor's slot entries cleared, its draw record drawn with frame 0, its records
// freed; 0609948E: the same with R0 = the offset of the slot byte.
void st043_0609948E(sh2_ctx *c) {
    c->r[0] = 4 * rd8(c->r[14] + c->r[0]);
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994AEu);
    c->r[4] = c->r[14];
    pop_saves(c, ACTOR_FRAME);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);
}
void st043_0609948C(sh2_ctx *c) {
    c->r[0] = act::SLOT;
    st043_0609948E(c);
}

// 060994C4: R14 popped, then the epilogue.
void st043_060994C4(sh2_ctx *c) {
    c->r[14] = pop(c);
    actor_exit(c);
}

// 0609A960: the parameter block of the kinds 55 and 57 (scale 1.0); other kinds keep theirs.
void st043_0609A960(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::KIND) == 55) {
        wr32(a + act::PARAMS, PARAMS_55);
        wr16(a + act::SCALE, 0x0100);
    }
    if (rd8(a + act::KIND) == 57) {
        wr32(a + act::PARAMS, PARAMS_57);
        wr16(a + act::SCALE, 0x0100);
    }
    RTS(c);
}

// 060A1BC4: the hover's exit at a delay slot: a word popped (into R14, which the frame's pop replaces),
// then the hover's frame popped and the return.
void st043_060A1BC4(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR};
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609FDF4: the second fighter kind's set-up: its parameter block and unit scale (a leaf; R0, R2 and R3
// as the guest leaves them).
void st043_0609FDF4(sh2_ctx *c) {
    c->r[3] = FIGHTER_B_PARAMS;
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + c->r[0], (uint16_t)c->r[2]);
    RTS(c);
}

// 060A03B6: the depth-lane change's motion (a leaf): at the end of the animation on to standing; on
// frame 3's first tick the depth jumps to the target lane.
void st043_060A03B6(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0)
        wr32(a + act::DEPTH, rd32(a + act::MOTION_WORD));
    RTS(c);
}

// 060A5DE8: the tail of a motion step: the re-run flag of the actor in R14 = the low byte of R3,
// then PR and R14 popped (PR on top) and the return.
void st043_060A5DE8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[14] + act::RERUN, c->r[3]);
    pop_saves(c, SAVES);
    RTS(c);
}

// 060A65B8: a kind set-up's tail: the parameter block R3 into actor R4 + R0 (+208) and scale 1.0 into
// R4 + R0 - 44 (+164); R0 = 164 on return.
void st043_060A65B8(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], 0x0100);
    RTS(c);
}

// 060A730A: a control routine's common tail: PR already popped, R8 to R14 popped (R8 on top) and on to
// the routine in R2 (R4 its argument).
void st043_060A730A(sh2_ctx *c) {
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[2]);
}
