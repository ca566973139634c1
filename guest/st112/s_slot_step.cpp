// The scene slot command step: one step of the command that a scene keeps for one actor-table slot in
// its record (a signed command byte at +12 + n and a counter at +80 + 4n), run on that slot's actor.
// The command either stays (the step runs again next frame), hands over to the next command of its
// chain, or stores 1 (finished, what the scenes wait for); the step returns the byte as it stands.
//
// Frame: R8 and PR pushed, then 36 bytes of locals: +32 the slot, +28 the scene record, +24 the
// participant number, +20 the actor, +16 a second actor, +8 and +4 a walk target's X and depth. The
// commands read what they need from the frame, so every case starts from the frame alone.
//
// The commands reached through the table are cases of this routine (no rows of their own); a table
// value that is none of the cases written here continues at its guest address.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, SCENE_X = 56,
                   COUNTER = 80;  // scene record: command bytes, reference X, counters
constexpr uint32_t L_DEPTH = 4, L_X = 8, L_OTHER = 16, L_ACTOR = 20, L_WHO = 24, L_RECORD = 28, L_SLOT = 32;
constexpr uint32_t LOCALS = 36;
constexpr uint32_t SLOT7 = k0::STORY_ACTORS + 4 * 7;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// Table values of the commands written here (the case of command c is SLOT_BASE + value).
enum command_value : uint32_t {
    V_FACE = 116,         // 2
    V_STAND_UP = 166,     // 3
    V_PLACE = 204,        // 4
    V_PLACE_TASK = 394,   // 5
    V_FORM_WAIT = 642,    // 6
    V_FORM = 814,         // 7
    V_WALK_OUT = 1130,    // 8
    V_TURN_LATER = 1226,  // 9
    V_WALK_RIGHT = 1288,  // 10
    V_WALK_IN = 1442,     // 11
    V_PLACE_SIDE = 1494,  // 12
    V_LEAVE_LEFT = 1540,  // 13
    V_HOLD = 7424,        // 56: the exit itself
};
constexpr uint32_t at(uint32_t value, uint32_t n) {
    return st112::SLOT_BASE + value + n;  // a return point n bytes into a command
}
static_assert(at(V_FACE, 0) == 0x0609CB42u && at(V_LEAVE_LEFT, 0) == 0x0609D0D2u);
static_assert(at(V_HOLD, 0) == st112::F_0609E7CE);

enum step_entry : uint32_t {
    E_HEAD = 0x0609CA50u,
    E_SLOT10_DEPTH = 0x0609CCB0u,
    E_FORM_WAIT_ON = 0x0609CDD6u,
    E_FORM_SLOT7 = 0x0609CE74u,
    E_WALK_IN_THERE = 0x0609D088u,
    E_STORE = 0x0609E7CCu,
    E_EXIT = 0x0609E7CEu,
};

uint32_t frame(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t actor(sh2_ctx *c) {
    return frame(c, L_ACTOR);
}
uint32_t record(sh2_ctx *c) {
    return frame(c, L_RECORD);
}
uint32_t slot(sh2_ctx *c) {
    return frame(c, L_SLOT);
}
uint32_t cmd_at(sh2_ctx *c) {
    return record(c) + CMD + slot(c);
}
uint32_t counter_at(sh2_ctx *c) {
    return record(c) + COUNTER + 4 * slot(c);
}
uint32_t scene_x(sh2_ctx *c) {
    return rd32(record(c) + SCENE_X);
}
void place(uint32_t a, uint32_t x, uint32_t depth) {
    wr32(a + act::X, x);
    wr32(a + act::DEPTH, depth);
}

// Command 4's placements: slot, X from the scene X (or absolute), depth.
struct placement {
    uint32_t slot, dx, depth;
};
constexpr placement PLACE_4[] = {
    {10, 0x1400000u, 0xC00000u}, {11, 0x1400000u, 0x600000u}, {12, 0x1400000u, 0}};
// Command 5's absolute placements of slots 11 to 13 (9 and 10 are written out).
constexpr placement PLACE_5[] = {{11, 0x4800000u, 0x300000u}, {12, 0x4A00000u, 0}, {13, 0x4C00000u, 0}};
// The formation walks' targets: slot, X offset from the scene X, depth.
constexpr placement FORM_6[] = {{10, 0x300000u, 0xC00000u}, {11, 0x700000u, 0x600000u}, {12, 0x300000u, 0}};
constexpr placement FORM_7[] = {{0, 0u - 0xA00000u, 0},
                                {1, 0u - 0x600000u, 0},
                                {2, 0u - 0x600000u, 0x600000u},
                                {3, 0u - 0x200000u, 0x600000u},
                                {10, 0x300000u, 0xC00000u},
                                {11, 0x100000u, 0x600000u},
                                {12, 0x700000u, 0}};

}  // namespace

// 0609CA50: the step, R4 = the slot (0..23), R5 = the scene record, R6 = the participant number (0, 1 to
// 5, or 255); R0 = the slot's command byte afterwards (sign-extended), -1 for an empty slot.
// 0609CCB0: command 5 at slot 10's depth store (R2 = the actor). 0609CDD6: command 6 while the walk is
// on its way. 0609CE74: command 7 for slot 7 (R1 = the scene X, R2 = its X offset). 0609D088: command 11
// on arrival (R2 = the scene record). 0609E7CC: the command byte R2 = R0, then the exit. 0609E7CE: the
// exit: R0 = the command byte read again, the frame released.
SH2_INNER(st112_slot_step, st112::F_0609CA50, st112::F_0609CCB0, st112::F_0609CDD6, st112::F_0609CE74,
          st112::F_0609D088, st112::F_0609E7CC, st112::F_0609E7CE)
void st112_slot_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_HEAD: break;
    case E_SLOT10_DEPTH: goto slot10_depth;
    case E_FORM_WAIT_ON: goto exit;
    case E_FORM_SLOT7: goto form_slot7;
    case E_WALK_IN_THERE: goto walk_in_there;
    case E_STORE: goto store;
    case E_EXIT: goto exit;
    }
    push_saves(c, st112::SAVES_0609CA50);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_SLOT, c->r[4]);
    wr32(c->r[15] + L_RECORD, c->r[5]);
    wr32(c->r[15] + L_WHO, c->r[6]);
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    wr32(c->r[15] + L_ACTOR, c->r[3]);
    if (c->r[3] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        c->r[15] += LOCALS;
        pop_saves(c, st112::SAVES_0609CA50);
        RTS(c);
        return;
    }
    c->r[0] = rds8(c->r[5] + CMD + c->r[4]) - 2u;
    if (c->r[0] >= 55) goto exit;
    c->r[0] = (uint32_t)rds16(st112::SLOT_COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case V_FACE: goto face;
    case V_STAND_UP: goto stand_up;
    case V_PLACE: goto place_4;
    case V_PLACE_TASK: goto place_5;
    case V_FORM_WAIT: goto form_wait;
    case V_FORM: goto form;
    case V_WALK_OUT: goto walk_out;
    case V_TURN_LATER: goto turn_later;
    case V_WALK_RIGHT: goto walk_right;
    case V_WALK_IN: goto walk_in;
    case V_PLACE_SIDE: goto place_side;
    case V_LEAVE_LEFT: goto leave_left;
    case V_HOLD: goto exit;
    default: GJUMP(c, st112::SLOT_BASE + c->r[0]); return;
    }

face:  // 2: a standing actor turns toward X = the counter; done
    if (rd8(actor(c) + act::ACTION) != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(V_FACE, 0x18), actor(c), rd32(counter_at(c)));
    goto done;

stand_up:  // 3: action 3 in motion mode 2; done
    GCALL_ARGS(c, game::F_0606C5F0, at(V_STAND_UP, 0x0A), actor(c));
    wr8(actor(c) + act::ACTION, 3);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

place_4:  // 4: done at once, then slot 8 at the scene X or slots 10 to 12 to the right of it
    wr8(cmd_at(c), 1);
    if (slot(c) == 8) {
        place(actor(c), scene_x(c), 0);
        wr16(actor(c) + act::COLOUR, rd16(actor(c) + act::COLOUR) | 0x1000u);
        goto exit;
    }
    for (const placement &p : PLACE_4)
        if (slot(c) == p.slot) place(actor(c), scene_x(c) + p.dx, p.depth);
    goto exit;

place_5:  // 5: done at once, then slots 9 to 13 at their places, and the companion display task
    wr8(cmd_at(c), 1);
    switch (slot(c)) {
    case 9:
        GCALL_ARGS(c, game::F_0606C5F0, at(V_PLACE_TASK, 0x1A), actor(c));
        c->r[2] = actor(c);
        wr8(c->r[2] + act::ACTION, 1);
        wr16(c->r[2] + act::BASE_COLOUR, rd16(c->r[2] + act::BASE_COLOUR) + 16u);
        wr16(c->r[2] + act::COLOUR, rd16(c->r[2] + act::BASE_COLOUR));
        GCALL_ARGS(c, game::F_060620D0, at(V_PLACE_TASK, 0x3C), 29u, rds16(c->r[2] + act::COLOUR), 0u, 0u);
        place(actor(c), 0x4800000u, 0x600000u);
        break;
    case 10:
        c->r[2] = actor(c);
        wr32(c->r[2] + act::X, 0x4800000u);
    slot10_depth:
        wr32(c->r[2] + act::DEPTH, 0xC00000u);
        break;
    default:
        for (const placement &p : PLACE_5)
            if (slot(c) == p.slot) place(actor(c), p.dx, p.depth);
        break;
    }
    GCALL_ARGS(c, game::F_06061B94, at(V_PLACE_TASK, 0xB4), actor(c));
    goto exit;

form_wait:  // 6: once standing, the walk into formation of slots 10 to 12; then 2 toward the scene X
    if (rd32(counter_at(c)) == 0) {
        if (rd8(actor(c) + act::ACTION) != 16) goto exit;
        wr32(counter_at(c), 1);
    }
    for (const placement &p : FORM_6)
        if (slot(c) == p.slot) {
            wr32(c->r[15] + L_X, scene_x(c) + p.dx);
            wr32(c->r[15] + L_DEPTH, p.depth);
        }
    GCALL_ARGS(c, game::F_06062970, at(V_FORM_WAIT, 0x7A), actor(c), frame(c, L_X), frame(c, L_DEPTH));
    if (c->r[0] != 0) goto exit;
    goto formed;

form:  // 7: the walk into formation by slot; then 2 toward the scene X
    if (slot(c) == 7) {
        c->r[1] = scene_x(c);
        c->r[2] = 0x400000u;
    form_slot7:
        wr32(c->r[15] + L_X, c->r[1] + c->r[2]);
        wr32(c->r[15] + L_DEPTH, 0);
    } else if (slot(c) == 13) {
        // Slot 7's actor is read as the guest reads it, a zero entry included.
        wr32(c->r[15] + L_OTHER, rd32(SLOT7));
        wr32(c->r[15] + L_X, rd32(frame(c, L_OTHER) + act::X) + 0x400000u);
        wr32(c->r[15] + L_DEPTH, rd32(frame(c, L_OTHER) + act::DEPTH));
    } else {
        for (const placement &p : FORM_7)
            if (slot(c) == p.slot) {
                wr32(c->r[15] + L_X, scene_x(c) + p.dx);
                wr32(c->r[15] + L_DEPTH, p.depth);
            }
    }
    GCALL_ARGS(c, game::F_06062970, at(V_FORM, 0x10C), actor(c), frame(c, L_X), frame(c, L_DEPTH));
    if (c->r[0] != 0) goto exit;
formed:
    wr32(counter_at(c), scene_x(c));
    c->r[0] = 2;
    goto finish;

walk_out:  // 8: walk right in action 68 to 256.0 past the scene X, then removed; 57
    if (rd8(actor(c) + act::ACTION) != 68) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_WALK_OUT, 0x12), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_WALK_OUT, 0x1A), actor(c));
        wr8(actor(c) + act::ACTION, 68);
        wr32(actor(c) + act::VX, 0x10000u);
        wr8(actor(c) + act::MOTION, 0);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(scene_x(c) + 0x1000000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    c->r[0] = 57;
    goto finish;

turn_later:  // 9: when the count runs out, turn toward X = 0; done
    wr32(counter_at(c), rd32(counter_at(c)) - 1u);
    if (rd32(counter_at(c)) != 0) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(V_TURN_LATER, 0x22), actor(c), rd32(counter_at(c)));
    goto done;

walk_right:  // 10: walk right in action 22 to 320.0 past the scene X, then stop; done
    wr16(actor(c) + act::HELD, 0x80);
    if (rd8(actor(c) + act::ACTION) != 22) {
        GCALL_ARGS(c, game::F_0606C5F0, at(V_WALK_RIGHT, 0x1C), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_WALK_RIGHT, 0x24), actor(c));
        wr8(actor(c) + act::ACTION, 22);
        wr32(actor(c) + act::VX, 0x10000u);
    }
    if ((int32_t)rd32(actor(c) + act::X) < (int32_t)(scene_x(c) + 0x1400000u)) goto exit;
    GCALL_ARGS(c, game::F_060627F0, at(V_WALK_RIGHT, 0x62), actor(c));
    goto done;

walk_in:  // 11: walk to the scene X at depth 96.0; then 2 toward the left screen edge
    GCALL_ARGS(c, game::F_06062970, at(V_WALK_IN, 0x12), actor(c), scene_x(c), 0x600000u);
    if (c->r[0] != 0) goto exit;
    c->r[2] = record(c);
walk_in_there:
    wr32(c->r[2] + COUNTER + 4 * slot(c), rd32(EDGE_L));
    c->r[0] = 2;
    goto finish;

place_side:  // 12: 112.0 right of the scene X at depth 0, facing left; done
    place(actor(c), scene_x(c) + 0x700000u, 0);
    wr8(actor(c) + act::FACING, 1);
    goto done;

leave_left:  // 13: a jump to depth 192.0, then a run left past the screen edge; removed, 57
    if (rd32(actor(c) + act::DEPTH) != 0xC00000u) {
        if (rd8(actor(c) + act::ACTION) == 16)
            GCALL_ARGS(c, game::F_06062876, at(V_LEAVE_LEFT, 0x2A), actor(c),
                       rd32(actor(c) + act::X) - 0x800000u, 0xC00000u, 0u);
        goto exit;
    }
    if (rd8(actor(c) + act::ACTION) != 23) {
        if (rd8(actor(c) + act::ACTION) != 16) goto exit;
        GCALL_ARGS(c, game::F_0606C5F0, at(V_LEAVE_LEFT, 0x60), actor(c));
        GCALL_ARGS(c, game::F_060627F0, at(V_LEAVE_LEFT, 0x68), actor(c));
        wr8(actor(c) + act::ACTION, 23);
        wr32(actor(c) + act::VX, 0x40000u);
        wr8(actor(c) + act::FACING, 1);
    }
    if ((int32_t)rd32(actor(c) + act::X) > (int32_t)(rd32(EDGE_L) - 0x800000u)) goto exit;
    wr16(actor(c) + act::STATE, 2);
    wr8(cmd_at(c), 57);
    goto exit;

done:
    c->r[0] = 1;
finish:
    c->r[2] = cmd_at(c);
store:
    wr8(c->r[2], c->r[0]);
exit:
    c->r[0] = rds8(record(c) + CMD + slot(c));
    c->r[15] += LOCALS;
    pop_saves(c, st112::SAVES_0609CA50);
    RTS(c);
}
