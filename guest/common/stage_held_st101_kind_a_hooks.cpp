// The frame hooks of ST101.BIN's fighter kind A, written once against ST101.BIN's addresses for the
// stages that hold them at a shift (ST141.BIN's twin fighter A, 0x940 higher): the check step, the
// motion step and the reaction step. The starters, choosers and motion modes they call stay each
// stage's own, reached through the map.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OTHER_STAT = 254;  // s16 of the actor +204 points to, lowered by the reaction step

}  // namespace

// 06099DF4: the check step: nothing with a reaction pending; while walking outside an event one draw in
// 512 starts an idle action (32, 11 or 64 by a second draw's remainder by 3) instead of the checks;
// otherwise the checks of flag bits 0, 2, 1 and 3 in that order, bits 2 and 1 ending the step when one
// started a move.
SH2_BODY(stg_06099DF4, st101::F_06099DF4)
void stg_06099DF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st101::SAVES_06099DF4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 22 && rd8(c->r[14] + act::ACTION) != 23) goto flags;
    if (rd8(k0::STORY_EVENT) != 0) goto flags;
    GCALL(c, k0::F_06012336, img(m, 0x06099E22u));
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GCALL(c, k0::F_06012336, img(m, 0x06099E2Cu));
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, img(m, 0x06099E34u));
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, img(m, st101::F_060996CA), img(m, 0x06099E44u));
        goto done;
    }
    if (c->r[13] == 2) {
        pop_saves(c, S);
        GJUMP(c, img(m, st101::F_06099728));
    }
    if (c->r[13] != 1) goto done;
    c->r[4] = c->r[14];
    GCALL(c, img(m, st101::F_060996FC), img(m, 0x06099E50u));
    goto done;
flags:
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099A04), img(m, 0x06099E64u));
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099D8E), img(m, 0x06099E74u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099B90), img(m, 0x06099E88u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099D1C), img(m, 0x06099E98u));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 06099EC0: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// check step again when the re-run flag is 1. 06099EC8: from the mode's read, R14 = the actor, R0 = 263,
// the saves pushed.
SH2_BODY(stg_06099EC0, st101::F_06099EC0, st101::F_06099EC8)
void stg_06099EC0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_06099EC0;
    if (entry == st101::F_06099EC8) goto read;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
read:
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + c->r[0])) {
    case 26: GCALL(c, img(m, st101::F_06099898), img(m, 0x06099EDEu)); break;
    case 27: GCALL(c, img(m, st101::F_0609990C), img(m, 0x06099EE6u)); break;
    case 28: GCALL(c, img(m, st101::F_06099942), img(m, 0x06099EEEu)); break;
    case 29: GCALL(c, img(m, st101::F_060999A4), img(m, 0x06099EF6u)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x06099EFEu)); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099DF4), img(m, 0x06099F0Eu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 06099F1E: the reaction step: a reaction in actions 64 to 66 lowers +254 of the actor that dealt it by
// 4; in actions 96 to 98, falling back (X acceleration below 0) with button 0x0004 newly pressed,
// action 192; then reaction 184 by the kind's own starter, any other by GAME.BIN's, by a tail jump.
// 06099F20: past the push of R14 (R14 still the caller's), PR pushed next.
SH2_BODY(stg_06099F1E, st101::F_06099F1E, st101::F_06099F20)
void stg_06099F1E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_06099EC0;
    push_saves(c, S, entry == st101::F_06099F20 ? 1 : 0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        const uint32_t other = rd32(c->r[14] + act::HITTER);
        if (action >= 64 && action <= 66 && other != 0)
            wr16(other + OTHER_STAT, rd16(other + OTHER_STAT) - 4u);
    }
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, img(m, 0x06099F84u));
        }
    }
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == 184 ? img(m, st101::F_06099754) : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, c->r[2]);
}
