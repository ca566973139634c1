// ST013.BIN's actor routine, the handler of every actor, which other stages hold at the same addresses
// with their own kind tables: the task states (set-up, live, leaving, removal), the live frame's upkeep
// (scale factors, the regenerating gauge and its effect, the bounds, the stop timer's shake, the pad),
// the kind's cases from the three kind tables, the sub-step loop and the drawing. One guest routine with
// many entries: one body, entered at a label; the pieces other stages hold at any tables (the set-up's
// end, the drawing, the next state, the epilogue) are plain bodies in guest/common/stage_st013.cpp.
//
// Registers throughout: R14 = the actor, R13 = 0, R12 = 0xFFFFFFFF, R11 = 0x100 until the stop-timer
// step (1 from there on), and in the sub-step loop R10 = the sub-steps of this frame, R9 = 32, R8 = the
// event mode byte's address.
#include "guest/common/stage_st013_actor.h"

#include "guest/common/records.h"
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// The pieces of the routine that every holder shares (guest/common/stage_st013.cpp).
void st013_06098582(sh2_ctx *c);
void st013_060993F0(sh2_ctx *c);
void st013_06099450(sh2_ctx *c);
void st013_060994BA(sh2_ctx *c);

namespace {

constexpr uint32_t SETUP_KINDS = 85, STEP_KINDS = 84;  // the reaction and motion tables hold 84 kinds
constexpr uint32_t STEP_COMMON = 1316;                 // the motion case of kinds 84 and up
constexpr int16_t SETUP_NONE = 878;                    // the set-up case that is only the common end
constexpr int16_t PRE_NONE = 1026;                     // the reaction case that is only the loop's start
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t FREEZE = k0::STORY_PAUSE;

// The return points of a case's two calls (a load, the call and its delay slot each).
uint32_t ret_first(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 6;
}
uint32_t ret_second(uint32_t base, int16_t d) {
    return base + (uint32_t)(int32_t)d + 12;
}

// Entry points of the body.
enum entry_point : uint32_t {
    E_START = 0x060981E8u,
    E_DISPATCH = 0x0609820Cu,
    E_SETUP = 0x06098276u,
    E_PRE_172 = 0x0609895Au,
    E_TEST = 0x06098DB8u,
    E_DECAYED = 0x06098DF2u,
    E_STEP_232 = 0x06098F14u,
    E_STEP_312 = 0x06098F5Eu,
    E_STEP_376 = 0x06098FA8u,
    E_STEP_592 = 0x06099074u,
    E_STEP_640 = 0x060990AAu,
    E_STEP_704 = 0x060990ECu,
    E_STEP_768 = 0x06099126u,
    E_STEP_864 = 0x06099190u,
    E_STEP_880 = 0x06099194u,
    E_STEP_928 = 0x060991CAu,
    E_STEP_976 = 0x060991FCu,
    E_STEP_1040 = 0x06099236u,
    E_TAIL = 0x06099380u,
    E_HEIGHT = 0x060993B8u,
    E_REMOVE = 0x06099480u,
    E_REMOVE_SLOT = 0x06099482u,
    E_REMOVE_BODY = 0x0609948Eu,
};

}  // namespace

// 060981E8: the actor routine, R4 = the actor: pushes R14 to R8, PR and MACL, sets the routine's
// registers and dispatches on the task state.
// 0609820C: the state dispatch, R0 = the state, R4 = the freeze byte's address.
// 06098276: the set-up by kind, R0 = 184, R3 = 8, R4 = the resource directory.
// 0609895A: a reaction case past its second call: the sub-step loop.
// 06098DB8: the threshold from the speed byte in R4, then the sub-step loop.
// 06098DF2: a sub-step past the speed decay: the check bits and the motion case.
// 06098F14: a motion case's second call, to R3.
// 06098F5E: a motion case's first call, to R3, then its second.
// 06098FA8: the end of a motion case.
// 06099074: a motion case from its start.
// 060990AA: a motion case's second call, with its load.
// 060990EC: a motion case's second call, to R3.
// 06099126: a motion case's first call, to R2, then its second.
// 06099190: the end of a motion case.
// 06099194: a motion case from its start.
// 060991CA: a motion case's second call, with its load.
// 060991FC: a motion case's second call, to R2.
// 06099236: a one-call motion case's call, to R3.
// 06099380: the sub-step tail, R3 = the facing byte: mirrored frames, the displacement, the counters.
// 060993B8: the height displacement, R0 = 128, R3 = the frame's byte +97; then the rest of the tail.
// 06099480: state 3: the actor's table entries cleared and its records freed.
// 06099482: the removal, R0 = 258.
// 0609948E: the removal, R3 = the actor table, R4 = 4 x slot.
void stage_st013_actor_run(sh2_ctx *c, const stage_kind_tables &t, uint32_t e) {
    stage_kind_case k{};
    int16_t d = 0;
    int32_t g = 0;
    switch (e) {
    case E_START: break;
    case E_DISPATCH: goto dispatch;
    case E_SETUP: goto setup_fields;
    case E_PRE_172: goto pre_join;
    case E_TEST: goto test_speed;
    case E_DECAYED: goto decayed;
    case E_STEP_232: d = 232, stage_table_case(t.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_STEP_312: d = 312, stage_table_case(t.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_STEP_376: goto step_join;
    case E_STEP_592: d = 592; goto step_block;
    case E_STEP_640: d = 640, stage_table_case(t.step, d, &k); goto step_second;
    case E_STEP_704: d = 704, stage_table_case(t.step, d, &k), k.second = c->r[3]; goto step_second_call;
    case E_STEP_768: d = 768, stage_table_case(t.step, d, &k), k.first = c->r[2]; goto step_first_call;
    case E_STEP_864: goto step_join;
    case E_STEP_880: d = 880; goto step_block;
    case E_STEP_928: d = 928, stage_table_case(t.step, d, &k); goto step_second;
    case E_STEP_976: d = 976, stage_table_case(t.step, d, &k), k.second = c->r[2]; goto step_second_call;
    case E_STEP_1040: d = 1040, stage_table_case(t.step, d, &k), k.first = c->r[3]; goto step_first_call;
    case E_TAIL: goto tail;
    case E_HEIGHT: goto height;
    case E_REMOVE: goto remove;
    case E_REMOVE_SLOT: goto remove_slot;
    case E_REMOVE_BODY: goto remove_body;
    }
    push_saves(c, st013::SAVES_060981E8);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = FREEZE;
    c->r[11] = 0x100;
    c->r[0] = rd16(c->r[14] + act::STATE);
    c->r[13] = 0;
dispatch:
    switch (c->r[0] & 0xFFFFu) {
    case 0: break;
    case 1: goto live;
    case 2: goto next_state;
    case 3: goto remove;
    default: goto exit;
    }

    // State 0: the set-up, tried again next frame while the actors are frozen.
    if (rd8(c->r[4]) != 0) goto exit;
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, 0x0609825Cu);
    wr8(c->r[14] + act::BIT, rd8(c->r[14] + act::SLOT));
    wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
    wr16(c->r[14] + act::STRETCH_X, c->r[11]);
    wr16(c->r[14] + act::STRETCH_Y, c->r[11]);
    c->r[0] = act::SUBSTEP;
    c->r[3] = 8;
    c->r[4] = game::RES_DIR;
setup_fields:
    wr16(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    wr8(c->r[14] + act::FRAME_LEN, c->r[3]);
    wr8(c->r[14] + act::FRAME, c->r[13]);
    c->r[3] = c->r[4] + 16 * rd8(c->r[14] + act::KIND);
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[3] + 0));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    wr32(c->r[14] + act::ANIM, rd32(c->r[3] + 4));
    wr32(c->r[14] + act::BOXES, rd32(c->r[3] + 8));
    if (rd8(c->r[14] + act::KIND) >= SETUP_KINDS) goto setup_join;
    d = (int16_t)rds16(st013::SETUP_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == SETUP_NONE) goto setup_join;
    if (!stage_table_case(t.setup, d, &k)) GJUMP(c, st013::SETUP_BASE + (uint32_t)(int32_t)d);
    c->r[3] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], ret_first(st013::SETUP_BASE, d));
setup_join:
    st013_06098582(c);
    return;
next_state:
    st013_06099450(c);
    return;

    // State 1: the upkeep.
live:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_X) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986B0u);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::STRETCH_Y) * (int32_t)rds16(c->r[14] + act::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986CCu);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) != 0) {
        c->r[0] = act::FRAME_FLIP;
        c->r[3] = rds8(c->r[14] + act::FACING);
        c->r[5] = c->r[14];
        c->r[6] = c->r[14] + act::ANIM;
        goto draw;
    }
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x060986F4u);
        if (c->r[0] == 0) {
            g = (int32_t)rds16(c->r[14] + act::STUN) + (int32_t)rds16(c->r[14] + act::STUN_MAX) / 64 + 1;
            if (g > (int32_t)rds16(c->r[14] + act::STUN_MAX)) g = (int32_t)rds16(c->r[14] + act::STUN_MAX);
            wr16(c->r[14] + act::STUN, (uint32_t)g);
        }
    } else {
        c->r[1] = rds16(c->r[14] + act::TICKS);
        c->r[0] = 24;
        GCALL(c, k0::F_0601B7A4, 0x06098730u);
        if (c->r[0] == 0) {
            c->r[4] = 0x29;
            GCALL(c, k0::F_060082B4, 0x0609873Cu);
            c->r[4] = game::SPAWN_REQUEST;
            stage_gauge_request(c->r[4], c->r[14]);
            GCALL(c, game::F_06077FFC, 0x060987E0u);
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D044, 0x060987EAu);
    c->r[11] = 1;
    if ((int32_t)rds16(c->r[14] + act::PAUSE) <= 0) {
        wr8(c->r[14] + act::KNOCK_TIME, c->r[13]);
    } else {
        c->r[2] = rds16(c->r[14] + act::PAUSE) - 1;
        wr16(c->r[14] + act::PAUSE, c->r[2]);
        c->r[3] = rd8(c->r[14] + act::KNOCK_TIME);
        if (c->r[2] & 1)
            wr8(c->r[14] + act::NUDGE_X, c->r[3] - (c->r[3] >> 1));
        else
            wr8(c->r[14] + act::NUDGE_X, (uint32_t)((int32_t)(1u - c->r[3]) >> 1));
    }
    c->r[8] = EVENT;
    if (rd8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 0xFFu) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CEA6, 0x06098850u);
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, c->r[13]);
    }

    // The kind's reaction case.
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS) goto pre_join;
    d = (int16_t)rds16(st013::PRE_CASES + 2 * rd8(c->r[14] + act::KIND));
    if (d == PRE_NONE) goto pre_join;
    if (!stage_table_case(t.pre, d, &k)) GJUMP(c, st013::PRE_BASE + (uint32_t)(int32_t)d);
    c->r[2] = k.first;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret_first(st013::PRE_BASE, d));
    if (k.second != 0) {
        c->r[2] = k.second;
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], ret_second(st013::PRE_BASE, d));
    }
pre_join:
    c->r[9] = 32;
    c->r[10] = 0;

    // The sub-step loop: the threshold by the speed, or one sub-step a frame during an event.
test:
    if (rd8(c->r[8]) != 0) {
        c->r[3] = c->r[9];
        goto test_limit;
    }
    c->r[4] = rd8(c->r[14] + 270);
test_speed:
    c->r[3] = (c->r[4] >> 1) + 30;
test_limit:
    c->r[2] = rds16(c->r[14] + act::SUBSTEP);
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) {
        wr16(c->r[14] + act::SUBSTEP, c->r[2] - c->r[3]);
        goto finish;
    }
    wr16(c->r[14] + act::SUBSTEP, c->r[2] + c->r[9]);
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) != 0) goto load;
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D66E, 0x06098DECu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CF74, 0x06098DF4u);
decayed:
    if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
        wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
    if (rd8(c->r[14] + act::KIND) >= STEP_KINDS)
        d = STEP_COMMON;
    else
        d = (int16_t)rds16(st013::STEP_CASES + 2 * rd8(c->r[14] + act::KIND));
step_block:
    if (!stage_table_case(t.step, d, &k)) GJUMP(c, st013::STEP_BASE + (uint32_t)(int32_t)d);
step_first_call:
    c->r[4] = c->r[14];
    GCALL(c, k.first, ret_first(st013::STEP_BASE, d));
step_second:
    if (k.second == 0) goto step_join;
step_second_call:
    c->r[4] = c->r[14];
    GCALL(c, k.second, ret_second(st013::STEP_BASE, d));
step_join:
    wr8(c->r[14] + act::CHECKS, c->r[13]);
load:
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609935Eu);
    if ((int32_t)sx16(c->r[10]) > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0)
        wr32(c->r[14] + act::CONTACT, c->r[12]);
    c->r[3] = rd8(c->r[14] + act::FACING);
tail:
    if (c->r[3] & 1) {
        stage_frame_mirror(c->r[14]);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd16(c->r[14] + act::PAUSE) != 0) goto tail_rest;
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rds8(c->r[14] + act::FRAME_DX) << 16));
    c->r[0] = act::HEIGHT;
    c->r[3] = rd8(c->r[14] + act::FRAME_DY);
height:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + ((uint32_t)sx8(c->r[3]) << 16));
tail_rest:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 0x3FFu);
    goto test;

    // The boxes of the frame, then the drawing.
finish:
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
    c->r[7] = c->r[14] + act::BOXES;
    GCALL(c, game::F_0606D782, 0x060993EAu);
    c->r[0] = act::FRAME_FLIP;
    c->r[3] = rds8(c->r[14] + act::FACING);
    c->r[5] = c->r[14];
    c->r[6] = c->r[14] + act::ANIM;
draw:
    st013_060993F0(c);
    return;

    // State 3: the removal.
remove:
    c->r[0] = act::SLOT;
remove_slot:
    c->r[4] = 4 * rd8(c->r[14] + c->r[0]);
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS;
remove_body:
    wr32(c->r[3] + c->r[4], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[4], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060994A8u);
    c->r[4] = c->r[14];
    pop_saves(c, st013::SAVES_060981E8);
    GJUMP(c, k0::F_060093FA);

exit:
    st013_060994BA(c);
}
