// Pieces of ST242.BIN's actor routine that other stages hold at the same addresses: its start and state
// dispatch, the set-up's common end, the sub-step loop, the joins after a motion case, the end of a
// sub-step, the frame end with its screen test, the next state and the removal. Each runs inside the
// routine's frame (nine words: R14 to R8, PR, MACL; R14 = the actor, R13 = 0, R12 = -1) and reaches the
// stage's own pieces (the per-frame step, the motion switch) through their slots, so each holder runs its
// own kind tables.
#include "guest/common/stage_st242_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

void vs_0606A50A(sh2_ctx *c);
void vs_06082E24(sh2_ctx *c);

namespace {
constexpr uint32_t MOTION_KINDS = 84;  // the motion table holds kinds 0 to 83
}  // namespace

// 06098184: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers (R13 = 0, R12 = -1, R11 = 0x100) and dispatches on the task state: the set-up (waiting while
// the actors are frozen), the running frame from its scale products, the next state, the removal, or the
// return.
void st242_06098184(sh2_ctx *c) {
    push_saves(c, st242::SAVES_06098184);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0xFFFFFFFFu;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    switch (c->r[0]) {
    case 0:
        if (rds8(k0::STORY_PAUSE) != 0) {
            vs_0606A50A(c);
            return;
        }
        c->r[4] = c->r[14] + act::DRAW;
        GCALL(c, k0::F_06005C04, 0x060981C4u);
        wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
        wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
        c->r[0] = act::STRETCH_X;
        wr16(c->r[14] + c->r[0], c->r[11]);
        c->r[3] = 8;
        c->r[4] = game::RES_DIR;
        GJUMP(c, st242::F_0609820C);
    case 1: break;
    case 2: st242_060993EC(c); return;
    case 3: st242_0609941C(c); return;
    default: vs_0606A50A(c); return;
    }
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060981EAu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060981FEu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(k0::STORY_PAUSE) != 0) {
        st242_06099380(c);
        return;
    }
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[0] = act::STUN;
    GJUMP(c, st242::F_0609864E);
}

// 060985E4: the set-up's common end, R0 = 208: the response word from the parameter block, the stats
// (from the parameter block in a slot without a player, else from the player's character record), then
// the next state.
void st242_060985E4(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x06098604u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609860Eu);
    st242_060993EC(c);
}

// The sub-step past the check flags' clearing (also the shake's path): the current frame loaded, the
// contact mark on the first tick of a frame that asks for it (once a sub-step of this frame has begun,
// outside the shake), the mirrored frame; then the sub-step's end with T = the first tick.
static void sub_step_load(sh2_ctx *c) {
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060992F6u);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    if (rd8(c->r[14] + act::FACING) & 1) stage_frame_mirror(c->r[14]);
    c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
    st242_06099336(c);
}

// The loop head: the threshold (32 a frame in a scene, else 30 + half the speed) against the accumulator;
// a sub-step begun below it, else the boxes and the frame end.
static void loop_head(sh2_ctx *c) {
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = 30 + (rd8(c->r[14] + act::SPEED) >> 1);
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[2]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[14] + act::POS;
        c->r[6] = c->r[14] + act::ANIM;
        c->r[7] = c->r[14] + act::BOXES;
        GCALL(c, game::F_0606D782, 0x06098D5Cu);
        st242_06099380(c);
        return;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + c->r[9]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) {
        // Shaking: only the current frame is loaded (the join past the check flags' clearing).
        sub_step_load(c);
        return;
    }
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098D8Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098D90u);
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] < MOTION_KINDS) {
        c->r[0] = c->r[1] = 2 * c->r[0];
        GJUMP(c, st242::F_06098DB8);
    }
    // Kinds past the motion table: the common motion step, the case that runs into 060992EC.
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x060992EAu);
    c->r[0] = act::CHECKS;
    st242_060992EC(c);
}

void stage_st242_sub_steps(sh2_ctx *c) {
    c->r[10] = c->r[13];
    c->r[9] = 32;
    loop_head(c);
}

// 0609895A: R4 = the actor, then the sub-step loop from its start.
void st242_0609895A(sh2_ctx *c) {
    c->r[4] = c->r[14];
    stage_st242_sub_steps(c);
}

// 06098E92: the delay slot of a motion case's second call: R4 = the actor, then the case's end.
void st242_06098E92(sh2_ctx *c) {
    c->r[4] = c->r[14];
    st242_06098F14(c);
}

// 06098F14: a motion case's end: R0 = 273, then the rest of the sub-step.
void st242_06098F14(sh2_ctx *c) {
    c->r[0] = act::CHECKS;
    st242_060992EC(c);
}

// 06098F5E: a motion case's second call, GAME.BIN's 06089186; then the case's end.
void st242_06098F5E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_06089186, 0x06098F64u);
    st242_06098F14(c);
}

// 06098FE0: a motion case of two GAME.BIN calls; then the case's end.
void st242_06098FE0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0608A0FE, 0x06098FE6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0608A170, 0x06098FECu);
    st242_06098F14(c);
}

// 06099018: a motion case's second call, to R2; then the case's end.
void st242_06099018(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x0609901Cu);
    st242_06098F14(c);
}

// 060992EC: the sub-step past its motion case, R0 = 273: the check flags cleared, then the frame load.
void st242_060992EC(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    sub_step_load(c);
}

// 06099336: the end of a sub-step: on a frame's first tick (T) outside the shake the frame's displacement,
// the pending reaction cleared, the sub-step counter advanced modulo 1024; then the loop head.
void st242_06099336(sh2_ctx *c) {
    if (c->t && rd16(c->r[14] + act::PAUSE) == 0) stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    loop_head(c);
}

// 06099380: the frame end: the flip bits, the pattern and colour words, the placement, then the screen
// test with R3 = the widened lower bound.
void st242_06099380(sh2_ctx *c) {
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060993A4u);
    c->r[0] = rds16(c->r[14] + act::SCREEN_X);
    c->r[3] = (uint32_t)(-64 - sh2_wide_x);
    st242_060993B8(c);
}

// 060993B8: the screen test, R0 = the screen X, R3 = the lower bound of both axes: inside, the frame
// popped and the actor drawn by a tail jump; outside, the common return.
void st242_060993B8(sh2_ctx *c) {
    const int32_t lo = (int32_t)c->r[3];
    const int32_t x = (int32_t)c->r[0];
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (!(x > lo && x < 384 + sh2_wide_x && y > lo && y < 480)) {
        vs_0606A50A(c);
        return;
    }
    c->r[4] = c->r[14] + act::DRAW;
    pop_saves(c, st242::SAVES_06098184);
    GJUMP(c, k0::F_0600F0A8);
}

// 060993EC: the next state, then its store.
void st242_060993EC(sh2_ctx *c) {
    c->r[0] = rd16(c->r[14] + act::STATE) + 1;
    st242_060993F0(c);
}

// 060993F0: the task state = R0, then the common return.
void st242_060993F0(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, c->r[0]);
    vs_0606A50A(c);
}

// 0609941C: the removal: the slot's panel, actor and sub-task entries cleared, the actor drawn once more
// with pattern 0, the frame popped and the actor's records freed by a tail jump.
void st242_0609941C(sh2_ctx *c) {
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x06099440u);
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_0609941C);
    c->r[2] = k0::F_060093FA;
    vs_06082E24(c);
}

// 06099480: the per-frame stage routine's first push (R14); the routine goes on at the next address, each
// stage's own.
void st242_06099480(sh2_ctx *c) {
    push(c, c->r[14]);
    GJUMP(c, st242::F_06099482);
}
