// The summoner's computer-control decision, once per frame from its control task (R4 = the control
// record): after the actor's success roll, from the distances to the nearest opponent, the floors, the
// points and one-in-16 rolls, it writes the actor's pad words or completes its command slots, and in
// many rows turns the actor toward the opponent afterwards.
//
// Registers past the distances, as every entry finds them: R14 = the actor, R11 = the opponent, R12 = dx,
// R9 = dy, R13 = 1, R8 = 0x800000, R10 = the turn routine; the frame is R14 to R8 and PR, then two words
// (the direction toward the opponent and that direction plus 0x20). The rows read the direction from the
// two actors' X, which the words were made from, so they hold whatever order the words take.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t U16 = 0x100000u, U32 = 0x200000u, U48 = 0x300000u, U56 = 0x380000u, U64 = 0x400000u,
                   U80 = 0x500000u, U96 = 0x600000u, U128 = 0x800000u, U160 = 0xA00000u, U256 = 0x1000000u,
                   U384 = 0x1800000u, U512 = 0x2000000u;

uint32_t dir(sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X) ? 0x0080u : 0x0040u;
}
int32_t points(sh2_ctx *c) {
    return rds16(c->r[14] + act::GAUGE);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// Command slot n completed.
void slot(sh2_ctx *c, uint32_t n) {
    wr8(c->r[14] + act::COMMANDS + 4 * n + 2, c->r[13]);
}
// Slot a when the actor faces larger X, else slot b.
void pair(sh2_ctx *c, uint32_t a, uint32_t b) {
    slot(c, rd8(c->r[14] + act::FACING) == 0 ? a : b);
}
void pad(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}
void changed(sh2_ctx *c, uint32_t v) {
    wr16(c->r[14] + act::CHANGED, v);
}

}  // namespace

// A one-in-16 roll: R0 = |random & 15|, 0 on success.
#define ROLL(c, ret1, ret2) GRANDOM_MASK_ABS((c), 15u, (ret1), (ret2))
// The turn toward the opponent (through R10), then the common end.
#define TURN(c, ret)                                                                                         \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[11];                                                                              \
        GCALL((c), (c)->r[10], (ret));                                                                       \
        goto out;                                                                                            \
    } while (0)

// 0609CB80 the head; 0609CCB0 the same depth plane (T = the actor on its floor); 0609CDD6 the odd coin's
// slot 16/17 roll (dx from 128 to below 512, points above 64), with its own copy of the height rules;
// 0609D088 the shared tail (0x20 held, 4 pressed, the turn).
SH2_INNER(st281_summoner_decision, 0x0609CB80u, 0x0609CCB0u, 0x0609CDD6u, 0x0609D088u)
void st281_summoner_decision(sh2_ctx *c, uint32_t entry) {
    // Return points of the height rules: the main copy, or the odd coin's own.
    uint32_t h = 0x0609CFA0u;
    switch (entry) {
    case 0x0609CCB0u: goto plane;
    case 0x0609CDD6u: goto far_roll;
    case 0x0609D088u: goto tail;
    default: break;
    }
    push_saves(c, st281::SAVES_0609CB80);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[13] = 1;
    c->r[8] = U128;
    c->r[10] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609CBA2u);
    if ((c->r[0] & 0xFFu) == 0) goto out;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x0609CBB2u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609CBC0u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609CBCEu);
    if (c->r[0] > U16) {
        // Another depth plane.
        if (c->r[12] < U128 && points(c) > 16) {
            ROLL(c, 0x0609CBE6u, 0x0609CBEEu);
            if (c->r[0] == 0) {
                pair(c, 14, 15);
                changed(c, 0x1000);
                goto out;
            }
        }
        if (c->r[12] < U256 && points(c) > 128) {
            ROLL(c, 0x0609CC1Au, 0x0609CC22u);
            if (c->r[0] == 0) {
                pair(c, 18, 19);
                changed(c, 0x1000);
            }
        }
        goto out;
    }
    wr32(c->r[15], dir(c));
    wr32(c->r[15] + 4, dir(c) + 0x20);
    c->t = on_floor(c->r[14]);
plane:
    if (!c->t || !on_floor(c->r[11])) goto heights;
    // Both on the floor.
    if (c->r[12] > U128 && c->r[12] < U160) {
        GRANDOM(c, 0x0609CCCEu);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, dir(c) + 0x10);
            goto out;
        }
    }
    GRANDOM(c, 0x0609CCE6u);
    if (c->r[0] & 1u) {
        // The odd coin.
        if (c->r[12] < U56) {
            pad(c, dir(c), 4);
            TURN(c, 0x0609CD06u);
        }
        if (c->r[12] < U64) {
            pad(c, 0, 1);
            TURN(c, 0x0609CD1Au);
        }
        if (c->r[12] < U80) {
            pad(c, dir(c), 1);
            TURN(c, 0x0609CD2Eu);
        }
        if (c->r[12] < U96) {
            pad(c, dir(c), 4);
            TURN(c, 0x0609CD42u);
        }
        if (c->r[12] < U128) {
            pad(c, 0, 4);
            TURN(c, 0x0609CD56u);
        }
        if (c->r[12] < U384) {
            ROLL(c, 0x0609CD68u, 0x0609CD70u);
            if (c->r[0] == 0) {
                pair(c, 14, 15);
                changed(c, 0x0004);
                goto out;
            }
        }
        if (c->r[12] >= U512 || points(c) <= 64) goto heights;
    far_roll:
        h = 0x0609CE20u;
        ROLL(c, 0x0609CDDEu, 0x0609CDE6u);
        if (c->r[0] != 0) goto heights;
        pair(c, 16, 17);
        changed(c, 0x1000);
        goto out;
    }
    // The even coin.
    if (c->r[12] < U56) {
        pair(c, 20, 21);
        changed(c, 0x0004);
        goto out;
    }
    if (c->r[12] < U64) {
        pad(c, 0x20, 1);
        TURN(c, 0x0609CF16u);
    }
    if (c->r[12] < U96) goto tail;
    if (c->r[12] < U128) {
        ROLL(c, 0x0609CF2Au, 0x0609CF32u);
        if (c->r[0] == 0) {
            slot(c, 10);
            changed(c, 0x0001);
            TURN(c, 0x0609CF42u);
        }
        pad(c, dir(c) + 0x20, 4);
        TURN(c, 0x0609CF50u);
    }
    if (c->r[12] < U256) {
        ROLL(c, 0x0609CF60u, 0x0609CF68u);
        if (c->r[0] == 0) {
            pair(c, 14, 15);
            changed(c, 0x0001);
            goto out;
        }
    }
    if (c->r[12] < U384 && points(c) > 64) {
        ROLL(c, 0x0609CF7Cu, 0x0609CF84u);
        if (c->r[0] == 0) {
            pair(c, 8, 9);
            changed(c, 0x1000);
            goto out;
        }
    }
    if (c->r[12] < U512 && points(c) > 64) {
        ROLL(c, 0x0609CF90u, 0x0609CF98u);
        if (c->r[0] == 0) {
            slot(c, 10);
            changed(c, 0x1000);
            TURN(c, 0x0609CF9Eu);
        }
    }
heights:
    // The height rules: the first that settles returns; a rule whose roll fails goes on to the next.
    if (on_floor(c->r[14]) && airborne(c->r[11])) {
        if (c->r[12] < U32 && points(c) > 64) {
            ROLL(c, h + 0x00u, h + 0x08u);
            if (c->r[0] == 0) {
                slot(c, 10);
                changed(c, 0x1000);
                TURN(c, h + 0x10u);
            }
        }
        if (c->r[12] < U64 && c->r[9] < U96) {
            pair(c, 8, 9);
            changed(c, 0x0001);
            goto out;
        }
        if (c->r[12] < U128 && c->r[9] < U128) {
            slot(c, 10);
            changed(c, 0x0004);
            TURN(c, h + 0x18u);
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        // Above the opponent.
        if (c->r[12] < U48 && c->r[9] < U80) {
            ROLL(c, h + 0x20u, h + 0x28u);
            if (c->r[0] == 0) {
                slot(c, 12);
                wr16(c->r[14] + act::HELD, 0);
                goto out;
            }
            pad(c, 0x20, 1);
            TURN(c, h + 0x30u);
        }
        if (c->r[12] < U96 && c->r[9] < U96) goto tail;
        if (c->r[12] < U128 && c->r[9] < U128) {
            ROLL(c, h + 0x38u, h + 0x40u);
            if (c->r[0] == 0) {
                slot(c, 4);
                changed(c, 0x0001);
            }
            goto out;
        }
        if (c->r[12] > U128 && c->r[9] > U128) {
            ROLL(c, h + 0x48u, h + 0x50u);
            if (c->r[0] == 0) {
                slot(c, 4);
                changed(c, 0x0004);
            }
        }
        goto out;
    }
    if (airborne(c->r[14]) && airborne(c->r[11]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        // Both in the air, the actor below.
        if (c->r[12] < U48 && c->r[9] < U80) {
            ROLL(c, h + 0x58u, h + 0x60u);
            if (c->r[0] == 0) {
                slot(c, 12);
                wr16(c->r[14] + act::HELD, 0);
                goto out;
            }
            pad(c, 0, 1);
            TURN(c, h + 0x68u);
        }
        if (c->r[12] < U96 && c->r[9] < U96) {
            pad(c, 0, 4);
            TURN(c, h + 0x70u);
        }
    }
    goto out;
tail:
    pad(c, 0x20, 4);
    TURN(c, 0x0609D096u);
out:
    c->r[15] += 8;
    pop_saves(c, st281::SAVES_0609CB80);
    RTS(c);
}
