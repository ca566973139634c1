// Character kind C's computer control: the sub-task that clears the actor's pad words each frame, keeps
// a random target for GAME.BIN's movement input, finds the nearest opponent and runs the kind's decision,
// which by the distances and random draws presses buttons or completes the kind's commands directly.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
const sh2_saves &H = st061::SAVES_0609DDA8;
const sh2_saves &D = st061::SAVES_0609DEBC;

void handler_leave(sh2_ctx *c) {
    pop_saves(c, H);
    RTS(c);
}

// States 48 and 49: 48 becomes 49, then PR is popped and the shared tail pops the rest and frees the
// record.
void ending(sh2_ctx *c) {
    const uint32_t r = c->r[14];
    if (rd16(r + ctl::STATE) == 48) wr16(r + ctl::STATE, 49);
    c->r[4] = r;
    c->pr = pop(c);
    GJUMP(c, st061::F_0609DEA8);
}

// State 16: the target, GAME.BIN's movement input, the nearest opponent, the decision and the guard.
void active(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609DE2Cu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609DE36u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609DE50u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609DE5Au, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) {
        handler_leave(c);
        return;
    }
    GCALL_ARGS(c, st061::F_0609DEBC, 0x0609DE6Cu, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, H);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

// 0609DDA8: the control task (R4 = its record).
SH2_ENTRY void st061_0609DDA8(sh2_ctx *c) {
    push_saves(c, H);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    const uint32_t r = c->r[14], a = c->r[13];
    if (rd16(r + ctl::STATE) < 48 && (rd16(a + act::STATE) > 1 || rd16(a + act::RUN) == 0)) {
        wr16(r + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) {
            handler_leave(c);
            return;
        }
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, 0);
        wr16(a + act::CHANGED, 0);
    }
    switch (rd16(r + ctl::STATE)) {
    case 0:
        if (rd16(a + act::STATE) == 0) break;
        wr16(r + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609DDF6u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 16: active(c); return;
    case 48:
    case 49: ending(c); return;
    default: break;
    }
    handler_leave(c);
}

// 0609DEA8: pops R12, R13 and R14 and frees the record R4.
SH2_ENTRY void st061_0609DEA8(sh2_ctx *c) {
    pop_saves(c, st061::SAVES_0609DEA8);
    GJUMP(c, k0::F_060093FA);
}

namespace {

// The decision's registers: R14 = A, R12 = O; [R15] the held direction toward O, [R15 + 4] the
// distance in X; R8 = the height distance.
void decision_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}

// Held P, pressed N, then GAME.BIN's turn toward O.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, ret, c->r[14], c->r[12]);
    decision_leave(c);
}

// Completed command `slot` (its facing pair's slot by A's facing when `pair`), +422 = w unless 0xFFFF.
void command(sh2_ctx *c, uint32_t slot, bool pair, uint32_t w) {
    const uint32_t a = c->r[14];
    if (pair && rd8(a + act::FACING) != 0) slot += 1;
    wr8(a + done_of(slot), 1);
    if (w != 0xFFFFu) wr16(a + act::CHANGED, w);
    decision_leave(c);
}

bool standing(uint32_t x) {
    return rd32(x + act::HEIGHT) == rd32(x + act::FLOOR);
}
bool airborne(uint32_t x) {
    return (int32_t)rd32(x + act::HEIGHT) < (int32_t)rd32(x + act::FLOOR);
}

// Steps 7 to 9: the heights differ.
void heights(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[12];
    const int32_t dx = (int32_t)rd32(c->r[15] + 4), dy = (int32_t)c->r[8];
    if (standing(a) && airborne(o)) {
        if (dx < 0x200000 && dy < 0x600000) {
            press(c, 0, 4, 0x0609E1F4u);
            return;
        }
        if (dx < 0x400000 && dy < 0x600000) {
            command(c, 8, true, 1);
            return;
        }
        if (dx < 0x600000 && dy > 0x600000) {
            command(c, 8, true, 4);
            return;
        }
    }
    const int32_t ha = (int32_t)rd32(a + act::HEIGHT), ho = (int32_t)rd32(o + act::HEIGHT);
    if (ha < ho) {
        if (dx < 0x300000 && dy < 0x500000) {
            press(c, 0, 1, 0x0609E2AEu);
            return;
        }
        if (dx < 0x500000 && dy < 0x600000) {
            press(c, 0x20, 4, 0x0609E2D8u);
            return;
        }
        decision_leave(c);
        return;
    }
    if (airborne(a) && airborne(o) && ha > ho) {
        if (dx < 0x300000 && dy < 0x500000) {
            press(c, 0, 1, 0x0609E340u);
            return;
        }
        if (dx < 0x500000) {
            c->r[1] = 0x600000;
            c->r[9] = 4;
            c->r[10] = game::F_0606EEFE;
            GJUMP(c, st061::F_0609E36E);
        }
    }
    decision_leave(c);
}

// Both on their floors: the jump toward O at 128 to 160, then the close, middle and far choices.
void both_standing(sh2_ctx *c) {
    const uint32_t t = rd32(c->r[15]), t2 = t + 0x20u;
    const int32_t dx = (int32_t)rd32(c->r[15] + 4);
    if (dx > 0x800000 && dx < 0xA00000) {
        GRANDOM(c, 0x0609DFC6u);
        if ((c->r[0] & 0xFu) == 0) GJUMP(c, st061::F_0609DFD6);
    }
    GRANDOM(c, 0x0609DFF6u);
    if ((c->r[0] & 1u) == 0) {
        if (dx < 0x300000) {
            GRANDOM(c, 0x0609E00Au);
            if ((c->r[0] & 0xFu) == 0) {
                command(c, 16, true, 4);
                return;
            }
            if (dx < 0x200000)
                press(c, 0, 4, 0x0609E03Eu);
            else
                press(c, t2, 1, 0x0609E052u);
            return;
        }
        if (dx < 0x500000) {
            press(c, 0x20, 4, 0x0609E068u);
            return;
        }
        if (dx < 0x800000) {
            command(c, 10, true, 1);
            return;
        }
        if (dx < 0xA00000) {
            press(c, t2, 4, 0x0609E0A2u);
            return;
        }
        heights(c);
        return;
    }
    if (dx < 0x300000) {
        GRANDOM(c, 0x0609E0B6u);
        if ((c->r[0] & 0xFu) == 0) {
            command(c, 14, true, 0xFFFF);
            return;
        }
    }
    if (dx < 0x800000) {
        GRANDOM(c, 0x0609E0DAu);
        if ((c->r[0] & 0x1Fu) == 0) {
            command(c, 12, true, 0xFFFF);
            return;
        }
        if (dx < 0x200000) {
            press(c, t, 4, 0x0609E112u);
            return;
        }
        if (dx < 0x300000) {
            press(c, 0, 1, 0x0609E126u);
            return;
        }
        if (dx < 0x400000) {
            press(c, t, 1, 0x0609E13Au);
            return;
        }
        if (dx < 0x500000) {
            press(c, t, 4, 0x0609E14Eu);
            return;
        }
        GRANDOM(c, 0x0609E156u);
        if ((c->r[0] & 0x1Fu) == 0) GJUMP(c, st061::F_0609E0E8);
    }
    if (dx < 0x1000000) {
        GRANDOM(c, 0x0609E16Eu);
        if ((c->r[0] & 0x1Fu) == 0) {
            command(c, 18, false, 4);
            return;
        }
    }
    if (dx < 0x2000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM(c, 0x0609E18Eu);
        if ((c->r[0] & 0xFu) == 0) {
            command(c, 20, true, 0x1000);
            return;
        }
    }
    heights(c);
}

// From the distances on (R8 = dy, R9 = dz, [R15 + 4] = dx).
void near_choice(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[12];
    const int32_t dx = (int32_t)rd32(c->r[15] + 4);
    if (dx > 0x1800000 && (int32_t)rds16(a + act::GAUGE) > 64) {
        GRANDOM(c, 0x0609DF4Eu);
        if ((c->r[0] & 0xFu) == 0) {
            wr8(c->r[14] + done_of(18), 1);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            GCALL_ARGS(c, game::F_0606EEFE, 0x0609DF6Cu, c->r[14], c->r[12]);
            decision_leave(c);
            return;
        }
    }
    if ((int32_t)c->r[9] > 0x100000) {
        decision_leave(c);
        return;
    }
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 0x80u : 0x40u);
    if (standing(a) && standing(o)) {
        both_standing(c);
        return;
    }
    heights(c);
}

void distances(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[12];
    GABS(c, rd32(a + act::X) - rd32(o + act::X), 0x0609DEF2u);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x0609DF04u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x0609DF16u);
    c->r[9] = c->r[0];
    near_choice(c);
}

}  // namespace

// 0609DEBC: the decision (R4 = the control record).
SH2_ENTRY void st061_0609DEBC(sh2_ctx *c) {
    push_saves(c, D);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609DEDAu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        decision_leave(c);
        return;
    }
    distances(c);
}
// 0609DFD6: the jump toward O (held direction and jump), then the epilogue.
SH2_ENTRY void st061_0609DFD6(sh2_ctx *c) {
    const bool right = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X);
    wr16(c->r[14] + act::HELD, right ? 0x90u : 0x50u);
    decision_leave(c);
}
// 0609E0E8: command 18 with +422 = 1, then the epilogue.
SH2_ENTRY void st061_0609E0E8(sh2_ctx *c) {
    command(c, 18, false, 1);
}
// 0609E36E: a press of 0x04 when the height distance R8 is below R1 (R10 = the turn), then the epilogue.
SH2_ENTRY void st061_0609E36E(sh2_ctx *c) {
    if ((int32_t)c->r[8] < (int32_t)c->r[1]) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        GCALL_ARGS(c, c->r[10], 0x0609E37Eu, c->r[14], c->r[12]);
    }
    decision_leave(c);
}
