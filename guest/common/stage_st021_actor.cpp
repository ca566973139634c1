// Pieces of ST021.BIN's actor routine that other stages hold at the same addresses: its start and phase
// dispatch, the set-up's field defaults and its common end, the joins after a motion case, the end of a
// sub-step, the display step and the exits (next phase, release, common return). Each runs inside the
// routine's frame (R14 = the actor, R13 = 0, R12 = -1) and reaches the routine's other pieces through
// their slots, so a stage that holds a copy runs its own set-up table, running frame and sub-step loop.
#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

void st021_0609820C(sh2_ctx *c);
void st021_06099336(sh2_ctx *c);
void st021_060993F0(sh2_ctx *c);
void st021_06099408(sh2_ctx *c);
void st021_06099438(sh2_ctx *c);
void st021_0609944C(sh2_ctx *c);
void st021_06099472(sh2_ctx *c);

// 060981A0: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers (R11 = 0x100) and dispatches on the phase word: the set-up (tried again next frame while the
// actors are frozen), the running frame from its scale products, the next phase, the release, or the
// return.
void st021_060981A0(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060981A0);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
    switch (c->r[0]) {
    case 0:
        if (rds8(c->r[4]) != 0) {
            st021_06099472(c);
            return;
        }
        c->r[4] = c->r[14] + act::DRAW;
        GCALL(c, k0::F_06005C04, 0x0609820Cu);
        st021_0609820C(c);
        return;
    case 1: break;
    case 2: st021_06099408(c); return;
    case 3: st021_06099438(c); return;
    default: st021_06099472(c); return;
    }
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[3] = k0::F_0601B6A0;
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], 0x0609863Cu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[3] = k0::F_0601B6A0;
    GJUMP(c, st021::F_0609864E);
}

// 0609820C: the set-up past the display object's initialiser: the field defaults and the animation
// tables from the kind's directory entry, then the set-up by kind with R0 = 186.
void st021_0609820C(sh2_ctx *c) {
    stage_actor_defaults(c);
    c->r[4] = game::RES_DIR + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4] + 0));
    wr16(c->r[14] + act::PATTERN, 0);
    wr32(c->r[14] + act::ANIM, rd32(c->r[4] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    c->r[0] = act::KIND;
    GJUMP(c, st021::F_06098276);
}

// 06098582: the set-up's common end: the response word from the parameter block, the stats (from the
// player's character record in a player slot, else from the parameter block), then the next phase.
void st021_06098582(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x0609861Cu);
    else
        GCALL(c, game::F_0606F0E8, 0x06098626u);
    st021_06099408(c);
}

// 06098524: a set-up case's call of the routine in R3, then the common end.
void st021_06098524(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06098528u);
    st021_06098582(c);
}

// The frame load of a sub-step (also reached from the loop while the freeze countdown runs): the
// current frame, the contact mark on the first tick of a frame that asks for it (once a sub-step of this
// frame has begun, outside the countdown), then the end of the sub-step with R0 = 187.
void st021_sub_step_load(sh2_ctx *c) {
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099312u);
    if ((int32_t)sx16(c->r[10]) > 0 && rds8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[0] = act::FACING;
    st021_06099336(c);
}

// 06099018: a motion case's join: the check flags cleared, then the frame load.
void st021_06099018(sh2_ctx *c) {
    wr8(c->r[14] + act::CHECKS, c->r[13]);
    st021_sub_step_load(c);
}

// 06098F5E: a motion case past its calls: R4 = the actor, then the join.
void st021_06098F5E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    st021_06099018(c);
}

// 06099074: a motion case's second call, to R2; then the join.
void st021_06099074(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06099078u);
    st021_06099018(c);
}

// 06099194: another motion case's second call, to R2; then the join.
void st021_06099194(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06099198u);
    st021_06099018(c);
}

// 06099336: the end of a sub-step, R0 = 187, R11 = 1: the mirrored frame, the displacement outside the
// countdown on a frame's first tick, the reaction cleared; then the counter with R0 = 236, R2 = 1023.
void st021_06099336(sh2_ctx *c) {
    c->r[3] = rds8(c->r[14] + c->r[0]);
    if (c->r[3] & c->r[11]) stage_frame_mirror(c->r[14]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        stage_frame_displace(c->r[14]);
    wr8(c->r[14] + act::REACTION, c->r[13]);
    c->r[2] = 1023;
    c->r[0] = act::TICKS;
    GJUMP(c, st021::F_06099380);
}

// 060993B8: the display step, R5 = the position block, R6 = the animation block: the sprite's frame and
// colour word, the placement, and the draw only near the visible area (else the common return).
void st021_060993B8(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr16(c->r[14] + act::PATTERN, rd8(c->r[14] + act::BOX_PAT));
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, game::F_0606D2BC, 0x060993D0u);
    const int32_t x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    const int32_t y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    const int32_t w = sh2_wide_x;
    if (!(x > -64 - w && x < 384 + w && y > -64 - w && y < 480)) {
        st021_06099472(c);
        return;
    }
    c->r[4] = c->r[14];
    st021_060993F0(c);
}

// 060993F0: pops the frame and jumps to the object drawer with R4 + 16.
void st021_060993F0(sh2_ctx *c) {
    pop_saves(c, st021::SAVES_060981A0);
    c->r[4] += act::DRAW;
    c->r[3] = k0::F_0600F0A8;
    GJUMP(c, c->r[3]);
}

// 06099408: the next phase, then the common return.
void st021_06099408(sh2_ctx *c) {
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    st021_06099472(c);
}

// 06099438: phase 3: the actor's panel and actor entries cleared, then the rest of the release with
// R0 = the sub-task table and R4 = 4 x slot.
void st021_06099438(sh2_ctx *c) {
    c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    st021_0609944C(c);
}

// 0609944C: the release from the entry R0 + R4 on: cleared, the object drawn once more with frame 0, the
// frame popped and the actor's records freed by a tail jump.
void st021_0609944C(sh2_ctx *c) {
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0609945Au);
    c->r[4] = c->r[14];
    pop_saves(c, st021::SAVES_060981A0);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);
}

// 06099472: the common return: pops MACL, PR, R8 to R13, then R14, and returns.
void st021_06099472(sh2_ctx *c) {
    pop_saves(c, st021::SAVES_06099472);
    pop_saves(c, st021::SAVES_06099482);
    RTS(c);
}
