// The computer-player controllers of two fighter kinds (kind B and the third kind; TVS.BIN's kinds 8438
// and 8F38): the per-frame handler of the controller task and its action chooser, which writes
// simulated pad words and marks button sequences done in the fighter, so that the fighter's own checks
// start the moves. One routine each with a row per kind; the kinds differ in their saves, their register
// use and two rules. Written against VS.BIN's addresses; GAME.BIN's copies draw their chances in
// another order (the absolute value of the whole draw) and stay its own.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The handler of a kind: its saves, the register that holds 0, whether the fighter is stood up when it
// comes into play, the chooser, and the base of the return points.
struct front_kind {
    const sh2_saves &saves;
    int zero;
    bool stands;
    uint32_t chooser;
    uint32_t ret;
};
const front_kind FRONT_06084A30{vs::SAVES_06084A30, 2, false, vs::F_06084B24, 0x06084A30u};
const front_kind FRONT_06086794{vs::SAVES_06086794, 12, true, vs::F_060868D4, 0x06086794u};

// R14 = the controller, R13 = its fighter. The end test (the fighter's task state 2 or more, or its
// run freed) comes before the suppression test; a running or ending controller clears the pad words
// unless the kernel's event byte suppresses it, then by the state: 0 waits for the fighter, 16 picks
// the targets and chooses, 48 and 49 free the task.
void front(sh2_ctx *c, const sh2_reloc *m, const front_kind &k) {
    push_saves(c, k.saves);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    const int Z = k.zero;
    c->r[Z] = 0;
    c->r[4] = 48;
    const bool below = (int32_t)rds16(c->r[14] + ctl::STATE) < 48;
    if (below && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) {
            pop_saves(c, k.saves);
            RTS(c);
        }
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) != 0) {
            wr16(c->r[14] + ctl::RETARGET, 0);
            if (k.stands) {
                c->r[4] = c->r[13];
                GCALL(c, img(m, vs::F_0606D6E8), img(m, k.ret + 0x5Eu));
                wr8(c->r[13] + act::ACTION, 16);
                wr8(c->r[13] + act::MOTION, 2);
                wr32(c->r[13] + act::VX, c->r[k.zero]);
                wr32(c->r[13] + act::VHEIGHT, c->r[k.zero]);
            }
            wr16(c->r[14] + ctl::STATE, 16);
        }
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, k.ret + 0xA4u));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, k.ret + 0xACu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, k.ret + 0xC0u));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, k.ret + 0xC8u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.chooser), img(m, k.ret + 0xD6u));
        c->r[4] = c->r[14];
        pop_saves(c, k.saves);
        GJUMP(c, img(m, vs::F_0606DCF0));
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, k.saves);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, k.saves);
    RTS(c);
}

}  // namespace

// 06084A30: kind B's controller task R4 (saves R14, R13, PR; R2 = 0).
SH2_BODY(eng_06084A30, vs::F_06084A30)
void eng_06084A30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    front(c, m, FRONT_06084A30);
}
// 06086794: the third kind's (saves R14, R13, R12, PR; R12 = 0), which stands the fighter up.
SH2_BODY(eng_06086794, vs::F_06086794)
void eng_06086794(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    front(c, m, FRONT_06086794);
}

namespace {

// A chooser of a kind: the registers that hold |dx|, the opponent and the 1 written into the done
// flags; whether slot 8 is marked by the facing (8 or 9) or as slot 8 itself with a turn; the return
// points' base.
struct chooser_kind {
    int dx, op, one;
    bool slot8_turns;
    uint32_t ret;
};
const chooser_kind CHOOSE_06084B24{11, 13, 12, true, 0x06084B24u};
const chooser_kind CHOOSE_060868D4{12, 11, 13, false, 0x060868D4u};

// Frame: R14 down to R8 and PR, then two longwords (toward, toward-up). R14 = the fighter, R9 = |dy|,
// R8 = 128.0, R10 = the turn routine.
uint32_t me(sh2_ctx *c) {
    return c->r[14];
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(sh2_ctx *c) {
    return (int32_t)rds16(me(c) + act::GAUGE);
}
// The done flag of slot s, or of slot s + 1 when the fighter faces 1.
uint32_t paired(sh2_ctx *c, uint32_t s) {
    return me(c) + 290 + 4 * s + (rd8(me(c) + act::FACING) != 0 ? 4 : 0);
}
uint32_t flag(sh2_ctx *c, uint32_t s) {
    return me(c) + 290 + 4 * s;
}

void done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06084B24);
    RTS(c);
}
// The fighter turns toward the opponent (its pad replaced when it faces away), and the chooser ends.
void face(sh2_ctx *c, const chooser_kind &k, uint32_t ret) {
    c->r[4] = me(c);
    c->r[5] = c->r[k.op];
    GCALL(c, c->r[10], ret);
    done(c);
}
void press(sh2_ctx *c, const chooser_kind &k, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(me(c) + act::HELD, held);
    wr16(me(c) + act::PRESSED, pressed);
    face(c, k, ret);
}
void mark(sh2_ctx *c, const chooser_kind &k, uint32_t flag_byte, uint32_t changed) {
    wr8(flag_byte, c->r[k.one]);
    wr16(me(c) + act::CHANGED, changed);
    done(c);
}
void mark_face(sh2_ctx *c, const chooser_kind &k, uint32_t flag_byte, uint32_t changed, uint32_t ret) {
    wr8(flag_byte, c->r[k.one]);
    wr16(me(c) + act::CHANGED, changed);
    face(c, k, ret);
}
void mark_slot8(sh2_ctx *c, const chooser_kind &k, uint32_t changed, uint32_t ret) {
    if (k.slot8_turns) return mark_face(c, k, flag(c, 8), changed, ret);
    mark(c, k, paired(c, 8), changed);
}

}  // namespace

// A coin: one random value, its low four bits through the kernel's absolute value; R0 = 0 passes.
#define COIN(ret)                                                                                            \
    GRANDOM(c, ret);                                                                                         \
    c->r[0] &= 15u;                                                                                          \
    GABS(c, c->r[0], ret + 6u)

namespace {

// The rules after the standing tables: an opponent in the air, the fighter higher up, both in the air.
void general_rules(sh2_ctx *c, const chooser_kind &k) {
    if (on_floor(me(c)) && in_air(c->r[k.op])) {
        if ((int32_t)c->r[k.dx] < 0x200000 && gauge(c) > 64) {
            COIN(k.ret + 0x25Au);
            if (c->r[0] == 0) return mark_face(c, k, flag(c, 10), 0x1000, k.ret + 0x26Eu);
        }
        if ((int32_t)c->r[k.dx] < 0x400000 && (int32_t)c->r[9] < 0x600000)
            return mark_slot8(c, k, 1, k.ret + 0x28Eu);
        if ((int32_t)c->r[k.dx] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8])
            return mark_face(c, k, flag(c, 10), 4, k.ret + 0x29Eu);
    }
    const int32_t dx2 = (int32_t)c->r[k.dx], dy2 = (int32_t)c->r[9];
    if ((int32_t)rd32(me(c) + act::HEIGHT) < (int32_t)rd32(c->r[k.op] + act::HEIGHT)) {
        if (dx2 < 0x300000 && dy2 < 0x500000) {
            COIN(k.ret + 0x2BAu);
            if (c->r[0] == 0) {
                wr8(flag(c, 12), c->r[k.one]);
                wr16(me(c) + act::HELD, 0);
                return done(c);
            }
            return press(c, k, 0x20, 1, k.ret + 0x2D6u);
        }
        if ((int32_t)c->r[k.dx] < 0x600000 && (int32_t)c->r[9] < 0x600000)
            return press(c, k, 0x20, 4, k.ret + 0x2E6u);
        if ((int32_t)c->r[k.dx] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            COIN(k.ret + 0x302u);
            if (c->r[0] == 0) return mark(c, k, flag(c, 4), 1);
        }
        if ((int32_t)c->r[k.dx] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
            COIN(k.ret + 0x322u);
            if (c->r[0] == 0) return mark(c, k, flag(c, 4), 4);
        }
        return done(c);
    }
    if (!in_air(me(c)) || !in_air(c->r[k.op]) ||
        (int32_t)rd32(me(c) + act::HEIGHT) <= (int32_t)rd32(c->r[k.op] + act::HEIGHT))
        return done(c);
    if (dx2 < 0x300000 && dy2 < 0x500000) {
        COIN(k.ret + 0x35Eu);
        if (c->r[0] == 0) {
            wr8(flag(c, 12), c->r[k.one]);
            wr16(me(c) + act::HELD, 0);
            return done(c);
        }
        return press(c, k, 0, 1, k.ret + 0x37Au);
    }
    if (dx2 < 0x600000 && dy2 < 0x600000) return press(c, k, 0, 4, k.ret + 0x39Au);
    done(c);
}

// Kind B's table A from its last row on: T = the gauge above 64 (the distance below 512.0 tested).
void table_a_last(sh2_ctx *c, const chooser_kind &k) {
    if (c->t) {
        COIN(k.ret + 0x16Au);
        if (c->r[0] == 0) return mark(c, k, paired(c, 16), 0x1000);
    }
    general_rules(c, k);
}

// The chooser of controller R4 against its nearest opponent, after the chance test (the return points
// of `k` taken to the module's addresses): the 0x1000 moves
// across depth lines, the moves by distance when both stand (table A on an odd draw, table B on an
// even one), then the general rules. Each outcome ends the chooser.
void choose(sh2_ctx *c, const sh2_reloc *m, const chooser_kind &row) {
    const chooser_kind k{row.dx, row.op, row.one, row.slot8_turns, img(m, row.ret)};
    push_saves(c, vs::SAVES_06084B24);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[k.op] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[k.one] = 1;
    c->r[8] = 0x800000;
    c->r[10] = img(m, vs::F_0606FFF6);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), k.ret + 0x12u);
    if ((c->r[0] & 0xFFu) == 0) return done(c);
    GABS(c, rd32(me(c) + act::X) - rd32(c->r[k.op] + act::X), k.ret + 0x20u);
    c->r[k.dx] = c->r[0];
    GABS(c, rd32(me(c) + act::HEIGHT) - rd32(c->r[k.op] + act::HEIGHT), k.ret + 0x2Cu);
    c->r[9] = c->r[0];
    GABS(c, rd32(me(c) + 132) - rd32(c->r[k.op] + 132), k.ret + 0x38u);
    const int32_t dz = (int32_t)c->r[0];
    if (rd8(me(c) + act::ACTION) == 52) wr16(me(c) + act::PRESSED, 2);
    if (dz > 0x100000) {
        if ((int32_t)c->r[k.dx] < (int32_t)c->r[8] && gauge(c) > 16) {
            COIN(k.ret + 0x5Au);
            if (c->r[0] == 0) return mark(c, k, paired(c, 14), 0x1000);
        }
        if ((int32_t)c->r[k.dx] < 0x1000000 && gauge(c) > 128) {
            COIN(k.ret + 0x7Eu);
            if (c->r[0] == 0) return mark(c, k, paired(c, 18), 0x1000);
        }
        return done(c);
    }
    const bool left = (int32_t)rd32(me(c) + act::X) < (int32_t)rd32(c->r[k.op] + act::X);
    wr32(c->r[15] + 0, left ? 0x80u : 0x40u);
    wr32(c->r[15] + 4, rd32(c->r[15] + 0) + 0x20u);
    if (on_floor(me(c)) && on_floor(c->r[k.op])) {
        if ((int32_t)c->r[k.dx] > (int32_t)c->r[8] && (int32_t)c->r[k.dx] < 0xA00000) {
            GRANDOM(c, k.ret + 0xBEu);
            if ((c->r[0] & 15u) == 0) {
                const bool l = (int32_t)rd32(me(c) + act::X) < (int32_t)rd32(c->r[k.op] + act::X);
                wr16(me(c) + act::HELD, l ? 0x90u : 0x50u);
                return done(c);
            }
        }
        GRANDOM(c, k.ret + 0xE6u);
        const uint32_t dx = c->r[k.dx];
        if (c->r[0] & 1u) {
            if ((int32_t)dx < 0x380000) return press(c, k, rd32(c->r[15] + 0), 4, k.ret + 0xFEu);
            if (dx < 0x400000u) return press(c, k, 0, 1, k.ret + 0x10Eu);
            if (dx < 0x500000u) return press(c, k, rd32(c->r[15] + 0), 1, k.ret + 0x11Eu);
            if (dx < 0x600000u) return press(c, k, rd32(c->r[15] + 0), 4, k.ret + 0x12Eu);
            if ((int32_t)dx < (int32_t)c->r[8]) return press(c, k, 0, 4, k.ret + 0x13Eu);
            if (dx < 0x1800000u) {
                COIN(k.ret + 0x14Au);
                if (c->r[0] == 0) return mark(c, k, paired(c, 14), 4);
            }
            if ((int32_t)c->r[k.dx] < 0x2000000) {
                c->t = gauge(c) > 64;
                return table_a_last(c, k);
            }
        } else {
            if ((int32_t)dx < 0x380000) return mark(c, k, paired(c, 20), 4);
            if (dx < 0x400000u) return press(c, k, 0x20, 1, k.ret + 0x19Eu);
            if (dx < 0x600000u) return press(c, k, 0x20, 4, k.ret + 0x1AEu);
            if ((int32_t)dx < (int32_t)c->r[8]) {
                COIN(k.ret + 0x1BAu);
                if (c->r[0] != 0) return press(c, k, rd32(c->r[15] + 4), 4, k.ret + 0x1CEu);
                return mark_face(c, k, flag(c, 10), 1, k.ret + 0x1DEu);
            }
            if ((int32_t)c->r[k.dx] < 0x1000000) {
                COIN(k.ret + 0x1EAu);
                if (c->r[0] == 0) return mark(c, k, paired(c, 14), 1);
            }
            if ((int32_t)c->r[k.dx] < 0x1800000 && gauge(c) > 64) {
                COIN(k.ret + 0x20Au);
                if (c->r[0] == 0) return mark_slot8(c, k, 0x1000, k.ret + 0x21Eu);
            }
            if ((int32_t)c->r[k.dx] < 0x2000000 && gauge(c) > 64) {
                COIN(k.ret + 0x22Au);
                if (c->r[0] == 0) return mark_face(c, k, flag(c, 10), 0x1000, k.ret + 0x23Eu);
            }
        }
    }
    general_rules(c, k);
}

}  // namespace
#undef COIN

// 06084B24: kind B's chooser for controller R4 (saves R14 to R8, PR; an 8-byte frame). R11 = |dx|,
// R12 = 1, R13 = the opponent. 06084D88: inside it, the last test of table A with T = (gauge > 64) and
// the frame and registers in place, then the general rules.
SH2_BODY(eng_06084B24, vs::F_06084B24, vs::F_06084D88)
void eng_06084B24(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06084D88) {
        const chooser_kind k{CHOOSE_06084B24.dx, CHOOSE_06084B24.op, CHOOSE_06084B24.one,
                             CHOOSE_06084B24.slot8_turns, img(m, CHOOSE_06084B24.ret)};
        return table_a_last(c, k);
    }
    choose(c, m, CHOOSE_06084B24);
}
// 060868D4: the third kind's chooser (the same saves and frame). R12 = |dx|, R11 = the opponent,
// R13 = 1; it marks slot 8 by the facing without a turn.
SH2_BODY(eng_060868D4, vs::F_060868D4)
void eng_060868D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CHOOSE_060868D4);
}
