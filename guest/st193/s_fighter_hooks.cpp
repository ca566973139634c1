// The hooks of the stage's leaping, caster and flying fighter kinds, R4 = the actor: the reaction step
// (the cancel of actions 96 to 98 into action 192, then pending reaction 184 into the kind's action 184
// or GAME.BIN's reaction dispatch), the command updates (GAME.BIN's recognisers, then the kind's own
// tables), the check steps (the checks the flags +273 select, in the order of bits 0, 2,
// 4, 1, 3, stopped by a check that started an action) and the motion steps (the kind's own modes by
// equality, else GAME.BIN's, then the re-run of the checks on request). Each saves R14 and PR (the
// command update R14, R13 and PR); the return points of their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609D852: the caster fighter's ground movement check, GAME.BIN's setters from the held pad word.
SH2_SAME(0x0609D852, st012_0609A81E)

namespace {

constexpr sh2_saves SAVES = st193::SAVES_0609B320;

// The reaction step from its start; `own_184` the kind's action-184 setter, `ret` the cancel's return.
void reaction_step(sh2_ctx *c, uint32_t own_184, uint32_t ret) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, ret);
    }
    c->r[4] = c->r[14];
    c->r[3] = rd8(c->r[14] + act::REACTION) == 184 ? own_184 : game::F_06069540;
    pop_saves(c, SAVES);
    GJUMP(c, c->r[3]);
}

// One check of a check step: bit `bit` of +273 (read again) selects `check`; the step ends when `stops`
// and the check's R0 has a bit of `mask` set (it started an action).
#define CHECK_BY(c, bit, check, ret, stops, mask)                                                            \
    do {                                                                                                     \
        if (rd8((c)->r[14] + act::CHECKS) & (bit)) {                                                         \
            (c)->r[4] = (c)->r[14];                                                                          \
            GCALL((c), (check), (ret));                                                                      \
            if ((stops) && ((c)->r[0] & (mask)) != 0) goto done;                                             \
        }                                                                                                    \
    } while (0)
#define CHECK_HOOK(c, bit, check, ret, stops) CHECK_BY(c, bit, check, ret, stops, 0xFFu)

// The caster fighter's own recognisers: {command table, slot}.
const uint32_t CASTER_COMMANDS[10][2] = {
    {0x06092C50u, 8},  {0x06092CECu, 9},  {0x06092BD8u, 10}, {0x06092C08u, 11}, {0x06092D16u, 12},
    {0x06092D22u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15}, {0x06092D3Au, 20}, {0x06092D2Eu, 21},
};
// The flying fighter's.
const uint32_t FLYER_COMMANDS[4][2] = {
    {0x06092C38u, 8}, {0x06092C50u, 9}, {0x06092E96u, 10}, {0x06092EAEu, 11}};

}  // namespace

// ---- The leaping fighter.

// 0609B320: the reaction step.
SH2_ENTRY void st193_0609B320(sh2_ctx *c) {
    reaction_step(c, st193::F_0609A21A, 0x0609B346u);
}

// 0609ACDC: the command update; 0609AD0C its second half (R6 = 13, R13 = the recogniser).
SH2_INNER(st193_leaper_commands, 0x0609ACDCu, 0x0609AD0Cu)
void st193_leaper_commands(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609AD0Cu) goto second;
    push_saves(c, st193::SAVES_0609ACDC);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609ACEAu);
    c->r[4] = c->r[14], c->r[5] = 0x06092C50u, c->r[6] = 8;
    GCALL(c, c->r[13], 0x0609ACF2u);
    c->r[4] = c->r[14], c->r[5] = 0x06092CECu, c->r[6] = 10;
    GCALL(c, c->r[13], 0x0609ACFAu);
    c->r[4] = c->r[14], c->r[5] = 0x06092CFEu, c->r[6] = 11;
    GCALL(c, c->r[13], 0x0609AD02u);
    c->r[4] = c->r[14], c->r[5] = 0x06092D52u, c->r[6] = 12;
    GCALL(c, c->r[13], 0x0609AD0Au);
    c->r[6] = 13;
second:
    c->r[4] = c->r[14], c->r[5] = 0x06092D82u;
    GCALL(c, c->r[13], 0x0609AD12u);
    c->r[4] = c->r[14], c->r[5] = 0x06092E96u, c->r[6] = 14;
    GCALL(c, c->r[13], 0x0609AD1Au);
    c->r[4] = c->r[14], c->r[5] = 0x06092EAEu, c->r[6] = 15;
    GCALL(c, c->r[13], 0x0609AD22u);
    pop_saves(c, st193::SAVES_0609ACDC);
    RTS(c);
}

// 0609B25C: the check step (bit 4 has no check of this kind).
SH2_ENTRY void st193_0609B25C(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    CHECK_HOOK(c, 0x01u, st193::F_0609AD2A, 0x0609B272u, false);
    CHECK_HOOK(c, 0x04u, st193::F_0609B0FA, 0x0609B27Eu, true);
    CHECK_HOOK(c, 0x02u, st193::F_0609AEDA, 0x0609B296u, true);
    CHECK_HOOK(c, 0x08u, st193::F_0609B050, 0x0609B2A8u, false);
done:
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B2B6: the motion step: modes 26 to 29, else GAME.BIN's; the checks again on request.
SH2_ENTRY void st193_0609B2B6(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    switch (c->r[0]) {
    case 26: c->r[3] = st193::F_0609A460; break;
    case 27: c->r[3] = st193::F_0609A578; break;
    case 28: c->r[3] = st193::F_0609A5DC; break;
    case 29: c->r[3] = st193::F_0609A864; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B2F4u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st193::F_0609B25C, 0x0609B302u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SAVES);
    RTS(c);
}

// ---- The caster fighter.

// 0609E070: the reaction step.
SH2_ENTRY void st193_0609E070(sh2_ctx *c) {
    reaction_step(c, st193::F_0609C1C2, 0x0609E096u);
}

// 0609D7EC: the command update: GAME.BIN's recognisers, then the kind's ten.
SH2_ENTRY void st193_0609D7EC(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609ACDC);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609D7FAu);
    for (uint32_t k = 0; k < 10; ++k) {
        c->r[4] = c->r[14], c->r[5] = CASTER_COMMANDS[k][0], c->r[6] = CASTER_COMMANDS[k][1];
        GCALL(c, c->r[13], 0x0609D802u + 8 * k);
    }
    pop_saves(c, st193::SAVES_0609ACDC);
    RTS(c);
}

// 0609DF64: the check step; 0609DF96 its second half from bit 4's test (T = bit 4 clear).
SH2_INNER(st193_caster_checks, 0x0609DF64u, 0x0609DF96u)
void st193_caster_checks(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DF96u) goto second;
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    CHECK_HOOK(c, 0x01u, st193::F_0609D852, 0x0609DF7Au, false);
    CHECK_HOOK(c, 0x04u, st193::F_0609DC3C, 0x0609DF8Au, true);
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x10u) == 0;
second:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st193::F_0609DE4E, 0x0609DF9Cu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    CHECK_HOOK(c, 0x02u, st193::F_0609DA0E, 0x0609DFAEu, true);
    CHECK_HOOK(c, 0x08u, st193::F_0609DBB6, 0x0609DFC0u, false);
done:
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609DFCA: the motion step; 0609DFD6 its dispatch on R0 = the motion mode: modes 26, 27, 28, 30, 31,
// 32 and 33 (R3 = the routine), else GAME.BIN's; the checks again on request.
SH2_INNER(st193_caster_motion, 0x0609DFCAu, 0x0609DFD6u)
void st193_caster_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609DFD6u) goto dispatch;
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
dispatch:
    switch (c->r[0]) {
    case 26: c->r[3] = st193::F_0609C4F8; break;
    case 27: c->r[3] = st193::F_0609C7F2; break;
    case 28: c->r[3] = st193::F_0609C8F8; break;
    case 30: c->r[3] = st193::F_0609C9D4; break;
    case 31: c->r[3] = st193::F_0609CAD4; break;
    case 32: c->r[3] = st193::F_0609CB56; break;
    case 33: c->r[3] = st193::F_0609CE54; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609E044u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st193::F_0609DF64, 0x0609E052u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SAVES);
    RTS(c);
}

// ---- The flying fighter.

// 0609FA32: the reaction step, GAME.BIN's pending-reaction dispatch with R0 = the reaction.
SH2_SAME(0x0609FA32, st021_0609E954)

// 0609F488: the command update: GAME.BIN's recognisers, then the kind's four.
SH2_ENTRY void st193_0609F488(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609ACDC);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609F496u);
    for (uint32_t k = 0; k < 4; ++k) {
        c->r[4] = c->r[14], c->r[5] = FLYER_COMMANDS[k][0], c->r[6] = FLYER_COMMANDS[k][1];
        GCALL(c, c->r[13], 0x0609F49Eu + 8 * k);
    }
    pop_saves(c, st193::SAVES_0609ACDC);
    RTS(c);
}

// 0609F944: the check step (a handler that started an action returns R0 non-zero).
SH2_ENTRY void st193_0609F944(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    CHECK_BY(c, 0x01u, st193::F_0609F4BE, 0x0609F95Au, false, 0xFFFFFFFFu);
    CHECK_BY(c, 0x04u, st193::F_0609F834, 0x0609F966u, true, 0xFFFFFFFFu);
    CHECK_BY(c, 0x10u, st193::F_0609F8E8, 0x0609F974u, true, 0xFFFFFFFFu);
    CHECK_BY(c, 0x02u, st193::F_0609F6A4, 0x0609F982u, true, 0xFFFFFFFFu);
    CHECK_BY(c, 0x08u, st193::F_0609F78C, 0x0609F990u, false, 0xFFFFFFFFu);
done:
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609F9AA: the motion step: modes 26 to 32, else GAME.BIN's; the checks again on request.
SH2_ENTRY void st193_0609F9AA(sh2_ctx *c) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    switch (c->r[0]) {
    case 26: c->r[3] = st193::F_0609EAD8; break;
    case 27: c->r[3] = st193::F_0609EB00; break;
    case 28: c->r[3] = st193::F_0609F16C; break;
    case 29: c->r[3] = st193::F_0609EB22; break;
    case 30: c->r[3] = st193::F_0609ED44; break;
    case 31: c->r[3] = st193::F_0609EF60; break;
    case 32: c->r[3] = st193::F_0609F0C0; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609F9F8u);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st193::F_0609F944, 0x0609FA06u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SAVES);
    RTS(c);
}

#undef CHECK_BY
#undef CHECK_HOOK
