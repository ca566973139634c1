// The command interpreter of the scripted event: one frame of the command byte a slot holds in the event
// record (turns, actions, pad presses, placements, jumps, walks, effect bursts, the growth of the actor
// in slot 8 and its point value by a level), then the byte as it stands. One guest routine with two
// entries: one body, entered at a label.
//
// Registers: R14 = the actor, R13 = the event record, R12 = the slot, R11 = 1, R10 = the slot's
// parameter L as read, R9 = the actor's action as read, R8 = 4. Two words of locals below the saves: the
// role the caller gives the slot and the address of the slot's parameter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, CENTRE = 56, PAR = 80;  // fields of the event record
constexpr uint32_t L_ROLE = 0, L_PAR = 4, LOCALS = 8;
constexpr uint32_t GROWN = 12;         // u32 the object the growth spawned
constexpr uint32_t MODE_BYTE = 285;    // u8 cleared by command 4
constexpr uint32_t GAP = 0x00500000u;  // 80.0: beside the slot-8 actor, left of the centre

uint32_t actor_of(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
uint32_t centre(const sh2_ctx *c) {
    return rd32(c->r[13] + CENTRE);
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + CMD + c->r[12], v);
}
void set_par(sh2_ctx *c, uint32_t v) {
    wr32(rd32(c->r[15] + L_PAR), v);
}
uint32_t role(const sh2_ctx *c) {
    return rd32(c->r[15] + L_ROLE);
}
// Done once the action has left 16 (the action as read this frame).
void done_off_16(sh2_ctx *c) {
    if (c->r[9] != 16) set_cmd(c, 1);
}
void place(sh2_ctx *c, uint32_t dx, uint32_t depth) {
    wr32(c->r[14] + act::X, centre(c) + dx);
    wr32(c->r[14] + act::DEPTH, depth);
}

enum entry_point : uint32_t {
    E_START = 0x06099E60u,
    E_PRESS_TAIL = 0x0609A488u,
};

}  // namespace

// 06099E60: R4 = the slot, R5 = the event record, R6 = the role the caller gives it; R0 = the slot's
// command byte after the step (sign-extended), -1 for an empty slot.
// 0609A488: the tail of commands 19 and 21, R2 = the held pad word: the press, the end unless standing.
SH2_INNER(st292_commands, 0x06099E60u, 0x0609A488u)
void st292_commands(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t a = 0, o = 0;
    if (e == E_PRESS_TAIL) goto press_tail;
    push_saves(c, st292::SAVES_06099E60);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + L_ROLE, c->r[6]);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[14] = actor_of(c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[11] = 1;
    c->r[8] = 4;
    wr32(c->r[15] + L_PAR, c->r[13] + PAR + 4 * c->r[12]);
    c->r[10] = rd32(rd32(c->r[15] + L_PAR));
    c->r[9] = rd8(c->r[14] + act::ACTION);
    c->r[0] = rds8(c->r[13] + CMD + c->r[12]) - 2;
    if (c->r[0] >= 24) goto result;
    d = (int16_t)rds16(st292::COMMAND_CASES + 2 * c->r[0]);
    switch (d) {
    case 50: goto turn_to_l;
    case 70: goto action_4;
    case 124: goto action_3;
    case 164: goto command_slot_4;
    case 186: goto placement;
    case 514: goto into_line;
    case 598: goto bursts;
    case 710: goto colours_back;
    case 744: goto growth;
    case 948: goto level;
    case 1070: goto fade_out;
    case 1108: goto turn_to_slot0;
    case 1134: goto walk_up;
    case 1202: goto approach;
    case 1284: goto press;
    case 1290: goto command_slot_10;
    case 1320: goto press_up;
    case 1402: goto press_forward;
    case 1440: goto press;
    case 1458: goto press_forward;
    case 1496: goto jump_back;
    case 1536: goto wait_standing;
    case 1574: goto turn_to_slot7;
    case 1594: goto last;
    default: GJUMP(c, st292::COMMAND_BASE + (uint32_t)(int32_t)d);
    }

    // 2: standing, a turn toward X = L.
turn_to_l:
    if (c->r[9] != 16) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x06099F02u, c->r[14], c->r[10]);
    set_cmd(c, c->r[11]);
    goto result;

    // 3: action 4, then action 1 once its animation is over.
action_4:
    if (c->r[9] != 4) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099F1Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        goto result;
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x06099F2Cu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099F34u, c->r[14]);
    wr8(c->r[14] + act::ACTION, c->r[11]);
    set_cmd(c, c->r[11]);
    goto result;

    // 4: done; from action 1 on to action 3 in motion mode 2.
action_3:
    set_cmd(c, c->r[11]);
    if (c->r[9] != 1) goto result;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099F56u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + MODE_BYTE, 0);
    wr8(c->r[14] + act::MOTION, 2);
    goto result;

    // 5: standing, input-command slot 4 completed.
command_slot_4:
    if (c->r[9] != 16) goto result;
    GCALL_ARGS(c, game::F_0606285C, 0x06099F74u, c->r[14], c->r[8]);
    set_cmd(c, c->r[11]);
    goto result;

    // 6: the placement by the slot (X from the scene centre, depth); with role 3 the slot-6 actor beside
    // it. The slot-6 actor is not tested: a zero entry takes the reads and stores in the console's ROM,
    // as the guest makes them.
placement:
    set_cmd(c, c->r[11]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099F8Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, c->r[11]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    switch (c->r[12]) {
    case 0:
        place(c, 0xFF600000u, 0);
        wr8(c->r[14] + act::ACTION, 16);
        break;
    case 1: place(c, 0xFFA00000u, 0); break;
    case 2:
        place(c, 0x00600000u, 0);
        wr8(c->r[14] + act::FACING, 1);
        set_cmd(c, 8);
        break;
    case 3:
        place(c, 0xFF800000u, 0x00600000u);
        set_cmd(c, 8);
        break;
    case 4:
        place(c, 0x00800000u, 0x00600000u);
        wr8(c->r[14] + act::FACING, 1);
        set_cmd(c, 8);
        break;
    case 5:
        place(c, 0x00400000u, 0x00C00000u);
        wr8(c->r[14] + act::FACING, 1);
        set_cmd(c, 8);
        break;
    case 7:
        place(c, 0xFF000000u, 0);
        wr8(c->r[14] + act::ACTION, 16);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) & 0xEFFFu);
        wr8(c->r[14] + act::BOX_MASK, 0x44);
        break;
    default: break;
    }
    if (role(c) == 3) {
        a = actor_of(6);
        wr32(a + act::X, rd32(c->r[14] + act::X));
        wr32(a + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(a + act::COLOUR, rd16(a + act::COLOUR) | 0x1000u);
    }
    goto result;

    // 7: slots 0 to 2 jump into line; then a turn toward the scene centre.
into_line:
    if (c->r[12] == 0) {
        GCALL_ARGS(c, game::F_06062876, 0x0609A0E2u, c->r[14], centre(c) - 0x00800000u, 0u, 0u);
    } else if (c->r[12] == 1) {
        GCALL_ARGS(c, game::F_06062876, 0x0609A0F4u, c->r[14], centre(c) - 0x00400000u, 0u, 0u);
    } else if (c->r[12] == 2) {
        GCALL_ARGS(c, game::F_06062876, 0x0609A106u, c->r[14], centre(c) - 0x00400000u, 0x00600000u, 0u);
    }
    set_par(c, centre(c));
    set_cmd(c, 2);
    goto result;

    // 8: an effect burst each frame, 3 effects above L 127, else L / 32; done after L = 1.
bursts:
    c->r[6] = (int32_t)c->r[10] > 127 ? 3u : (uint32_t)((int32_t)c->r[10] / 32);
    GCALL_ARGS(c, game::F_06062AE8, 0x0609A13Cu, c->r[14], 16u, c->r[6]);
    set_par(c, c->r[10] - 1);
    if (c->r[10] == 1) set_cmd(c, c->r[11]);
    goto result;

    // 9: done; the saved display word back, with role 3 the slot-6 actor's too (not tested, as above).
colours_back:
    set_cmd(c, c->r[11]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
    if (role(c) == 3) {
        a = actor_of(6);
        wr16(a + act::COLOUR, rd16(a + act::BASE_COLOUR));
    }
    goto result;

    // 10: the growth: on its first frame the object beside the actor (tried again next frame without
    // room); the width grows by 4 a frame for 64 frames, then command 11 at level 8.
growth:
    if (c->r[10] == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609A1D8u, 212u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609A1E8u, 0xB0u, 0x210u, c->r[0], game::F_06077D06);
        if (c->r[0] == 0) goto result;
        wr32(c->r[14] + GROWN, c->r[0]);
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609A1F6u, rd32(c->r[14] + GROWN));
        GCALL_ARGS(c, game::F_0606CD04, 0x0609A200u, rd32(c->r[14] + GROWN) + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609A20Au, rd32(c->r[14] + GROWN) + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609A214u, rd32(c->r[14] + GROWN) + 120);
        o = rd32(c->r[14] + GROWN);
        wr32(o + obj::X, centre(c));
        wr32(o + obj::HEIGHT, 0);
        wr32(o + obj::DEPTH, 0);
        wr8(o + obj::FACING, 0);
        wr16(o + obj::SCALE, 0x0180u);
        wr16(o + obj::COLOUR, 0x1450u);
        wr16(o + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
        wr16(o + obj::COUNTER, 0xFFFFu);
        wr32(c->r[14] + act::X, centre(c));
        wr32(c->r[14] + 216, centre(c));
        wr32(c->r[14] + 224, rd32(c->r[14] + act::FLOOR));
        wr32(c->r[14] + act::DEPTH, 0);
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
    }
    c->r[10] += 1;
    set_par(c, c->r[10]);
    wr16(c->r[14] + act::STRETCH_X, c->r[10] * 4);
    if ((int32_t)c->r[10] >= 64) {
        set_par(c, 8);
        set_cmd(c, 11);
    }
    goto result;

    // 11: the first points as L eighths of their maximum; at level 0 the object's address for command 12.
level:
    wr16(c->r[14] + act::POINTS,
         (uint32_t)(((int32_t)rds16(c->r[14] + act::POINTS_MAX) / 8) * (int32_t)(int16_t)c->r[10]));
    if (c->r[10] != 0) goto result;
    set_par(c, rd32(c->r[14] + GROWN));
    set_cmd(c, 12);
    goto result;

    // 12: no points; once the closing step has taken L, the actor's removal.
fade_out:
    wr16(c->r[14] + act::POINTS, 0);
    if (c->r[10] != 0) goto result;
    wr16(c->r[14] + act::STATE, 2);
    set_cmd(c, 26);
    goto result;

    // 13: a turn toward the slot-0 actor (not tested, as above); done.
turn_to_slot0:
    GCALL_ARGS(c, game::F_06062810, 0x0609A2C4u, c->r[14], rd32(actor_of(0) + act::X));
    set_cmd(c, c->r[11]);
    goto result;

    // 14: a walk up to 80.0 beside the slot-8 actor, on its own side; then a turn toward the centre.
walk_up:
    a = actor_of(8);
    c->r[5] = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(a + act::X) ? rd32(a + act::X) + GAP
                                                                            : rd32(a + act::X) - GAP;
    c->r[6] = rd32(a + act::DEPTH);
    GCALL_ARGS(c, game::F_06062970, 0x0609A2F4u, c->r[14]);
    if (c->r[0] != 0) goto result;
    wr8(c->r[14] + act::BOX_MASK, 0x44);
    set_par(c, centre(c));
    set_cmd(c, 2);
    goto result;

    // 15: a walk toward facing 0 until 64.0 short of the slot-8 actor.
approach:
    wr16(c->r[14] + act::HELD, 0x80);
    if (c->r[9] != 22) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A31Au, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A320u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 22);
        wr32(c->r[14] + act::VX, 0x00010000u);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(actor_of(8) + act::X) - 0x00400000u)) goto result;
    wr8(c->r[14] + act::BOX_MASK, 0x44);
    set_cmd(c, 16);
    goto result;

    // 17: input-command slot 10 completed and the third button changed; done off standing.
command_slot_10:
    GCALL_ARGS(c, game::F_0606285C, 0x0609A36Cu, c->r[14], 10u);
    wr16(c->r[14] + act::CHANGED, c->r[8]);
    done_off_16(c);
    goto result;

    // 18: up and the button; done off standing.
press_up:
    wr16(c->r[14] + act::HELD, 0x20);
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    done_off_16(c);
    goto result;

    // 19, 21: forward and the button; done off standing.
press_forward:
    c->r[2] = rd8(c->r[14] + act::FACING) == 0 ? 0x80u : 0x40u;
press_tail:
    wr16(c->r[14] + act::HELD, c->r[2]);
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    done_off_16(c);
    goto result;

    // 16, 20: the button (16 repeats until the script moves on; 20 is done off standing).
press:
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    if (d == 1440) done_off_16(c);
    goto result;

    // 22: a jump back to 80.0 left of the centre at depth 0, then the wait.
jump_back:
    GCALL_ARGS(c, game::F_06062876, 0x0609A4C2u, c->r[14], centre(c) - GAP, 0u, 0u);
    set_par(c, 0);
    set_cmd(c, 23);
    goto result;

    // 23: once standing, the button as command 20 every frame.
wait_standing:
    if (c->r[10] == 0) {
        if (c->r[9] != 16) goto result;
        set_par(c, c->r[11]);
    }
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    done_off_16(c);
    goto result;

    // 24: a turn toward the slot-7 actor (not tested, as above) every frame.
turn_to_slot7:
    GCALL_ARGS(c, game::F_06062810, 0x0609A51Au, c->r[14], rd32(actor_of(7) + act::X));
    goto result;

    // 25: done; with role 5 the linked part's display word loses bits 10 to 12 (a zero link takes the
    // store in the console's ROM, as the guest makes it).
last:
    set_cmd(c, c->r[11]);
    if (role(c) == 5) {
        a = rd32(c->r[14] + act::PART2);
        wr16(a + act::COLOUR, rd16(a + act::COLOUR) & 0xE3FFu);
    }

result:
    c->r[0] = rds8(c->r[13] + CMD + c->r[12]);
exit:
    c->r[15] += LOCALS;
    pop_saves(c, st292::SAVES_06099E60);
    RTS(c);
}
