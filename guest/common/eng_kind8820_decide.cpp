// The decision of the control task of a computer-played fighter of the kind whose front VS.BIN holds at
// 0608E21A: from the distances to the nearest opponent, the heights, the points and random draws it
// writes the actor's simulated pad words and marks its recognised commands. GAME.BIN holds the same
// routine 0x10F8 lower.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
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
// Slot byte at +off, or the next slot's when the actor faces 1.
uint32_t paired(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off + (rd8(c->r[14] + act::FACING) != 0 ? 4 : 0);
}
void end(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0608E32C);
    RTS(c);
}
// The actor turns toward the opponent (its pad replaced when it faces away), and the decision ends.
void face(sh2_ctx *c, const sh2_reloc *m, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, img(m, vs::F_0606FFF6), ret);
    end(c);
}
void press(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c, m, ret);
}
void mark(sh2_ctx *c, uint32_t slot_byte, uint32_t third) {
    wr8(slot_byte, c->r[13]);
    wr16(c->r[14] + act::CHANGED, third);
    end(c);
}
// The completed byte marked with the third pad word, then the turn toward the opponent.
void mark_face(sh2_ctx *c, const sh2_reloc *m, uint32_t slot_byte, uint32_t third, uint32_t ret) {
    wr8(slot_byte, c->r[13]);
    wr16(c->r[14] + act::CHANGED, third);
    face(c, m, ret);
}

}  // namespace

// 0608E32C: control R4; R14 = the actor, R11 its nearest opponent, R12 |dx|, R9 |dh|, R10 |dz|, R13 = 1,
// R8 = 0x800000; the stack words +0 T (0x80 toward a larger X, else 0x40) and +4 T | 0x20. After a
// success roll: across depth planes the 0x1000 commands of slots 12/13 and 8; on the floor the ladder
// by distance split by one parity draw; against an opponent in the air the ladder by height; from
// above and from the air the presses that reach the opponent.
SH2_BODY(eng_0608E32C, vs::F_0608E32C)
void eng_0608E32C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0608E32C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[13] = 1;
    c->r[8] = 0x800000;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x0608E340u));
    if ((c->r[0] & 0xFFu) == 0) return end(c);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608E34Eu));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + 128);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608E35Au));
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + 132);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0608E366u));
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 2);
#define G ((int32_t)rds16(c->r[14] + act::GAUGE))
    if ((int32_t)c->r[10] > 0x100000) {
        if (PAD_DX_R12 < (int32_t)c->r[8] && G > 16) {
            GRANDOM(c, img(m, 0x0608E388u));
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, k0::F_0601BBBC, img(m, 0x0608E390u));
            if (c->r[0] == 0) return mark(c, paired(c, 338), 0x1000);
        }
        if (PAD_DX_R12 >= 0x1000000 || G <= 128) return end(c);
        GRANDOM(c, img(m, 0x0608E3BCu));
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, k0::F_0601BBBC, img(m, 0x0608E3C4u));
        if (c->r[0] != 0) return end(c);
        return mark_face(c, m, c->r[14] + 322, 0x1000, img(m, 0x0608E3DCu));
    }
    {
        const bool toward_larger = (int32_t)X(c->r[14]) < (int32_t)X(c->r[11]);
        wr32(c->r[15] + 0, toward_larger ? 0x80u : 0x40u);
        wr32(c->r[15] + 4, toward_larger ? 0xA0u : 0x60u);
    }
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto group_g;
    if (PAD_DX_R12 > (int32_t)c->r[8] && PAD_DX_R12 < 0xA00000) {
        GRANDOM(c, img(m, 0x0608E422u));
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, (int32_t)X(c->r[14]) < (int32_t)X(c->r[11]) ? 0x90u : 0x50u);
            return end(c);
        }
    }
    GRANDOM(c, img(m, 0x0608E44Au));
    if ((c->r[0] & 1u) == 0) goto group_n;
    if (PAD_DX_R12 >= 0x1000000) goto group_g;
    GRANDOM(c, img(m, 0x0608E45Cu));
    if ((c->r[0] & 0x1Fu) == 0) return mark(c, paired(c, 338), 4);
    if (PAD_DX_R12 < 0x300000) return press(c, m, rd32(c->r[15] + 0), 4, img(m, 0x0608E48Au));
    if (PAD_DX_R12 < 0x400000) return press(c, m, 0, 1, img(m, 0x0608E49Au));
    if (PAD_DX_R12 < 0x500000) {
        GRANDOM(c, img(m, 0x0608E4A6u));
        if ((c->r[0] & 1u) == 0) return mark_face(c, m, c->r[14] + 326, 1, img(m, 0x0608E4BAu));
        return press(c, m, 0, 4, img(m, 0x0608E4CAu));
    }
    if (PAD_DX_R12 >= 0xC00000) goto group_g;
    GRANDOM(c, img(m, 0x0608E4DAu));
    if ((c->r[0] & 7u) == 0) return mark(c, paired(c, 354), 0x1000);
    if (PAD_DX_R12 < (int32_t)c->r[8]) return press(c, m, rd32(c->r[15] + 0), 1, img(m, 0x0608E506u));
    GRANDOM(c, img(m, 0x0608E512u));
    if ((c->r[0] & 7u) == 0) return press(c, m, rd32(c->r[15] + 0), 4, img(m, 0x0608E526u));
    goto group_g;

group_n:  // both on the floor, an even draw
    if (PAD_DX_R12 < 0x300000) return press(c, m, 0x20, 1, img(m, 0x0608E53Eu));
    if (PAD_DX_R12 < 0x400000) return press(c, m, 0x20, 4, img(m, 0x0608E54Eu));
    if (PAD_DX_R12 < 0xC00000) {
        GRANDOM(c, img(m, 0x0608E55Au));
        if ((c->r[0] & 0xFu) == 0) return mark_face(c, m, c->r[14] + 326, 0x1000, img(m, 0x0608E56Eu));
        if (PAD_DX_R12 < (int32_t)c->r[8]) return press(c, m, rd32(c->r[15] + 4), 1, img(m, 0x0608E582u));
        GRANDOM(c, img(m, 0x0608E58Eu));
        if ((c->r[0] & 7u) == 0) return mark(c, paired(c, 346), 0);
        GRANDOM(c, img(m, 0x0608E5AEu));
        if ((c->r[0] & 7u) == 0) return press(c, m, rd32(c->r[15] + 4), 4, img(m, 0x0608E5C2u));
    }
    if (PAD_DX_R12 >= 0x1800000) goto group_g;
    GRANDOM(c, img(m, 0x0608E5D2u));
    if ((c->r[0] & 0xFu) != 0) goto group_g;
    wr8(c->r[14] + 322, c->r[13]);
    GRANDOM(c, img(m, 0x0608E5E8u));
    wr16(c->r[14] + act::CHANGED, (c->r[0] & 1u) ? 1u : 4u);
    return face(c, m, img(m, 0x0608E602u));

group_g:
    if (!on_floor(c->r[14]) || !above_floor(c->r[11])) goto group_h;
    // The actor on its floor, the opponent in the air.
    if (PAD_DX_R12 < 0x200000) {
        if (PAD_DY_R9 < 0x600000) return mark(c, paired(c, 338), 1);
        if (PAD_DY_R9 < (int32_t)c->r[8]) return press(c, m, 0, 4, img(m, 0x0608E632u));
    } else if (PAD_DX_R12 < 0x400000) {
        if (PAD_DY_R9 < (int32_t)c->r[8]) return press(c, m, 0, 4, img(m, 0x0608E646u));
    } else {
        if (PAD_DX_R12 >= 0x600000) goto group_h;
        if (PAD_DY_R9 < (int32_t)c->r[8]) return mark_face(c, m, c->r[14] + 326, 1, img(m, 0x0608E662u));
    }
    if (PAD_DY_R9 > (int32_t)c->r[8]) return mark_face(c, m, c->r[14] + 326, 4, img(m, 0x0608E676u));
    goto group_h;

group_h:
    if ((int32_t)H(c->r[14]) >= (int32_t)H(c->r[11])) goto group_l;
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        if (PAD_DY_R9 < (int32_t)c->r[8]) {
            GRANDOM(c, img(m, 0x0608E69Au));
            if ((c->r[0] & 7u) == 0) return mark_face(c, m, c->r[14] + 326, 1, img(m, 0x0608E6AEu));
        }
        if (PAD_DX_R12 < 0x400000) {
            if (PAD_DY_R9 < 0x500000) return press(c, m, 0x20, 1, img(m, 0x0608E6C6u));
            if (PAD_DY_R9 < 0x600000) return press(c, m, 0x20, 4, img(m, 0x0608E6D6u));
            if (PAD_DY_R9 > (int32_t)c->r[8]) return mark_face(c, m, c->r[14] + 326, 4, img(m, 0x0608E6EAu));
            goto group_l;
        }
        if (PAD_DX_R12 >= 0x600000 || PAD_DY_R9 >= 0x600000) goto group_l;
        return press(c, m, 0x20, 4, img(m, 0x0608E6FEu));
    }
    if (PAD_DX_R12 == (int32_t)c->r[8]) goto group_l;
    if (PAD_DX_R12 < 0xC00000 && PAD_DY_R9 > (int32_t)c->r[8] && PAD_DY_R9 < 0xC00000) {
        GRANDOM(c, img(m, 0x0608E71Eu));
        if ((c->r[0] & 0xFu) == 0) return mark(c, paired(c, 298), 1);
    }
    if (PAD_DX_R12 >= 0xC00000 || PAD_DY_R9 <= 0x400000 || PAD_DY_R9 >= (int32_t)c->r[8]) goto group_l;
    GRANDOM(c, img(m, 0x0608E74Eu));
    if ((c->r[0] & 0xFu) != 0) goto group_l;
    return mark(c, paired(c, 298), 4);

group_l:  // both in the air, the actor below the opponent
    if (!above_floor(c->r[14]) || !above_floor(c->r[11]) || (int32_t)H(c->r[14]) <= (int32_t)H(c->r[11]))
        return end(c);
    if (PAD_DX_R12 < 0x400000) {
        if (PAD_DY_R9 < 0x500000) return press(c, m, 0, 1, img(m, 0x0608E79Eu));
        if (PAD_DY_R9 >= 0x600000) return end(c);
        return press(c, m, 0, 4, img(m, 0x0608E7AEu));
    }
    if (PAD_DX_R12 >= 0x600000 || PAD_DY_R9 >= 0x600000) return end(c);
    return press(c, m, 0, 4, img(m, 0x0608E7C2u));
#undef G
}
