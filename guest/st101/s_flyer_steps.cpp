// The flying fighter kind's per-frame steps: the reaction step, the button-sequence update, the check
// step, the motion step with its hover pulse, and its motion modes 26 (the arc) and 27 (the rise).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot RECOGNISERS[] = {
    {0x06092CECu, 8}, {0x06092CBCu, 10}, {0x06092CD4u, 11}, {0x06092E96u, 12}, {0x06092EAEu, 13}};

void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) != 0 ? 0u - v : v));
}

}  // namespace

// 0609DF56: the reaction step: action 192 out of the actions 96-98 on a pressed 0x0004 while backing off,
// then reaction 184 by the kind's own setter, any other by GAME.BIN's, by a tail jump. 0609DF96: the way
// to the kind's own, R14 = the actor, R14 and PR pushed.
SH2_INNER(st101_flyer_reaction, 0x0609DF56u, 0x0609DF96u)
void st101_flyer_reaction(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609D28E;
    if (entry == 0x0609DF96u) goto own;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609DF84u);
        }
    }
    if (rd8(c->r[14] + act::REACTION) != 0xB8) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_06069540);
    }
own:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, st101::F_0609D2EC);
}

// 0609D86A: the button-sequence update: GAME.BIN's standard slots, then slots 8 and 10 to 13; out
// through the shared exit 0609D8A0 (PR, R13, R14 popped).
SH2_ENTRY void st101_0609D86A(sh2_ctx *c) {
    const sh2_saves &S = st101::SAVES_0609D86A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D876u);
    for (c->r[13] = 0; c->r[13] < 5; ++c->r[13])
        GCALL_ARGS(c, game::F_0606925C, 0x0609D880u + 8u * c->r[13], c->r[14], RECOGNISERS[c->r[13]].table,
                   RECOGNISERS[c->r[13]].slot);
    pop_saves(c, S);
    RTS(c);
}

// 0609DE5E: the check step: nothing with a reaction pending; otherwise the checks of bits 0x01, 0x04, 0x10,
// 0x02 and 0x08 in that order (the flags read again before each), all but the first and the last ending
// the run when they start a move. 0609DEA8: after the 0x02 check, R0 = its result, R14 = the actor.
SH2_INNER(st101_flyer_checks, 0x0609DE5Eu, 0x0609DEA8u)
void st101_flyer_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609D28E;
    if (entry == 0x0609DEA8u) goto after_attack;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609D8E4, 0x0609DE74u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609DC18, 0x0609DE82u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609DDB4, 0x0609DE94u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) == 0) goto air;
    c->r[4] = c->r[14];
    GCALL(c, st101::F_0609DA2C, 0x0609DEA8u);
after_attack:
    if ((c->r[0] & 0xFFu) != 0) goto done;
air:
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609DBC2, 0x0609DEBAu);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609DEC4: the motion step: the hover pulse in action 178's step 1 (else the display scales 1.0), the
// kind's modes 26 to 28, GAME.BIN's motion step for the others, then the check step again when the
// re-run flag is 1.
SH2_ENTRY void st101_0609DEC4(sh2_ctx *c) {
    const sh2_saves &S = st101::SAVES_0609D28E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, 0x0609DEE4u, c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 0x0100);
        wr16(c->r[14] + act::STRETCH_Y, 0x0100);
    }
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st101::F_0609D678, 0x0609DF08u); break;
    case 27: GCALL(c, st101::F_0609D6F8, 0x0609DF10u); break;
    case 28: GCALL(c, st101::F_0609D7AC, 0x0609DF18u); break;
    default: GCALL(c, game::F_0606943C, 0x0609DF20u); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609DE5E, 0x0609DF30u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609D678: motion mode 26, the arc: from step 3 on X along the facing, the vertical speed by the
// gravity, the height by it; landing on the floor. 0609D6D2: the vertical speed's store, R0 = 140, R3 =
// the new speed.
SH2_INNER(st101_flyer_arc, 0x0609D678u, 0x0609D6D2u)
void st101_flyer_arc(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == 0x0609D6D2u) goto vertical;
    if (rd8(a + act::FRAME) < 3) {
        RTS(c);
        return;
    }
    x_step(a);
    c->r[0] = act::VHEIGHT;
    c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
vertical:
    wr32(a + c->r[0], c->r[3]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    RTS(c);
}

// 0609D6F8: motion mode 27, the rise: from step 3 on, while rising, the X speed run down by the X
// acceleration (0 once it is not positive), X along the facing, the height by the vertical speed; at
// the top action 178 in mode 5 sinking slowly. 0609D718: the rise's X speed, T = the speed above 0, R4 =
// it, R14 = the actor, R14 and PR pushed.
SH2_INNER(st101_flyer_rise, 0x0609D6F8u, 0x0609D718u)
void st101_flyer_rise(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_0609D28E;
    if (entry == 0x0609D718u) goto rising;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) <= 2) goto done;
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) >= 0) goto top;
    c->r[4] = rd32(c->r[14] + act::VX);
    c->t = (int32_t)c->r[4] > 0;
rising:
    wr32(c->r[14] + act::VX, c->t ? c->r[4] + rd32(c->r[14] + act::AX) : 0u);
    x_step(c->r[14]);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    goto done;
top:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609D76Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D772u);
    wr8(c->r[14] + act::ACTION, 178);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::AHEIGHT, 0x400u);
done:
    pop_saves(c, S);
    RTS(c);
}
