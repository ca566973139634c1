// The scene script's actor step: one frame of the behaviour of one actor-table slot, chosen by the slot's
// role byte in the stage event record (turns, stops, placements, formation walks and jumps, the camera
// walk, the thrown object, held pad words, messages). Most behaviours set the role to 1 once complete.
//
// Frame: R14 to R8, PR and then R6 (the caller's index) pushed. While a behaviour runs: R14 = the actor,
// R13 = the record, R12 = game_06062876 (the jump toward a point), R11 = the slot's role byte address,
// R10 = the target X (record +56 as read on entry), R9 = the slot word's address, R8 = 96.0, R7 = 0x80.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ROLE = 12, TARGET = 56, WORD = 80;  // record: role bytes, target X, slot words
constexpr uint32_t ROLES = 0x06099E10u;                // s16 x 12: behaviour of role r - 2, from ROLE_BASE
constexpr uint32_t ROLE_BASE = 0x06099E02u;
constexpr uint32_t PLACES = 0x06099F0Cu;  // s16 x 14: role 6's formation place of slot s, from PLACE_BASE
constexpr uint32_t PLACE_BASE = 0x06099F08u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;  // the left screen edge
constexpr uint32_t P_HEIGHT = 28;                        // actor_params: the kind's height

constexpr uint32_t F96 = 0x00600000u, F64 = 0x00400000u, F48 = 0x00300000u, F128 = 0x00800000u,
                   F160 = 0x00A00000u, F192 = 0x00C00000u;

// Behaviour offsets from ROLE_BASE, in role order 2 to 13.
enum role_offset : int32_t {
    R_FACE = 38,
    R_STOP = 58,
    R_PLACE = 86,
    R_WALK_IN = 134,
    R_JUMP_IN = 230,
    R_JUMP_ON = 456,
    R_CAMERA = 522,
    R_THROW = 648,
    R_GUARD = 946,
    R_ACTION_88 = 960,
    R_MESSAGES = 1058,
    R_WALK_RIGHT = 1138,
};
constexpr uint32_t at(role_offset r, uint32_t n) {
    return ROLE_BASE + (uint32_t)r + n;  // a return point n bytes into a behaviour
}
static_assert(at(R_FACE, 0) == 0x06099E28u && at(R_WALK_IN, 0) == 0x06099E88u);
static_assert(at(R_JUMP_ON, 0) == 0x06099FCAu && at(R_WALK_RIGHT, 0) == 0x0609A274u);

// Role 6's formation places, offsets from PLACE_BASE.
enum place_offset : int32_t {
    P_FRONT_96 = 32,
    P_AT_0 = 54,
    P_FRONT_64 = 74,
    P_AT_96 = 102,
    P_BACK_96 = 126,
    P_BACK_0 = 132,
    P_BACK_192 = 138,
    P_AHEAD_0 = 144,
    P_AHEAD_96 = 156,
    P_AHEAD_192 = 168,
    P_NONE = 182,
};

uint32_t actor(sh2_ctx *c) {
    return c->r[14];
}
uint32_t slot(sh2_ctx *c) {
    return c->r[11] - (c->r[13] + ROLE);
}
uint32_t word(sh2_ctx *c) {
    return rd32(c->r[9]);
}
void set_word(sh2_ctx *c, uint32_t v) {
    wr32(c->r[9], v);
}
void set_role(sh2_ctx *c, uint32_t v) {
    wr8(c->r[11], v);
}
uint32_t action(sh2_ctx *c) {
    return rd8(actor(c) + act::ACTION);
}

// The jump through R12 to (x, z), the frames left to the callee (R7 = 0).
#define JUMP_VIA(c, x, z, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (x);                                                                                     \
        (c)->r[6] = (z);                                                                                     \
        (c)->r[7] = 0;                                                                                       \
        GCALL((c), (c)->r[12], (ret));                                                                       \
    } while (0)

}  // namespace

// 06099D80: the actor step, R4 = the actor-table slot, R5 = the stage event record, R6 = the caller's
// index (0, 1 to 5, or 0xFF); R0 = -1 for an empty slot, else no result.
// 06099EC8: role 5's arrival: R3 into the slot word, role 2, the frame released.
SH2_INNER(st091_step, 0x06099D80u, 0x06099EC8u)
void st091_step(sh2_ctx *c, uint32_t entry) {
    const bool arrival = entry == 0x06099EC8u;
    if (arrival) goto arrive;
    push_saves(c, st091::SAVES_06099D80);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[13] = c->r[5];
    c->r[10] = rd32(c->r[13] + TARGET);
    c->r[9] = c->r[13] + WORD + 4 * c->r[4];
    c->r[11] = c->r[13] + ROLE + c->r[4];
    c->r[8] = F96;
    c->r[7] = 0x80;
    c->r[12] = game::F_06062876;
    c->r[5] = word(c);
    c->r[0] = rds8(c->r[11]) - 2u;
    if (c->r[0] >= 12) goto exit;
    c->r[0] = (uint32_t)rds16(ROLES + 2 * c->r[0]);
    switch ((int32_t)c->r[0]) {
    case R_FACE: goto face;
    case R_STOP: goto stop;
    case R_PLACE: goto place;
    case R_WALK_IN: goto walk_in;
    case R_JUMP_IN: goto jump_in;
    case R_JUMP_ON: goto jump_on;
    case R_CAMERA: goto camera;
    case R_THROW: goto throw_at;
    case R_GUARD: goto guard;
    case R_ACTION_88: goto action_88;
    case R_MESSAGES: goto messages;
    case R_WALK_RIGHT: goto walk_right;
    default: GJUMP(c, ROLE_BASE + c->r[0]);
    }

    // 2: once standing (action 16), face the X in the slot word; done.
face:
    if (action(c) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(R_FACE, 12), actor(c), word(c));
    goto done;

    // 3: stopped in action 3, motion mode 2; done.
stop:
    GACTOR_RESET(c, at(R_STOP, 6));
    GACTOR_STOP(c, at(R_STOP, 12));
    wr8(actor(c) + act::ACTION, 3);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

    // 4: the slot-7 actor placed 64.0 past the target X, facing smaller X, in action 1; done.
place:
    if (slot(c) != 7) goto done;
    wr32(actor(c) + act::X, c->r[10] + F64);
    wr32(actor(c) + act::DEPTH, 0);
    wr8(actor(c) + act::FACING, 1);
    GACTOR_RESET(c, at(R_PLACE, 30));
    wr8(actor(c) + act::ACTION, 1);
    goto done;

    // 5: the walk to the slot's place about the target X (other slots: the slot word's X, depth T - 96.0);
    // on arrival the target X as read now into the slot word, role 2.
walk_in:
    switch (slot(c)) {
    case 0: c->r[5] = c->r[10] - F160, c->r[6] = 0; break;
    case 1: c->r[5] = c->r[10] - c->r[8], c->r[6] = 0; break;
    case 2: c->r[5] = c->r[10] - c->r[8], c->r[6] = c->r[8]; break;
    default: c->r[5] = word(c), c->r[6] = c->r[10] - c->r[8]; break;
    }
    c->r[4] = actor(c);
    GCALL(c, game::F_06062970, at(R_WALK_IN, 56));
    if (c->r[0] != 0) goto exit;
    c->r[3] = rd32(c->r[13] + TARGET);
arrive:
    wr32(c->r[9], c->r[3]);
    wr8(c->r[11], 2);
    goto exit;

    // 6: the target X into the slot word, the jump to the slot's formation place (the front places then
    // keep the left screen edge in the slot word); role 2.
jump_in:
    set_word(c, c->r[10]);
    if (slot(c) >= 14) goto role_2;
    c->r[0] = (uint32_t)rds16(PLACES + 2 * slot(c));
    switch ((int32_t)c->r[0]) {
    case P_FRONT_96: JUMP_VIA(c, c->r[10] + c->r[8], c->r[8], PLACE_BASE + P_FRONT_96 + 12); goto left_edge;
    case P_AT_0: JUMP_VIA(c, c->r[10], 0, PLACE_BASE + P_AT_0 + 10); goto left_edge;
    case P_FRONT_64: JUMP_VIA(c, c->r[10] + F64, 0, PLACE_BASE + P_FRONT_64 + 14); goto left_edge;
    case P_AT_96: JUMP_VIA(c, c->r[10], c->r[8], PLACE_BASE + P_AT_96 + 10); goto left_edge;
    case P_BACK_96: JUMP_VIA(c, c->r[10] - F128, c->r[8], PLACE_BASE + P_BACK_96 + 4); goto role_2;
    case P_BACK_0: JUMP_VIA(c, c->r[10] - F128, 0, PLACE_BASE + P_BACK_0 + 4); goto role_2;
    case P_BACK_192: JUMP_VIA(c, c->r[10] - F128, F192, PLACE_BASE + P_BACK_192 + 4); goto role_2;
    case P_AHEAD_0: JUMP_VIA(c, c->r[10] + F128, 0, PLACE_BASE + P_AHEAD_0 + 10); goto role_2;
    case P_AHEAD_96: JUMP_VIA(c, c->r[10] + F128, c->r[8], PLACE_BASE + P_AHEAD_96 + 10); goto role_2;
    case P_AHEAD_192: JUMP_VIA(c, c->r[10] + F128, F192, PLACE_BASE + P_AHEAD_192 + 10); goto role_2;
    case P_NONE: goto role_2;
    default: GJUMP(c, PLACE_BASE + c->r[0]);
    }
left_edge:
    set_word(c, rd32(EDGE_L));
role_2:
    set_role(c, 2);
    goto exit;

    // 7: while the slot word is 0, the jump in to 128.0 past the target X at depth 96.0 (the slot word:
    // its frames - 1); once it is non-zero and the actor stands, role 6.
jump_on:
    if (word(c) == 0) {
        JUMP_VIA(c, c->r[10] + F128, c->r[8], at(R_JUMP_ON, 20));
        set_word(c, c->r[0]);
    }
    if (word(c) == 0 || action(c) != 16) goto exit;
    set_role(c, 6);
    goto exit;

    // 8: the walk right with the camera target kept 48.0 ahead of the actor; a walking actor is put in
    // action 2 at 1.0 and, for the slots 0 to 2, in its place about the new target. Never done.
camera:
    if ((int32_t)c->r[10] < (int32_t)(rd32(actor(c) + act::X) + F48))
        wr32(c->r[13] + TARGET, rd32(actor(c) + act::X) + F48);
    wr16(actor(c) + act::HELD, c->r[7]);
    if (action(c) != 22) goto exit;
    GACTOR_RESET(c, at(R_CAMERA, 40));
    GACTOR_STOP(c, at(R_CAMERA, 46));
    wr8(actor(c) + act::ACTION, 2);
    wr32(actor(c) + act::VX, 0x00010000u);
    {
        const uint32_t a = actor(c), t = rd32(c->r[13] + TARGET);
        switch (slot(c)) {
        case 0: wr32(a + act::X, t - F160), wr32(a + act::DEPTH, 0); break;
        case 1: wr32(a + act::X, t - c->r[8]), wr32(a + act::DEPTH, 0); break;
        case 2: wr32(a + act::X, t - c->r[8]), wr32(a + act::DEPTH, c->r[8]); break;
        default: break;
        }
    }
    goto exit;

    // 9: after the slot word's count, an object thrown from the actor toward the slot-0 actor; done. No
    // free record: the role stays and tries again next frame.
throw_at:
    if (word(c) != 0) set_word(c, word(c) - 1u);
    if (word(c) != 0) goto exit;
    GCALL_ARGS(c, k0::F_060094F4, at(R_THROW, 24), 320u);
    GCALL_ARGS(c, k0::F_06009478, at(R_THROW, 36), 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    c->r[10] = c->r[0];
    if (c->r[10] == 0) goto exit;
    GCALL_ARGS(c, game::F_0606CCFC, at(R_THROW, 46), c->r[10]);
    GCALL_ARGS(c, game::F_0606CD04, at(R_THROW, 54), c->r[10] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, at(R_THROW, 62), c->r[10] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, at(R_THROW, 70), c->r[10] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, at(R_THROW, 78), c->r[10] + 196);
    {
        const uint32_t n = c->r[10], a = actor(c);
        wr8(n + obj::KIND, 1);
        wr8(n + act::ACTION, 4);
        wr8(n + obj::STEP, 7);
        wr16(n + obj::COLOUR, 64);
        wr8(n + obj::FACING, rd8(a + act::FACING));
        wr16(n + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(n + obj::SCALE, rd16(a + act::SCALE));
        wr8(n + obj::BIT, rd8(a + act::BIT));
        wr8(n + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    GCALL_ARGS(c, game::F_060627D0, at(R_THROW, 136), c->r[10] + 196, 1u);
    {
        const uint32_t n = c->r[10], a = actor(c);
        wr8(n + obj::BOX_MASK, 0xFF);
        wr16(n + obj::LIFE, 0x0100);
        wr32(n + obj::X, rd32(a + act::X));
        const int32_t h = (int32_t)rd32(rd32(a + act::PARAMS) + P_HEIGHT);
        wr32(n + obj::HEIGHT, (uint32_t)(-h / 2));
        wr32(n + obj::DEPTH, rd32(a + act::DEPTH));
        const uint32_t p = rd32(k0::STORY_ACTORS);
        const int32_t d = (int32_t)(rd32(p + act::X) - rd32(a + act::X) + F128);
        wr32(n + obj::VX, (uint32_t)(d / 64));
        wr32(n + obj::VHEIGHT, 0xFFFC0000u);
        wr32(n + obj::VDEPTH, 0);
        wr32(n + obj::AX, 0);
        wr32(n + obj::AHEIGHT, 0x2000u);
        wr32(n + obj::ADEPTH, 0);
    }
    goto done;

    // 10: the boxes opened and guard held; the role stays.
guard:
    wr8(actor(c) + act::BOX_MASK, 0xFF);
    wr16(actor(c) + act::HELD, 0x0002);
    goto exit;

    // 11: action 88 in motion mode 2; done.
action_88:
    GACTOR_RESET(c, at(R_ACTION_88, 6));
    wr8(actor(c) + act::ACTION, 88);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

    // 12: done; with the message queue empty, message 1, the character's message (index + 1 for the five
    // characters) and message 7.
messages:
    set_role(c, 1);
    GCALL(c, game::F_06064C34, at(R_MESSAGES, 8));
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    GMESSAGE(c, 1, at(R_MESSAGES, 20));
    c->r[1] = rd32(c->r[15]);
    if (c->r[1] - 1u < 5) GMESSAGE(c, rd32(c->r[15]) + 1u, at(R_MESSAGES, 50));
    GMESSAGE(c, 7, at(R_MESSAGES, 74));
    goto exit;

    // 13: the walk right for the slot word's frames; done on the frame the count reaches 0.
walk_right:
    wr16(actor(c) + act::HELD, c->r[7]);
    set_word(c, word(c) - 1u);
    if (word(c) != 0) goto exit;
    goto done;

done:
    set_role(c, 1);
exit:
    pop_saves(c, st091::SAVES_06099D80);
    RTS(c);
}

#undef JUMP_VIA
