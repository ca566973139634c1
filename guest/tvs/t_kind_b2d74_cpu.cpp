// Fighter kind 060B2D74's computer player: the controller task 060B428C (run by the kernel's task runner
// with the controller record in R4) and its move routine 060B43A0. They do what VS.BIN's type B299C pair
// does, at TVS.BIN's own call sites: the move routine turns the fighter toward its opponent from one call
// site only (060703CE through R10), and keeps the opponent in R11, dy in R9 and 1 in R13.
//
// Move routine: R14 = the fighter A (record +8), R11 = the nearest opponent O (+16), R12 = dx, R9 = dy
// (16.16 distances), R8 = 128.0, R13 = 1; the longs at R15: T0, the direction toward O (0x0040 when
// A.x >= O.x, else 0x0080), and T1 at +4, that with 0x0020.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- The controller task

const sh2_saves &CTL_S = vs::SAVES_060ACE98;  // R14, R13, R12, PR

void ctl_leave(sh2_ctx *c) {
    pop_saves(c, CTL_S);
    RTS(c);
}

// ---- The move routine

const sh2_saves &MOVE_S = vs::SAVES_060ACFC8;  // R14 .. R8, PR

constexpr uint32_t BY_FACING = 0x10000u;          // a mark: this slot for facing 0, the next else
constexpr uint32_t FACE = 0x20000u;               // a mark followed by the turn
constexpr uint32_t T0 = 0x10000u, T1 = 0x20000u;  // held: the frame's direction longs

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

// The turn toward O: 060703CE (R10) with R4 = A and R5 = O, then the exit.
void face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, c->r[10], 0x060B49B2u);
    move_leave(c);
}
// Held then pressed, then the turn.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held == T0 ? rd32(c->r[15]) : held == T1 ? rd32(c->r[15] + 4) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}
// A sequence mark: the slot's done flag = 1 (R13) and the third pad word; the turn for a FACE mark.
void mark(sh2_ctx *c, uint32_t slot, uint32_t third) {
    uint32_t s = slot & 0xFFu;
    if ((slot & BY_FACING) && rds8(c->r[14] + act::FACING) != 0) s += 1;
    wr8(c->r[14] + done_of(s), c->r[13]);
    wr16(c->r[14] + act::CHANGED, third);
    if (slot & FACE) return face(c);
    move_leave(c);
}

}  // namespace

// 060B428C: the controller task. A fighter that is gone (state 2 or more, or its run freed) sends a
// controller state below 48 to 48 at once, without the idle test and with the pad words as they are;
// otherwise the idle byte returns and the pad words are cleared. Then by the state: 0 waits for the
// fighter and stands it, 16 runs the opponent countdown, the shared input toward the chosen opponent,
// the nearest opponent, the move routine and the guard reaction; 48 and 49 free the record.
SH2_ENTRY void tvs_060B428C(sh2_ctx *c) {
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
        GCALL_ARGS(c, tvs::F_0606DAC0, 0x060B42F6u, c->r[13]);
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
        return;
    default: return ctl_leave(c);
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, tvs::F_060701C2, 0x060B4322u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060B4328u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, tvs::F_0606DBDE, 0x060B433Au, c->r[14]);
    GCALL_ARGS(c, tvs::F_0606FEF8, 0x060B4340u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return ctl_leave(c);
    GCALL_ARGS(c, tvs::F_060B43A0, 0x060B434Cu, c->r[14]);
    c->r[4] = c->r[14];
    c->r[2] = tvs::F_0606E0C8;
    pop_saves(c, CTL_S);
    GJUMP(c, c->r[2]);
}

// 060B43A0: the move routine. After the chance test: on another depth line only the gauge marks; on the
// same line, both on the ground, a hop, then the presses and marks by the dx bands of an odd or even
// draw; then the anti-air cases and the presses by the heights.
SH2_ENTRY void tvs_060B43A0(sh2_ctx *c) {
    push_saves(c, MOVE_S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = tvs::F_06070428;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060B43BCu);
    if ((int32_t)(int8_t)c->r[0] == 0) return move_leave(c);
    c->r[13] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X);
    GCALL(c, c->r[13], 0x060B43D2u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT);
    GCALL(c, c->r[13], 0x060B43DEu);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH);
    GCALL(c, c->r[13], 0x060B43EAu);
    c->r[4] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 0x0002);
    c->r[8] = 0x00800000;
    c->r[13] = 1;
    if ((int32_t)c->r[4] > 0x00100000) {
        if (PAD_DX_R12 < 0x00800000 && gauge(c) > 16) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B441Au, 0x060B4422u);
            if (c->r[0] == 0) return mark(c, BY_FACING | 14, 0x1000);
        }
        if (PAD_DX_R12 < 0x01000000 && gauge(c) > 128) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B445Eu, 0x060B4466u);
            if (c->r[0] == 0) return mark(c, BY_FACING | 18, 0x1000);
        }
        return move_leave(c);
    }
    {
        const bool right = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[11] + act::X);
        wr32(c->r[15], right ? 0x0040u : 0x0080u);
        wr32(c->r[15] + 4, right ? 0x0060u : 0x00A0u);
    }
    c->r[10] = tvs::F_060703CE;
    if (!grounded(c->r[14]) || !grounded(c->r[11])) goto air;
    if (PAD_DX_R12 > 0x00800000 && PAD_DX_R12 < 0x00A00000) {
        GRANDOM(c, 0x060B450Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x0010u);
            return move_leave(c);
        }
    }
    GRANDOM(c, 0x060B4530u);
    if (c->r[0] & 1u) {
        struct band {
            int32_t below;
            uint32_t held, pressed;
        };
        static const band ODD[] = {
            {0x00380000, T0, 4}, {0x00400000, 0, 1}, {0x00500000, T0, 1},
            {0x00600000, T0, 4}, {0x00800000, 0, 4},
        };
        for (const band &b : ODD)
            if (PAD_DX_R12 < b.below) return press(c, b.held, b.pressed);
        if (PAD_DX_R12 < 0x01800000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B45CCu, 0x060B45D4u);
            if (c->r[0] == 0) return mark(c, BY_FACING | 14, 4);
        }
        if (PAD_DX_R12 < 0x02000000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B4610u, 0x060B4618u);
            if (c->r[0] == 0) return mark(c, BY_FACING | 16, 0x1000);
        }
        goto air;
    }
    if (PAD_DX_R12 < 0x00380000) return mark(c, BY_FACING | 20, 4);
    if (PAD_DX_R12 < 0x00400000) return press(c, 0x0020, 1);
    if (PAD_DX_R12 < 0x00600000) return press(c, 0x0020, 4);
    if (PAD_DX_R12 < 0x00800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B46C2u, 0x060B46CAu);
        if (c->r[0] == 0) return mark(c, FACE | 10, 1);
        return press(c, T1, 4);
    }
    if (PAD_DX_R12 < 0x01000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B46FAu, 0x060B4702u);
        if (c->r[0] == 0) return mark(c, BY_FACING | 14, 1);
    }
    if (PAD_DX_R12 < 0x01800000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B4734u, 0x060B473Cu);
        if (c->r[0] == 0) return mark(c, BY_FACING | 8, 0x1000);
    }
    if (PAD_DX_R12 < 0x02000000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B4770u, 0x060B4778u);
        if (c->r[0] == 0) return mark(c, FACE | 10, 0x1000);
    }
air:
    if (grounded(c->r[14]) && airborne(c->r[11])) {
        if (PAD_DX_R12 < 0x00200000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B47E2u, 0x060B47EAu);
            if (c->r[0] == 0) return mark(c, FACE | 10, 0x1000);
        }
        if (PAD_DX_R12 < 0x00400000 && PAD_DY_R9 < 0x00600000) return mark(c, BY_FACING | 8, 1);
        if (PAD_DX_R12 < 0x00800000 && PAD_DY_R9 < 0x00800000) return mark(c, FACE | 10, 4);
    }
    {
        const int32_t ya = (int32_t)rd32(c->r[14] + act::HEIGHT), yo = (int32_t)rd32(c->r[11] + act::HEIGHT);
        if (ya < yo) {
            if (PAD_DX_R12 < 0x00300000 && PAD_DY_R9 < 0x00500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B4852u, 0x060B485Au);
                if (c->r[0] == 0) goto slot12;
                return press(c, 0x0020, 1);
            }
            if (PAD_DX_R12 < 0x00600000 && PAD_DY_R9 < 0x00600000) return press(c, 0x0020, 4);
            if (PAD_DX_R12 < 0x00800000 && PAD_DY_R9 < 0x00800000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B48DAu, 0x060B48E2u);
                if (c->r[0] == 0) return mark(c, 4, 1);
            } else if (PAD_DX_R12 > 0x00800000 && PAD_DY_R9 > 0x00800000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B48FEu, 0x060B4906u);
                if (c->r[0] == 0) return mark(c, 4, 4);
            }
        } else if (airborne(c->r[14]) && airborne(c->r[11]) && yo < ya) {
            if (PAD_DX_R12 < 0x00300000 && PAD_DY_R9 < 0x00500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x060B4948u, 0x060B4950u);
                if (c->r[0] == 0) goto slot12;
                return press(c, 0, 1);
            }
            if (PAD_DX_R12 < 0x00600000 && PAD_DY_R9 < 0x00600000) return press(c, 0, 4);
        }
    }
    return move_leave(c);
slot12:
    wr8(c->r[14] + done_of(12), c->r[13]);
    wr16(c->r[14] + act::HELD, 0);
    move_leave(c);
}
