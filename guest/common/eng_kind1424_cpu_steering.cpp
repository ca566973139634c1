// Kind 1424 (the type set up by 060A1424) played by the computer: the steering its controller runs in
// state 17. With the gauge below a quarter of its maximum it only holds 0x20; otherwise it holds the
// directions that keep a middle distance to the opponent in x (96.0 .. 192.0) and height (96.0 ..
// 128.0) and the lane button when the opponent is in another depth lane, and after a passed chance
// test adds a press: 0x1000 in mode 47, a sequence slot, or a stop with a turn toward the opponent.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060A5A08;  // R14 .. R9, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// R14 = the fighter, R13 = the opponent, R12 = dx, R11 = dy, R9 = dz.
#define OPP_LESS(of) ((int32_t)rd32(c->r[13] + (of)) < (int32_t)rd32(c->r[14] + (of)))
#define HOLD_OR(v)   wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | (v))

// 060A5A08 and its inner entries (the steps they lie in, below).
// Further points: 5A1A the gauge test (R14 the fighter, R4 the record); 5A70 |dz| from R0 and the x
// holding; 5AA0 the far x bit on T (T = the opponent's x less); 5AAC the far bit 0x80; 5AD2 +418 = R0
// and the far height test; 5B04 the lane bit's z test (R0 = 132: the lane step run from its test, which
// changes nothing); 5B44 the chance result on T (T = failed); 5B8A R3 stored at +R0, then the lane test;
// 5B96 the near stop on T (T = |dx| at least 64.0).
SH2_BODY(eng_060A5A08, vs::F_060A5A08, vs::F_060A5A1A, vs::F_060A5A54, vs::F_060A5A60, vs::F_060A5A64,
         vs::F_060A5A70, vs::F_060A5A7C, vs::F_060A5AA0, vs::F_060A5AAC, vs::F_060A5AB2, vs::F_060A5AD2,
         vs::F_060A5AFC, vs::F_060A5B44, vs::F_060A5B48, vs::F_060A5B56, vs::F_060A5B84, vs::F_060A5B8A,
         vs::F_060A5B96, vs::F_060A5B9E, vs::F_060A5BB2, vs::F_060A5B04)
void eng_060A5A08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5A1A)
        goto e5a1a;
    else if (entry == vs::F_060A5A70)
        goto e5a70;
    else if (entry == vs::F_060A5AA0)
        goto e5aa0;
    else if (entry == vs::F_060A5AAC) {
        c->t = false;
        goto e5aa0;
    } else if (entry == vs::F_060A5AD2)
        goto e5ad2;
    else if (entry == vs::F_060A5B44)
        goto e5b44;
    else if (entry == vs::F_060A5B8A)
        goto e5b8a;
    else if (entry == vs::F_060A5B96)
        goto e5b96;
    else if (entry == vs::F_060A5A54)
        goto e5a54;
    else if (entry == vs::F_060A5A60)
        goto e5a60;
    else if (entry == vs::F_060A5A64)
        goto e5a64;
    else if (entry == vs::F_060A5A7C)
        goto e5a7c;
    else if (entry == vs::F_060A5AB2)
        goto e5ab2;
    else if (entry == vs::F_060A5AFC || entry == vs::F_060A5B04)
        goto e5afc;
    else if (entry == vs::F_060A5B48)
        goto e5b48;
    else if (entry == vs::F_060A5B56)
        goto e5b56;
    else if (entry == vs::F_060A5B84)
        goto e5b84;
    else if (entry == vs::F_060A5B9E)
        goto e5b9e;
    else if (entry == vs::F_060A5BB2)
        goto e5bb2;
    push_saves(c, S);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
e5a1a:
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    // 1: a gauge below a quarter of its maximum (divided toward zero): hold 0x20 only.
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 4) {
        wr16(c->r[14] + act::HELD, 0x20);
        return leave(c);
    }
    // 2: the distances.
    c->r[10] = k0::F_0601BBBC;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060A5A54u));
e5a54:
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060A5A60u));
e5a60:
    c->r[11] = c->r[0];
    c->r[0] = act::DEPTH;
e5a64:
    GABS(c, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]), img(m, 0x060A5A6Cu));
e5a70:
    c->r[9] = c->r[0];
    // 3: the x and height holding.
    c->r[4] = 0x600000;
    if (PAD_DX_R12 < (int32_t)c->r[4]) {
        c->t = OPP_LESS(act::X);
    e5a7c:
        HOLD_OR(c->t ? 0x80u : 0x40u);
    } else if (c->r[12] > 0xC00000u) {
        c->t = OPP_LESS(act::X);
    e5aa0:
        c->r[0] = rd16(c->r[14] + act::HELD) | (c->t ? 0x40u : 0x80u);
        c->r[1] = act::HELD;
    e5ab2:
        wr16(c->r[14] + c->r[1], c->r[0]);
    }
    c->r[0] = rd16(c->r[14] + act::HELD);
    if (PAD_DY_R11 < 0x600000) c->r[0] |= OPP_LESS(act::HEIGHT) ? 0x20u : 0x10u;
e5ad2:
    wr16(c->r[14] + act::HELD, c->r[0]);
    if (PAD_DY_R11 > 0x800000) HOLD_OR(OPP_LESS(act::HEIGHT) ? 0x10u : 0x20u);
    // 4: the lane button.
e5afc:
    if (PAD_DZ_R9 > 0x100000) HOLD_OR(OPP_LESS(act::DEPTH) ? 0x8000u : 0x0800u);
    // 5: the chance test.
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x060A5B40u));
    c->t = (c->r[0] & 0xFFu) == 0;
e5b44:
    if (c->t) return leave(c);
    c->r[0] = act::MOTION;
    // 6: in mode 47 a near opponent gets 0x1000 newly pressed.
e5b48:
    if (rd8(c->r[14] + c->r[0]) == 47) {
        if (PAD_DX_R12 < 0x800000) {
        e5b56:
            wr16(c->r[14] + act::PRESSED, 0x1000);
        }
        return leave(c);
    }
    // 7: 1 in 16 with the opponent more than 96.0 away in height: slot 12 or 13.
    c->r[10] = 1;
    GRANDOM(c, img(m, 0x060A5B66u));
    if ((c->r[0] & 15u) == 0 && PAD_DY_R11 > 0x600000) {
        wr8(c->r[14] + ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 338u : 342u),
            c->r[10]);
    e5b84:
        wr16(c->r[14] + act::CHANGED, 0x1000);
        return leave(c);
    }
    goto lane;
e5b8a:
    wr16(c->r[14] + c->r[0], c->r[3]);
lane:
    // 8: in the same lane, a stop with a press and the turn toward the opponent.
    if (PAD_DZ_R9 >= 0x100000) return leave(c);
    c->t = c->r[12] >= 0x400000u;
e5b96:
    c->r[4] = 0;
    if (!c->t) {
        c->r[0] = act::HELD;
        c->r[3] = 4;
    e5b9e:
        wr16(c->r[14] + c->r[0], c->r[4]);
        wr16(c->r[14] + act::PRESSED, c->r[3]);
        goto tail;
    }
    if (c->r[12] >= 0x1000000u) return leave(c);
    c->t = PAD_DY_R11 >= 0xC00000;
e5bb2:
    if (c->t) return leave(c);
    wr16(c->r[14] + act::HELD, c->r[4]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
tail:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606FFF6));
}

#undef OPP_LESS
#undef HOLD_OR
