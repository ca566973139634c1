// The close-range decision of computer control task A. The tasks A and B and task B's decision are
// held from guest/common through the module's map (stage_held_control_ab.cpp, reloc.inc).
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

enum a_from : int { A_TOP, A_PUSHED, A_ODD_48, A_FACE };

// Task A's decision from its entries. R14 = me, R13 = the opponent, R12 = dx, R8 = dy; [SP] = toward.
// A_ODD_48 joins the odd table at its 0x300000 row (R3 = 0x300000), A_FACE at the turn.
void decide_a(sh2_ctx *c, int from) {
    switch (from) {
    case A_PUSHED: goto pushed;
    case A_ODD_48: goto odd_48;
    case A_FACE: goto face;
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
    GCALL_ARGS(c, game::F_0606EF58, 0x0609CCC4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609CCD4u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609CCE2u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609CCF0u);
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
        GRANDOM(c, 0x0609CD3Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609CD62u);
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
            GRANDOM(c, 0x0609CE1Au);
            GABS(c, c->r[0] & 0x0Fu, 0x0609CE22u);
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
air : {
    const uint32_t me = c->r[14], opp = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
    if (stands(me) && in_air(opp)) {
        if (dx < D64 && dy < D96) {
            GRANDOM(c, 0x0609CEA2u);
            if (c->r[0] & 1u)
                complete(c->r[14], by_facing(c->r[14], 10), 1);
            else
                complete(c->r[14], done_of(8), rd8(c->r[14] + act::FACING) != 0 ? 4 : 2);
            goto leave;
        }
        if (dx < D96 && dy > D96) {
            complete(me, by_facing(me, 10), 4);
            goto leave;
        }
    }
    if (height_of(me) < height_of(opp)) {
        if (dx < D32) {
            pads(me, 0x20, 4);
            goto face;
        }
        if (dx < D96 && dy < D96) {
            pads(me, 0, 4);
            goto face;
        }
    }
    if (in_air(me) && in_air(opp) && height_of(me) > height_of(opp)) {
        if (dx < D64 && dy < D80) {
            complete(me, by_facing(me, 12), 1);
            goto leave;
        }
        if (dx < D128 && dy < D96) {
            complete(me, by_facing(me, 12), 4);
            goto leave;
        }
    }
    goto leave;
}
face:
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609CE80u, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, SA);
    RTS(c);
}

}  // namespace

// 0609CCAA: task A's close-range decision of record R4 against its nearest opponent.
SH2_ENTRY void st03vs_0609CCAA(sh2_ctx *c) {
    decide_a(c, A_TOP);
}
// 0609CCB0: the decision with R14, R13 and R12 pushed.
SH2_ENTRY void st03vs_0609CCB0(sh2_ctx *c) {
    decide_a(c, A_PUSHED);
}
// 0609CDD6: the odd table from its 0x300000 row, frame built.
SH2_ENTRY void st03vs_0609CDD6(sh2_ctx *c) {
    decide_a(c, A_ODD_48);
}
// 0609CE74: the turn toward the opponent and the return, frame built.
SH2_ENTRY void st03vs_0609CE74(sh2_ctx *c) {
    decide_a(c, A_FACE);
}
