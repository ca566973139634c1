// The stage's frame hook's end test (a plain body; the hook itself is held from
// guest/common/stage_held_st231_hook.cpp) and the command step of one actor slot (a turn toward a
// position, or action 1 switched to action 3).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060994FE: the end test, which other stages hold at the same address (guest/common/stage_st231.cpp).
SH2_SAME(0x060994FE, st231_060994FE)

namespace {

// The per-slot tables of a command record: the command bytes and the commands' 32-bit values.
constexpr uint32_t COMMANDS = 12, VALUES = 80;

enum command_entry : uint32_t {
    C_START = 0x0609954Au,
    C_ACTOR = 0x0609956Cu,
    C_TURNED = 0x06099594u,
};

}  // namespace

// 0609954A: the command step of actor slot R4 (0 to 31) by command record R5: R0 = the slot's command
// byte after the step, or -1 for an empty slot. 4 x the slot is kept in the stack-top slot.
// 0609956C: past the actor's lookup, R0 = R12 = the record, R13 = the slot, R14 = the actor.
// 06099594: command 2 past its turn (R4 = R14): the command done.
SH2_INNER(st231_command, 0x0609954Au, 0x0609956Cu, 0x06099594u)
void st231_command(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case C_START: break;
    case C_ACTOR: goto actor;
    case C_TURNED: c->r[4] = c->r[14]; goto turned;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
    c->r[14] = c->r[4];
    push_saves(c, st231::SAVES_0609954A, 2);
    c->r[14] = 4 * c->r[14];
    push(c, c->r[14]);
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[14]);
    c->r[12] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto done;
    }
    c->r[0] = c->r[12];
actor:
    switch (rds8(c->r[12] + COMMANDS + c->r[13])) {
    case 2:
        if (rd8(c->r[14] + act::ACTION) != 16) break;
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[12] + VALUES + rd32(c->r[15]));
        GCALL(c, game::F_06062810, 0x06099596u);
    turned:
        wr8(c->r[12] + COMMANDS + c->r[13], 1);
        break;
    case 3:
        wr8(c->r[12] + COMMANDS + c->r[13], 1);
        if (rd8(c->r[14] + act::ACTION) != 1) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060995F2u);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::CPU_PHASE, 0);
        wr8(c->r[14] + act::MOTION, 2);
        break;
    default: break;
    }
    c->r[0] = rds8(c->r[12] + COMMANDS + c->r[13]);
done:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609954A);
    RTS(c);
}
