// Fighter kind A's per-frame hooks: the special-command check (recogniser slots 8 and 9), the dispatcher
// of the input checks with the walking idle specials, the motion step and the reaction step.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/fighter.h"
#include "guest/st021/kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

// 0609F64C: R0 = 0.
SH2_SAME(0x0609F64C, m_0krnl_06016810)

// From the first check on (R14 = the actor, the frame `S` pushed): the input checks the bits of +273 select,
// the flags read afresh before each test: bit 0 (its result ignored), bit 2 and bit 1 (a non-zero low byte
// of R0 ends the run), bit 3. R0 = the sign-extended low byte of the last value produced.
void fighter_checks(sh2_ctx *c, const sh2_saves &S, const fighter_hooks &h) {
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    for (int i = 0; i < 4; ++i) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & BITS[i]) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, h.checks[i], h.check_ret[i]);
        if (i == 0) continue;
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) break;
    }
    pop_saves(c, S);
    RTS(c);
}

// The motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the asked-for
// second dispatch (R14 = the actor, the frame `S` pushed).
void fighter_motion(sh2_ctx *c, const sh2_saves &S, const fighter_hooks &h) {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? h.modes[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], h.mode_ret);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, h.dispatcher, h.mode_ret + 0x0Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The end of a fighter's reaction step (R14 = the actor, the frame `S` pushed): a newly pressed 0x0004
// while falling in actions 96 to 98 turns into action 192; then reaction 184 goes to the kind's own
// setter and every other one to GAME.BIN's switch.
void fighter_reaction(sh2_ctx *c, const sh2_saves &S, uint32_t own, uint32_t ret) {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, ret);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? own : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

namespace {

const fighter_hooks HOOKS_A{{st021::F_0609F27C, st021::F_0609F606, st021::F_0609F408, st021::F_0609F594},
                            {0x0609F6DCu, 0x0609F6ECu, 0x0609F710u, 0x0609F726u},
                            {st021::F_0609F110, st021::F_0609F184, st021::F_0609F1BA, st021::F_0609F21C},
                            0x0609F778u,
                            st021::F_0609F66C};

}  // namespace

// 0609F66C: nothing while a reaction is pending; a walking actor takes an idle special one time in 512
// (one of three, chosen by a second draw); otherwise the input checks the check flags select.
SH2_ENTRY void st021_0609F66C(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609F606;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
            GCALL(c, k0::F_06012336, 0x0609F690u);
            if ((c->r[0] & 0x1FFu) == 0) {
                GCALL(c, k0::F_06012336, 0x0609F698u);
                c->r[1] = c->r[0];
                c->r[0] = 3;
                GCALL(c, k0::F_0601B86C, 0x0609F6A0u);
                c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
                c->r[4] = c->r[14];
                if (c->r[13] == 0) {
                    GCALL(c, st021::F_0609EF42, 0x0609F6B0u);
                    goto done;
                }
                if (c->r[13] == 1) {
                    GCALL(c, st021::F_0609EF74, 0x0609F6BCu);
                    goto done;
                }
                if (c->r[13] == 2) {
                    pop_saves(c, S);
                    GJUMP(c, st021::F_0609EFA0);
                    return;
                }
            }
        }
    }
    fighter_checks(c, S, HOOKS_A);
    return;
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609F738: the motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the
// asked-for second dispatch.
SH2_ENTRY void st021_0609F738(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    fighter_motion(c, S, HOOKS_A);
}

// 0609F796: a pending reaction during actions 64 to 66 costs the other actor 4 of its score; a newly
// pressed 0x0004 while falling in actions 96 to 98 turns into action 192; then reaction 184 goes to the
// kind's own setter and every other one to GAME.BIN's switch.
SH2_ENTRY void st021_0609F796(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (rd8(c->r[14] + act::REACTION) != 0 && action >= 64 && action <= 66) {
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (other != 0) wr16(other + act::SCORE, (uint16_t)(rd16(other + act::SCORE) - 4));
    }
    fighter_reaction(c, S, st021::F_0609EFCC, 0x0609F7D6u);
}
