// The scenes' actor command step 06099938: one frame of the command that the event routine wrote for
// actor-table index R4 into its record R5 (command byte +12 + i): 3 puts the actor on its start mark, 4
// walks it up to the slot-7 actor, 2 turns it toward a stored X once it stands, 5 resets it into action
// 114; a command that is done becomes 1. R0 = the command byte after the step, -1 for an empty index.
//
// Registers: R14 the actor, R13 the index, R12 the record, R11 4 x the index, R10 1 (the slot-7 actor
// at the walk's end), R9 0, R6 96.0. The routine pushes R9 to R14 and PR and has one exit.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t COMMAND = 12;  // s8 x 24: command byte of each actor-table index
constexpr uint32_t BASE_X = 56;   // s32 16.16: base X of the start marks
constexpr uint32_t TURN_X = 80;   // s32 16.16 x 24: X that command 2 turns each index toward

constexpr uint32_t ACTORS = k0::STORY_ACTORS;
constexpr uint32_t SLOT7 = ACTORS + 4 * 7;
constexpr uint32_t STANDING = 16;
constexpr uint32_t D96 = 0x00600000u, D192 = 0x00C00000u;

enum entry_point : uint32_t {
    // 06099938: the command step of actor-table index R4 in the event record R5 (R6 is not read).
    E_START = 0x06099938u,
    // 0609996C: a command byte other than 2 in R0 (R14 the actor, R12 the record, R13 the index, R11 4 x the
    // index, R6 96.0, R9 0, R10 1).
    E_COMMAND = 0x0609996Cu,
    // 06099A48: the walk's end, R10 = the slot-7 actor, R2 = record + 80, R11 = 4 x the index.
    E_ARRIVED = 0x06099A48u,
};

void set_command(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[12] + COMMAND + c->r[13], v);
}

}  // namespace

SH2_INNER(st051_step, 0x06099938u, 0x0609996Cu, 0x06099A48u)
void st051_step(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st051::SAVES_06099938;
    switch (e) {
    case E_START: break;
    case E_COMMAND: goto command;
    case E_ARRIVED: goto arrived;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[12] = c->r[5];
    c->r[11] = c->r[13] << 2;
    c->r[4] = ACTORS;
    c->r[14] = rd32(c->r[4] + c->r[11]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto done;
    }
    c->r[6] = D96;
    c->r[9] = 0;
    c->r[10] = 1;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[12] + COMMAND + c->r[13]);
    if (c->r[0] == 2) {
        // Turn toward the stored X once the actor stands.
        if (rd8(c->r[14] + act::ACTION) != STANDING) goto result;
        GCALL_ARGS(c, game::F_06062810, 0x06099964u, c->r[14], rd32(c->r[12] + TURN_X + c->r[11]));
        set_command(c, c->r[10]);
        goto result;
    }
command:
    if (c->r[0] == 3) {
        // The start marks of indices 0 to 2 from the base X; any other index is only marked done.
        const uint32_t base = rd32(c->r[12] + BASE_X);
        if (c->r[13] == 0) {
            wr32(c->r[14] + act::X, base - 0x00A00000u);
            wr32(c->r[14] + act::DEPTH, c->r[9]);
        } else if (c->r[13] == 1) {
            wr32(c->r[14] + act::X, base - D96);
            wr32(c->r[14] + act::DEPTH, c->r[9]);
        } else if (c->r[13] == 2) {
            wr32(c->r[14] + act::X, base - D96);
            wr32(c->r[14] + act::DEPTH, c->r[6]);
        }
        set_command(c, c->r[10]);
        goto result;
    }
    if (c->r[0] == 4) {
        // One frame of the walk up to the slot-7 actor; an index past 2 walks toward (R5, R6) as left.
        // With slot 7 empty there is no one to walk to: the command waits.
        {
            const uint32_t t = rd32(SLOT7);
            if (t == 0) goto result;
            const uint32_t tx = rd32(t + act::X), tz = rd32(t + act::DEPTH);
            if (c->r[13] == 0) {
                c->r[5] = tx - 0x00200000u;
                c->r[6] = tz == D96 ? D192 : D96;
            } else if (c->r[13] == 1) {
                c->r[5] = tx + 0x00400000u;
                c->r[6] = tz;
            } else if (c->r[13] == 2) {
                c->r[5] = tx - 0x00400000u;
                c->r[6] = tz;
            }
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_06062970, 0x06099A3Cu);
        if (c->r[0] != 0) goto result;
        c->r[10] = rd32(SLOT7);
        c->r[2] = c->r[12] + TURN_X;
    arrived:
        // Arrived (or jumping there): the slot-7 actor's X to turn toward, then command 2.
        wr32(c->r[2] + c->r[11], rd32(c->r[10] + act::X));
        wr8(c->r[12] + COMMAND + c->r[13], 2);
        goto result;
    }
    if (c->r[0] == 5) {
        // Reset into action 114 in GAME.BIN's mode 17.
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099A6Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x06099A72u);
        wr8(c->r[14] + act::ACTION, 114);
        wr8(c->r[14] + act::MOTION, 17);
        wr8(c->r[14] + act::CROUCH, c->r[9]);
        set_command(c, c->r[10]);
    }
result:
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[12] + COMMAND + c->r[13]);
done:
    pop_saves(c, S);
    RTS(c);
}
