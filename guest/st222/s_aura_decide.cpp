// The aura fighter's attack decision under computer control: by the distances to the nearest opponent,
// the floors, the facing and random draws, it presses buttons in the pad words or completes a command
// slot (8 to 14) with a changed-word bit, mostly followed by GAME.BIN's turn toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st222::SAVES_060A1248;

bool lt(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
// A pair of command slots by the facing: the first for facing 0, the second otherwise.
uint32_t pair(uint32_t a, uint32_t first) {
    return a + 290 + 4 * (rd8(a + act::FACING) == 0 ? first : first + 1);
}
void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A1248: R4 = the control record; A = +8 (R14), O = +16 (R11), R13 = dx, locals dy, the toward
// direction and the toward direction with 0x20; from the specials on R8 = 0x800000, R9 = 4, R10 = the turn,
// R12 = 1. 060A1432: past the column draw (R0). 060A1464: the X column's third press (R0 = 418, R2 = the
// direction). 060A1496: the changed word from R12 at R0 = 422. 060A14CA: a store of R9 at R0, then the Y
// column. 060A1522: slot 8 from R12 with the changed word R9. 060A1570: a store of R3 at R0, then the
// floor test against O in the air. 060A1616: the climbing-opponent rule (R5, R6 = the slots 13 and 12).
// 060A1646: its last case (R0 = 187). 060A169C: held R1 at R0 and pressed R9, then the turn.
SH2_INNER(st222_aura_decide, st222::F_060A1248, 0x060A1432u, 0x060A1464u, 0x060A1496u, 0x060A14CAu,
          0x060A1522u, 0x060A1570u, 0x060A1616u, 0x060A1646u, 0x060A169Cu)
void st222_aura_decide(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0, dx = 0;
    switch (e) {
    case 0x060A1432u: goto drawn;
    case 0x060A1464u: goto x_third;
    case 0x060A1496u: goto changed_r12;
    case 0x060A14CAu: goto store_r9;
    case 0x060A1522u: goto slot8;
    case 0x060A1570u: goto store_r3;
    case 0x060A1616u: goto climbing;
    case 0x060A1646u: goto climbing_last;
    case 0x060A169Cu: goto last_press;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1262u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[12] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[12], 0x060A1274u, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X));
    c->r[13] = c->r[0];
    GCALL_ARGS(c, c->r[12], 0x060A1282u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[12], 0x060A1290u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH));
    c->r[4] = c->r[0];
    if ((int32_t)c->r[4] > 0x100000) return leave(c);
    c->r[5] = 0x100000;
    a = c->r[14], o = c->r[11];
    wr32(c->r[15] + 4, lt(rd32(a + act::X), rd32(o + act::X)) ? 0x80u : 0x40u);
    wr32(c->r[15] + 8, lt(rd32(a + act::X), rd32(o + act::X)) ? 0xA0u : 0x60u);
    c->r[8] = 0x800000;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;

    // The specials by slot 14, one draw in sixteen per band of dx.
    if (!lt(c->r[4], c->r[5]) || !on_floor(c->r[14])) goto floors;
    dx = c->r[13];
    if (lt(dx, 0x800000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A12C8u, 0x060A12D0u);
        if (c->r[0] == 0) {
            c->r[0] = 0x1000;
            goto special;
        }
    }
    if ((int32_t)c->r[13] <= 0x300000) goto floors;
    if (c->r[13] < 0x500000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A12E4u, 0x060A12ECu);
        if (c->r[0] == 0) {
            c->r[0] = 2;
            goto special;
        }
    }
    if ((int32_t)c->r[13] <= 0xB00000) goto floors;
    if (c->r[13] < 0xD00000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1300u, 0x060A1308u);
        if (c->r[0] == 0) {
            c->r[0] = 1;
            goto special;
        }
    }
    if ((int32_t)c->r[13] > 0x1300000 && c->r[13] < 0x1500000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1324u, 0x060A132Cu);
        if (c->r[0] == 0) {
            c->r[0] = 4;
            goto special;
        }
    }
    goto floors;
special:
    wr8(c->r[14] + 346, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[0]);
    goto face;

    // Both on their floors: a jump toward O now and then from afar, else a column by a draw.
floors:
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto heights;
    if ((int32_t)c->r[13] > 0x800000 && lt(c->r[13], 0xA00000)) {
        GRANDOM(c, 0x060A1408u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, lt(rd32(c->r[14] + act::X), rd32(c->r[11] + act::X)) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x060A1432u);
drawn:
    if ((c->r[0] & 1u) == 0) goto column_y;

    // The X column.
    if (lt(c->r[13], 0x400000)) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4));
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto face;
    }
    if (c->r[13] < 0x500000u) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        goto face;
    }
    if (lt(c->r[13], c->r[8])) {
        c->r[0] = act::HELD;
        c->r[2] = rd32(c->r[15] + 4);
    x_third:
        wr16(c->r[14] + c->r[0], c->r[2]);
        wr16(c->r[14] + c->r[0] + 2, c->r[12]);
        goto face;
    }
    if (c->r[13] < 0xC00000u) {
        wr8(pair(c->r[14], 10), c->r[12]);
        c->r[0] = act::CHANGED;
    changed_r12:
        wr16(c->r[14] + c->r[0], c->r[12]);
        return leave(c);
    }
    if (c->r[13] < 0x2000000u) {
        wr8(pair(c->r[14], 10), c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[9]);
        return leave(c);
    }
    goto heights;

store_r9:
    wr16(c->r[14] + c->r[0], c->r[9]);
    // The Y column.
column_y:
    if (lt(c->r[13], 0x500000)) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, c->r[12]);
        goto face;
    }
    if (c->r[13] < 0xC00000u) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15] + 8));
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto face;
    }
    if (c->r[13] < 0x1000000u) {
        if (rd8(c->r[14] + act::FACING) == 0) {
        slot8:
            wr8(c->r[14] + 322, c->r[12]);
        } else {
            wr8(c->r[14] + 326, c->r[12]);
        }
        wr16(c->r[14] + act::CHANGED, c->r[9]);
        return leave(c);
    }
    if (c->r[13] < 0x2000000u) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto face;
    }

    // The heights.
heights:
    c->r[4] = rd32(c->r[11] + act::HEIGHT);
    a = c->r[14];
    if (lt(rd32(a + act::HEIGHT), rd32(a + act::FLOOR)) && rd8(a + act::ACTION) == 221) {
        wr16(a + act::HELD, lt(c->r[4], rd32(a + act::HEIGHT)) ? 0x10u : 0x20u);
        return leave(c);
    }
    goto o_in_air;
store_r3:
    wr16(c->r[14] + c->r[0], c->r[3]);
o_in_air:
    a = c->r[14], o = c->r[11];
    if (on_floor(a) && lt(rd32(o + act::HEIGHT), rd32(o + act::FLOOR)) && lt(c->r[13], c->r[8]) &&
        (int32_t)rd32(c->r[15]) > 0x600000) {
        wr8(pair(a, 8), c->r[12]);
        wr16(a + act::CHANGED, c->r[12]);
        return leave(c);
    }
    if (!lt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT))) goto below;

    // A above O.
    if (lt(c->r[13], 0x500000) && lt(rd32(c->r[15]), 0x500000)) {
        wr16(a + act::HELD, 0x20);
        wr16(a + act::PRESSED, c->r[12]);
        goto face;
    }
    if (lt(c->r[13], c->r[8]) && lt(rd32(c->r[15]), c->r[8])) {
        wr16(a + act::HELD, 0x20);
        wr16(a + act::PRESSED, c->r[9]);
        goto face;
    }
    c->r[5] = a + 340;
    c->r[6] = a + 336;
climbing:
    a = c->r[14];
    if (lt(c->r[13], 0xC00000)) {
        if ((int32_t)rd32(a + act::VHEIGHT) <= 0) goto below;
        wr8((rd8(a + act::FACING) == 0 ? c->r[6] : c->r[5]) + 2, c->r[12]);
        wr16(a + act::CHANGED, c->r[12]);
        return leave(c);
    }
    if (c->r[13] <= 0x1000000u || (int32_t)rd32(a + act::VHEIGHT) <= 0) goto below;
    c->r[0] = act::FACING;
climbing_last:
    a = c->r[14];
    wr8((rd8(a + c->r[0]) == 0 ? c->r[6] : c->r[5]) + 2, c->r[12]);
    wr16(a + act::CHANGED, c->r[9]);
    return leave(c);

    // Both in the air with O above A.
below:
    a = c->r[14], o = c->r[11];
    if (!lt(rd32(a + act::HEIGHT), rd32(a + act::FLOOR)) ||
        !lt(rd32(o + act::HEIGHT), rd32(o + act::FLOOR)) || !lt(rd32(o + act::HEIGHT), rd32(a + act::HEIGHT)))
        return leave(c);
    if (lt(c->r[13], 0x500000) && lt(rd32(c->r[15]), 0x500000)) {
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, c->r[12]);
        goto face;
    }
    if (!lt(c->r[13], c->r[8]) || !lt(rd32(c->r[15]), c->r[8])) return leave(c);
    c->r[0] = act::HELD;
    c->r[1] = 0;
last_press:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + c->r[0] + 2, c->r[9]);

    // The turn toward O, then the end.
face:
    GCALL_ARGS(c, c->r[10], 0x060A16A8u, c->r[14], c->r[11]);
    leave(c);
}
