// The opening event's command step of one actor slot (R4 = the slot, R5 = the system task's record,
// R6 = the actor's role): the slot's command byte says what its actor does this frame (turn, turn once
// past a point, trigger an input command, play action 4, take its place, walk to its mark, face slot 7,
// meet slot 8, leave, speak), and the byte becomes 1 (done) or a follow-up. R0 = the command byte
// after the step, -1 for an empty slot.
//
// Frame: R14 to R8 and PR pushed, then three words: R15 + 0 the actor's X at the start, R15 + 4 the
// role, R15 + 8 the actor table. R12 = the slot, R10 = 4 x the slot, R13 = the record, R14 = the actor,
// R8 = its action at the start, R7 = the slot's parameter's address, R5 = its value, R6 = the reference X
// (the camera target), R9 = GAME.BIN's action reset, R11 = 1, R4 = 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMANDS = 12, TARGET_X = 56, PARAMS = 80;  // fields of the system task's record
constexpr uint32_t STANDING = 16;
constexpr uint32_t DONE = 1;

enum entry_point : uint32_t {
    E_START = 0x060998C0u,
    E_PAST = 0x0609996Cu,
    E_MEET_STRENGTH = 0x06099AF0u,
};

uint32_t command_at(const sh2_ctx *c) {
    return c->r[13] + COMMANDS + c->r[12];
}

}  // namespace

// 060998C0: the step. 0609996C: command 3's test (R0 = the floor's offset, R3 = the saved X).
// 06099AF0: command 9's reaction strength (R0 = the reaction's offset, R2 = 16), then its action test.
SH2_INNER(st162_slot_step, 0x060998C0u, 0x0609996Cu, 0x06099AF0u)
void st162_slot_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_PAST: goto past;
    case E_MEET_STRENGTH: goto meet_strength;
    }
    push_saves(c, st162::SAVES_060998C0);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[10] = 4 * c->r[12];
    c->r[13] = c->r[5];
    wr32(c->r[15] + 4, c->r[6]);
    wr32(c->r[15] + 8, k0::STORY_ACTORS);
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[8] = rd8(c->r[14] + act::ACTION);
    c->r[7] = c->r[13] + PARAMS + c->r[10];
    c->r[5] = rd32(c->r[7]);
    c->r[6] = rd32(c->r[13] + TARGET_X);
    wr32(c->r[15] + 0, rd32(c->r[14] + act::X));
    c->r[9] = game::F_0606C5F0;
    c->r[11] = 1;
    c->r[4] = 0;
    {
        // Commands 2 to 11 through the image's table; the cases' code follows it, an offset outside
        // goes on at the computed address.
        const uint32_t cmd = (uint32_t)(int32_t)rds8(command_at(c));
        if (cmd - 2u >= 10u) goto exit;
        const uint32_t to =
            st162::COMMAND_BASE + (uint32_t)(int32_t)rds16(st162::COMMAND_STEPS + 2 * (cmd - 2u));
        if (to < st162::COMMAND_STEPS + 20 || to >= st162::F_06099ED8) GJUMP(c, to);
        switch (cmd) {
        case 2: goto turn;
        case 3: goto turn_past;
        case 4: goto input4;
        case 5: goto action4;
        case 6: goto place;
        case 7: goto walk;
        case 8: goto face7;
        case 9: goto meet;
        case 10: goto go;
        default: goto speak;
        }
    }

    // 2: standing, the actor turns toward the parameter's X.
turn:
    if (c->r[8] != STANDING) goto exit;
    GCALL_ARGS(c, game::F_06062810, 0x06099964u, c->r[14], c->r[5]);
    goto done;

    // 3: once the actor's X at the start is past its floor word, it turns, then stands in action 1.
turn_past:
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[15] + 0);
past:
    if ((int32_t)c->r[3] < (int32_t)rd32(c->r[14] + c->r[0])) goto exit;
    GCALL_ARGS(c, game::F_06062810, 0x06099976u, c->r[14], c->r[5]);
    GCALL_ARGS(c, c->r[9], 0x0609997Cu, c->r[14]);
    goto action1;

    // 4: after the parameter's frames, the actor's input command 4 recognised.
input4:
    if (rd32(c->r[7]) != 0) {
        wr32(c->r[7], rd32(c->r[7]) - 1);
        goto exit;
    }
    GCALL_ARGS(c, game::F_0606285C, 0x060999A2u, c->r[14], 4u);
    goto done;

    // 5: after the parameter's frames, action 4 until its animation ends, then action 1.
action4:
    if (rd32(c->r[7]) != 0) {
        wr32(c->r[7], rd32(c->r[7]) - 1);
        goto exit;
    }
    if (c->r[8] != 4) {
        GCALL_ARGS(c, c->r[9], 0x060999C6u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 4);
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x060999D4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GCALL_ARGS(c, c->r[9], 0x060999DEu, c->r[14]);
action1:
    wr8(c->r[14] + act::ACTION, c->r[11]);
    goto done;

    // 6: the actor placed by its slot around the reference X.
place:
    switch (c->r[12]) {
    case 0:
        wr32(c->r[14] + act::X, c->r[6] - 0x2800000u);
        wr32(c->r[14] + act::DEPTH, c->r[4]);
        break;
    case 1:
        wr32(c->r[14] + act::X, c->r[6] - 0x2000000u);
        wr32(c->r[14] + act::DEPTH, c->r[4]);
        break;
    case 2:
        wr32(c->r[14] + act::X, c->r[6] - 0x2000000u);
        wr32(c->r[14] + act::DEPTH, 0x600000u);
        break;
    case 7:
        wr32(c->r[14] + act::X, c->r[6]);
        wr32(c->r[14] + act::DEPTH, c->r[4]);
        wr8(c->r[14] + act::FACING, c->r[4]);
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
        wr16(c->r[14] + act::POINTS, c->r[4]);
        break;
    case 8:
        wr32(c->r[14] + act::X, c->r[6] + 0x1100000u);
        wr32(c->r[14] + act::DEPTH, c->r[4]);
        break;
    default: break;
    }
    goto done;

    // 7: the walk to the slot's mark; once there, command 2 toward the reference X.
walk:
    switch (c->r[12]) {
    case 0: GCALL_ARGS(c, game::F_06062970, 0x06099A5Au, c->r[14], c->r[6] - 0xA00000u, 0u); break;
    case 1: GCALL_ARGS(c, game::F_06062970, 0x06099A6Au, c->r[14], c->r[6] - 0x400000u, 0u); break;
    case 2: GCALL_ARGS(c, game::F_06062970, 0x06099A7Au, c->r[14], c->r[6] - 0x400000u, 0x600000u); break;
    default: GCALL_ARGS(c, game::F_06062970, 0x06099A88u, c->r[14], c->r[6] - 0x400000u, c->r[6]); break;
    }
    if (c->r[0] != 0) goto exit;
    wr32(c->r[13] + PARAMS + c->r[10], rd32(c->r[13] + TARGET_X));
    wr8(command_at(c), 2);
    goto exit;

    // 8: facing slot 7's actor, its input command 10 with the changed word 1; then command 2 toward it.
face7:
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    wr8(c->r[14] + act::FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606285C, 0x06099AB0u, c->r[14], 10u);
    wr16(c->r[14] + act::CHANGED, c->r[11]);
    wr32(c->r[15] + 0, rd32(k0::STORY_ACTORS + 4 * 7));
    wr32(c->r[13] + PARAMS + c->r[10], rd32(rd32(c->r[15] + 0) + act::X));
    wr8(command_at(c), 2);
    goto exit;

    // 9: standing and past slot 8's actor: its points gone, reaction 13; in action 114: action 101.
meet:
    if (c->r[8] == STANDING) {
        if ((int32_t)rd32(c->r[15] + 0) < (int32_t)rd32(rd32(k0::STORY_ACTORS + 4 * 8) + act::X)) goto exit;
        wr16(c->r[14] + act::POINTS, 0xFFFF);
        c->r[0] = act::REACTION;
        wr8(c->r[14] + c->r[0], 13);
        c->r[2] = 16;
    meet_strength:
        wr8(c->r[14] + c->r[0] + 1, c->r[2]);
    }
    if (rd8(c->r[14] + act::ACTION) != 114) goto exit;
    wr16(c->r[14] + act::POINTS, c->r[4]);
    GCALL_ARGS(c, c->r[9], 0x06099B0Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, c->r[11]);
    goto done;

    // 10: the actor leaves in action 114, motion mode 17; command 12 ends its steps.
go:
    GCALL_ARGS(c, c->r[9], 0x06099B22u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x06099B2Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(command_at(c), 12);
    goto exit;

    // 11: command 5 after 32 frames; the role's message when the queue is empty.
speak:
    wr32(c->r[13] + PARAMS + c->r[10], 32);
    wr8(command_at(c), 5);
    GCALL(c, game::F_06064C34, 0x06099B4Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    switch (rd32(c->r[15] + 4)) {
    case 1: GCALL_ARGS(c, game::F_06064B84, 0x06099B66u, 5u); break;
    case 2: GCALL_ARGS(c, game::F_06064B84, 0x06099B70u, 9u); break;
    case 3: GCALL_ARGS(c, game::F_06064B84, 0x06099B7Au, 10u); break;
    case 4: GCALL_ARGS(c, game::F_06064B84, 0x06099B84u, 11u); break;
    case 5: GCALL_ARGS(c, game::F_06064B84, 0x06099B8Eu, 12u); break;
    default: break;
    }
    goto exit;

done:
    wr8(command_at(c), DONE);
exit:
    c->r[0] = (uint32_t)(int32_t)rds8(command_at(c));
leave:
    c->r[15] += 12;
    pop_saves(c, st162::SAVES_060998C0);
    RTS(c);
}
