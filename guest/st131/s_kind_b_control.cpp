// Kind B's computer input step: the pad words and command completions it writes for the actor from the
// distances to the nearest opponent, the gauge and the draws; unlike kind A's it also plays an opponent
// on another depth line. One guest routine with an entry at its close rolls: one body, entered at a
// label. Its end with a command at 0609C9FE is the plain body other stages share.
//
// Registers through the step: R14 = the actor, R11 = the opponent, R12 = |dx|, R9 = |dy|, R8 = 128.0,
// R13 = 1, R10 = GAME.BIN's turn toward the opponent; below the saves the direction word (0x80 toward
// +X, else 0x40) and, above it, the direction word | 0x20.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st061_060A17EC(sh2_ctx *c);

namespace {

constexpr uint32_t SLOT4 = 306, SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT12 = 338, SLOT14 = 346,
                   SLOT15 = 350, SLOT16 = 354, SLOT17 = 358, SLOT18 = 362, SLOT19 = 366, SLOT20 = 370,
                   SLOT21 = 374;
constexpr int32_t U16 = 0x00100000, U32 = 0x00200000, U48 = 0x00300000, U56 = 0x00380000, U64 = 0x00400000,
                  U80 = 0x00500000, U96 = 0x00600000, U128 = 0x00800000, U160 = 0x00A00000, U256 = 0x01000000,
                  U384 = 0x01800000, U512 = 0x02000000;

int32_t absdiff(uint32_t a, uint32_t b) {
    const int32_t d = (int32_t)(a - b);
    return d < 0 ? (int32_t)(0u - (uint32_t)d) : d;
}
// The completed byte of `one` when the actor faces -X, else `zero`'s.
uint32_t by_facing(uint32_t a, uint32_t one, uint32_t zero) {
    return a + (rd8(a + act::FACING) != 0 ? one : zero);
}

}  // namespace

// 0609C788: R4 = the task record. The success roll, then the depth play, or the ground, anti-air,
// height, close-roll and air-to-air tables; the gauge gates the costlier commands.
// 0609CCB0: the close rolls' first test, R4 = 15 and R0 = the draw.
SH2_INNER(st131_kind_b_cpu_step, 0x0609C788u, 0x0609CCB0u)
void st131_kind_b_cpu_step(sh2_ctx *c, uint32_t e) {
#define GAU ((int32_t)rds16(a + act::GAUGE))
    uint32_t a = c->r[14], o = c->r[11];
    if (e == 0x0609CCB0u) goto close_test;
    push_saves(c, st131::SAVES_0609B38C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    a = c->r[14], o = c->r[11];
    GCALL_ARGS(c, game::F_0606EF58, 0x0609C79Cu, a);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    c->r[12] = (uint32_t)absdiff(rd32(a + act::X), rd32(o + act::X));
    c->r[9] = (uint32_t)absdiff(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT));
    c->r[8] = (uint32_t)U128;
    c->r[13] = 1;
    c->r[10] = game::F_0606EEFE;
    if (absdiff(rd32(a + act::DEPTH), rd32(o + act::DEPTH)) > U16) {
        // Another depth line: the long-range commands, when the gauge allows.
        if (PAD_DX_R12 < U128 && GAU > 16) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609C7E2u, 0x0609C7EAu);
            if (c->r[0] == 0) {
                wr8(by_facing(a, SLOT15, SLOT14), 1);
                wr16(a + act::CHANGED, 0x1000);
                goto done;
            }
        }
        if (PAD_DX_R12 < U256 && GAU > 128) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609C80Cu, 0x0609C814u);
            if (c->r[0] == 0) {
                wr8(by_facing(a, SLOT19, SLOT18), 1);
                wr16(a + act::CHANGED, 0x1000);
            }
        }
        goto done;
    }
    wr32(c->r[15], (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, rd32(c->r[15]) | 0x20u);
    if (!(stage_on_floor(a) && stage_on_floor(o))) goto anti_air;

    // Ground play.
    if (PAD_DX_R12 > U128 && PAD_DX_R12 < U160) {
        GRANDOM(c, 0x0609C852u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(a + act::HELD, rd32(c->r[15]) | 0x10u);
            goto done;
        }
    }
    GRANDOM(c, 0x0609C866u);
    if (c->r[0] & 1) {
        if (PAD_DX_R12 < U56) {
            wr16(a + act::HELD, rd32(c->r[15])), wr16(a + act::PRESSED, 4);
            goto turn;
        }
        if (PAD_DX_R12 < U64) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
            goto turn;
        }
        if (PAD_DX_R12 < U80) {
            wr16(a + act::HELD, rd32(c->r[15])), wr16(a + act::PRESSED, 1);
            goto turn;
        }
        if (PAD_DX_R12 < U96) {
            wr16(a + act::HELD, rd32(c->r[15])), wr16(a + act::PRESSED, 4);
            goto turn;
        }
        if (PAD_DX_R12 < U128) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 4);
            goto turn;
        }
        if (PAD_DX_R12 < U384) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609C8E4u, 0x0609C8ECu);
            if (c->r[0] == 0) {
                wr8(by_facing(a, SLOT15, SLOT14), 1);
                wr16(a + act::CHANGED, 4);
                goto done;
            }
        }
        if (PAD_DX_R12 < U512 && GAU > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609C90Eu, 0x0609C916u);
            if (c->r[0] == 0) {
                if (rd8(a + act::FACING) != 0) {
                    c->r[0] = SLOT17;
                    st061_060A17EC(c);
                    return;
                }
                wr8(a + SLOT16, 1);
                wr16(a + act::CHANGED, 0x1000);
                goto done;
            }
        }
        goto anti_air;
    }
    if (PAD_DX_R12 < U56) {
        wr8(by_facing(a, SLOT21, SLOT20), 1);
        wr16(a + act::CHANGED, 4);
        goto done;
    }
    if (PAD_DX_R12 < U64) {
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 1);
        goto turn;
    }
    if (PAD_DX_R12 < U96) {
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
        goto turn;
    }
    if (PAD_DX_R12 < U128) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CA36u, 0x0609CA3Eu);
        if (c->r[0] == 0) {
            wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 1);
        } else {
            wr16(a + act::HELD, rd32(c->r[15] + 4)), wr16(a + act::PRESSED, 4);
        }
        goto turn;
    }
    if (PAD_DX_R12 < U256) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CA62u, 0x0609CA6Au);
        if (c->r[0] == 0) {
            wr8(by_facing(a, SLOT15, SLOT14), 1);
            wr16(a + act::CHANGED, 1);
            goto done;
        }
    }
    if (PAD_DX_R12 < U384 && GAU > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CA8Eu, 0x0609CA96u);
        if (c->r[0] == 0) {
            wr8(by_facing(a, SLOT9, SLOT8), 1);
            wr16(a + act::CHANGED, 0x1000);
            goto done;
        }
    }
    if (PAD_DX_R12 < U512 && GAU > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CABAu, 0x0609CAC2u);
        if (c->r[0] == 0) {
            wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 0x1000);
            goto turn;
        }
    }

anti_air:
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (PAD_DX_R12 < U32 && GAU > 64) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609CB06u, 0x0609CB0Eu);
            if (c->r[0] == 0) {
                wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 0x1000);
                goto turn;
            }
        }
        if (PAD_DX_R12 < U64 && PAD_DY_R9 < U96) {
            wr8(by_facing(a, SLOT9, SLOT8), 1);
            wr16(a + act::CHANGED, 1);
            goto done;
        }
        if (PAD_DX_R12 < U128 && PAD_DY_R9 < U128) {
            wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 4);
            goto turn;
        }
    }

    // Height play, then the close rolls.
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(o + act::HEIGHT)) goto air;
    if (PAD_DX_R12 < U48 && PAD_DY_R9 < U80) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CBA4u, 0x0609CBACu);
        if (c->r[0] == 0) {
            wr8(a + SLOT12, 1), wr16(a + act::HELD, 0);
            goto done;
        }
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 1);
        goto turn;
    }
    if ((PAD_DX_R12 < U48 && PAD_DY_R9 < U96) || (PAD_DX_R12 < U96 && PAD_DY_R9 < U96)) {
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
        goto turn;
    }
    if (PAD_DX_R12 < U128 && PAD_DY_R9 < U128) {
        GRANDOM(c, 0x0609CCA8u);
        c->r[4] = 15;
    close_test:
        GABS(c, c->r[4] & c->r[0], 0x0609CCB6u);
        if (c->r[0] == 0) {
            wr8(a + SLOT4, 1), wr16(a + act::CHANGED, 1);
            goto done;
        }
    }
    if (PAD_DX_R12 > (int32_t)c->r[8] && PAD_DY_R9 > (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CCDAu, 0x0609CCE2u);
        if (c->r[0] == 0) {
            wr8(a + SLOT4, 1), wr16(a + act::CHANGED, 4);
            goto done;
        }
    }

air:
    // Air-to-air play: both in the air, the opponent above.
    if (!(stage_in_air(a) && stage_in_air(o) &&
          (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT)))
        goto done;
    if (PAD_DX_R12 < U48 && PAD_DY_R9 < U80) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609CD0Eu, 0x0609CD16u);
        if (c->r[0] == 0) {
            wr8(a + SLOT12, 1), wr16(a + act::HELD, 0);
            goto done;
        }
        wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
        GCALL_ARGS(c, c->r[10], 0x0609CD9Au, a, o);
        goto done;
    }
    if ((PAD_DX_R12 < U48 && PAD_DY_R9 < U96) || (c->r[12] < (uint32_t)U96 && PAD_DY_R9 < U96)) {
        wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 4);
        GCALL_ARGS(c, c->r[10], 0x0609CD9Au, a, o);
    }
    goto done;

turn:
    GCALL_ARGS(c, c->r[10], 0x0609C9F6u, a, o);
done:
    c->r[15] += 8;
    pop_saves(c, st131::SAVES_0609B38C);
    RTS(c);
#undef GAU
}

SH2_SAME(0x0609C9FE, st061_060A17EC)  // the end with a command: byte R14 + R0 = R13, 0x1000 changed
