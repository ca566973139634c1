// The scene commands of the actor slots: one step per frame of the command in a slot's byte of the scene
// record (turn, play an action, place, jump, walk, speak, park), the byte rewritten when the command is
// done or hands over. One guest routine with several entries: one body, entered at a label.
//
// Registers: R14 = the actor, R13 = the scene record, R12 = the slot, R9 = the action reset, R10 = 1,
// R11 = the message queuer, R8 = 0. Three words of locals below the saves: point A (the centre + 64.0),
// the member index and 4 x the slot.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CMD = 12, CENTRE = 56, TARGET = 80;  // fields of the scene record
constexpr uint32_t SLOT6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t ACTION = act::ACTION, MOTION_MODE = act::MOTION, MARK = act::CPU_PHASE;

enum entry_point : uint32_t {
    E_START = 0x0609995Cu,
    E_HEAD = 0x0609996Cu,
    E_CMD4 = 0x06099A48u,
    E_CMD6_SLOT7 = 0x06099AF0u,
    E_CMD7_SLOT0 = 0x06099B48u,
    E_CMD8_WALKING = 0x06099BCAu,
};

// The case bodies by their offsets from COMMAND_BASE, in the order of the commands 2 to 12.
constexpr int16_t CASES[] = {0x22, 0x3C, 0x54, 0x78, 0xAC, 0x138, 0x184, 0x1F4, 0x23C, 0x262, 0x2E8};

uint32_t centre(const sh2_ctx *c) {
    return rd32(c->r[13] + CENTRE);
}
uint32_t point_a(const sh2_ctx *c) {
    return rd32(c->r[15] + 0);
}
uint32_t member(const sh2_ctx *c) {
    return rd32(c->r[15] + 4);
}
void set_cmd(sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + CMD + c->r[12], v);
}
void set_action(sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + ACTION, v);
}
// The turn target set to the centre, then command 2.
void hand_to_turn(sh2_ctx *c) {
    wr32(c->r[13] + TARGET + 4 * c->r[12], centre(c));
    set_cmd(c, 2);
}

// The walk points of command 8 by slot: X from the centre, depth.
struct walk_point {
    int32_t dx, z;
};
constexpr walk_point WALK[] = {{-0x00800000, 0},         {-0x00400000, 0},          {-0x00200000, 0x00600000},
                               {0x00200000, 0x00600000}, {-0x00700000, 0x00600000}, {0x00700000, 0x00600000}};

}  // namespace

// 0609995C: R4 = the slot, R5 = the scene record, R6 = the member index: the first saves, R12 = the slot,
// R14 = 4 x the slot.
// 0609996C: the rest of the saves and the locals; R0 = -1 for an empty slot, else the command's step and
// R0 = the slot's byte read back.
// 06099A48: the body of command 4.
// 06099AF0: command 6 for slot 7 past its action reset.
// 06099B48: command 7 for slot 0 from its jump call (R5 = the centre + R2), then the hand-over.
// 06099BCA: command 8 while the walk goes on: the byte read back.
SH2_INNER(st301_commands, 0x0609995Cu, 0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st301_commands(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_HEAD: goto head;
    case E_CMD4: goto cmd4;
    case E_CMD6_SLOT7: goto cmd6_slot7;
    case E_CMD7_SLOT0: goto cmd7_slot0;
    case E_CMD8_WALKING: goto done;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
    c->r[12] = c->r[4];
    c->r[14] = c->r[4] << 2;
head:
    push_saves(c, st301::SAVES_0609995C, 4);
    c->r[15] -= 12;
    c->r[13] = c->r[5];
    wr32(c->r[15] + 8, c->r[14]);
    wr32(c->r[15] + 4, c->r[6]);
    wr32(c->r[15] + 0, rd32(c->r[13] + CENTRE) + 0x00400000u);
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[14]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[9] = game::F_0606C5F0;
    c->r[10] = 1;
    c->r[11] = game::F_06064B84;
    c->r[8] = 0;
    c->r[4] = c->r[13] + CMD + c->r[12];
    c->r[6] = rd8(c->r[14] + ACTION);
    c->r[5] = rd32(c->r[13] + TARGET + rd32(c->r[15] + 8));
    c->r[0] = rds8(c->r[4]);
    if ((int32_t)c->r[0] < 2 || (int32_t)c->r[0] > 12) goto done;
    c->r[0] = rds16(st301::COMMAND_CASES + 2 * (c->r[0] - 2));
    d = (int16_t)c->r[0];
    if (d == CASES[0]) goto cmd2;
    if (d == CASES[1]) goto cmd3;
    if (d == CASES[2]) goto cmd4;
    if (d == CASES[3]) goto cmd5;
    if (d == CASES[4]) goto cmd6;
    if (d == CASES[5]) goto cmd7;
    if (d == CASES[6]) goto cmd8;
    if (d == CASES[7]) goto cmd9;
    if (d == CASES[8]) goto cmd10;
    if (d == CASES[9]) goto cmd11;
    if (d == CASES[10]) goto cmd12;
    GJUMP(c, st301::COMMAND_BASE + (uint32_t)(int32_t)d);

    // 2: once standing (action 16), the turn to the target; done.
cmd2:
    if (c->r[6] != 16) goto done;
    GCALL_ARGS(c, game::F_06062810, 0x06099A24u, c->r[14], c->r[5]);
    set_cmd(c, c->r[10]);
    goto done;

    // 3: in action 1, the turn to the target, the action reset to 1; done.
cmd3:
    if (c->r[6] != 1) goto done;
    GCALL_ARGS(c, game::F_06062810, 0x06099A3Au, c->r[14], c->r[5]);
    GCALL_ARGS(c, c->r[9], 0x06099A40u, c->r[14]);
    set_action(c, c->r[10]);
    set_cmd(c, c->r[10]);
    goto done;

    // 4: done at once; in action 1, action 3 in motion mode 2.
cmd4:
    wr8(c->r[4], c->r[10]);
    if (c->r[6] != 1) goto done;
    GCALL_ARGS(c, c->r[9], 0x06099A56u, c->r[14]);
    set_action(c, 3);
    wr8(c->r[14] + MARK, c->r[8]);
    wr8(c->r[14] + MOTION_MODE, 2);
    goto done;

    // 5: action 4 played once, then action 1; done.
cmd5:
    if (c->r[6] != 4) {
        GCALL_ARGS(c, c->r[9], 0x06099A78u, c->r[14]);
        set_action(c, 4);
        goto done;
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x06099A86u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    GCALL_ARGS(c, c->r[9], 0x06099A8Eu, c->r[14]);
    set_action(c, c->r[10]);
    set_cmd(c, c->r[10]);
    goto done;

    // 6: done at once; the placement by slot, then slot 6 beside the party for member 3.
cmd6:
    wr8(c->r[4], c->r[10]);
    if (c->r[12] == 0 || c->r[12] == 1) {
        wr32(c->r[14] + act::X, centre(c) + 0x02000000u);
        wr32(c->r[14] + act::DEPTH, c->r[8]);
    } else if (c->r[12] == 2) {
        wr32(c->r[14] + act::X, centre(c) + 0x02000000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
    } else if (c->r[12] == 7) {
        wr32(c->r[14] + act::X, centre(c) - 0x00600000u);
        wr32(c->r[14] + act::DEPTH, c->r[8]);
        GCALL_ARGS(c, c->r[9], 0x06099AF0u, c->r[14]);
    cmd6_slot7:
        set_action(c, c->r[10]);
    }
    if (member(c) == 3 && rd32(SLOT6) != 0) wr32(rd32(SLOT6) + act::X, centre(c) + 0x02000000u);
    goto done;

    // 7: the jump by slot to its point (frames worked out from the distance), then the turn.
cmd7:
    c->r[11] = game::F_06062876;
    c->r[4] = c->r[14];
    c->r[6] = c->r[8];
    c->r[7] = c->r[8];
    if (c->r[12] == 0) {
        c->r[2] = 0x00800000u;
    cmd7_slot0:
        c->r[5] = centre(c) + c->r[2];
        GCALL(c, c->r[11], 0x06099B4Eu);
    } else if (c->r[12] == 1) {
        c->r[5] = point_a(c);
        GCALL(c, c->r[11], 0x06099B60u);
    } else if (c->r[12] == 2) {
        c->r[5] = point_a(c);
        c->r[6] = 0x00600000u;
        GCALL(c, c->r[11], 0x06099B6Eu);
    }
    hand_to_turn(c);
    goto done;

    // 8: the walk to the slot's point; once the X is reached, the turn. Other slots have no point.
cmd8:
    if (c->r[12] > 5) goto done;
    GCALL_ARGS(c, game::F_06062970, 0x06099BBCu, c->r[14], centre(c) + (uint32_t)WALK[c->r[12]].dx,
               (uint32_t)WALK[c->r[12]].z);
    if (c->r[0] != 0) goto done;
    hand_to_turn(c);
    goto done;

    // 9: done at once; with the queue empty, message 1 and the member's line.
cmd9:
    wr8(c->r[4], c->r[10]);
    GCALL(c, game::F_06064C34, 0x06099BF0u);
    if ((c->r[0] & 0xFFFFu) != 0) goto done;
    GCALL_ARGS(c, c->r[11], 0x06099BFAu, 1u);
    if (member(c) >= 1 && member(c) <= 5) GCALL_ARGS(c, c->r[11], 0x06099C0Eu, member(c) + 1);
    goto done;

    // 10: the walk to A; once there, the action reset, the stop, action 1; done.
cmd10:
    GCALL_ARGS(c, game::F_06062970, 0x06099C3Cu, c->r[14], point_a(c), c->r[8]);
    if (c->r[0] != 0) goto done;
    GCALL_ARGS(c, c->r[9], 0x06099C44u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099C4Au, c->r[14]);
    set_action(c, c->r[10]);
    set_cmd(c, c->r[10]);
    goto done;

    // 11: done at once; for a slot whose status byte is not negative, with the queue empty, message 7,
    // the member's line and message 13.
cmd11:
    wr8(c->r[4], c->r[10]);
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[12]) < 0) goto done;
    GCALL(c, game::F_06064C34, 0x06099C6Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto done;
    GCALL_ARGS(c, c->r[11], 0x06099C76u, 7u);
    if (member(c) >= 1 && member(c) <= 5) GCALL_ARGS(c, c->r[11], 0x06099C8Au, member(c) + 7);
    GCALL_ARGS(c, c->r[11], 0x06099CCAu, 13u);
    goto done;

    // 12: action 114 in motion mode 17; the slot parked at 13.
cmd12:
    GCALL_ARGS(c, c->r[9], 0x06099CE2u, c->r[14]);
    set_action(c, 114);
    wr8(c->r[14] + MOTION_MODE, 17);
    set_cmd(c, 13);

done:
    c->r[0] = rds8(c->r[13] + CMD + c->r[12]);
out:
    c->r[15] += 12;
    pop_saves(c, st301::SAVES_0609995C);
    RTS(c);
}
