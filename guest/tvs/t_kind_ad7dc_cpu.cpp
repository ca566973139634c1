// Fighter kind 060AD7DC's computer player: the controller task 060AE100 (run by the kernel's task
// runner with the controller record in R4) and its move routine 060AE214. They do what VS.BIN's type
// AD404 pair does, at TVS.BIN's own call sites (every call returns to the instruction after its delay
// slot in this copy, and the move routine turns the fighter from one call site only). The move routine
// reads the first random draw of the hop without the absolute value and compares the upper bounds of
// its X bands unsigned. Fighter kind 060AB744's pair (060AD270 and 060AD3A0, guest/tvs/t_kind_ab744_cpu.cpp)
// is the same code at other call sites: each routine is written once here and entered from each kind's
// entry with its copy's return points (guest/tvs/cpu_pair.h).
//
// Move routine: R14 = the fighter (record +8), R13 = the nearest opponent (+16), R12 = X, R8 = Y (16.16
// distances), R9 = 4, R10 = the turn routine, R11 = 1; the word at R15: the direction toward the
// opponent (0x80 when own x < opponent x, else 0x40).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/cpu_pair.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;

// ---- The controller task

const sh2_saves &CTL_S = vs::SAVES_060ACE98;  // R14, R13, R12, PR

void ctl_leave(sh2_ctx *c) {
    pop_saves(c, CTL_S);
    RTS(c);
}

// ---- The move routine

const sh2_saves &MOVE_S = vs::SAVES_060ACFC8;  // R14 .. R8, PR

constexpr uint32_t BY_FACING = 0x10000u;  // a slot: this one for facing 0, the next else
constexpr uint32_t TURN = 0x20000u;       // a slot whose mark is followed by the turn
constexpr uint32_t TOWARD = 0x10000u;     // held: the frame's direction word

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

void move_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, MOVE_S);
    RTS(c);
}

}  // namespace

// The controller task. A fighter that is gone (state 2 or more, or its run freed) sends a
// controller state below 48 to 48 at once, without the idle test and with the pad words as they are;
// otherwise the idle byte returns and the pad words are cleared. Then by the state: 0 waits for the
// fighter and stands it, 16 runs the opponent countdown, the shared input toward the chosen opponent,
// the nearest opponent, the move routine and the guard reaction; 48 and 49 free the record.
void tvs_cpu_pair_task(sh2_ctx *c, const tvs_cpu_task &k) {
    push_saves(c, CTL_S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return ctl_leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return ctl_leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, tvs::F_0606DAC0, k.reset, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return ctl_leave(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        c->r[3] = k0::F_060093FA;
        pop_saves(c, CTL_S);
        GJUMP(c, c->r[3]);
    default: return ctl_leave(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, tvs::F_060701C2, k.pick, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, k.draw);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, tvs::F_0606DBDE, k.input, c->r[14]);
    GCALL_ARGS(c, tvs::F_0606FEF8, k.nearest, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return ctl_leave(c);
    GCALL_ARGS(c, k.move, k.moved, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = tvs::F_0606E0C8;
    pop_saves(c, CTL_S);
    GJUMP(c, c->r[2]);
}

// The move routine. After the chance test and with the opponent within 16.0 in depth: on the
// ground a hop toward it, a press by the X band or a marked sequence; in the air (or where the ground
// bands give none) the anti-air marks and the presses by the heights.
void tvs_cpu_pair_move(sh2_ctx *c, uint32_t base) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    push_saves(c, MOVE_S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06070428, base + 0x1Cu);
    if ((c->r[0] & 0xFFu) == 0) return move_leave(c);
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, c->r[11], base + 0x32u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, c->r[11], base + 0x3Eu);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, c->r[11], base + 0x4Au);
    if ((int32_t)c->r[0] > 0x100000) return move_leave(c);
    const bool left = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
    wr32(c->r[15], left ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = tvs::F_060703CE;
    c->r[11] = 1;
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto air;
    if (PAD_DX_R12 > 0x800000 && PAD_UDX_R12 < 0xA00000u) {
        GRANDOM_AND(c, 0x0Fu, base + 0xA4u);
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, left ? 0x90u : 0x50u);
            return move_leave(c);
        }
    }
    GRANDOM(c, base + 0xCAu);
    if (c->r[0] & 1u) {
        if (PAD_DX_R12 < 0x380000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_UDX_R12 < 0x500000u) {
            held = 0, pressed = 1;
            goto press;
        }
        if (PAD_UDX_R12 < 0x600000u) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_UDX_R12 < 0xC00000u) {
            GRANDOM_MASK_ABS(c, 0x0Fu, base + 0x144u, base + 0x14Cu);
            if (c->r[0] == 0) {
                slot = TURN | 10, changed = left ? 2 : 4;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x2000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM_MASK_ABS(c, 0x07u, base + 0x188u, base + 0x190u);
            if (c->r[0] == 0) {
                slot = BY_FACING | 16, changed = 0x1000;
                goto marked;
            }
        }
        goto air;
    }
    if (PAD_DX_R12 < 0x380000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, base + 0x1BEu, base + 0x1C6u);
        if (c->r[0] == 0) {
            slot = TURN | 11, changed = 0;
            goto marked;
        }
        if (PAD_DX_R12 < 0x300000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    if (PAD_UDX_R12 < 0x400000u) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_UDX_R12 < 0x500000u) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_UDX_R12 < 0x800000u) {
        GRANDOM_MASK_ABS(c, 0x0Fu, base + 0x254u, base + 0x25Cu);
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 1;
            goto marked;
        }
    }
    if (PAD_DX_R12 < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, base + 0x284u, base + 0x28Cu);
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 4;
            goto marked;
        }
        if (PAD_UDX_R12 < 0xC00000u) {
            held = TOWARD, pressed = 1;
            goto press;
        }
    }
air:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x200000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, base + 0x2E0u, base + 0x2E8u);
            if (c->r[0] == 0) {
                slot = TURN | 10, changed = 1;
                goto marked;
            }
        }
        if (PAD_UDX_R12 < 0x400000u && PAD_DY_R8 < 0x600000) {
            slot = BY_FACING | 8, changed = 1;
            goto marked;
        }
        if (PAD_UDX_R12 < 0x800000u && PAD_DY_R8 < 0x800000) {
            slot = BY_FACING | 8, changed = 4;
            goto marked;
        }
    }
    {
        const int32_t ya = (int32_t)rd32(c->r[14] + act::HEIGHT), yo = (int32_t)rd32(c->r[13] + act::HEIGHT);
        if (ya < yo) {
            held = 0x20;
            if (PAD_DX_R12 < 0x300000 && PAD_DY_R8 < 0x500000)
                pressed = 1;
            else if (PAD_UDX_R12 < 0x500000u && PAD_DY_R8 < 0x600000)
                pressed = 4;
            else
                return move_leave(c);
            goto press;
        }
        if (airborne(c->r[14]) && airborne(c->r[13]) && yo < ya) {
            held = 0;
            if (PAD_UDX_R12 < 0x400000u && PAD_DY_R8 < 0x600000)
                pressed = 1;
            else if (PAD_UDX_R12 < 0x700000u && PAD_DY_R8 < 0x600000)
                pressed = 4;
            else
                return move_leave(c);
            goto press;
        }
    }
    return move_leave(c);
marked : {
    uint32_t s = slot & 0xFFu;
    if ((slot & BY_FACING) && rds8(c->r[14] + act::FACING) != 0) s += 1;
    wr8(c->r[14] + done_of(s), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    if ((slot & TURN) == 0) return move_leave(c);
    goto turn;
}
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], base + 0x41Cu, c->r[14], c->r[13]);
    move_leave(c);
}

// 060AE100: kind 060AD7DC's controller task.
SH2_ENTRY void tvs_060AE100(sh2_ctx *c) {
    static constexpr tvs_cpu_task K{0x060AE16Au, 0x060AE196u, 0x060AE19Cu,    0x060AE1AEu,
                                    0x060AE1B4u, 0x060AE1C0u, tvs::F_060AE214};
    tvs_cpu_pair_task(c, K);
}
// 060AE214: kind 060AD7DC's move routine.
SH2_ENTRY void tvs_060AE214(sh2_ctx *c) {
    tvs_cpu_pair_move(c, tvs::F_060AE214);
}
