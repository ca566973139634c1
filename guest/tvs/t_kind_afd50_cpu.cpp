// Fighter kind 060AFD50's computer player: the controller task 060B2648 (run by the kernel's task runner
// with the controller record in R4) and its move routine 060B2764. They do what VS.BIN's type AF978 pair
// does, at TVS.BIN's own call sites: every turn toward the opponent returns to one call site, and the move
// routine keeps the distances in R11 (X) and R9 (Y) with 128.0 in R8. Some upper X bounds are compared
// unsigned (64.0, 80.0, 96.0 and 384.0 of the odd table, 64.0 and 96.0 of the even one, 96.0 of the two
// height cases), which differs only for a distance of 0x80000000.
//
// Move routine: R14 = the fighter (record +8), R13 = the nearest opponent (+16), R12 = the absolute-value
// routine for the distances and then 1 (the done flags' value), R10 = the turn routine; the stack longs
// +0 the direction toward the opponent D (0x80 when own x < opponent x, else 0x40) and +4 D | 0x20.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/cpu_pair.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- The move routine

const sh2_saves &MOVE_S = tvs::SAVES_060B2764;  // R14 .. R8, PR

constexpr uint32_t BY_FACING = 0x10000u;  // a slot: this one for facing 0, the next else
constexpr uint32_t TURN = 0x20000u;       // a slot whose flag is followed by the turn
constexpr uint32_t TOWARD = 0x10000u;     // held: the stack's direction word D
constexpr uint32_t TOWARD2 = 0x20000u;    // held: D | 0x20
constexpr uint32_t TURN_RET = 0x060B2D58u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(const sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}

void move_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, MOVE_S);
    RTS(c);
}

#define R8S ((int32_t)c->r[8])

}  // namespace

// 060B2648: the controller task. A fighter that is gone (state 2 or more, or its run freed) sends a
// controller state below 48 to 48 at once, without the idle test and with the pad words as they are;
// otherwise the idle byte returns and the pad words are cleared. Then by the state: 0 waits for the
// fighter and stands it, 16 runs the opponent countdown, the shared input toward the chosen opponent,
// the nearest opponent, the move routine and the guard reaction; 48 and 49 free the record.
SH2_ENTRY void tvs_060B2648(sh2_ctx *c) {
    static const tvs_cpu_task K = {0x060B26B2u, 0x060B26DEu, 0x060B26E4u,    0x060B26F6u,
                                   0x060B26FCu, 0x060B2708u, tvs::F_060B2764};
    tvs_cpu_pair_task(c, K);
}

// 060B2764: the move routine. After the chance test: beyond 16.0 in depth the two gauge sequences of the
// depth line; else on the ground a hop toward the opponent, a press by the X band or a finished sequence
// by a random parity; in the air (or where the ground bands give none) the anti-air sequences and the
// presses by the heights.
SH2_ENTRY void tvs_060B2764(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    push_saves(c, MOVE_S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06070428, 0x060B2780u);
    if ((c->r[0] & 0xFFu) == 0) return move_leave(c);
    c->r[12] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[12], 0x060B2796u);
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[12], 0x060B27A2u);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[12], 0x060B27AEu);
    c->r[12] = 1;
    c->r[8] = 0x00800000;
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 0x0002);
    if ((int32_t)c->r[0] >= 0x00100001) {
        // The depth line: the two gauge sequences.
        if (PAD_DX_R11 < R8S && gauge(c) > 16) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B27DEu, 0x060B27E6u);
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 0x1000;
                goto flag;
            }
        }
        if (PAD_DX_R11 < 0x01000000 && gauge(c) > 128) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2822u, 0x060B282Au);
            if (c->r[0] == 0) {
                slot = BY_FACING | 18, changed = 0x1000;
                goto flag;
            }
        }
        return move_leave(c);
    }
    {
        const uint32_t d =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15], d);
        wr32(c->r[15] + 4, d | 0x20u);
    }
    c->r[10] = tvs::F_060703CE;
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto air;
    if (PAD_DX_R11 > R8S && PAD_DX_R11 < 0x00A00000) {
        GRANDOM(c, 0x060B28CEu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return move_leave(c);
        }
    }
    GRANDOM(c, 0x060B28F4u);
    if (c->r[0] & 1u) {
        // The odd table.
        if (PAD_DX_R11 < 0x00380000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_UDX_R11 < 0x00400000u) {
            held = 0, pressed = 1;
            goto press;
        }
        if (PAD_UDX_R11 < 0x00500000u) {
            held = TOWARD, pressed = 1;
            goto press;
        }
        if (PAD_UDX_R11 < 0x00600000u) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_DX_R11 < R8S) {
            held = 0, pressed = 4;
            goto press;
        }
        if (PAD_UDX_R11 < 0x01800000u) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2990u, 0x060B2998u);
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 4;
                goto flag;
            }
        }
        if (PAD_DX_R11 < 0x02000000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B29D4u, 0x060B29DCu);
            if (c->r[0] == 0) {
                slot = BY_FACING | 16, changed = 0x1000;
                goto flag;
            }
        }
        goto air;
    }
    // The even table.
    if (PAD_DX_R11 < 0x00380000) {
        slot = BY_FACING | 20, changed = 4;
        goto flag;
    }
    if (PAD_UDX_R11 < 0x00400000u) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_UDX_R11 < 0x00600000u) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_DX_R11 < R8S) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2A86u, 0x060B2A8Eu);
        if (c->r[0] == 0) {
            slot = TURN | 10, changed = 1;
            goto flag;
        }
        held = TOWARD2, pressed = 4;
        goto press;
    }
    if (PAD_DX_R11 < 0x01000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2ABEu, 0x060B2AC6u);
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 1;
            goto flag;
        }
    }
    if (PAD_DX_R11 < 0x01800000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2AF8u, 0x060B2B00u);
        if (c->r[0] == 0) {
            slot = TURN | 8, changed = 0x1000;
            goto flag;
        }
    }
    if (PAD_DX_R11 < 0x02000000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2B28u, 0x060B2B30u);
        if (c->r[0] == 0) {
            slot = TURN | 10, changed = 0x1000;
            goto flag;
        }
    }
air:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R11 < 0x00200000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2B96u, 0x060B2B9Eu);
            if (c->r[0] == 0) {
                slot = TURN | 10, changed = 0x1000;
                goto flag;
            }
        }
        if (PAD_DX_R11 < 0x00400000 && PAD_DY_R9 < 0x00600000) {
            slot = TURN | 8, changed = 1;
            goto flag;
        }
        if (PAD_DX_R11 < R8S && PAD_DY_R9 < R8S) {
            slot = TURN | 10, changed = 4;
            goto flag;
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        // Higher up than the opponent: the low attacks, then the step sequence.
        if (PAD_DX_R11 < 0x00300000) {
            if (PAD_DY_R9 < 0x00500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2BFAu, 0x060B2C02u);
                if (c->r[0] == 0) goto slot12;
                held = 0x20, pressed = 1;
                goto press;
            }
            if (PAD_DY_R9 < 0x00600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
        } else if (PAD_UDX_R11 < 0x00600000u && PAD_DY_R9 < 0x00600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
        if (PAD_DX_R11 < R8S && PAD_DY_R9 < R8S) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2C80u, 0x060B2C88u);
            if (c->r[0] == 0) {
                slot = 4, changed = 1;
                goto flag;
            }
        } else if (PAD_DX_R11 > R8S && PAD_DY_R9 > R8S) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2CA4u, 0x060B2CACu);
            if (c->r[0] == 0) {
                slot = 4, changed = 4;
                goto flag;
            }
        }
    }
    // Both in the air with the opponent higher up: the plain presses.
    if (airborne(c->r[14]) && airborne(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (PAD_DX_R11 < 0x00300000) {
            if (PAD_DY_R9 < 0x00500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B2CEEu, 0x060B2CF6u);
                if (c->r[0] == 0) goto slot12;
                held = 0, pressed = 1;
                goto press;
            }
            if (PAD_DY_R9 < 0x00600000) {
                held = 0, pressed = 4;
                goto press;
            }
        } else if (PAD_UDX_R11 < 0x00600000u && PAD_DY_R9 < 0x00600000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    return move_leave(c);
slot12:
    wr8(c->r[14] + done_of(12), c->r[12]);
    wr16(c->r[14] + act::HELD, 0);
    return move_leave(c);
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held == TOWARD2 ? rd32(c->r[15] + 4) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], TURN_RET, c->r[14], c->r[13]);
    return move_leave(c);
flag : {
    uint32_t s = slot & 0xFFu;
    if ((slot & BY_FACING) && rds8(c->r[14] + act::FACING) != 0) s += 1;
    wr8(c->r[14] + done_of(s), c->r[12]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (slot & TURN) GCALL_ARGS(c, c->r[10], TURN_RET, c->r[14], c->r[13]);
}
    move_leave(c);
}

#undef R8S
