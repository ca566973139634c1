// ST042.BIN's actor frame step: the scales, the gauge and its effect, the bounds, the hit-stop shake, the
// pad, the kind's input step, the sub-step loop (the kind's motion step, the animation, the frame
// displacement) and the collision boxes, then the routine's drawing tail. Stages that hold the code at
// the same addresses (ST251.BIN) run it with their own kind tables; each keeps its tables and one entry
// a line. The kinds' input and motion steps come from two tables of displacements in the image.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the hit-stop (1
// from there on), R8 = the scene byte's address from the pad on, and in the sub-step loop R9 = 32 and
// R10 = the sub-steps of the frame. The actor routine's frame stays pushed: the drawing tail pops it.
#include "guest/common/stage_st042_frame.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP_KINDS = 84;    // the input and motion tables hold 84 kinds
constexpr int16_t STEP_COMMON = 1316;  // the motion case of kinds 84 and up
constexpr int16_t PRE_NONE = 1026;     // the input case that is the end of the input step
constexpr uint32_t HOLD = k0::STORY_PAUSE;
constexpr uint32_t SCENE = k0::STORY_EVENT;

using kind_case = stage_kind_case;

// The start of the case of displacement d from base; its calls return to start + 6 and start + 12.
uint32_t case_at(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d;
}

// The register a motion case loads its first routine into (the second goes to the other of R2, R3).
unsigned step_first_reg(int16_t d) {
    return d == 640 || d == 928 ? 2 : 3;
}

enum entry_point : uint32_t {
    E_START = 0x0609864Eu,        // 0609864E: the X scale in R0, stored at R14 + R1
    E_PRE_236 = 0x0609895Au,      // 0609895A: input case 236's first call, to R3
    E_SPEED_DECAY = 0x06098DB8u,  // 06098DB8: the call to R2 after the animation timer
    E_CASE_296 = 0x06098F14u,
    E_ARG_ONLY = 0x06098F5Eu,  // 06098F5E: a second call's delay slot, then the end of the motion step
    E_STEP_END = 0x06099018u,
    E_R3_640 = 0x06099074u,  // 06099074: case 640's second call, to R3
    E_CASE_704 = 0x060990AAu,
    E_CASE_768 = 0x060990ECu,
    E_ARG_928 = 0x06099190u,  // 06099190: case 928 from its first call's delay slot
    E_R3_928 = 0x06099194u,   // 06099194: case 928's second call, to R3
    E_CASE_992 = 0x060991CAu,
    E_CASE_1040 = 0x060991FCu,
    E_CONTACT_T = 0x06099336u,  // 06099336: T = the frame timer is 0
    E_HEIGHT = 0x06099380u,     // 06099380: the height by R3 at R14 + R0
};

}  // namespace

// 0609864E: the actor routine's main state from the X scale (R0 at R14 + R1) on.
// 0609895A: the row-4 kind's input step from its first call (to R3), then the sub-step loop.
// 06098DB8: a sub-step from the call to R2 (the speed decay) on.
// 06098F14: a motion case calling the interpreted routine twice, then the end of the sub-step.
// 06098F5E: R4 = the actor (a second call's delay slot), then the end of the sub-step.
// 06099018: the end of the motion step: the check flags cleared, the frame reloaded.
// 06099074: a motion case's second call, to R3; then the end of the sub-step.
// 060990AA: the last (empty) instruction of a motion case, then the case after it (the interpreted
// routine twice).
// 060990EC: a motion case calling the interpreted routine twice.
// 06099190: a motion case from its first call's delay slot: R4 = the actor, its second routine, the call.
// 06099194: a motion case's second call, to R3; then the end of the sub-step.
// 060991CA: the last (empty) instruction of a motion case, then the case after it.
// 060991FC: a motion case calling the interpreted routine once.
// 06099336: the contact word when T (the frame timer is 0) and no hit-stop, then the rest of the
// sub-step.
// 06099380: the height by R3 (R0 = its offset), then the end of the sub-step and the loop.
void stage_st042_frame_run(sh2_ctx *c, const stage_st042_frame_tables &t, uint32_t e) {
    const stage_case_table &PRE = t.pre, &STEP = t.step;
    kind_case k{};
    int16_t d = 0;
    unsigned r1 = 3;
    switch (e) {
    case E_START: break;
    case E_PRE_236: d = 236, stage_table_case(PRE, d, &k); goto pre_first_r;
    case E_SPEED_DECAY: goto speed_decay;
    case E_CASE_296: d = 296, stage_table_case(STEP, d, &k); goto step_first;
    case E_ARG_ONLY: c->r[4] = c->r[14]; goto step_join;
    case E_STEP_END: goto step_join;
    case E_R3_640: d = 640, k = {d, 0, c->r[3]}; goto step_second_r;
    case E_CASE_704: d = 704, stage_table_case(STEP, d, &k); goto step_first;
    case E_CASE_768: d = 768, stage_table_case(STEP, d, &k); goto step_first;
    case E_ARG_928: d = 928, c->r[4] = c->r[14], stage_table_case(STEP, d, &k); goto step_second;
    case E_R3_928: d = 928, k = {d, 0, c->r[3]}; goto step_second_r;
    case E_CASE_992: d = 992, stage_table_case(STEP, d, &k); goto step_first;
    case E_CASE_1040: d = 1040, stage_table_case(STEP, d, &k); goto step_first;
    case E_CONTACT_T: goto contact_t;
    case E_HEIGHT: goto height;
    }

    // The scales: X from the actor routine's quotient, Y here.
    wr16(c->r[14] + c->r[1], c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x06098660u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(HOLD) != 0) goto draw;

    // The gauge: below zero the effect every 24 steps, else the refill every 16.
    c->r[4] = rds16(c->r[14] + act::TICKS);
    c->r[3] = rds16(c->r[14] + act::STUN);
    if ((int32_t)c->r[3] < 0) {
        c->r[1] = c->r[4];
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x060986F2u);
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, 0x060986FCu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987A8u);
        }
    } else {
        c->r[1] = c->r[4];
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x06098686u);
        if (c->r[0] == 0) {
            c->r[3] = rds16(c->r[14] + act::STUN_MAX);
            if ((int32_t)c->r[3] < 0) c->r[3] += 63;
            c->r[3] = shar(c->r[3], 6);
            wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN) + c->r[3] + 1);
            if ((int32_t)rds16(c->r[14] + act::STUN) > (int32_t)rds16(c->r[14] + act::STUN_MAX))
                wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987AEu);

    // The hit-stop and its shake, one side per frame.
    c->r[11] = 1;
    c->r[3] = rds16(c->r[14] + act::PAUSE);
    if ((int32_t)c->r[3] <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[3] -= 1;
        wr16(c->r[14] + act::PAUSE, c->r[3]);
        c->r[2] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[3] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[2] - (c->r[2] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, 0u - (c->r[2] >> 1));
    }

    // The pad, outside scenes and for actors that have one.
    c->r[8] = SCENE;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098830u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's input step: its reaction step and command recognisers.
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) goto loop_start;
    c->r[1] = 2 * c->r[0];
    c->r[0] = rds16(st042::PRE_CASES + c->r[1]);
    d = (int16_t)c->r[0];
    if (d == PRE_NONE) goto loop_start;
    if (!stage_table_case(PRE, d, &k)) GJUMP(c, case_at(st042::PRE_BASE, d));
    c->r[3] = k.first;
pre_first_r:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], case_at(st042::PRE_BASE, d) + 6);
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], case_at(st042::PRE_BASE, d) + 12);
    }

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during a scene.
loop_start:
    c->r[10] = 0;
    c->r[9] = 32;
loop:
    if (rds8(c->r[8]) != 0)
        c->r[4] = c->r[9];
    else
        c->r[4] = (rd8(c->r[14] + act::SPEED) >> 1) + 30;
    c->r[2] = sx16(c->r[4]);
    c->r[5] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[5] >= (int32_t)c->r[2]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[5] - c->r[4]);
        goto loop_exit;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[5] + c->r[9]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto reload;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DB8u);
    c->r[2] = game::F_0606CF74;
speed_decay:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x06098DBCu);
    if (rds16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= STEP_KINDS) {
        d = STEP_COMMON;
    } else {
        c->r[1] = 2 * c->r[0];
        c->r[0] = rds16(st042::STEP_CASES + c->r[1]);
        d = (int16_t)c->r[0];
    }
    if (!stage_table_case(STEP, d, &k)) GJUMP(c, case_at(st042::STEP_BASE, d));
step_first:
    r1 = step_first_reg(d);
    c->r[r1] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st042::STEP_BASE, d) + 6);
    if (k.second == 0) goto step_join;
step_second:
    r1 = 5 - step_first_reg(d);
    c->r[r1] = k.second;
    c->r[4] = c->r[14];
step_second_r:
    r1 = 5 - step_first_reg(d);
    c->r[4] = c->r[14];
    GCALL(c, c->r[r1], case_at(st042::STEP_BASE, d) + 12);
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
reload:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06099322u);
    if (rds8(c->r[14] + act::FRAME_HIT) != 0) {
        c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
    contact_t:
        if (c->t && rd16(c->r[14] + act::PAUSE) == 0) wr32(c->r[14] + act::CONTACT, c->r[12]);
    }
    if (rd8(c->r[14] + act::FACING) & c->r[11]) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
        c->r[0] = act::HEIGHT;
        c->r[3] = rds8(c->r[14] + act::FRAME_DY);
    height:
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + (c->r[3] << 16));
    }
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    goto loop;

    // The frame's boxes, then the drawing tail.
loop_exit:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, t.ret_boxes);
draw:
    c->r[0] = act::FRAME_FLIP;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14] + act::ANIM;
    GJUMP(c, st042::F_060993B8);
}
