// Fighter kind 060AE650's computer player: the controller task 060AF86C (run by the kernel's task
// runner with the controller record in R4) and its move routine 060AF978. They do what VS.BIN's type
// AE278 pair does, at TVS.BIN's own call sites; the move routine takes the absolute value of every
// one-in-N draw but the hop's, and compares the later bounds of each chain unsigned.
//
// Move routine: R14 = the fighter (record +8), R13 = the nearest opponent (+16), R12 = X, R8 = Y (16.16
// distances), R9 = 4, R10 = the turn routine, R11 = 1; the long at R15: the direction toward the
// opponent (0x80 when own x < opponent x, else 0x40).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/cpu_pair.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- The move routine

const sh2_saves &MOVE_S = vs::SAVES_060ACFC8;  // R14 .. R8, PR

constexpr uint32_t BY_FACING = 0x10000u;  // a slot: this one for facing 0, the next else
constexpr uint32_t TOWARD = 0x10000u;     // held: the frame's direction word

bool ae650_grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool ae650_airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

void ae650_move_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, MOVE_S);
    RTS(c);
}

#define UY (c->r[8])

}  // namespace

// 060AF86C: the controller task. A fighter that is gone (state 2 or more, or its run freed) sends a
// controller state below 48 to 48 at once, without the idle test and with the pad words as they are;
// otherwise the idle byte returns and the pad words are cleared. Then by the state: 0 waits for the
// fighter and stands it, 16 runs the opponent countdown, the shared input toward the chosen opponent,
// the nearest opponent, the move routine and the guard reaction; 48 and 49 free the record.
SH2_ENTRY void tvs_060AF86C(sh2_ctx *c) {
    static const tvs_cpu_task K = {0x060AF8D6u, 0x060AF922u, 0x060AF928u,    0x060AF93Au,
                                   0x060AF940u, 0x060AF94Cu, tvs::F_060AF978};
    tvs_cpu_pair_task(c, K);
}

// 060AF978: the move routine. After the chance test and with the opponent within 16.0 in depth: on the
// ground a hop toward it, the release of the gauge move (action 221), a marked sequence or a press by
// the X band; then the anti-air marks and the presses by the heights.
SH2_ENTRY void tvs_060AF978(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    push_saves(c, MOVE_S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06070428, 0x060AF994u);
    if ((c->r[0] & 0xFFu) == 0) return ae650_move_leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060AF9ACu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060AF9BCu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060AF9CCu);
    if ((int32_t)c->r[0] > 0x100000) return ae650_move_leave(c);
    const bool left = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
    wr32(c->r[15], left ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = tvs::F_060703CE;
    c->r[11] = 1;
    if (!ae650_grounded(c->r[14]) || !ae650_grounded(c->r[13])) goto air;
    if (PAD_DX_R12 > 0x800000 && PAD_UDX_R12 < 0xA00000u) {
        GRANDOM(c, 0x060AFA26u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return ae650_move_leave(c);
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (PAD_DX_R12 < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return ae650_move_leave(c);
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x060AFAA6u, 0x060AFAAEu);
    if (c->r[0] == 0) {
        slot = BY_FACING | 14, changed = 0x1000;
        goto marked;
    }
    GRANDOM(c, 0x060AFAD2u);
    if (c->r[0] & 1u) {
        struct band {
            uint32_t below, held, pressed;
        };
        static const band ODD[] = {
            {0x400000, 0, 1}, {0x500000, 0, 4}, {0x600000, TOWARD, 1}, {0x800000, TOWARD, 4}};
        if (PAD_DX_R12 < 0x300000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        for (const band &b : ODD)
            if (PAD_UDX_R12 < b.below) {
                held = b.held, pressed = b.pressed;
                goto press;
            }
        if (PAD_UDX_R12 < 0x1000000u) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060AFB74u, 0x060AFB7Cu);
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 1;
                goto marked;
            }
        }
        if (PAD_UDX_R12 >= 0x2000000u) goto air;
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060AFBA4u, 0x060AFBACu);
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 4;
            goto marked;
        }
        goto air;
    }
    if (PAD_DX_R12 < 0x300000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_UDX_R12 < 0x500000u) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_UDX_R12 < 0x800000u) {
        slot = 10, changed = 1;
        goto marked;
    }
    if (PAD_UDX_R12 < 0x1000000u) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060AFC0Cu, 0x060AFC14u);
        if (c->r[0] == 0) {
            slot = 10, changed = 4;
            goto marked;
        }
    }
air:
    // The anti-air marks of slot 8: 1 within 96.0 x 96.0, 4 within 128.0 x 128.0.
    if (ae650_grounded(c->r[14]) && ae650_airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x600000) {
            if (PAD_DY_R8 < 0x600000) {
                slot = 8, changed = 1;
                goto marked;
            }
            if (UY < 0x800000u) {
                slot = 8, changed = 4;
                goto marked;
            }
        } else if (PAD_UDX_R12 < 0x800000u && UY < 0x800000u) {
            slot = 8, changed = 4;
            goto marked;
        }
    }
    {
        const int32_t ya = (int32_t)rd32(c->r[14] + act::HEIGHT), yo = (int32_t)rd32(c->r[13] + act::HEIGHT);
        if (ya < yo) {
            // Higher up: held 0x20, 1 within 64.0 x 80.0, 4 within 128.0 x 96.0.
            held = 0x20;
            if (PAD_DX_R12 < 0x400000) {
                if (PAD_DY_R8 < 0x500000) {
                    pressed = 1;
                    goto press;
                }
                if (UY < 0x600000u) {
                    pressed = 4;
                    goto press;
                }
            } else if (PAD_UDX_R12 < 0x800000u && UY < 0x600000u) {
                pressed = 4;
                goto press;
            }
            return ae650_move_leave(c);
        }
        if (!ae650_airborne(c->r[14]) || !ae650_airborne(c->r[13]) || ya <= yo) return ae650_move_leave(c);
        // Both in the air, lower down: nothing held, 1 within 64.0 x 80.0, 4 within 96.0 x 96.0.
        held = 0;
        if (PAD_DX_R12 < 0x400000) {
            if (PAD_DY_R8 < 0x500000) {
                pressed = 1;
                goto press;
            }
            if (UY < 0x600000u) {
                pressed = 4;
                goto press;
            }
        } else if (PAD_UDX_R12 < 0x600000u && UY < 0x600000u) {
            pressed = 4;
            goto press;
        }
        return ae650_move_leave(c);
    }
marked : {
    uint32_t s = slot & 0xFFu;
    if ((slot & BY_FACING) && rd8(c->r[14] + act::FACING) != 0) s += 1;
    wr8(c->r[14] + act::COMMANDS + 4 * s + 2, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    return ae650_move_leave(c);
}
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x060AFD36u, c->r[14], c->r[13]);
    ae650_move_leave(c);
}

#undef UY
