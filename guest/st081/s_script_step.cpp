// The event director's command step: one frame of the scripted command of one actor-table slot. The
// director writes a command byte (and, where the command takes one, a parameter) per slot into its event
// record; the step runs the command's frame and returns the command byte as it stands afterwards: 1 once
// done, a follow-up command, the same command while it waits, 29 once the actor has been removed.
//
// Frame: R14 to R8 and PR pushed, 24 bytes below them: +0 = 4 x the slot, +4 = the speaker, +8 = the
// actor table, +12 = the actor's floor level, +16 = its height, +20 = the mark's X - 160.0, all taken on
// entry. While a command runs: R8 = the action-field reset, R9 = 0, R10 = the message queue service,
// R11 = 1, R12 = the slot, R13 = the event record, R14 = the actor.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, MARK = 56, PARAM = 80;  // event record: command bytes, the mark, parameters
constexpr uint32_t L_SLOT4 = 0, L_SPEAKER = 4, L_TABLE = 8, L_FLOOR = 12, L_HEIGHT = 16, L_NEAR = 20;
constexpr uint32_t LOCALS = 24;
constexpr uint32_t SLOT7 = k0::STORY_ACTORS + 4 * 7;
constexpr uint32_t LINKED = 12;  // u32 of the actor: the object it carries (command 18)

constexpr uint32_t COMMANDS = 0x06099F30u;  // s16 x 27: command c's handler, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099F22u;
constexpr uint32_t PLACEMENTS = 0x06099FF8u;  // s16 x 16: slot i's start placement, from PLACEMENT_BASE
constexpr uint32_t PLACEMENT_BASE = 0x06099FF2u;

// Handler offsets of the commands 2 to 28, from COMMAND_BASE.
enum command_offset : uint32_t {
    C_FACE_MARK = 68,
    C_SLOT_4 = 90,
    C_ACTION_4 = 102,
    C_PLACE = 178,
    C_FORMATION = 428,
    C_BESIDE_7 = 558,
    C_HOLD_8 = 642,
    C_KNOCK = 650,
    C_FLEE = 886,
    C_RISE = 930,
    C_SPEAK_LEAVE = 964,
    C_LINES_6 = 1046,
    C_LINE_13 = 1136,
    C_LINE_21 = 1204,
    C_WALK_RIGHT = 1264,
    C_REACTION = 1318,
    C_DROP = 1362,
    C_LAND = 1510,
    C_STAND = 1560,
    C_RIGHT_4 = 1690,
    C_LEAD = 1712,
    C_SHATTER = 1772,
    C_HOLD = 1850,
    C_APPROACH_7 = 1854,
    C_ACTION_64 = 1940,
    C_JOIN_2 = 1986,
    C_EXPIRE = 2030,
};
constexpr uint32_t at(uint32_t offset, uint32_t n) {
    return COMMAND_BASE + offset + n;  // a return point n bytes into a handler
}

uint32_t local(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t cmd_at(sh2_ctx *c) {
    return c->r[13] + CMD + c->r[12];
}
uint32_t param_at(sh2_ctx *c) {
    return c->r[13] + PARAM + 4 * c->r[12];
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(cmd_at(c), v);
}
uint32_t actor(sh2_ctx *c) {
    return c->r[14];
}
// The speaker number in 1 to 5.
bool companion(sh2_ctx *c) {
    return local(c, L_SPEAKER) - 1u < 5u;
}
// The captured height at or below the captured floor: on the ground.
bool landed(sh2_ctx *c) {
    return (int32_t)local(c, L_HEIGHT) >= (int32_t)local(c, L_FLOOR);
}

// The message test: on to the exit while a message shows (R0's low halfword non-zero).
#define UNLESS_MESSAGE(c, ret)                                                                               \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto exit;                                                           \
    } while (0)

// The four clears of a new effect object R0 (kept on the stack), `ret` the first return point.
#define CLEAR_OBJECT(c, ret)                                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), rd32((c)->r[15]));                                          \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, rd32((c)->r[15]) + act::ANIM);                         \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, rd32((c)->r[15]) + act::BOXES);                       \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, rd32((c)->r[15]) + act::POS);                         \
    } while (0)

enum step_entry : uint32_t {
    // 06099E9C: the command step, R4 = the actor-table slot, R5 = the event record, R6 = the speaker (0, 1
    // to 5, or 0xFF); R0 = the slot's command byte afterwards (sign-extended), -1 for an empty slot.
    S_HEAD = 0x06099E9Cu,
    // 0609A488: command 18 at the return of its record allocation: R0 = the new block or 0, the step's
    // frame and registers in place.
    S_DROP_BLOCK = 0x0609A488u,
};

}  // namespace

SH2_INNER(st081_step, 0x06099E9Cu, 0x0609A488u)
void st081_step(sh2_ctx *c, uint32_t e) {
    if (e == S_DROP_BLOCK) goto drop_block;
    push_saves(c, st081::SAVES_06099E9C);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_SLOT4, 4 * c->r[4]);
    wr32(c->r[15] + L_SPEAKER, c->r[6]);
    wr32(c->r[15] + L_TABLE, k0::STORY_ACTORS);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto release;
    }
    wr32(c->r[15] + L_FLOOR, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[15] + L_HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[15] + L_NEAR, rd32(c->r[5] + MARK) - 0x00A00000u);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[4] = param_at(c);
    c->r[5] = rd32(c->r[4]);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[7] = cmd_at(c);
    c->r[8] = game::F_0606C5F0;
    c->r[9] = 0;
    c->r[10] = game::F_06064B84;
    c->r[11] = 1;
    c->r[0] = rds8(c->r[7]) - 2u;
    if (c->r[0] >= 27) goto exit;
    c->r[0] = rds16(COMMANDS + 2 * c->r[0]);
    switch (c->r[0]) {
    case C_FACE_MARK: goto face_mark;
    case C_SLOT_4: goto slot_4;
    case C_ACTION_4: goto action_4;
    case C_PLACE: goto place;
    case C_FORMATION: goto formation;
    case C_BESIDE_7: goto beside_7;
    case C_HOLD_8: wr16(actor(c) + act::HELD, 0x0008); goto exit;
    case C_KNOCK: goto knock;
    case C_FLEE: goto flee;
    case C_RISE: goto rise;
    case C_SPEAK_LEAVE: goto speak_leave;
    case C_LINES_6: goto lines_6;
    case C_LINE_13: goto line_13;
    case C_LINE_21: goto line_21;
    case C_WALK_RIGHT: goto walk_right;
    case C_REACTION: goto reaction;
    case C_DROP: goto drop;
    case C_LAND: goto land;
    case C_STAND: goto stand;
    case C_RIGHT_4:
        wr16(actor(c) + act::HELD, 0x0080);
        wr16(actor(c) + act::PRESSED, 0x0004);
        goto done;
    case C_LEAD: goto lead;
    case C_SHATTER: goto shatter;
    case C_HOLD: goto exit;
    case C_APPROACH_7: goto approach_7;
    case C_ACTION_64: goto action_64;
    case C_JOIN_2: goto join_2;
    case C_EXPIRE: goto expire;
    default: GJUMP(c, COMMAND_BASE + c->r[0]); return;
    }

    // 2: once on the ground (as taken on entry), face the mark in the parameter.
face_mark:
    if (!landed(c)) goto exit;
    GCALL_ARGS(c, game::F_06062810, at(C_FACE_MARK, 16), actor(c), rd32(param_at(c)));
    goto done;

    // 3: the actor's input slot 4 completed.
slot_4:
    GCALL_ARGS(c, game::F_0606285C, at(C_SLOT_4, 8), actor(c), 4u);
    goto done;

    // 4: action 4 played to its end, then standing action 1 in motion mode 1.
action_4:
    if (rd8(actor(c) + act::ACTION) != 4) {
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_ACTION_4, 12));
        GACTOR_STOP(c, at(C_ACTION_4, 18));
        wr8(actor(c) + act::ACTION, 4);
        goto exit;
    }
    GCALL_ARGS(c, game::F_0606EFB8, at(C_ACTION_4, 36), actor(c));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_ACTION_4, 48));
    wr8(actor(c) + act::ACTION, 1);
    wr8(actor(c) + act::MOTION, 1);
    goto done;

    // 5: the start placement of the slot (from the placement table), done; slots 7 and up get their
    // status panel.
place:
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_PLACE, 8));
    c->r[1] = rd32(c->r[13] + MARK);
    c->r[2] = c->r[1] - 0x01400000u;
    if (c->r[12] >= 16) goto placed;
    c->r[0] = rds16(PLACEMENTS + 2 * c->r[12]);
    {
        const uint32_t a = actor(c), mark = c->r[1], base = c->r[2];
        const auto put = [&](uint32_t x, uint32_t z) {
            wr32(a + act::X, x);
            wr32(a + act::DEPTH, z);
        };
        switch (c->r[0]) {
        case 38:
        case 46:
        case 94: put(base, 0); break;
        case 54: put(base, 0x00600000u); break;
        case 66: put(mark - 0x00C00000u, 0); break;
        case 80: put(mark - 0x00F00000u, 0); break;
        case 102: put(mark - 0x00E00000u, 0x00600000u); break;
        case 118: put(mark - 0x01200000u, 0x00600000u); break;
        case 134:
            wr8(a + act::ACTION, 0);
            put(mark + 0x00200000u, 0);
            break;
        case 152:
            wr8(a + act::ACTION, 0);
            put(mark + 0x00800000u, 0);
            break;
        case 172:
            wr8(a + act::ACTION, 0);
            put(mark + 0x00400000u, 0x00C00000u);
            break;
        case 192: break;
        default: GJUMP(c, PLACEMENT_BASE + c->r[0]); return;
        }
    }
placed:
    set_cmd(c, 1);
    if ((int32_t)c->r[12] >= 7) GCALL_ARGS(c, game::F_06061B94, at(C_PLACE, 248), actor(c));
    goto exit;

    // 6: the walk into formation; on arrival the mark as the parameter and command 2.
formation:
    switch (c->r[12]) {
    case 0:
        c->r[5] = local(c, L_NEAR);
        c->r[6] = 0;
        break;
    case 1:
        c->r[5] = rd32(c->r[13] + MARK) - 0x00400000u;
        c->r[6] = 0;
        break;
    case 2:
        c->r[5] = rd32(c->r[13] + MARK) - 0x00400000u;
        c->r[6] = 0x00600000u;
        break;
    default: break;
    }
    GCALL_ARGS(c, game::F_06062970, at(C_FORMATION, 90), actor(c), c->r[5], c->r[6]);
    goto arrived;

    // 7: the walk to a point beside the slot-7 actor, at its depth; arrival as in 6.
beside_7:
    c->r[6] = rd32(rd32(SLOT7) + act::DEPTH);
    switch (c->r[12]) {
    case 0: c->r[5] = local(c, L_NEAR); break;
    case 1: c->r[5] = rd32(c->r[13] + MARK) - 0x00700000u; break;
    case 2: c->r[5] = rd32(c->r[13] + MARK) + 0x00700000u; break;
    default: break;
    }
    GCALL_ARGS(c, game::F_06062970, at(C_BESIDE_7, 60), actor(c), c->r[5], c->r[6]);
arrived:
    if (c->r[0] != 0) goto exit;
    wr32(param_at(c), rd32(c->r[13] + MARK));
    set_cmd(c, 2);
    goto exit;

    // 9: after the parameter's count the knock-back effect at the actor and the knock-back; command 10.
    // No free record: the command stays and tries again next frame.
knock:
    wr32(param_at(c), rd32(param_at(c)) - 1u);
    if ((int32_t)rd32(param_at(c)) > 0) goto exit;
    GNEW_TASK(c, 212u, 176u, 528u, game::F_060776F8, at(C_KNOCK, 30), at(C_KNOCK, 42));
    if (c->r[0] == 0) goto exit;
    push(c, c->r[0]);
    CLEAR_OBJECT(c, at(C_KNOCK, 56));
    {
        const uint32_t o = pop(c), a = actor(c);
        wr8(o + act::KIND, 0);
        wr8(o + act::FRAME_BOX, 60);
        wr16(o + act::MODE_TIMER, 40);
        wr16(o + act::COLOUR, 144);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - 0x00480000u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::SCALE, 256);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, 4);
    }
    GCALL_ARGS(c, game::F_0606B786, at(C_KNOCK, 200), actor(c));
    set_cmd(c, 10);
    goto exit;

    // 10: once standing again (action 16), the run away: action 65 at 2.5, turned round.
flee:
    if (rd8(actor(c) + act::ACTION) != 16) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_FLEE, 14));
    GACTOR_STOP(c, at(C_FLEE, 20));
    wr8(actor(c) + act::ACTION, 65);
    wr32(actor(c) + act::VX, 0x00028000u);
    wr8(actor(c) + act::FACING, rd8(actor(c) + act::FACING) ^ 1u);
    goto exit;

    // 11: after the parameter's count, action 12 in motion mode 2.
rise:
    wr32(param_at(c), rd32(param_at(c)) - 1u);
    if (rd32(param_at(c)) != 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_RISE, 16));
    wr8(actor(c) + act::ACTION, 12);
    wr8(actor(c) + act::MOTION, 2);
    goto done;

    // 12: a 48-frame wait, then the walk off (command 16); a companion speaks its line if none shows.
speak_leave:
    wr32(param_at(c), 48);
    set_cmd(c, 16);
    UNLESS_MESSAGE(c, at(C_SPEAK_LEAVE, 18));
    if (!companion(c)) goto exit;
    GMESSAGE_VIA(c, (c)->r[10], local(c, L_SPEAKER), at(C_SPEAK_LEAVE, 62));
    goto exit;

    // 13: done; with no message showing, lines 6, 6 + the companion's number and 12.
lines_6:
    set_cmd(c, 1);
    UNLESS_MESSAGE(c, at(C_LINES_6, 8));
    GMESSAGE_VIA(c, (c)->r[10], 6u, at(C_LINES_6, 20));
    if (companion(c)) GMESSAGE_VIA(c, (c)->r[10], 6u + local(c, L_SPEAKER), at(C_LINES_6, 66));
    GMESSAGE_VIA(c, (c)->r[10], 12u, at(C_LINES_6, 86));
    goto exit;

    // 14: done; with no message showing, line 13 + the companion's number.
line_13:
    set_cmd(c, 1);
    UNLESS_MESSAGE(c, at(C_LINE_13, 8));
    if (companion(c)) GMESSAGE_VIA(c, (c)->r[10], 13u + local(c, L_SPEAKER), at(C_LINE_13, 62));
    goto exit;

    // 15: done; with no message showing, line 21 + the companion's number (companion 2 has none).
line_21:
    set_cmd(c, 1);
    UNLESS_MESSAGE(c, at(C_LINE_21, 8));
    if (companion(c) && local(c, L_SPEAKER) != 2)
        GMESSAGE_VIA(c, (c)->r[10], 21u + local(c, L_SPEAKER), at(C_LINE_21, 52));
    goto exit;

    // 16: the parameter's count, then every frame the walk toward greater X at 1.5.
walk_right:
    if (rd32(param_at(c)) != 0) {
        wr32(param_at(c), rd32(param_at(c)) - 1u);
        goto exit;
    }
    wr16(actor(c) + act::HELD, 0x0080);
    if (rd32(actor(c) + act::VX) != 0x00018000u) wr32(actor(c) + act::VX, 0x00018000u);
    goto exit;

    // 17: once the actor's routine has started it, reaction 14 with the parameter's low byte.
reaction:
    if (rd16(actor(c) + act::STATE) == 0) goto exit;
    wr8(actor(c) + act::FACING, 0);
    wr16(actor(c) + act::POINTS, 0xFFFF);
    wr8(actor(c) + act::REACTION, 14);
    wr8(actor(c) + act::STRENGTH, rd32(param_at(c)) & 0xFFu);
    goto done;

    // 18: the descent effect at the actor, then the actor lifted far above the screen and falling in
    // action 40; command 19. No free record: the command stays and tries again next frame.
drop:
    GNEW_TASK(c, 212u, 176u, 528u, game::F_0607794C, at(C_DROP, 14), st081::F_0609A488);
drop_block:
    if (c->r[0] == 0) goto exit;
    push(c, c->r[0]);
    CLEAR_OBJECT(c, at(C_DROP, 48));
    {
        const uint32_t o = rd32(c->r[15]), a = actor(c);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 5200);
        wr16(o + act::SCALE, 512);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, 0xFFFC);
    }
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_DROP, 120));
    GACTOR_STOP(c, at(C_DROP, 126));
    {
        const uint32_t o = pop(c), a = actor(c);
        wr8(a + act::MOTION, 0);
        wr8(a + act::ACTION, 40);
        wr32(a + act::HEIGHT, 0xFF000000u);
        wr32(a + act::VHEIGHT, 0x00010000u);
        wr32(a + LINKED, o);
    }
    set_cmd(c, 19);
    goto exit;

    // 19: on landing (as taken on entry) the queue emptied, stopped, a 32-frame pause; command 20.
land:
    if (!landed(c)) goto exit;
    GCALL_ARGS(c, game::F_06064BAA, at(C_LAND, 16), c->r[9]);
    GACTOR_STOP(c, at(C_LAND, 22));
    wr32(param_at(c), 32);
    set_cmd(c, 20);
    goto exit;

    // 20: the pause, then action 12 once, then standing (16) when its animation has ended; done.
stand:
    if (rd32(param_at(c)) != 0) {
        wr32(param_at(c), rd32(param_at(c)) - 1u);
        goto exit;
    }
    if (rd8(actor(c) + act::ACTION) != 12) {
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_STAND, 40));
        wr8(actor(c) + act::ACTION, 12);
        goto exit;
    }
    GCALL_ARGS(c, game::F_0606EFB8, at(C_STAND, 70), actor(c));
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_STAND, 82));
    wr8(actor(c) + act::ACTION, 16);
    goto done;

    // 22: any pending reaction becomes 14; in action 114 the change to 101 in motion mode 1, done; the
    // mark follows the actor every frame.
lead:
    if (rd8(actor(c) + act::REACTION) != 0) {
        wr8(actor(c) + act::REACTION, 14);
        wr16(actor(c) + act::POINTS, 0xFFFF);
    }
    if (rd8(actor(c) + act::ACTION) == 114) {
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_LEAD, 36));
        wr8(actor(c) + act::ACTION, 101);
        wr8(actor(c) + act::MOTION, 1);
        set_cmd(c, 1);
    }
    wr32(c->r[13] + MARK, rd32(actor(c) + act::X));
    goto exit;

    // 23: the break-up (action 114, motion mode 17) once; when it is over, action 40 if a player plays
    // character 2; done.
shatter:
    if (rd32(param_at(c)) == 0) {
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_SHATTER, 14));
        GACTOR_STOP(c, at(C_SHATTER, 20));
        wr8(actor(c) + act::ACTION, 114);
        wr8(actor(c) + act::MOTION, 17);
        wr32(param_at(c), 1);
        goto exit;
    }
    if (rd8(actor(c) + act::MOTION) == 17) goto exit;
    GCALL_ARGS(c, game::F_06062588, at(C_SHATTER, 58), 2u);
    if (c->r[0] != 0) {
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_SHATTER, 68));
        wr8(actor(c) + act::ACTION, 40);
    }
    goto done;

    // 25: the walk (action 2 at 0.875) toward the slot-7 actor, standing (action 1) within 48.0 of it.
approach_7:
    if (rd8(actor(c) + act::ACTION) != 2) {
        GCALL_ARGS(c, game::F_06062810, at(C_APPROACH_7, 16), actor(c), rd32(rd32(SLOT7) + act::X));
        GACTOR_RESET_VIA(c, (c)->r[8], at(C_APPROACH_7, 22));
        GACTOR_STOP(c, at(C_APPROACH_7, 28));
        wr8(actor(c) + act::ACTION, 2);
        wr32(actor(c) + act::VX, 0x0000E000u);
    }
    GABS(c, rd32(actor(c) + act::X) - rd32(rd32(SLOT7) + act::X), at(C_APPROACH_7, 58));
    if ((int32_t)c->r[0] > 0x00300000) goto exit;
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_APPROACH_7, 70));
    GACTOR_STOP(c, at(C_APPROACH_7, 76));
    wr8(actor(c) + act::ACTION, 1);
    goto done;

    // 26: action 64, done.
action_64:
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_ACTION_64, 8));
    wr8(actor(c) + act::ACTION, 64);
    goto done;

    // 27: at character 2's X and facing, action 64, done.
join_2 : {
    const uint32_t other = rd32(k0::STORY_ACTORS + 4 * rd32(game::FIXED_SLOTS + 4));
    wr32(actor(c) + act::X, rd32(other + act::X));
    wr8(actor(c) + act::FACING, rd8(other + act::FACING));
}
    GACTOR_RESET_VIA(c, (c)->r[8], at(C_JOIN_2, 30));
    wr8(actor(c) + act::ACTION, 64);
    goto done;

    // 28: the parameter's count; in the frame it runs out the actor is removed (task state 2), 29.
expire:
    wr32(param_at(c), rd32(param_at(c)) - 1u);
    if (rd32(param_at(c)) != 0) goto exit;
    wr16(actor(c) + act::STATE, 2);
    set_cmd(c, 29);
    goto exit;

done:
    set_cmd(c, 1);
exit:
    c->r[0] = rds8(cmd_at(c));
release:
    c->r[15] += LOCALS;
    pop_saves(c, st081::SAVES_06099E9C);
    RTS(c);
}

#undef UNLESS_MESSAGE
#undef CLEAR_OBJECT
