// The second character's command moves: the first completed button sequence, in a fixed order and by
// the family bit of the third pad word, starts its move; a lone 0x1000 fires the projectile.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed bytes of the recogniser slots (+290 + 4 * slot).
constexpr uint32_t D1 = 294, D8 = 322, D10 = 330, D11 = 334, D12 = 338, D13 = 342, D14 = 346, D15 = 350,
                   D16 = 354, D17 = 358, D18 = 362, D19 = 366, D20 = 370, D21 = 374;
constexpr uint32_t HANDED_ON = 174;  // s16 handed on to the projectile
constexpr uint32_t SHOT_LIFT = 168;  // s16 the projectile's rise: its height speed is -16384 times it

enum entry_point : uint32_t {
    // 0609FA26: the command moves, R4 = the actor; R0 = 1 when a move started (or was refused for want of
    // points) or the projectile flew.
    E_START = 0x0609FA26u,
    // 0609FAB8: the tests from bit 0x0001 on (R3 = the actor + 288).
    E_BIT1 = 0x0609FAB8u,
    // 0609FAF8: bit 0x0001's slot 10 and slot 8 tests, then the rest.
    E_BIT1_REST = 0x0609FAF8u,
    // 0609FB2A: bit 0x0004's tests from slot 20 on (R0 = its completed byte), then the rest.
    E_BIT4_REST = 0x0609FB2Au,
};

}  // namespace

// R14 = the actor, R13 = 0, R12 = 1, R6 = the third pad word, R7, R1, R4 and R5 the completed bytes
// of slots 14, 15, 10 and 8; [R15] the completed byte acted on.
SH2_INNER(st032_command_moves, 0x0609FA26u, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st032_command_moves(sh2_ctx *c, uint32_t e) {
    uint32_t slot = 0, starter = 0;
    int facing = -1;
    if (e == E_BIT1) goto bit1;
    if (e == E_BIT1_REST) goto bit1_rest;
    if (e == E_BIT4_REST) goto bit4_rest;
    push_saves(c, st032::SAVES_0609FA26);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if ((int32_t)rds8(c->r[14] + D1) == 1) {
        slot = D1, starter = game::F_0606C55E;
        goto act;
    }
    if ((int32_t)rds8(c->r[14] + D11) == 1) {
        slot = D11, starter = st032::F_0609D8E4;
        goto act;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[7] = rds8(c->r[14] + D14);
    c->r[1] = rds8(c->r[14] + D15);
    c->r[4] = rds8(c->r[14] + D10);
    c->r[3] = c->r[14] + 288;
bit1:
    c->r[3] += 32;
    c->r[5] = rds8(c->r[3] + 2);
    if ((c->r[6] & 0x0001u) == 0) goto bit4;
    if (c->r[7] == c->r[12]) {
        slot = D14, starter = st032::F_0609DA94, facing = 0;
        goto act;
    }
    if (c->r[1] == c->r[12]) {
        slot = D15, starter = st032::F_0609DA94, facing = 1;
        goto act;
    }
bit1_rest:
    if (c->r[4] == c->r[12]) {
        slot = D10, starter = st032::F_0609D880;
        goto act;
    }
    if (c->r[5] == c->r[12]) {
        slot = D8, starter = st032::F_0609D912;
        goto act;
    }
bit4:
    if ((c->r[6] & 0x0004u) == 0) goto bit12;
    c->r[0] = rds8(c->r[14] + D20);
bit4_rest:
    if (c->r[0] == c->r[12]) {
        slot = D20, starter = st032::F_0609DB28, facing = 0;
        goto act;
    }
    if ((int32_t)rds8(c->r[14] + D21) == 1) {
        slot = D21, starter = st032::F_0609DB28, facing = 1;
        goto act;
    }
    if (c->r[7] == c->r[12]) {
        slot = D14, starter = st032::F_0609DACA, facing = 0;
        goto act;
    }
    if (c->r[1] == c->r[12]) {
        slot = D15, starter = st032::F_0609DACA, facing = 1;
        goto act;
    }
    if (c->r[4] == c->r[12]) {
        slot = D10, starter = st032::F_0609D8B2;
        goto act;
    }
    if (c->r[5] == c->r[12]) {
        slot = D8, starter = st032::F_0609D958;
        goto act;
    }
bit12:
    if ((c->r[6] & 0x1000u) == 0) goto none;
    {
        struct pick {
            uint32_t slot, starter;
            int facing;
        };
        const pick picks[] = {
            {D18, st032::F_0609DC84, 0},  {D19, st032::F_0609DC84, 1}, {D16, st032::F_0609DB6A, 0},
            {D17, st032::F_0609DB6A, 1},  {D14, st032::F_0609DBE4, 0}, {D15, st032::F_0609DBE4, 1},
            {D10, st032::F_0609DC1E, -1}, {D8, st032::F_0609DBAA, -1},
        };
        for (const pick &p : picks) {
            const uint32_t done = p.slot == D14   ? c->r[7]
                                  : p.slot == D15 ? c->r[1]
                                  : p.slot == D10 ? c->r[4]
                                  : p.slot == D8  ? c->r[5]
                                                  : (uint32_t)rds8(c->r[14] + p.slot);
            if (done == c->r[12]) {
                slot = p.slot, starter = p.starter, facing = p.facing;
                goto act;
            }
        }
    }
    GNEW_TASK(c, 212, 0xB0, 0x210, game::F_06076F0C, 0x0609FC1Cu, 0x0609FC2Au);
    if (c->r[0] == 0) goto none;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FC3Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FC44u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FC4Eu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FC58u, c->r[13] + act::POS);
    {
        const uint32_t p = c->r[13], a = c->r[14];
        wr32(p + act::VX, 0);
        wr32(p + act::VHEIGHT, 0u - (uint32_t)((int32_t)rds16(a + SHOT_LIFT) * 16384));
        wr32(p + act::VDEPTH, 0);
        wr16(p + act::SCALE, rd16(a + act::SCALE));
        wr16(p + HANDED_ON, rd16(a + HANDED_ON));
        wr32(p + 8, a);
        wr32(p + 12, game::SHOT_PARAMS);
    }
    GCALL_ARGS(c, game::F_0606C582, 0x0609FC8Eu, c->r[14]);
    c->r[0] = 1;
    goto leave;
act:
    wr32(c->r[15], c->r[14] + slot);
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    GCALL_ARGS(c, starter, 0x0609FCA6u, c->r[14]);
    wr8(rd32(c->r[15]), c->r[13]);
    c->r[0] = c->r[12];
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 16;
    pop_saves(c, st032::SAVES_0609FA26);
    RTS(c);
}

// 0609FD4C: the extra command moves, R4 = the actor; R0 = 1 when a move started.
// The extra command moves: R14 = the actor, R13 = 0.
SH2_ENTRY void st032_0609FD4C(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609FD4C);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t dir = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    if ((int32_t)rds8(c->r[14] + D8) == 1) {
        c->r[6] = rd16(c->r[14] + act::CHANGED);
        if (c->r[6] & 0x0001u) {
            GCALL_ARGS(c, st032::F_0609D9D4, 0x0609FD6Eu, c->r[14]);
            wr8(c->r[14] + D8, c->r[13]);
            goto started;
        }
        if (c->r[6] & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609DA0C, 0x0609FD80u, c->r[14]);
            wr8(c->r[14] + D8, c->r[13]);
            goto started;
        }
    }
    if ((int32_t)rds8(c->r[14] + D12) == 1 && dir == 0) {
        GCALL_ARGS(c, st032::F_0609DA72, 0x0609FD9Eu, c->r[14]);
        wr8(c->r[14] + D12, c->r[13]);
        goto started;
    }
    if ((int32_t)rds8(c->r[14] + D13) == 1 && dir == 0) {
        GCALL_ARGS(c, st032::F_0609DA50, 0x0609FDBCu, c->r[14]);
        wr8(c->r[14] + D13, c->r[13]);
        goto started;
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    pop_saves(c, st032::SAVES_0609FD4C);
    RTS(c);
}
