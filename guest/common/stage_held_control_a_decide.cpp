// The close-range decision of ST03VS.BIN's computer control task A, which stages hold at a shift
// (ST03VS.BIN's own addresses; ST261.BIN holds it 0x1F90 lower for its second family): from the
// distances to the nearest opponent, who stands or flies and random draws, one frame's pad words or one
// completed command slot, many of them ending in the turn toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_close_range.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace stage_close;

const sh2_saves &SA = st03vs::SAVES_0609CCAA;

enum a_from : int { A_TOP, A_PUSHED, A_DEPTH, A_ODD_48, A_FACE, A_ABOVE, A_BELOW };

// The decision from its entries. R14 = me, R13 = the opponent, R12 = dx, R8 = dy, R11 = the absolute
// value's routine; [SP] = toward. A_DEPTH computes dz from R4 - R3; A_ODD_48 joins the odd table at its
// 0x300000 row (R3 = 0x300000); A_ABOVE is the attack from above past its 32.0 row (T = dx of 96.0 or
// more, R3 = 96.0); A_BELOW the attack from below's dy test against R1 (R10 = its changed word); A_FACE
// the turn.
void decide_a(sh2_ctx *c, const sh2_reloc *m, int from) {
    switch (from) {
    case A_PUSHED: goto pushed;
    case A_DEPTH: goto depth;
    case A_ODD_48: goto odd_48;
    case A_FACE: goto face;
    case A_ABOVE: goto above;
    case A_BELOW: goto below;
    default: break;
    }
    push_saves(c, SA);
    goto frame;
pushed:
    push_saves(c, SA, 3);
frame:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609CCC4u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609CCD4u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609CCE2u));
    c->r[8] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[4] = rd32(c->r[14] + act::DEPTH);
depth:
    GABS(c, c->r[4] - c->r[3], img(m, 0x0609CCF6u));
    if ((int32_t)c->r[0] > D16) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action == 223 || action == 224) {
            wr16(c->r[14] + act::HELD, height_of(c->r[14]) > height_of(c->r[13]) ? 0x10u : 0x20u);
            goto leave;
        }
    }
    if (!stands(c->r[14]) || !stands(c->r[13])) goto air;
    if ((int32_t)c->r[12] > D128 && (int32_t)c->r[12] < D160) {
        GRANDOM(c, img(m, 0x0609CD3Au));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GRANDOM(c, img(m, 0x0609CD62u));
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < D32) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        c->r[3] = D48;
    odd_48:
        if ((int32_t)c->r[12] < (int32_t)c->r[3]) {
            pads(c->r[14], 0, 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D64) {
            pads(c->r[14], rd32(c->r[15]), 1);
            goto face;
        }
        if ((int32_t)c->r[12] < D96) {
            pads(c->r[14], rd32(c->r[15]), 4);
            goto face;
        }
        if ((int32_t)c->r[12] < D192) {
            GRANDOM(c, img(m, 0x0609CE1Au));
            GABS(c, c->r[0] & 0x0Fu, img(m, 0x0609CE22u));
            if (c->r[0] == 0) {
                complete(c->r[14], by_facing(c->r[14], 12), 4);
                goto leave;
            }
        }
        goto air;
    }
    if ((int32_t)c->r[12] < D48) {
        pads(c->r[14], 0x20, 1);
        goto face;
    }
    if ((int32_t)c->r[12] < D64) {
        pads(c->r[14], 0, 4);
        goto face;
    }
    if ((int32_t)c->r[12] < D96) {
        pads(c->r[14], 0x20, 4);
        goto face;
    }
air:
    if (stands(c->r[14]) && in_air(c->r[13])) {
        if ((int32_t)c->r[12] < D64 && (int32_t)c->r[8] < D96) {
            GRANDOM(c, img(m, 0x0609CEA2u));
            if (c->r[0] & 1u)
                complete(c->r[14], by_facing(c->r[14], 10), 1);
            else
                complete(c->r[14], done_of(8), rd8(c->r[14] + act::FACING) != 0 ? 4 : 2);
            goto leave;
        }
        if ((int32_t)c->r[12] < D96 && (int32_t)c->r[8] > D96) {
            complete(c->r[14], by_facing(c->r[14], 10), 4);
            goto leave;
        }
    }
    if (height_of(c->r[14]) < height_of(c->r[13])) {
        if ((int32_t)c->r[12] < D32) {
            pads(c->r[14], 0x20, 4);
            goto face;
        }
        c->t = (int32_t)c->r[12] >= D96 ? 1u : 0u;
        c->r[3] = D96;
    above:
        if (c->t == 0 && (int32_t)c->r[8] < (int32_t)c->r[3]) {
            pads(c->r[14], 0, 4);
            goto face;
        }
        goto leave;
    }
    if (in_air(c->r[14]) && in_air(c->r[13]) && height_of(c->r[14]) > height_of(c->r[13])) {
        if ((int32_t)c->r[12] < D64 && (int32_t)c->r[8] < D80) {
            complete(c->r[14], by_facing(c->r[14], 12), 1);
            goto leave;
        }
        if ((int32_t)c->r[12] < D128) {
            c->r[1] = D96;
            c->r[10] = 4;
        below:
            if ((int32_t)c->r[8] < (int32_t)c->r[1]) {
                complete(c->r[14], by_facing(c->r[14], 12), c->r[10]);
                goto leave;
            }
        }
    }
    goto leave;
face:
    GCALL_ARGS(c, game::F_0606EEFE, img(m, 0x0609CE80u), c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, SA);
    RTS(c);
}

}  // namespace

// 0609CCAA (canonical): task A's close-range decision of record R4 against its nearest opponent.
// 0609CCB0: with R14, R13 and R12 pushed. 0609CCF0: at dz, R3 = the opponent's depth, R4 = its own,
// R12 = dx, R8 = dy, R11 = the absolute value. 0609CDD6: the odd table from its 0x300000 row (R3), the
// frame built. 0609CE74: the turn toward the opponent and the return. 0609CF68: the attack from above
// past its 32.0 row, T = dx of 96.0 or more, R3 = 96.0, R8 = dy. 0609CFCE: the attack from below's dy
// test, R1 = 96.0, R8 = dy, R10 = 4. Each inside the frame with R14 = me, R13 = the opponent.
SH2_BODY(stg_0609CCAA, st03vs::F_0609CCAA, st03vs::F_0609CCB0, st03vs::F_0609CCF0, st03vs::F_0609CDD6,
         st03vs::F_0609CE74, st03vs::F_0609CF68, st03vs::F_0609CFCE)
void stg_0609CCAA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609CCB0) return decide_a(c, m, A_PUSHED);
    if (entry == st03vs::F_0609CCF0) return decide_a(c, m, A_DEPTH);
    if (entry == st03vs::F_0609CDD6) return decide_a(c, m, A_ODD_48);
    if (entry == st03vs::F_0609CE74) return decide_a(c, m, A_FACE);
    if (entry == st03vs::F_0609CF68) return decide_a(c, m, A_ABOVE);
    if (entry == st03vs::F_0609CFCE) return decide_a(c, m, A_BELOW);
    decide_a(c, m, A_TOP);
}
