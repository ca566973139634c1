// The scripted actor commands: one step of the command that an event script gave an actor-table slot
// (walk into place, turn, jump, hop away, pad presses, a line of dialogue, a delay), the command byte
// rewritten when the step finishes or leads into the next command.
//
// Registers through the routine: R14 = the actor, R13 = the event record, R12 = the slot, R11 = 1,
// R10 = 0x00600000, R9 = the jump starter, R8 = 0x00C00000, R7 = 0xFFA00000. Six words of locals below
// the saves: the parameter's address (+0), the anchor (+4), 4 x slot (+8), the party index (+12), and
// the action (+16) and motion mode (+20) as they were at the start.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/s_party.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, ANCHOR = 56, PARAM = 80;  // fields of the event record
constexpr uint32_t PAD_HELD = 418, PAD_NEW = 420;      // the actor's simulated pad words
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R, CAMERA_X = game::CAMERA + cam::X;

// The code of commands 2 to 18, as the module's table gives it.
constexpr int16_t CODE[] = {0x0034, 0x0050, 0x0074, 0x00C4, 0x01B0, 0x01C2, 0x0274, 0x02F0, 0x036A,
                            0x03B0, 0x03C8, 0x041E, 0x043A, 0x04F8, 0x0552, 0x0598, 0x05CC};

uint32_t p_addr(sh2_ctx *c) {
    return rd32(c->r[15] + 0);
}
uint32_t param(sh2_ctx *c) {
    return rd32(p_addr(c));
}
void set_param(sh2_ctx *c, uint32_t v) {
    wr32(p_addr(c), v);
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + CMD + c->r[12], v);
}
uint32_t anchor(sh2_ctx *c) {
    return rd32(c->r[13] + ANCHOR);
}
uint32_t x_of(uint32_t slot) {
    return rd32(rd32(k0::STORY_ACTORS + 4 * slot) + act::X);
}
// The parameter counted down; true when it was non-zero (the step does nothing more then).
bool count_down(sh2_ctx *c) {
    if (param(c) == 0) return false;
    set_param(c, param(c) - 1);
    return true;
}

// The formation point of command 5 for slot s from anchor a.
void formation(uint32_t s, uint32_t a, uint32_t *x, uint32_t *z) {
    switch (s) {
    case 0: *x = a - 0x00A00000u, *z = 0; break;
    case 1: *x = a - 0x00600000u, *z = 0; break;
    case 2: *x = a + 0x00600000u, *z = 0; break;
    case 8: *x = a + 0x00300000u, *z = 0x00C00000u; break;
    case 9: *x = a - 0x00600000u, *z = 0x00C00000u; break;
    case 10: *x = a + 0x00600000u, *z = 0x00C00000u; break;
    case 11: *x = a - 0x00900000u, *z = 0x00600000u; break;
    case 12: *x = a + 0x00900000u, *z = 0x00600000u; break;
    default: *x = 1, *z = game::F_06062876; break;
    }
}
// The point beside S (the slot-16 actor's X) of command 14 for slot s.
void beside(uint32_t s, uint32_t S, uint32_t *x, uint32_t *z) {
    switch (s) {
    case 7: *x = S + 0x00600000u, *z = 0x00600000u; break;
    case 8: *x = S - 0x00600000u, *z = 0x00600000u; break;
    case 9: *x = S + 0x00500000u, *z = 0; break;
    case 10: *x = S - 0x00500000u, *z = 0; break;
    case 11: *x = S - 0x00900000u, *z = 0x00600000u; break;
    case 12: *x = S + 0x00500000u, *z = 0x00C00000u; break;
    case 13: *x = S - 0x00500000u, *z = 0x00C00000u; break;
    default: *x = S + 0x00500000u, *z = k0::STORY_ACTORS; break;
    }
}

#define JUMP(c, x, z, f, ret) GCALL_ARGS(c, (c)->r[9], ret, (c)->r[14], x, z, f)

}  // namespace

// 06099D82: R4 = the actor-table slot, R5 = the event record, R6 = the party index (0xFF: none); R0 =
// the slot's command byte after the step (1: finished), -1 for an empty slot.
// 06099EC8: command 4's arrival: the parameter at R2 = the word at R0, command 2.
SH2_INNER(st061_command, 0x06099D82u, 0x06099EC8u)
void st061_command(sh2_ctx *c, uint32_t entry) {
    const bool arrived = entry == 0x06099EC8u;
    uint32_t x = 0, z = 0, v = 0;
    if (arrived) goto arrived4;
    push_saves(c, st061::SAVES_06099D82);
    c->r[15] -= 24;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    wr32(c->r[15] + 0, c->r[13] + PARAM + 4 * c->r[12]);
    wr32(c->r[15] + 4, anchor(c));
    wr32(c->r[15] + 8, 4 * c->r[12]);
    wr32(c->r[15] + 12, c->r[6]);
    wr32(c->r[15] + 16, rd8(c->r[14] + act::ACTION));
    wr32(c->r[15] + 20, rd8(c->r[14] + act::MOTION));
    c->r[11] = 1;
    c->r[7] = 0xFFA00000u;
    c->r[8] = 0x00C00000u;
    c->r[9] = game::F_06062876;
    c->r[10] = 0x00600000u;
    c->r[0] = rds8(c->r[13] + CMD + c->r[12]) - 2;
    if (c->r[0] >= 17) goto done;
    v = rds16(st061::COMMANDS + 2 * c->r[0]);
    switch (v) {
    case 0x0034: goto face;
    case 0x0050: goto rise;
    case 0x0074: goto walk_in;
    case 0x00C4: goto formation_walk;
    case 0x01B0: goto lie_down;
    case 0x01C2: goto run_off;
    case 0x0274: goto delayed_jump;
    case 0x02F0: goto landed;
    case 0x036A: goto press;
    case 0x03B0: goto walk_aside;
    case 0x03C8: goto hop;
    case 0x041E: goto fidget;
    case 0x043A: goto gather;
    case 0x04F8: goto leap;
    case 0x0552: goto lines;
    case 0x0598: goto hop_left;
    case 0x05CC: goto hop_left_end;
    default: GJUMP(c, st061::COMMAND_BASE + sx16(v));
    }

face:  // 2: once standing, turn to the parameter's X
    if (rd32(c->r[15] + 16) != 16) goto done;
    if (param(c) != 0) GCALL_ARGS(c, game::F_06062810, 0x06099E6Cu, c->r[14], param(c));
    set_cmd(c, c->r[11]);
    goto done;

rise:  // 3: up from lying
    set_cmd(c, c->r[11]);
    if (rd8(c->r[14] + act::ACTION) != 1) goto done;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099E80u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto done;

walk_in:  // 4: walk to the slot's point, then face the screen's right edge
    switch (c->r[12]) {
    case 0: x = anchor(c), z = 0; break;
    case 1: x = anchor(c) + 0x00300000u, z = c->r[10]; break;
    case 2: x = anchor(c) - 0x00300000u, z = c->r[10]; break;
    default: x = param(c), z = k0::STORY_ACTORS; break;
    }
    GACTOR_WALK(c, x, z, 0x06099EC4u);
    if (c->r[0] != 0) goto done;
    c->r[0] = EDGE_R;
    c->r[2] = p_addr(c);
arrived4:
    wr32(c->r[2], rd32(c->r[0]));
    set_cmd(c, 2);
    goto done;

formation_walk:  // 5: once standing, to the slot's place in the formation, then face the anchor
    if (param(c) == 0) {
        if (rd32(c->r[15] + 16) != 16) goto done;
        set_param(c, 1);
    }
    formation(c->r[12], anchor(c), &x, &z);
    c->r[5] = x;
    c->r[6] = z;
    push(c, c->r[5]);
    push(c, c->r[6]);
    if (rd32(c->r[15] + 8 + 12) == 0xFFu) {
        GCALL_ARGS(c, k0::F_0601BBBC, 0x06099F1Au, rd32(c->r[15] + 4) - rd32(c->r[14] + act::X));
        if ((int32_t)c->r[0] > 0x02800000) {
            x = rd32(c->r[14] + act::X);
            if ((int32_t)rd32(c->r[15] + 4) >= (int32_t)x)
                wr32(c->r[15] + 4, x + 0x02800000u);
            else
                wr32(c->r[15] + 4, x - 0x02800000u);
        }
    }
    c->r[6] = pop(c);
    c->r[5] = pop(c);
    GACTOR_WALK(c, c->r[5], c->r[6], 0x06099F48u);
    if (c->r[0] != 0) goto done;
    set_param(c, anchor(c));
    set_cmd(c, 2);
    goto done;

lie_down:  // 6
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099FCCu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 9);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    set_cmd(c, c->r[11]);
    goto done;

run_off:  // 7: after the delay, run right and jump past the slot-16 actor
    if (count_down(c)) goto done;
    c->r[3] =
        (int32_t)rds8(k0::STORY_PARTY + 1) < 0 ? rd32(k0::STORY_ACTORS + 8) : rd32(k0::STORY_ACTORS + 4);
    if (rd32(c->r[15] + 12) == 0 &&
        (int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(c->r[3] + act::X) - c->r[10]))
        goto done;
    if (rd32(c->r[15] + 16) != 23) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A00Au, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A012u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 23);
        wr32(c->r[14] + act::VX, 0x00040000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(x_of(16) - 0x00800000u)) goto done;
    JUMP(c, x_of(16) + 0x01000000u, rd32(c->r[14] + act::DEPTH), 0x40u, 0x0609A04Au);
    set_cmd(c, c->r[11]);
    goto done;

delayed_jump:  // 8: after the delay, jump into place
    set_param(c, param(c) - 1);
    if (param(c) != 0) goto done;
    set_param(c, anchor(c));
    set_cmd(c, 2);
    switch (c->r[12]) {
    case 7: JUMP(c, anchor(c) + 0x00D00000u, c->r[10], 0u, 0x0609A09Eu); break;
    case 8: JUMP(c, anchor(c) + 0x00A00000u, 0u, 0u, 0x0609A0B0u); break;
    case 11: JUMP(c, anchor(c) - 0x00C00000u, c->r[10], 0u, 0x0609A0C4u); break;
    case 12: JUMP(c, anchor(c) + 0x00A00000u, c->r[8], 0u, 0x0609A0D6u); break;
    default:
        JUMP(c, anchor(c) + 0x00A00000u, c->r[10], 0u, 0x0609A0E8u);
        set_cmd(c, 9);
        break;
    }
    goto done;

landed:  // 9: once landed, the last hops of slots 9 and 10, then face the anchor
    if (rd32(c->r[15] + 20) != 1) goto done;
    if (c->r[12] == 9) JUMP(c, anchor(c) - 0x00A00000u, 0u, 0u, 0x0609A11Au);
    if (c->r[12] == 10) JUMP(c, anchor(c) - 0x00A00000u, c->r[8], 0u, 0x0609A132u);
    set_param(c, anchor(c));
    set_cmd(c, 2);
    goto done;

press:  // 10: walk left on the pad up to the slot-0 actor, who attacks when it comes close
    wr16(c->r[14] + PAD_HELD, 0x0040);
    c->r[3] = rd32(k0::STORY_ACTORS);
    if ((int32_t)rd32(c->r[14] + act::X) <= (int32_t)(rd32(c->r[3] + act::X) + 0x00380000u)) {
        wr16(c->r[3] + PAD_HELD, 0x0020);
        wr16(c->r[3] + PAD_NEW, 0x0004);
    }
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(x_of(0) + 0x00300000u)) goto done;
    GCALL_ARGS(c, game::F_0606285C, 0x0609A17Cu, c->r[14], 4u);
    set_cmd(c, c->r[11]);
    goto done;

walk_aside:  // 11
    GACTOR_WALK(c, anchor(c) + 0x00C00000u, c->r[8], 0x0609A19Au);
    if (c->r[0] == 0) set_cmd(c, c->r[11]);
    goto done;

hop:  // 12: after the delay, a hop right; finished, or fidgeting when the party's sum is negative
    set_param(c, param(c) - 1);
    if (param(c) != 0) goto done;
    JUMP(c, anchor(c) + 0x01000000u, rd32(c->r[14] + act::DEPTH), 0u, 0x0609A1C6u);
    set_cmd(c, st061_party_sum() >= 0 ? 1 : 13);
    goto done;

fidget:  // 13: left held, now and then a press
    wr16(c->r[14] + PAD_HELD, 0x0040);
    GCALL_ARGS(c, game::F_06063504, 0x0609A1FAu, 0u);
    if ((c->r[0] & 0x3F) == 0) wr16(c->r[14] + PAD_NEW, 0x0004);
    goto done;

gather:  // 14: after the delay, walk beside the slot-16 actor, then face it
    if (count_down(c)) goto done;
    beside(c->r[12], x_of(16), &x, &z);
    GACTOR_WALK(c, x, z, 0x0609A2B4u);
    if (c->r[0] != 0) goto done;
    set_param(c, x_of(16));
    set_cmd(c, 2);
    goto done;

leap:  // 15: a jump to the anchor at the back, then up on landing
    if (param(c) == 0) {
        JUMP(c, anchor(c), 0x01200000u, 0u, 0x0609A2E8u);
        set_param(c, c->r[0]);
    }
    if (rd8(c->r[14] + act::ACTION) != 16) goto done;
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A300u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::SIDE, 0xFF);
    wr8(c->r[14] + act::SAVED_SIDE, 0xFF);
    set_cmd(c, c->r[11]);
    goto done;

lines:  // 16: the party member's line and message 5, when the queue is empty
    set_cmd(c, c->r[11]);
    GCALL(c, game::F_06064C34, 0x0609A372u);
    if (c->r[0] != 0) goto done;
    switch (rd32(c->r[15] + 12)) {
    case 1: GCALL_ARGS(c, game::F_06064B84, 0x0609A38Cu, 3u); break;
    case 2: GCALL_ARGS(c, game::F_06064B84, 0x0609A394u, 4u); break;
    case 3: GCALL_ARGS(c, game::F_06064B84, 0x0609A39Cu, 12u); break;
    case 4: GCALL_ARGS(c, game::F_06064B84, 0x0609A3A4u, 13u); break;
    case 5: GCALL_ARGS(c, game::F_06064B84, 0x0609A3ACu, 14u); break;
    default: break;
    }
    GCALL_ARGS(c, game::F_06064B84, 0x0609A3B4u, 5u);
    goto done;

hop_left:  // 17: after the delay, a hop to the left
    if (count_down(c)) goto done;
    JUMP(c, rd32(c->r[14] + act::X) - 0x01000000u, rd32(c->r[14] + act::DEPTH), 0u, 0x0609A3DAu);
    wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
    set_cmd(c, 18);
    goto done;

hop_left_end:  // 18: landed: hop again until left of the camera's X less 0x180 units
    if (rd32(c->r[15] + 20) != 1) goto done;
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(CAMERA_X) - 0x01800000u))
        set_cmd(c, 17);
    else
        set_cmd(c, c->r[11]);

done:
    c->r[0] = rds8(c->r[13] + CMD + c->r[12]);
leave:
    c->r[15] += 24;
    pop_saves(c, st061::SAVES_06099D82);
    RTS(c);
}

#undef JUMP
