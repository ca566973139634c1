// The director's actor commands: for actor-table slot R4 one frame of the command the director's record
// R5 holds for it (turn, step off, play action 4, place, effect bursts, restore the colour, walk to the
// formation point, messages, action 64 with a red flash, run off to the right), the command byte
// rewritten when it is done or hands over; R0 = the command after the step, -1 for an empty slot. One
// guest routine with two entries: one body, entered at a label.
//
// Registers during a command: R14 = the actor, R13 = the record, R12 = 1, R11 = the slot, R10 = 0,
// R9 = 4 x the slot, R8 = GAME.BIN's action reset; R4 = the command byte's address, R5 = the parameter
// and R6 = the action as the dispatch loads them. Below the saves: the cast index at @R15 and the
// colour-shift block at @(4,R15).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the director's record.
constexpr uint32_t COMMAND = 12;  // s8 x 24: the slots' commands
constexpr uint32_t CENTRE = 56;   // s32: the reference X of the formation
constexpr uint32_t PARAM = 80;    // s32 x 24: the slots' parameters
constexpr uint32_t LOCALS = 20;   // the cast index, then the colour-shift block
constexpr uint32_t SHIFT = 4;     // the block: s16 red, green, blue, count; u32 source, destination
constexpr uint32_t ACTOR_1 = k0::STORY_ACTORS + 4 * 1;
constexpr uint32_t ACTOR_6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t SAVED_TOP = k0::COLOURS_THIRD + 2 * 1792;  // entry 1792 of the saved colours
constexpr uint32_t WORK_TOP = k0::COLOURS + 2 * 1792;         // entry 1792 of the work table

enum entry_point : uint32_t {
    E_HEAD = 0x06099C96u,
    E_WALK_OTHER = 0x06099EC8u,  // the walk of a slot other than 0, 1 and 2, at its test for slot 7
};

void set_command(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[13] + COMMAND + c->r[11], v);
}
// Both copies of the shift's result into the second table: the first `count` entries from `first`.
void shifted_copy(const sh2_ctx *c, uint32_t first) {
    for (uint32_t i = 0; (int32_t)i < (int32_t)rds16(c->r[15] + SHIFT + 6); ++i)
        wr16(k0::COLOURS_BASE + 2 * (first + i), rd16(k0::COLOURS + 2 * (first + i)));
}
// Cast index 3 carries the actor of slot 6 along (no actor there: the stores land as the guest's do).
bool carries_slot6(const sh2_ctx *c) {
    return rd32(c->r[15]) == 3;
}

}  // namespace

// 06099C96: R4 = the slot, R5 = the record, R6 = the cast index (0, 1 to 5 for the five main
// characters' slots, 255 for slot 7). 06099EC8: inside the walk, R0 = R11 = the slot.
SH2_INNER(st291_commands, st291::F_06099C96, 0x06099EC8u)
void st291_commands(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    int16_t h = 0;
    if (e == E_WALK_OTHER) goto walk_other;
    push_saves(c, st291::SAVES_06099C96);
    c->r[15] -= LOCALS;
    c->r[11] = c->r[4];
    c->r[7] = k0::STORY_ACTORS;
    c->r[9] = 4 * c->r[4];
    wr32(c->r[15], c->r[6]);
    c->r[14] = rd32(c->r[7] + c->r[9]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[8] = game::F_0606C5F0;
    c->r[10] = 0;
    c->r[12] = 1;
    c->r[4] = c->r[13] + COMMAND + c->r[11];
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd32(c->r[13] + PARAM + c->r[9]);
    c->r[0] = rds8(c->r[4]) - 2;
    if (c->r[0] >= 10) goto exit;
    h = (int16_t)rds16(st291::COMMAND_CASES + 2 * c->r[0]);
    a = c->r[14];
    switch (h) {
    case 24:  // once standing, the turn toward the parameter's X
        if (c->r[6] != 16) break;
        GCALL_ARGS(c, game::F_06062810, 0x06099D38u, a, c->r[5]);
        set_command(c, c->r[12]);
        break;
    case 44:  // done at once; from action 1, action 3 in motion mode 2
        set_command(c, c->r[12]);
        if (c->r[6] != 1) break;
        GCALL_ARGS(c, c->r[8], 0x06099D50u, a);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::CPU_PHASE, 0);
        wr8(c->r[14] + act::MOTION, 2);
        break;
    case 82:  // action 4 to its animation's end, then action 1
        if (c->r[6] != 4) {
            GCALL_ARGS(c, c->r[8], 0x06099D6Cu, a);
            wr8(c->r[14] + act::ACTION, 4);
            break;
        }
        GCALL_ARGS(c, game::F_0606EFB8, 0x06099D7Au, a);
        if ((c->r[0] & 0xFFu) == 0) break;
        GCALL_ARGS(c, c->r[8], 0x06099D88u, a);
        wr8(c->r[14] + act::ACTION, 1);
        set_command(c, c->r[12]);
        break;
    case 134:  // the slot's formation point, the colour's high bit set
        set_command(c, c->r[12]);
        GCALL_ARGS(c, c->r[8], 0x06099D9Cu, a);
        a = c->r[14];
        wr16(a + act::COLOUR, rd16(a + act::COLOUR) | 0x1000u);
        o = rd32(c->r[13] + CENTRE);
        switch (c->r[11]) {
        case 0:
            wr32(a + act::X, o - 0x00700000u);
            wr32(a + act::DEPTH, 0);
            break;
        case 1:
        case 2:
            wr32(a + act::X, o - 0x00300000u);
            wr32(a + act::DEPTH, c->r[11] == 2 ? 0x00600000u : 0);
            wr8(a + act::ACTION, 1);
            break;
        case 7:
            wr32(a + act::X, o + 0x00600000u);
            wr32(a + act::DEPTH, 0);
            wr8(a + act::ACTION, 1);
            wr8(a + act::FACING, 1);
            set_command(c, 6);
            break;
        default: break;
        }
        if (carries_slot6(c)) {
            o = rd32(ACTOR_6);
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr16(o + act::COLOUR, rd16(o + act::COLOUR) | 0x1000u);
        }
        break;
    case 320:  // effect bursts while the parameter counts down: 3 a frame above 127, else 1 per 32
        c->r[6] = (int32_t)c->r[5] > 127 ? 3u : (uint32_t)((int32_t)c->r[5] / 32);
        GCALL_ARGS(c, game::F_06062AE8, 0x06099E74u, a, 16u, c->r[6]);
        o = rd32(c->r[13] + PARAM + c->r[9]) - 1;
        wr32(c->r[13] + PARAM + c->r[9], o);
        if (o == 0) set_command(c, c->r[12]);
        break;
    case 386:  // the colour back to its base
        set_command(c, c->r[12]);
        wr16(a + act::COLOUR, rd16(a + act::BASE_COLOUR));
        if (carries_slot6(c)) {
            o = rd32(ACTOR_6);
            wr16(o + act::COLOUR, rd16(o + act::BASE_COLOUR));
        }
        break;
    case 420:  // the walk to the slot's formation point; on arrival command 2 with the reference X
        c->r[0] = c->r[11];
        o = rd32(c->r[13] + CENTRE);
        if (c->r[0] == 0) {
            c->r[5] = o - 0x00900000u;
            c->r[6] = 0;
        } else if (c->r[0] == 1 || c->r[0] == 2) {
            c->r[5] = o - 0x00500000u;
            c->r[6] = c->r[0] == 2 ? 0x00600000u : 0;
        } else {
        walk_other:
            // Slot 7's point; any other slot walks with the parameter and the action as loaded.
            if (c->r[0] == 7) {
                c->r[5] = rd32(c->r[13] + CENTRE) + 0x00600000u;
                c->r[6] = 0;
            }
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_06062970, 0x06099EEEu);
        if (c->r[0] != 0) break;
        wr32(c->r[13] + PARAM + c->r[9], rd32(c->r[13] + CENTRE));
        set_command(c, 2);
        break;
    case 536:  // done at once; with the queue empty, messages 1, 1 + the cast index (1 to 5) and 7
        set_command(c, c->r[12]);
        GCALL(c, game::F_06064C34, 0x06099F2Eu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        c->r[14] = game::F_06064B84;
        GCALL_ARGS(c, c->r[14], 0x06099F3Eu, 1u);
        o = rd32(c->r[15]);
        if (o >= 1 && o <= 5) GCALL_ARGS(c, c->r[14], 0x06099F6Eu, o + 1);
        GCALL_ARGS(c, c->r[14], 0x06099F72u, 7u);
        break;
    case 614:  // action 64 once, then in motion mode 1 a red flash of both colour tables
        if (c->r[5] == 0) {
            GCALL_ARGS(c, st291::F_0609A0C2, 0x06099F80u, a);
            wr32(c->r[13] + PARAM + c->r[9], 1);
        }
        if (rd8(c->r[14] + act::MOTION) != 1) break;
        a = c->r[15] + SHIFT;
        wr16(a + 0, 64);
        wr16(a + 2, 0xFF80u);
        wr16(a + 4, 0xFF80u);
        wr16(a + 6, 1024);
        wr32(a + 8, k0::COLOURS_THIRD);
        wr32(a + 12, k0::COLOURS);
        GCALL_ARGS(c, k0::F_0600D692, 0x06099FB8u, a);
        shifted_copy(c, 0);
        a = c->r[15] + SHIFT;
        wr16(a + 6, 256);
        wr32(a + 8, SAVED_TOP);
        wr32(a + 12, WORK_TOP);
        GCALL_ARGS(c, k0::F_0600D692, 0x06099FEEu, a);
        shifted_copy(c, 1792);
        set_command(c, c->r[12]);
        break;
    case 814:  // the run off to the right (cast index 0: once slot 1's actor is 128.0 ahead)
        if (rd32(c->r[15]) == 0) {
            c->r[12] = rd32(ACTOR_1);
            GCALL_ARGS(c, game::F_06062810, 0x0609A056u, a, rd32(c->r[12] + act::X));
            if ((int32_t)(rd32(c->r[12] + act::X) - rd32(c->r[14] + act::X)) < 0x00800000) break;
        }
        if (rd8(c->r[14] + act::ACTION) == 23) break;
        GCALL_ARGS(c, c->r[8], 0x0609A072u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A078u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 23);
        wr8(c->r[14] + act::FACING, 0);
        wr32(c->r[14] + act::VX, 0x00040000u);
        break;
    default: GJUMP(c, st291::COMMAND_BASE + (uint32_t)(int32_t)h);
    }
exit:
    c->r[0] = rds8(c->r[13] + COMMAND + c->r[11]);
out:
    c->r[15] += LOCALS;
    pop_saves(c, st291::SAVES_06099C96);
    RTS(c);
}
