// The computer-player decision of GAME.BIN's fourth kind and TVS.BIN's kind 8778 (written against
// VS.BIN's addresses): the distances to the nearest opponent, the heights, the points and random draws
// become the fighter's simulated pad words and completed command slots.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t X(uint32_t a) {
    return rd32(a + act::X);
}
uint32_t H(uint32_t a) {
    return rd32(a + act::HEIGHT);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t points(sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
// Slot byte at +off, or the next slot's when the actor faces 1.
uint32_t paired(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off + (rd8(c->r[14] + act::FACING) != 0 ? 4 : 0);
}

}  // namespace

namespace {

void end4(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0608A52C);
    RTS(c);
}
void turn4(sh2_ctx *c, const sh2_reloc *m, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_0606FFF6), ret);
    end4(c);
}
void hold4(sh2_ctx *c, uint32_t held, uint32_t pressed, const sh2_reloc *m, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn4(c, m, ret);
}
void mark4(sh2_ctx *c, uint32_t slot_byte, uint32_t third) {
    wr8(slot_byte, 1);
    wr16(c->r[14] + act::CHANGED, third);
    end4(c);
}

}  // namespace

// 0608A52C: the decision against the nearest opponent of control R4 (GAME.BIN's fourth kind, TVS.BIN's
// kind 8778), after a success roll: the 0x1000 commands across depth planes, the moves by distance on
// the floor (odd or even random value), the answers to an opponent in the air and the moves from below
// or from the air. R14 holds the actor, R11 the opponent, R12 |dx|, R9 |dh|. VS.BIN's routine at this
// address is its own (another frame, and it stops after the floor ladder).
SH2_BODY(eng_0608A52C, vs::F_0608A52C)
void eng_0608A52C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0608A52C);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x0608A53Eu));
    if ((c->r[0] & 0xFFu) == 0) return end4(c);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608A54Cu));
    c->r[12] = c->r[0];
    c->r[4] = H(c->r[14]) - H(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608A558u));
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[11] + 132);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608A564u));
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + 86) == 52) wr16(c->r[14] + 420, 2);
    if ((int32_t)c->r[10] > 0x100000) {
        if ((int32_t)c->r[12] < 0x400000 && points(c) > 64) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0608A588u), img(m, 0x0608A58Eu));
            if (c->r[0] == 0) {
                wr8(c->r[14] + 334, 1);
                wr16(c->r[14] + 422, 0x1000);
                return turn4(c, m, img(m, 0x0608A59Eu));
            }
        }
        if ((int32_t)c->r[12] < 0x800000 && points(c) > 64) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0608A5ACu), img(m, 0x0608A5B2u));
            if (c->r[0] == 0) return mark4(c, paired(c, 322), 0x1000);
        }
        if ((int32_t)c->r[12] < 0x1000000 && points(c) > 16) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0608A5CCu), img(m, 0x0608A5D2u));
            if (c->r[0] == 0) return mark4(c, paired(c, 346), 0x1000);
        }
        return end4(c);
    }
    c->r[8] = (int32_t)X(c->r[14]) >= (int32_t)X(c->r[11]) ? 0x40u : 0x80u;  // dir
    if (on_floor(c->r[14]) && on_floor(c->r[11])) {
        if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
            GCALL(c, k0::F_06012336, img(m, 0x0608A608u));
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + 418, c->r[8] | 0x10u);
                return end4(c);
            }
        }
        GCALL(c, k0::F_06012336, img(m, 0x0608A624u));
        const int32_t dx = (int32_t)c->r[12];
        if (c->r[0] & 1u) {
            if (dx < 0x380000) return hold4(c, c->r[8], 4, m, img(m, 0x0608A63Cu));
            if (dx < 0x400000) return hold4(c, 0, 1, m, img(m, 0x0608A64Cu));
            if (dx < 0x500000) return hold4(c, c->r[8], 1, m, img(m, 0x0608A65Cu));
            if (dx < 0x600000) return hold4(c, 0, 4, m, img(m, 0x0608A66Cu));
            if (dx < 0x800000) return hold4(c, c->r[8], 4, m, img(m, 0x0608A67Cu));
            if (dx < 0x2000000 && points(c) > 64) {
                GRANDOM_MASK_ABS(c, 15u, img(m, 0x0608A68Cu), img(m, 0x0608A692u));
                if (c->r[0] == 0) return mark4(c, paired(c, 354), 0x1000);
            }
        } else {
            if (dx < 0x400000) return mark4(c, paired(c, 346), 1);
            if (dx < 0x500000) return hold4(c, 0x20, 1, m, img(m, 0x0608A6BCu));
            if (dx < 0x600000) return hold4(c, c->r[8] | 0x20u, 4, m, img(m, 0x0608A6CCu));
        }
    }
    if (on_floor(c->r[14]) && above_floor(c->r[11])) {
        if ((int32_t)c->r[12] < 0x400000 && points(c) > 64) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0608A6E8u), img(m, 0x0608A6EEu));
            if (c->r[0] == 0) return mark4(c, paired(c, 362), 0x1000);
        }
        if ((int32_t)c->r[12] < 0x200000 && (int32_t)c->r[9] < 0x600000)
            return hold4(c, 0x20, 4, m, img(m, 0x0608A70Cu));
        if ((int32_t)c->r[12] >= 0x200000 && (int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) {
            wr8(c->r[14] + 334, 1);
            wr16(c->r[14] + 422, 1);
            return turn4(c, m, img(m, 0x0608A72Cu));
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[9] < 0x800000) {
            wr8(c->r[14] + 334, 1);
            wr16(c->r[14] + 422, 4);
            return turn4(c, m, img(m, 0x0608A744u));
        }
    }
    if ((int32_t)H(c->r[14]) < (int32_t)H(c->r[11]) ||
        ((int32_t)H(c->r[14]) > (int32_t)H(c->r[11]) && above_floor(c->r[14]) && above_floor(c->r[11]))) {
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[9] < 0x600000) {
            wr16(c->r[14] + 418, 0);
            wr16(c->r[14] + 420, 1);
            return end4(c);
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x800000) {
            wr16(c->r[14] + 418, 0);
            wr16(c->r[14] + 420, 4);
            return end4(c);
        }
    }
    end4(c);
}
