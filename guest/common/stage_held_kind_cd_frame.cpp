// ST021.BIN's fighter kinds A and B's per-frame hubs, written once against ST021.BIN's addresses for the
// stages that hold them at a shift (ST081.BIN's kinds C and D, 0x1020 lower): the check dispatch with the
// walking idle actions, the motion step by the motion mode with the asked-for second dispatch, and the
// reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// A kind's input checks by flag bit 0x01, 0x04, 0x02, 0x08 (their running order) with the return points
// of their calls, its motion routines of modes 26 to 29, the return point of the motion routine's call
// and its dispatch (all canonical).
struct hooks {
    uint32_t checks[4];
    uint32_t check_ret[4];
    uint32_t modes[4];
    uint32_t mode_ret;
    uint32_t dispatcher;
};

const hooks HOOKS_A{{st021::F_0609F27C, st021::F_0609F606, st021::F_0609F408, st021::F_0609F594},
                    {0x0609F6DCu, 0x0609F6ECu, 0x0609F710u, 0x0609F726u},
                    {st021::F_0609F110, st021::F_0609F184, st021::F_0609F1BA, st021::F_0609F21C},
                    0x0609F778u,
                    st021::F_0609F66C};
const hooks HOOKS_B{{st021::F_060A03F6, st021::F_060A0754, st021::F_060A0562, st021::F_060A06E2},
                    {0x060A07CCu, 0x060A07DCu, 0x060A07F0u, 0x060A0804u},
                    {st021::F_060A028C, st021::F_060A02CA, st021::F_060A0334, st021::F_060A0396},
                    0x060A092Cu,
                    st021::F_060A079E};

// From the first check on (R14 = the actor, the frame `S` pushed): the input checks the bits of +273 select,
// the flags read afresh before each test: bit 0 (its result ignored), bit 2 and bit 1 (a non-zero low byte
// of R0 ends the run), bit 3. R0 = the sign-extended low byte of the last value produced.
void checks(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, const hooks &h) {
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    for (int i = 0; i < 4; ++i) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
        if ((c->r[0] & BITS[i]) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, img(m, h.checks[i]), img(m, h.check_ret[i]));
        if (i == 0) continue;
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) break;
    }
    pop_saves(c, S);
    RTS(c);
}

// The motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the asked-for
// second dispatch, a re-run flag of exactly 1, cleared after it (R14 = the actor, the frame `S` pushed).
void motion(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, const hooks &h) {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? img(m, h.modes[mode - 26]) : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, h.mode_ret));
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, h.dispatcher), img(m, h.mode_ret + 0x0Eu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The end of the reaction step (R14 = the actor, the frame `S` pushed): a newly pressed 0x0004 while the
// X acceleration is negative in actions 96 to 98 starts action 192; then reaction 184 goes to the kind's
// own setter `own` and every other one to GAME.BIN's reaction handler.
bool quick_fall(sh2_ctx *c) {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    return action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
           (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0;
}
void reaction_end(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, uint32_t own) {
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? img(m, own) : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}
void reaction(sh2_ctx *c, const sh2_reloc *m, const sh2_saves &S, uint32_t own, uint32_t ret) {
    if (quick_fall(c)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, ret));
    }
    reaction_end(c, m, S, own);
}
}  // namespace

// 0609F66C (canonical): kind A's check dispatch: nothing while a reaction is pending; a walking or
// dashing actor takes an idle action one time in 512 (32, 11 or 64 by a second draw modulo 3); otherwise
// the input checks the check flags select.
SH2_BODY(stg_0609F66C, st021::F_0609F66C)
void stg_0609F66C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_0609F606;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
            GCALL(c, k0::F_06012336, img(m, 0x0609F690u));
            if ((c->r[0] & 0x1FFu) == 0) {
                GCALL(c, k0::F_06012336, img(m, 0x0609F698u));
                c->r[1] = c->r[0];
                c->r[0] = 3;
                GCALL(c, k0::F_0601B86C, img(m, 0x0609F6A0u));
                c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
                c->r[4] = c->r[14];
                if (c->r[13] == 0) {
                    GCALL(c, img(m, st021::F_0609EF42), img(m, 0x0609F6B0u));
                    goto done;
                }
                if (c->r[13] == 1) {
                    GCALL(c, img(m, st021::F_0609EF74), img(m, 0x0609F6BCu));
                    goto done;
                }
                if (c->r[13] == 2) {
                    pop_saves(c, S);
                    GJUMP(c, img(m, st021::F_0609EFA0));
                }
            }
        }
    }
    checks(c, m, S, HOOKS_A);
    return;
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609F738 (canonical): kind A's motion step.
SH2_BODY(stg_0609F738, st021::F_0609F738)
void stg_0609F738(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609F738);
    c->r[14] = c->r[4];
    motion(c, m, st021::SAVES_0609F738, HOOKS_A);
}

// 0609F796 (canonical): kind A's reaction step: a pending reaction during actions 64 to 66 costs the
// actor at +204 4 of its score (none when that link is 0); then the end of the reaction step, action 192
// through R3. 0609F7F8: the call of R3 (R14 = the actor, R14 and PR pushed), then the tail jump.
SH2_BODY(stg_0609F796, st021::F_0609F796, st021::F_0609F7F8)
void stg_0609F796(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609F738;
    if (entry == st021::F_0609F7F8) goto call;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (rd8(c->r[14] + act::REACTION) != 0 && action >= 64 && action <= 66) {
            const uint32_t other = rd32(c->r[14] + act::HITTER);
            if (other != 0) wr16(other + act::SCORE, (uint16_t)(rd16(other + act::SCORE) - 4));
        }
    }
    if (!quick_fall(c)) return reaction_end(c, m, S, st021::F_0609EFCC);
    c->r[3] = game::F_0606B144;
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609F7D6u));
    reaction_end(c, m, S, st021::F_0609EFCC);
}

// 060A079E (canonical): kind B's check dispatch: nothing while a reaction is pending; a walking or
// dashing actor takes action 32 one time in 1024; otherwise the input checks the check flags select.
SH2_BODY(stg_060A079E, st021::F_060A079E)
void stg_060A079E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, img(m, 0x060A07C0u));
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, st021::F_060A010A));
        }
    }
    checks(c, m, S, HOOKS_B);
}

// 060A084C (canonical): kind B's motion step: in action 12, at animation frame 0 with the frame timer at
// 1, an effect object at the actor (none when the task table has no room); then the motion routine of the
// mode and the asked-for second dispatch.
SH2_BODY(stg_060A084C, st021::F_060A084C)
void stg_060A084C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_060A084C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 12 && rd8(c->r[14] + act::FRAME) == 0 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 1) {
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, img(m, 0x060A0870u));
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = game::F_06077D06;
        GCALL(c, k0::F_06009478, img(m, 0x060A087Eu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606CCFC, img(m, 0x060A088Au));
            c->r[4] = c->r[13] + 76;
            GCALL(c, game::F_0606CD04, img(m, 0x060A0894u));
            c->r[4] = c->r[13] + 100;
            GCALL(c, game::F_0606CD3A, img(m, 0x060A089Eu));
            c->r[4] = c->r[13] + 120;
            GCALL(c, game::F_0606CD5C, img(m, 0x060A08A8u));
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr16(o + act::COLOUR, 0x1850);
            wr16(o + act::SCALE, 0x0200);
            wr8(o + act::FACING, 0);
            wr16(o + act::DEPTH_BIAS, (uint16_t)(rd16(a + act::DEPTH_BIAS) - 1));
            wr16(o + act::MODE_TIMER, 64);
        }
    }
    motion(c, m, S, HOOKS_B);
}

// 060A095C (canonical): kind B's reaction step: both stun counts to 9999, then the end of the reaction
// step.
SH2_BODY(stg_060A095C, st021::F_060A095C)
void stg_060A095C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_0609F738;
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    reaction(c, m, S, st021::F_060A013C, 0x060A098Au);
}
